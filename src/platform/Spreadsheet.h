#pragma once
// The spreadsheet layer: a new workbook with the sheet "Sheet1", filled from rows, columns
// fitted to their contents, written as a real .xlsx file and handed to the desktop's default
// application. Texts are always written as texts: a value beginning with "=" never becomes a
// formula, and "0007" keeps its zeros.
#include "WorkbookData.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

namespace platform {

class Workbook
{
public:
    Workbook();
    ~Workbook();
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    // A cell of "Sheet1", 0-based. A QString is text; an integer or double a number; a QDate or
    // QDateTime a date; a null value leaves the cell empty.
    void setCell(int row, int column, const QVariant &value);
    void appendRow(const QVariantList &cells);
    int rowCount() const;
    // Formats the columns `firstColumn` to `lastColumn` of one row, empty cells included.
    void setRowStyle(int row, int firstColumn, int lastColumn, const CellStyle &style);

    // Writes the workbook with every column fitted to its contents (through the workbook
    // module). False and a reason when the file cannot be written, and what kind of failure it
    // was.
    bool save(const QString &path, QString *error = nullptr, WriteFailure *failure = nullptr) const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};

struct SpreadsheetResult
{
    bool ok = false; // written and opened
    QString file;    // the workbook written
    QString error;   // why it failed
    // The workbook is on the disk at `file`, also when no application opened it (ok false).
    bool written = false;
    // Why it was not written (written false).
    WriteFailure failure = WriteFailure::Unknown;
};

// The folder exports are written into: "export" in the user's own cache folder (under the home
// folder, never a shared temporary folder where another user could have put a folder or a link
// first), made private (mode 0700) and checked to be a real folder of this user, not a link.
// Empty, with *error set, when there is no such folder or it cannot be made private.
QString exportFolder(QString *error = nullptr);

// Writes the workbook into a new file of the export folder (named after `baseName`) and opens
// it in the desktop's default spreadsheet application. `written` tells a workbook that no
// application opened from one that was never written.
SpreadsheetResult handOver(const Workbook &workbook, const QString &baseName);

} // namespace platform
