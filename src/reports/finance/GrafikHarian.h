#pragma once
// The daily chart's rules: the four kinds of figure (turnover, profit, number of sales, value
// of purchases) with their texts and colours, the kind a typed text names, the days of a month
// named by its typed month and year, the 31 day values and the chart's title.
#include "db/ModVariableGlobal.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>

namespace GrafikHarian {

enum class Jenis { Omzet, Laba, JumlahTransaksi, TotalPembelian };

struct DataJenis
{
    Jenis jenis;
    QString teks;    // the entry of the kind box
    QString kepala;  // the window's title and the start of the chart's
    QString akhiran; // the end of the chart's title
    QColor warna;    // every bar
};
// The four kinds in the order of the kind box.
const QList<DataJenis> &semuaJenis();
// The kind whose text equals `teks` without its surrounding blanks, letter case ignored; the
// turnover for any other text (an empty box, a partly typed kind).
const DataJenis &jenisDari(const QString &teks);

// The English month names of the month box, January first.
const QStringList &namaBulan();
// The years of the year box: 2010 to 2030.
QStringList daftarTahun();

// The day `hari` of the month named by `bulan` (an English month name or its first three
// letters, letter case ignored) in the year `tahun` (digits; one or two digits read as 2000 to
// 2029 or 1930 to 1999); an invalid date when they form none (30 February, "Februari", "20x4").
QDate tanggal(int hari, const QString &bulan, const QString &tahun);

// The 31 day values of the kind: the day's sum of the amount in thousands (not rounded), or
// the day's number of sales; 0 on a day without rows or without a date. The month and year
// reach the query only as bound dates. Throws db::DbError when the read fails.
std::array<double, 31> nilai(Jenis jenis, const QString &bulan, const QString &tahun,
                             const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// "Tgl 1" to "Tgl 31".
QStringList labelHari();

// The chart's title: the kind's head, the month and year texts as typed, the kind's ending
// ("GRAFIK OMZET PENJUALAN March 2024 (dalam ribuan)").
QString judul(const DataJenis &jenis, const QString &bulan, const QString &tahun);

} // namespace GrafikHarian
