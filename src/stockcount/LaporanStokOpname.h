#pragma once
// The count list's printout as print commands: the shop's first three header lines, the title
// and column heads, up to 60 count lines a page (numbered on across pages), and under them on
// every page the period, the total difference, the two filters and a print stamp. The layout
// takes everything as values, so it is built and inspected without a window or a printer.
#include "platform/NaskahCetak.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace LaporanStokOpname {

struct Laporan
{
    // The "Header" row's first three lines, none without the row.
    std::optional<std::array<QString, 3>> kepala;
    // The list's rows as it shows them (the columns of DaftarStokOpname).
    QList<QStringList> baris;
    QString mulai, sampai;  // the period as the window shows it for printing
    QString total;          // the list's total as shown
    QString alasan, namaOperator; // the two filter boxes' texts
    QString dicetakOleh;    // the operator printing
    QDateTime waktuCetak;
};

// Count lines on one page.
inline constexpr int BarisPerHalaman = 60;

// The commands of the report; an empty list prints nothing.
NaskahCetak susun(const Laporan &laporan);

} // namespace LaporanStokOpname
