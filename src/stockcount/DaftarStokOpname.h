#pragma once
// The count list's rules: which counts a fill lists (a date range, the reason and the operator
// filters), what a search finds, the thirteen cells of a listed count and the total of the
// differences. The list window (DjStokOpname) only shows what these give.
#include "core/DaftarDokumen.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace DaftarStokOpname {

// The columns of a listed count; the printout and the correction and deletion windows read them
// by position.
enum Kolom {
    KolNo,
    KolId,
    KolKode,
    KolNama,
    KolSatuan,
    KolHargaBeli,
    KolStokKomputer,
    KolStokNyata,
    KolSelisih,
    KolTotalSelisih,
    KolAlasan,
    KolTanggal,
    KolOperator,
    JumlahKolom
};

// The filters as the window holds them: the two dates and the texts of the two filter boxes as
// typed ("SEMUA" in any letter case, blanks around it ignored, is no filter).
struct Filter
{
    QDate mulai, sampai;
    QString alasan = QStringLiteral("SEMUA");
    QString namaOperator = QStringLiteral("SEMUA");
};

// A fill: the counts dated from the first day to the last (the whole of both days; a first day
// after the last lists none) whose reason and operator equal the filters' trimmed texts without
// regard to letter case, in the order they were saved. Every cell shows the stored text as it
// is; the date in the short date form with its time of day unless that is midnight. Throws
// db::DbError when the query fails.
QList<QStringList> isi(const Filter &filter);

// A search over every count, whatever the filters: those whose reason, code and name joined
// match the typed text (untrimmed) between two any-length wildcards by LIKE, so a typed "%" or
// "_" keeps its pattern meaning, ignoring the letter case of A to Z. An empty text lists every
// count. Throws db::DbError.
QList<QStringList> cari(const QString &diketik);

// isi() and cari() with the rows as read, for the list to keep as they are (the same texts), and
// the sum of the leading numbers of their TotalSelisih cells, taken from the values as read.
using DaftarDokumen::HasilDaftar;
HasilDaftar isiDaftar(const Filter &filter);
HasilDaftar cariDaftar(const QString &diketik);

// The sum of the leading numbers of the TotalSelisih cells (a cell without one adds 0) over the
// rows as they stand, shown rounded half to even and grouped ("-30,000"); no row shows "0".
QString total(const QList<QStringList> &baris);

// The operator filter's choices: "SEMUA", then every operator name in the table's order. Throws
// db::DbError when the table cannot be read.
QStringList pilihanOperator();

} // namespace DaftarStokOpname
