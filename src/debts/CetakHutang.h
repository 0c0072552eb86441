#pragma once
// The debts' printouts as print commands (platform/NaskahCetak.h): the list of open debts as
// the list window shows it, and the voucher of one saved instalment as its window shows it.
// Both are laid out from plain values, so tests compare the lines of the recording sink.
#include "DaftarHutang.h"

#include "platform/NaskahCetak.h"

#include <QDateTime>
#include <array>
#include <optional>

namespace CetakHutang {

// The list of open debts: every page repeats the shop's lines, the title, the period, the party
// line and the column heads, then up to 60 rows numbered on across pages, the totals of the
// whole list and the stamp; a page of 50 rows or more ends with a page break. An empty list
// prints nothing.
struct Laporan
{
    DaftarHutang::Sisi sisi = DaftarHutang::Sisi::Hutang;
    // Nilai01 to Nilai03 of the settings row "Header"; none without the row.
    std::optional<std::array<QString, 3>> header;
    QString tanggal1, tanggal2;           // the period as the window's date copies show it
    QString pihak, nama, alamat, telpon;  // the selector's text and the party's three labels
    QList<QStringList> baris;             // the list's cells (DaftarHutang::Kolom)
    QString totalAwal, totalDibayar, totalSisa; // the total labels as they show
    QString namaOperator;
    QDateTime dicetak;
};
NaskahCetak susunLaporan(const Laporan &laporan);

// The voucher "NOTA BAYAR HUTANG" / "NOTA BAYAR PIUTANG".
struct Nota
{
    DaftarHutang::Sisi sisi = DaftarHutang::Sisi::Hutang;
    // Nilai01 to Nilai05 of the settings row "Header"; none without the row.
    std::optional<std::array<QString, 5>> header;
    QString nomor;
    QDate tanggal;
    QString faktur, kode, nama;
    QString awal, dibayar, tunai, sisaBaru; // the boxes' texts
    QString ukuranFont;                      // the font-size box's text
    QString namaOperator;
};
// The refusal of a voucher whose font-size box holds a number the codec refuses ("0x10",
// "1e309", Angka::periksaKetikan), the message naming the box "Ukuran font"; nullopt when it may
// print. susunNota gives nothing to print for such a voucher: the leading-number rule would read
// the size as none, or as another, and print at 7 points without a word.
std::optional<QString> ditolak(const Nota &nota);
NaskahCetak susunNota(const Nota &nota);

} // namespace CetakHutang
