#pragma once
// The per-customer sales report's rules: the saved sales of a period by terms and customer (one
// row per invoice, in the database's order, each with its own grand total and profit: returns
// are neither shown nor deducted), the nine cells of a row, the two totals read back from the
// rounded cells, the title by the terms filter, and the printed report.
#include "db/ModVariableGlobal.h"
#include "platform/ListRows.h"
#include "reports/CetakLaporan.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>

namespace LaporanJualPelanggan {

enum Kolom {
    KolNo,
    KolFaktur,
    KolTanggal,
    KolTunaiKredit,
    KolJatuhTempo,
    KolGrandTotal,
    KolLaba,
    KolPelangganKode,
    KolPelangganNama,
    JumlahKolom
};

struct JudulKolom
{
    QString judul;
    int lebar; // twips
};
const QList<JudulKolom> &kolom();

// The terms box: "semua" no condition, "tunai" the cash sales, "kredit" every sale not made in
// cash (each trimmed, any letter case); any other text the sales whose terms equal the trimmed
// text. The customer box: "semua" no condition (except beside such other terms text, where the
// trimmed text is compared as any code), otherwise the code, trimmed, letter case ignored.
struct Filter
{
    QDate mulai, sampai; // both days included
    QString tunaiKredit = QStringLiteral("SEMUA");
    QString pelangganKode = QStringLiteral("SEMUA");
};

// The listed rows. Throws db::DbError when the read fails.
QList<QStringList> isi(const Filter &f, const QSqlDatabase &db = ModVariableGlobal::Koneksi());
// The same rows as the fill read them, for the list to keep as they are (the same texts), and
// the two totals summed from the rounded values as the fill reads them (what total() gives for
// the same rows).
struct HasilDaftar
{
    platform::ListRows baris;
    std::array<QString, 2> total;
};
HasilDaftar isiDaftar(const Filter &f, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The two totals as their labels show them (grand total, profit); both empty for an empty list.
std::array<QString, 2> total(const QList<QStringList> &baris);

// "LAPORAN PENJUALAN PER PELANGGAN", "LAPORAN PENJUALAN TUNAI", "LAPORAN PENJUALAN KREDIT" by the
// terms text; any other text empty.
QString judul(const QString &tunaiKredit);

struct Cetak
{
    QList<QStringList> baris;
    QString tgl1, tgl2;
    QString pelangganTeks; // the customer box's text
    QString judul;
    std::array<QString, 2> total;
    CetakLaporan::KepalaToko toko;
    QString namaOperator;
};
// Verdana 7 on the printer's paper, 60 rows a page, a page break after 50; the standard head,
// the column heads, and a footer with the period, the customer and the totals on every page.
CetakLaporan::Cetakan susunCetak(const Cetak &c);

} // namespace LaporanJualPelanggan
