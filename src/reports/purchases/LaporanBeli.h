#pragma once
// The purchase report's rules: which stored purchases a period, its terms filter and its
// operator filter list (one row per supplier invoice, in the order the table gives them), the
// nine cells of a row, the grand total read back from the listed cells, the title by the terms
// filter, and the printed report. The window EeLaporanBeli only shows what these give.
#include "db/ModVariableGlobal.h"
#include "platform/ListRows.h"
#include "reports/CetakLaporan.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace LaporanBeli {

// The cells of a row, from the row's number on.
enum Kolom {
    KolNo,
    KolFaktur,
    KolTanggal,
    KolTunaiKredit,
    KolJatuhTempo,
    KolSuplierKode,
    KolSuplierNama,
    KolGrandTotal,
    KolOperator,
    JumlahKolom
};

struct JudulKolom
{
    QString judul;
    int lebar; // twips
};
// The nine columns of the list, in order.
const QList<JudulKolom> &kolom();

// The period and the two filter boxes as the window holds them. A box reading "semua" (any
// letter case, blanks around it ignored) is no filter. The terms box trimmed: "tunai" lists the
// cash purchases, any other text every purchase not made in cash (whatever credit term it
// carries). The operator box trimmed equals the operator's name. Letter case never counts.
struct Filter
{
    QDate mulai, sampai; // both days included
    QString tunaiKredit = QStringLiteral("SEMUA");
    QString operatorNama = QStringLiteral("SEMUA");
};

// The statement of a fill and its bound values.
struct Pernyataan
{
    QString sql;
    QVariantList nilai;
};
Pernyataan pernyataan(const Filter &f);

// The listed rows: the dates as "dd-mm-yyyy", the grand total as stored, a column without a
// value an empty cell. Throws db::DbError when the read fails.
QList<QStringList> isi(const Filter &f, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The grand total as its label shows it: the sum of the listed grand totals' leading numbers,
// rounded once ("4,000"); empty for an empty list.
QString total(const QList<QStringList> &baris);

// The rows and their total from one pass (the same total as total(baris), without reading the
// cells back).
struct Hasil
{
    QList<QStringList> baris;
    QString total;
};
Hasil isiDenganTotal(const Filter &f, const QSqlDatabase &db = ModVariableGlobal::Koneksi());
// The same with the rows as read, for the list to keep as they are (their texts the same).
struct HasilDaftar
{
    platform::ListRows baris;
    QString total;
};
HasilDaftar isiDaftar(const Filter &f, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The title by the terms text, trimmed, letter case ignored: "LAPORAN PEMBELIAN" for "semua",
// "... TUNAI" for "tunai", "... KREDIT" for "kredit", empty for any other text.
QString judul(const QString &tunaiKredit);

// The supplier as printed: the code, "/" and the first four characters of the name.
QString suplierCetak(const QString &kode, const QString &nama);

// What the printed report reads from the window at the moment of printing.
struct Cetak
{
    QList<QStringList> baris;      // the list's rows as shown
    QString tgl1, tgl2;            // the printable copies of the two dates
    QString operatorTeks;          // the operator box's text
    QString judul;                 // the title label
    QString total;                 // the grand total label
    CetakLaporan::KepalaToko toko; // the shop's header lines
    QString namaOperator;          // the logged-in operator
};
// The printed report: Verdana 7 on the printer's paper, 60 rows a page, a page break after a
// page of 50 rows or more; the standard head, the column heads between two rules of 119 "_",
// one line a row, and under every page the period, the total of the whole list, the operator
// filter and the print stamp.
CetakLaporan::Cetakan susunCetak(const Cetak &c);

} // namespace LaporanBeli
