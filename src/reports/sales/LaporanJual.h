#pragma once
// The sales report's rules: which saved sales a period and its filters list (one row per
// invoice, in invoice order), the sixteen cells of a row, the eight totals read back from the
// rounded cells, the title by the terms filter, and the printed report (the canonical printed
// report of the system). The window EeLaporanJual only shows what these give.
#include "db/ModVariableGlobal.h"
#include "platform/ListRows.h"
#include "reports/CetakLaporan.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>

namespace LaporanJual {

// The cells of a row, from the row's number on.
enum Kolom {
    KolNo,
    KolFaktur,
    KolTanggal,
    KolTunaiKredit,
    KolJatuhTempo,
    KolGrandTotal,
    KolLaba,
    KolReturRp,
    KolReturLaba,
    KolPembulatan,
    KolDiskon,
    KolOperator,
    KolPanah,
    KolSales,
    KolPelanggan,
    KolKeterangan,
    JumlahKolom
};

struct JudulKolom
{
    QString judul;
    int lebar; // twips
};
// The sixteen columns of the list, in order.
const QList<JudulKolom> &kolom();

// The period and the filters as the window's pickers and boxes hold them. A box whose text reads
// "semua" (any letter case, blanks around it ignored) is no filter; the operator, sales and
// customer filters compare their text as it stands with the column, letter case ignored; the
// terms box: "tunai" lists the cash sales, any other text every sale not made in cash.
struct Filter
{
    QDate mulai, sampai; // both days included
    QString tunaiKredit = QStringLiteral("SEMUA");
    QString operatorNama = QStringLiteral("SEMUA");
    QString salesKode = QStringLiteral("SEMUA");
    QString pelangganKode = QStringLiteral("SEMUA");
};

// The statement of a fill and its bound values.
struct Pernyataan
{
    QString sql;
    QVariantList nilai;
};
Pernyataan pernyataan(const Filter &f);

// The listed rows. Throws db::DbError when the read fails.
QList<QStringList> isi(const Filter &f, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The eight totals as their labels show them, in this order: before returns (grand total,
// profit), returns (amount, profit), after returns (grand total, profit), rounding, discount.
// Sums of the rounded cells as listed; all eight empty for an empty list.
enum Total {
    TotalGrandTotal,
    TotalLaba,
    TotalReturRp,
    TotalReturLaba,
    TotalSetelahRetur,
    TotalLabaSetelahRetur,
    TotalPembulatan,
    TotalDiskon,
    JumlahTotal
};
std::array<QString, JumlahTotal> total(const QList<QStringList> &baris);

// The rows and their totals from one pass (the totals of the rounded amounts as they are
// written into the cells: the same as total(baris), without reading the cells back).
struct Hasil
{
    QList<QStringList> baris;
    std::array<QString, JumlahTotal> total;
};
Hasil isiDenganTotal(const Filter &f, const QSqlDatabase &db = ModVariableGlobal::Koneksi());
// The same with the rows as read, for the list to keep as they are (their texts the same).
struct HasilDaftar
{
    platform::ListRows baris;
    std::array<QString, JumlahTotal> total;
};
HasilDaftar isiDaftar(const Filter &f, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The title by the terms text, trimmed and lower-cased: "semua" "LAPORAN PENJUALAN", "tunai"
// "LAPORAN PENJUALAN TUNAI", "kredit" "LAPORAN PENJUALAN KREDIT", any other text empty.
QString judul(const QString &tunaiKredit);

// What the printed report reads from the window at the moment of printing.
struct Cetak
{
    QList<QStringList> baris;        // the list's rows as shown
    QString tgl1, tgl2;              // the printable copies of the two dates
    QString operatorTeks;            // the operator filter's text
    QString sales, pelanggan;        // "code - name - address - telephone" of each party filter
    QString judul;                   // the title label
    std::array<QString, JumlahTotal> total;
    CetakLaporan::KepalaToko toko;   // the shop's header lines
    QString namaOperator;            // the logged-in operator
};
// A party filter's line: its text, then the card's name, address and telephone, joined by " - ".
QString teksPihak(const QString &kode, const QString &nama, const QString &alamat, const QString &telpon);
// The printed report: Verdana 7 on the printer's paper, 60 rows a page, a page break after a
// page of 50 rows or more, the head on every page, the totals once after the last row (alone
// on a fresh page after a full one; alone for an empty list).
CetakLaporan::Cetakan susunCetak(const Cetak &c);

} // namespace LaporanJual
