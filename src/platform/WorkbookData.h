#pragma once
// What a workbook holds before it is written: the cells of "Sheet1" and the looks of ranges of
// them. The spreadsheet layer (Spreadsheet.h) fills it; the workbook module
// (modules/WorkbookModule.cpp, with libxlsxwriter) writes it as an .xlsx file.
#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>
#include <map>

namespace platform {

// The look of a range of cells: bold, and a font colour (invalid: the automatic colour).
struct CellStyle
{
    bool bold = false;
    QColor colour;
};

// Why a workbook could not be written, where the operator can do something about it.
enum class WriteFailure {
    Unknown,     // anything else: the error text tells it
    NoFolder,    // the export folder cannot be made or used
    DiskFull,    // no space left on the disk (or the account's quota used up)
    NotWritable, // the folder or the file system refuses the file
};

struct WorkbookData
{
    // Sparse rows: row -> column -> value.
    std::map<int, std::map<int, QVariant>> cells;
    struct Styled
    {
        int row, first, last;
        CellStyle style;
    };
    QList<Styled> styles;
};

// The workbook module: its name and its entry, which writes `data` into the file `path` with
// every column fitted to its contents (false, the reason in *error and its kind in *failure when
// it cannot; either may be null).
inline constexpr const char *WorkbookModule = "posxlsx";
inline constexpr const char *WorkbookModuleEntry = "pos_writeWorkbook";
using WriteWorkbook = bool(const WorkbookData *data, const QString *path, QString *error, WriteFailure *failure);

} // namespace platform
