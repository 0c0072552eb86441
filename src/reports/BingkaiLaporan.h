#pragma once
// What every report window shares without a window: the forms of its list cells, the totals
// read back from the list and the entries of its filter lists (the party cards of its filters
// are CariPihak's).
// The report windows (JendelaLaporan) and their printouts (CetakLaporan) stand on these.
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/ListRows.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <optional>

namespace BingkaiLaporan {

// A stored amount as a whole number: rounded half to even (2.5 -> 2, 3.5 -> 4), plain digits
// with a leading minus, no grouping. A missing (null) value: the empty text; a text without a
// leading number: 0.
QString angkaBulat(const QVariant &nilai);
// angkaBulat()'s cell of a number column, written into the row a fill is at from the column's
// bytes (no value or text made for a whole number's digits); the number the cell reads as back
// (0 for a missing value), for a fill that sums its cells as it writes them.
double tambahAngkaBulat(platform::ListRows &baris, const db::Query &q, int kolom);
// A number as a cell in the codec's cell form (Angka::tulisSel); no number: the empty cell.
void tambahAngkaSel(platform::ListRows &baris, const std::optional<double> &nilai);
// A stored date as "dd-mm-yyyy"; null or no date: the empty text.
QString tanggal(const QVariant &nilai);
// The same date as a fill's cell, from the column's stored bytes where they are the stored form
// (no text made on the way), through tanggal() otherwise.
void tambahTanggal(platform::ListRows &baris, const db::Query &q, int kolom);
// The printable copy of a date picker's day: "dd mmmm yyyy" with the month's English name
// ("05 March 2024").
QString salinanTanggal(const QDate &tanggal);

// The caption of a fill's progress: "Pembacaan " i " dari total " n, two blanks and the row's
// decoded item name.
QString teksKemajuan(int i, int n, const QString &nama);
// A long fill tells its progress row by row: the row's number, the count of rows and its item
// name, decoded only when it is shown.
using Kemajuan = std::function<void(int i, int n, const std::function<QString()> &nama)>;

// A total read back from the list: the sum of the leading numbers of one column's cells (an
// empty cell counts 0). Its label shows it as DaftarDokumen::teksTotal ("1,250,000"); the label
// of an empty list shows the empty text instead.
double jumlah(const QList<QStringList> &baris, int kolom);
// The same over rows kept as read, from the cells' bytes (no text made).
double jumlah(const platform::ListRows &baris, int kolom);

// The entries of a filter list: "SEMUA" first, then the column of every row of the table in the
// order the table gives them. Table and column are the program's own names. Throws db::DbError
// when the table cannot be read.
QStringList pilihan(const char *tabel, const char *kolom, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The columns the database's table has now, in the table's order (a report reads a column some
// databases lack as no value). The table is the program's own name. Throws db::DbError when the
// table cannot be read.
QStringList kolomTabel(const char *tabel, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// A report's read: the statement kept prepared on its connection (db::Query::siap), the filter's
// values bound in their order, run; its rows are then read with next(). Throws db::DbError when
// the statement cannot be prepared or run.
//   db::Query q = BingkaiLaporan::baca(QStringLiteral("SELECT ... FROM PenjualanGlobal") + s.where(), s.nilai(), db);
db::Query baca(const QString &sql, const QVariantList &nilai, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

} // namespace BingkaiLaporan
