#pragma once
// The worksheet exports of stored rows: every column of a table of the schema in the schema's
// order, one worksheet row per stored row from the first cell, no heading row, dates as dates,
// every other value as the text it holds (amounts stay the decimal texts they are stored as),
// into a new workbook handed to the spreadsheet program. The back office exports a whole table;
// the sales detail window the lines of one sale.
#include "db/Hak.h"
#include "platform/Spreadsheet.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

namespace EksporTabel {

// Needs the right `hak` of the window that exports, "backoffice" for the back office's export
// (throws Hak::Ditolak); none: a window no menu opens, whose link would give the right. A name
// that is not a table of the schema is refused. Throws db::DbError when the table cannot be read:
// nothing is handed over (an empty workbook would look like an empty table).
platform::SpreadsheetResult ekspor(const QString &tabel, std::optional<Hak::Kolom> hak = Hak::Backoffice);

// The rows of a table of the schema whose `kolom` equals `nilai` (the order they were written),
// into `book`. Throws db::DbError when they cannot be read; false for a name that is not a table
// or a column of the schema.
bool isiBaris(platform::Workbook &book, const QString &tabel, const QString &kolom, const QVariant &nilai);

// The rows of a table of the schema that meet `where` (" WHERE ..." built by the program, its
// values bound; empty: every row), ordered by the columns `urut` (empty: the order they were
// written), into `book`. Throws db::DbError when they cannot be read; false for a name that is
// not a table of the schema.
bool isiSyarat(platform::Workbook &book, const QString &tabel, const QString &where, const QVariantList &nilai,
               const QString &urut = QString());

// Those rows handed over in a workbook named after `namaBerkas`. Throws db::DbError when they
// cannot be read (nothing is handed over).
platform::SpreadsheetResult eksporBaris(const QString &tabel, const QString &kolom, const QVariant &nilai,
                                        const QString &namaBerkas);

} // namespace EksporTabel
