#pragma once
// The sales documents the till prints for a saved sale: three delivery notes (SURATJALAN,
// SURATJALAN2, SURATJALAN3: the shop header beside the invoice number, date and customer, the
// item lines with price, discount and line total, the totals, the grand total in words, the shop
// footer and four places to sign) and two invoices (FAKTUR with every amount and the words line,
// FAKTUR2 with names and quantities only). Like the receipts, a document is the sale as the
// till shows it (StrukPenjualan) laid out into print commands (NaskahCetak); the five are rows
// of one layout table (font, base size, rows a page, column heads and item columns, shape of
// their head and closing blocks) read by one builder.
#include "platform/NaskahCetak.h"
#include "till/receipts/StrukKasir.h"

namespace DokumenJual {

// True for the five routines of the sales documents.
bool adalahDokumen(StrukKasir::Rutin rutin);

// The document of that routine for the sale, from the printer set-up to the last signature
// line; empty for a routine that is not a sales document, or a size StrukKasir::ukuranDitolak
// refuses. The end of document is the caller's (NaskahCetak::cetakKe).
NaskahCetak susun(StrukKasir::Rutin rutin, const StrukPenjualan &struk);

// The words of a grand total as the documents print them: the amount read by the leading-number
// rule and rounded half to even to a whole number, in words; empty for 0, for an amount below 0
// and for one beyond what the words can say.
QString terbilang(const QString &grandTotal);

// An amount as the documents print it: whole, grouped by three with commas ("1,250,000").
QString jumlah(const QString &teks);

} // namespace DokumenJual
