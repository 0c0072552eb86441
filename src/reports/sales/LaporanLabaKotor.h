#pragma once
// The gross-profit report's rules: the sales of a period in invoice order with their cost and
// gross profit as the till stored them, the two totals, and the printout with the totals and the
// page label at every foot.
#include "db/ModVariableGlobal.h"
#include "reports/CetakLaporan.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>

namespace LaporanLabaKotor {

enum Kolom { KolNo, KolFaktur, KolTanggal, KolHPP, KolLaba, KolJenis, JumlahKolom };

struct JudulKolom
{
    QString judul;
    int lebar; // twips
};
const QList<JudulKolom> &kolom();

// The sales of the days from `mulai` to `sampai` (both whole days) by invoice number: the date
// dd-mm-yyyy, the cost as a plain number, the profit as stored, the customer kind where the
// table has that column (empty otherwise). Throws db::DbError.
QList<QStringList> isi(const QDate &mulai, const QDate &sampai, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The cost and profit totals as their labels show them: the sums of the cells' leading numbers,
// rounded half to even, plain digits; "0" for an empty list.
std::array<QString, 2> total(const QList<QStringList> &baris);

struct Cetak
{
    QList<QStringList> baris;
    QString judul, tgl1, tgl2;
    std::array<QString, 2> total; // the labels' texts
    CetakLaporan::KepalaToko toko;
};
// A4, Verdana 8, 60 rows a page, a break after 50; amounts grouped; the totals and "Halaman--n"
// at every foot; an empty list prints nothing.
CetakLaporan::Cetakan susunCetak(const Cetak &c);

} // namespace LaporanLabaKotor
