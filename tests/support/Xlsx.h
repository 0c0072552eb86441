#pragma once
// Reads back a workbook the program wrote, for tests: sheet names and the cells of a sheet with
// their kind (text, number, formula).
#include <QHash>
#include <QString>
#include <QStringList>

namespace testing {

struct XlsxCell
{
    enum Kind { Text, Number, Formula, Other } kind = Other;
    QString value;
    bool bold = false;
    QString colour; // the font colour as "RRGGBB", empty for the automatic colour
};

struct XlsxSheet
{
    bool ok = false;
    QStringList sheetNames;
    // "A1" -> cell
    QHash<QString, XlsxCell> cells;
    QHash<int, double> columnWidths; // 0-based column -> width
    XlsxCell cell(const QString &ref) const { return cells.value(ref); }
};

XlsxSheet readFirstSheet(const QString &path);

} // namespace testing
