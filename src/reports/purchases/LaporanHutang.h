#pragma once
// The payables and receivables reports' rules, one set of rules with two parameter sets (the
// payables on Hutang, the receivables on Piutang): which debts a period and the status filter
// list (one row per debt, in the order the table gives them), the ten cells of a row, the three
// totals read back from the rounded cells, the title by the status filter and the printed report
// on A4. The windows EeLaporanHutang and EeLaporanPiutang only show what these give.
#include "db/ModVariableGlobal.h"
#include "debts/DaftarHutang.h"
#include "platform/ListRows.h"
#include "reports/CetakLaporan.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>

namespace LaporanHutang {

using Sisi = DaftarHutang::Sisi;

// The cells of a row, from the row's number on.
enum Kolom {
    KolNo,
    KolFaktur,
    KolTanggal,
    KolTempo,
    KolJatuhTempo,
    KolAwal,
    KolDibayar,
    KolSisa,
    KolStatus,
    KolKeterangan,
    JumlahKolom
};

// The texts that differ between the two reports.
struct Teks
{
    QString judul;                       // "LAPORAN HUTANG" / "LAPORAN PIUTANG"
    QString kolomAwal, kolomSisa;        // the list's and the printout's heads "HutangAwal", "SisaHutang"
    std::array<QString, 3> labelTotal;   // "TOTAL HUTANG AWAL", "TOTAL HUTANG TELAH DIBAYAR", "TOTAL SISA HUTANG"
    std::array<QString, 3> cetakTotal;   // "Total Hutang Awal", "Total Telah Dibayar", "Total Sisa Hutang"
    int kiriLabel, kiriTotal, kiriDibayar; // the left edges of the captions, the totals, the paid total (twips)
};
const Teks &teks(Sisi sisi);

struct JudulKolom
{
    QString judul;
    int lebar; // twips
};
// The ten columns of the list, in order.
QList<JudulKolom> kolom(Sisi sisi);

// The period and the status box as the window holds them. The status text, blanks around it
// removed, "semua" in any letter case is no filter; any other text lists the debts whose Status
// equals it, letter case ignored ("LUNAS" lists those stored as "Lunas").
struct Filter
{
    QDate mulai, sampai; // both days included
    QString status = QStringLiteral("SEMUA");
};

struct Pernyataan
{
    QString sql;
    QVariantList nilai;
};
Pernyataan pernyataan(Sisi sisi, const Filter &f);

// The listed rows: dates as "dd-mm-yyyy", the three amounts as whole numbers (half to even,
// plain digits), a column without a value an empty cell. Throws db::DbError when the read fails.
QList<QStringList> isi(Sisi sisi, const Filter &f, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The three totals as their labels show them, initial, paid and open: the sums of the rounded
// cells ("1,500"); all three empty for an empty list.
std::array<QString, 3> total(const QList<QStringList> &baris);

// The rows and their totals from one pass (the totals of the rounded amounts as they are
// written into the cells: the same as total(baris), without reading the cells back).
struct Hasil
{
    QList<QStringList> baris;
    std::array<QString, 3> total;
};
Hasil isiDenganTotal(Sisi sisi, const Filter &f, const QSqlDatabase &db = ModVariableGlobal::Koneksi());
// The same with the rows as read, for the list to keep as they are (their texts the same).
struct HasilDaftar
{
    platform::ListRows baris;
    std::array<QString, 3> total;
};
HasilDaftar isiDaftar(Sisi sisi, const Filter &f, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The title by the status text, trimmed, letter case ignored: "LAPORAN HUTANG" for "semua",
// "... LUNAS" for "lunas", "... BELUM LUNAS" for "belum lunas", empty for any other text.
QString judul(Sisi sisi, const QString &status);

// What the printed report reads from the window at the moment of printing.
struct Cetak
{
    QList<QStringList> baris;      // the list's rows as shown
    QString tgl1, tgl2;            // the printable copies of the two dates
    QString judul;                 // the title label
    std::array<QString, 3> total;  // the three total labels
    CetakLaporan::KepalaToko toko; // the shop's header lines
    QString namaOperator;          // the logged-in operator
};
// The printed report: Verdana 6 on A4, 60 rows a page, a page break after a page of 50 rows or
// more; the standard head, the column heads between two rules of 149 "_", one line a row with
// the cells as listed, and under every page the period, the three totals of the whole list and
// the print stamp.
CetakLaporan::Cetakan susunCetak(Sisi sisi, const Cetak &c);

} // namespace LaporanHutang
