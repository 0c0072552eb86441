#pragma once
// The sales per customer report's rules: the sales of a period by terms and customer with their
// seven amounts (cost, tax, profit, item and invoice discounts, prescription fee, grand total)
// as stored, the seven totals of the listed cells, the title by the terms, the plain printout
// (one amount column: the grand total) and the seven amount printouts on A4.
#include "db/ModVariableGlobal.h"
#include "reports/CetakLaporan.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include "platform/ListRows.h"

namespace LaporanJualPerPelanggan {

enum Kolom {
    KolNo,
    KolFaktur,
    KolTanggal,
    KolTunaiKredit,
    KolJatuhTempo,
    KolHPP,
    KolPPN,
    KolLaba,
    KolDiskonItem,
    KolDiskonFaktur,
    KolBiayaResep,
    KolGrandTotal,
    KolOperator,
    JumlahKolom
};

struct JudulKolom
{
    QString judul;
    int lebar; // twips
};
const QList<JudulKolom> &kolom();

// The seven amounts in the order of their columns (KolHPP + i) and of their total labels.
constexpr int JumlahTotal = 7;
using Total = std::array<QString, JumlahTotal>;

// Both box texts are taken trimmed; "semua", "tunai" and "kredit" in any letter case. The
// customer box's "semua" sets no condition unless the terms text is none of the three words,
// where it is taken as a code. Every comparison ignores letter case.
struct Filter
{
    QDate mulai, sampai; // both days included
    QString tunaiKredit = QStringLiteral("SEMUA");
    QString pelangganKode; // empty: the sales whose customer code is empty
};

// The listed rows in the database's order: dates in the short date form (a stored time of day
// follows), amounts as stored; a column the table lacks gives empty cells. Throws db::DbError
// when the read fails.
QList<QStringList> isi(const Filter &f, const QSqlDatabase &db = ModVariableGlobal::Koneksi());
// The same rows as read, for the list to keep as they are (the same texts).
platform::ListRows isiDaftar(const Filter &f, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The seven totals as their labels show them (the sum of each amount column's leading numbers,
// rounded half to even, grouped); all empty for an empty list.
Total total(const QList<QStringList> &baris);
Total totalDaftar(const platform::ListRows &baris);

// "LAPORAN PENJUALAN PER-PELANGGAN", with "TUNAI " or "KREDIT " before "PER-PELANGGAN" by the
// terms text; any other text empty.
QString judul(const QString &tunaiKredit);

// What the printouts read of the window.
struct Cetak
{
    QList<QStringList> baris;
    QString tgl1, tgl2, judul;
    QString tunaiKredit, pelangganKode;       // the two boxes' texts
    QString pelangganNama, alamat, telpon;    // the card
    Total total;                              // the total labels' texts
    CetakLaporan::KepalaToko toko;
};

// The plain printout: Verdana 7 on the printer's paper, 60 rows a page, a break after 50; the
// grand total of each row (rounded half to even, grouped) beside its total label's text in the
// end line, which prints for an empty list too.
CetakLaporan::Cetakan susunCetak(const Cetak &c);

// The amount printouts: one amount column (HPP to prescription fee) or all seven (Semua).
enum class Jumlah { HPP, PPN, Laba, DiskonItem, DiskonFaktur, BiayaResep, Semua };
// A4, Verdana 7, 60 rows a page, a break after 50, the customer in every head, the amounts
// rounded half away from zero and grouped, the total labels' texts once at the end (also for
// an empty list).
CetakLaporan::Cetakan susunCetakJumlah(const Cetak &c, Jumlah jumlah);

} // namespace LaporanJualPerPelanggan
