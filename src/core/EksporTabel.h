#pragma once
// The back office's worksheet export of a whole table: every row and column of the table as the
// database holds it, dates as dates, into a new workbook handed to the spreadsheet program.
#include "platform/Spreadsheet.h"

#include <QString>

namespace EksporTabel {

// Needs the right "backoffice" (throws Hak::Ditolak). A name that is not a table of the schema
// is refused; a table that cannot be read gives an empty workbook, as an empty table does.
platform::SpreadsheetResult ekspor(const QString &tabel);

} // namespace EksporTabel
