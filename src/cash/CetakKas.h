#pragma once
// The cash book's printouts as print commands (platform/NaskahCetak.h): the voucher of one saved
// cash entry or expense, and the paged books of the listed rows (the cash book in three
// variants, the expense book). Each is laid out from plain values (what the windows show at the
// moment of printing), so tests compare the lines of the recording sink.
#include "platform/NaskahCetak.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <array>
#include <optional>

namespace CetakKas {

// A voucher: "BUKTI TRANSAKSI KAS" of a cash entry, "BUKTI TRANSAKSI BIAYA" of an expense.
struct Voucher
{
    bool biaya = false;
    // Nilai01 to Nilai05 of the settings row "Header"; none without the row.
    std::optional<std::array<QString, 5>> header;
    QDate tanggal;
    QString faktur, jenis, kategori, keterangan;
    QString pemasukan, pengeluaran; // the boxes' texts
    QString ukuranFont;             // the font-size box's text
    QString namaOperator;
    QDateTime dicetak;
};
// The refusal of a voucher whose font-size box holds a number the codec refuses ("0x10",
// "1e309", Angka::periksaKetikan), the message naming the box "Ukuran font"; nullopt when it may
// print. susunVoucher gives nothing to print for such a voucher: the leading-number rule would
// read the size as none, or as another, and print at 8 points without a word.
std::optional<QString> ditolak(const Voucher &voucher);
NaskahCetak susunVoucher(const Voucher &voucher);
// An amount as the voucher prints it: whole units grouped by "." and ",-" ("1.500.000,-").
QString nominalVoucher(double nilai);

// A printed book of the rows a list shows, with its cells as the list shows them.
enum class Varian {
    KasSemua,       // the cash book, all rows ("Cetak", after the print question)
    KasPemasukan,   // its income rows ("Cetak Pemasukan")
    KasPengeluaran, // its expense rows ("Cetak Pengeluaran")
    Biaya,          // the expense book ("Cetak", after the print question)
};
struct Laporan
{
    Varian varian = Varian::KasSemua;
    // Nilai01 to Nilai03 of the settings row "Header"; none without the row.
    std::optional<std::array<QString, 3>> header;
    QString judul, periode, saringanOperator;
    QString totalMasuk, totalKeluar, saldo; // the totals as the window shows them
    QList<QStringList> baris;
    QString namaOperator;
    QDateTime dicetak;
};
NaskahCetak susunLaporan(const Laporan &laporan);

// The print question of the books with a question: "Cetak Laporan ke printer ?".
QString tanyaCetak();

} // namespace CetakKas
