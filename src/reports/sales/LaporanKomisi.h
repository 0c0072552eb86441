#pragma once
// The commission report's rules: the sales of a period of the two customer kinds "UMUM" and "RS"
// (UMUM first, each kind in invoice order, numbered from 1 within its kind), the profit of each
// kind, the commission shares worked out from those profits, and the printout of what the window
// shows.
#include "db/ModVariableGlobal.h"
#include "reports/CetakLaporan.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>

namespace LaporanKomisi {

enum Kolom { KolNo, KolFaktur, KolTanggal, KolHPP, KolLaba, KolJenis, JumlahKolom };

struct JudulKolom
{
    QString judul;
    int lebar; // twips
};
const QList<JudulKolom> &kolom();

// The ten figures in the order the window works them out.
enum Nilai {
    TotalUmum,
    KomisiDokter,
    KomisiRS,
    KomisiRuangan,
    KomisiNonMedis,
    KomisiFarmasi,
    KomisiDirektur,
    TotalRS,
    KomisiRS2,
    KomisiFarmasi2,
    JumlahAngka
};
// A share: its figure, its caption, the name of its label, its percentage over its group's.
struct Bagian
{
    Nilai angka;
    const char *label;
    QString judul;
    double persen;   // the share's percentage (the group's own for the totals)
    double kelompok; // the group's percentage (16 for UMUM, 5 for RS)
};
const std::array<Bagian, JumlahAngka> &bagian();

struct Hasil
{
    QList<QStringList> baris;
    double umum = 0, rs = 0; // the profit sums, unrounded
    // Each kind that could not be read because the sales table has no customer kind, with the
    // reason (no rows, its sum 0).
    QStringList gagal;
};

// The rows and the two profit sums of the days from `mulai` to `sampai` (both whole days). The
// customer kind is compared without letter case. A sales table without the customer-kind column
// (the program's own) lists no invoice of either kind and counts 0 for both. Any other failure to
// read either kind throws db::DbError: the report is both kinds read whole or none.
Hasil isi(const QDate &mulai, const QDate &sampai, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The ten figures as their labels show them: whole numbers, halves to the even neighbour, plain
// digits; each share worked out from its group's unrounded sum (taken at 15 significant digits).
std::array<QString, JumlahAngka> angka(double umum, double rs);

struct Cetak
{
    QList<QStringList> baris;
    QString tgl1, tgl2, judul;
    std::array<QString, JumlahAngka> angka; // the labels' texts
    CetakLaporan::KepalaToko toko;
};
// Verdana 6 on the printer's paper, one head and every row in one pass (the print engine carries
// a full page on to the next), the ruler after the last row; an empty list prints nothing.
CetakLaporan::Cetakan susunCetak(const Cetak &c);

} // namespace LaporanKomisi
