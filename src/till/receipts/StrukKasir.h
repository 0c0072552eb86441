#pragma once
// The till receipts. A receipt is the sale as the till shows it (StrukPenjualan, a plain value)
// laid out by one of the receipt layouts into print commands (NaskahCetak), which the print
// engine then prints. The twelve layouts are rows of one table (font, base size, rule, name
// cut, column titles, rows a page, amount formats and the shape of their blocks) read by one
// builder, so the receipts differ in data only. The print command chooses the routine by the
// receipt-variant text (pilihRutin); five of its routines are the delivery notes and invoices,
// which are not receipts and have no layout here.
#include "platform/NaskahCetak.h"
#include "core/PengaturanToko.h"
#include "till/PenjualanKasir.h"

#include <QDateTime>
#include <QString>
#include <optional>

// Everything a receipt prints, taken from the till at the moment of printing.
struct StrukPenjualan
{
    // Lines, customer, totals, cash, change and the operator, as the till's controls hold them.
    DataPenjualan jual;
    QString faktur;      // the sale number box
    QString jatuhTempo;  // the caption of the due-date label ("Tunai" until a term sets it)
    QString ukuranHuruf; // the receipt font-size box's text, read by the leading-number rule
                         // once the codec's check passes it (ukuranDitolak)
    // The shop's header and footer lines of the settings row "Header"; none without the row.
    std::optional<PengaturanToko::HeaderFooter> kepalaKaki;
    QDateTime waktuCetak; // the moment of printing, which every receipt shows
};

namespace StrukKasir {

// The print routines, in the order the print command tests the variant texts.
enum class Rutin {
    KECIL,
    KECIL58MM,
    KECIL2BR,
    KECIL2,
    KECIL3,
    KECIL4,
    MICRO,
    MICRO2,
    SEDANG,
    SEDANG2,
    BESAR,
    SURATJALAN,
    SURATJALAN2,
    SURATJALAN3,
    KECILDISKON,
    FAKTUR,
    FAKTUR2,
};

// The routine of a variant text: the text compared with each variant without regard to letter
// case and otherwise exactly (no trimming); any other text, the empty one included, gives the
// standard receipt KECIL.
Rutin pilihRutin(const QString &varian);
// "CetakStrukKECIL", "CetakStrukKECILDISKON", ...
QString namaRutin(Rutin rutin);
// The variant text of a routine: "KECIL", "KECIL+D", ...
QString teksVarian(Rutin rutin);

// True for the twelve till receipts, false for the delivery notes and invoices.
bool adalahStruk(Rutin rutin);

// The refusal of a sale's print whose font-size box holds a number the codec refuses ("0x10",
// "1e309", Angka::periksaKetikan), the message naming the box (Angka::pesanKetikan); nullopt when
// it may print. The leading-number rule would read such a size as none, or as another, and
// print at the base size without a word: every layout of the till (susun, DokumenJual::susun)
// gives nothing to print for it.
std::optional<QString> ukuranDitolak(const QString &ukuranHuruf);

// The receipt of that routine for the sale: its whole document, from the printer set-up to the
// shop footer; empty for a routine that is not a receipt, or a size ukuranDitolak refuses. The
// end of document is the caller's (NaskahCetak::cetakKe).
NaskahCetak susun(Rutin rutin, const StrukPenjualan &struk);

} // namespace StrukKasir
