#pragma once
// A fixed sale as the till shows it once saved, the shop's header row, and the receipt of a
// routine recorded line by line through the print engine.
#include "till/receipts/StrukKasir.h"

#include <QStringList>

namespace uji {

// Three lines (a name longer than every receipt's cut among them), a customer, a rounding of
// 200, a discount of 2,500, cash 150,000 and change 40,000; printed on 12 January 2024 at 10:15:30.
StrukPenjualan penjualanTetap();
// The same sale without customer, rounding or discount.
StrukPenjualan penjualanPolos();
// `jumlah` numbered lines of one piece at 1,000.
StrukPenjualan penjualanBaris(int jumlah);

// Header "TOKO MAJU JAYA", "Jl. Pahlawan 5", "Telp. 021-555", a blank fourth and an empty fifth
// line; footer "Terima kasih", an empty second line, "Barang yang sudah dibeli", "tidak dapat
// ditukar" and an empty fifth line.
PengaturanToko::HeaderFooter kepalaKakiToko();

// The receipt printed through a recording sink whose page never ends on its own, so every page
// break in the lines is the receipt's.
QStringList baris(StrukKasir::Rutin rutin, const StrukPenjualan &struk);

// The printed lines that start with `awal` (the column and the first text).
QStringList barisDengan(const QStringList &semua, const QString &awal);

} // namespace uji
