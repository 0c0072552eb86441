#pragma once
// The sale arithmetic of the till, as pure functions over the cart lines and the texts of the
// till's boxes: the line being entered (discount per unit, net price, total, unit profit), the
// sale totals (subtotal, cost, profit, rounding to the shop's unit, grand total, change), and
// what the big display and the two status frames show. The till's 30 ms timer calls hitung() and
// writes the results back; tests call it directly.
#include "Keranjang.h"
#include "Penjualan.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace HitungJual {

// The line being entered.
struct Baris
{
    double diskonRp = 0;    // round(price x percent) / 100, exact division
    double laba = 0;        // price - cost - discount (the unrounded discount)
    double hargaBersih = 0; // round(price - discount)
    double total = 0;       // round(quantity x net price)
};
Baris hitungBaris(double hargaJual, double hargaBeli, double diskonPersen, double jumlah);
// The first figure of the line beyond a double's range (a discount percent of 1e306 on a price of
// 1500, a sale price of 1.78e308 less -1 percent, 2 x 1e308), named as the refusal names it
// (Angka::pesanMeluap): the discount per unit, the net price, the total, then the profit. nullopt
// when every figure is a number. Such a line has no texts to enter the cart with.
std::optional<QString> angkaMeluap(const Baris &b);
// The same from the line boxes' texts, as the texts the recalculation writes into the line's
// discount, profit, net price and total boxes; a figure beyond a double's range has no text
// (empty, never the "0" it is not) and `meluap` names the first.
struct TeksBaris
{
    QString diskonRp, laba, hargaBersih, total;
    std::optional<QString> meluap;
};
TeksBaris hitungTeksBaris(const QString &hargaJual, const QString &hargaBeli, const QString &diskonPersen,
                          const QString &jumlah);

// The sums of the cart's line costs, line totals and line profits, plain additions.
struct Jumlah
{
    double hargaBeli = 0;
    double total = 0;
    double laba = 0;
};
Jumlah jumlahkan(const QList<BarisKeranjang> &baris);

// Everything the recalculation reads, as the boxes hold it.
struct Masukan
{
    // the line being entered
    QString hargaJual, hargaBeli, diskonPersen, jumlah;
    // the cart list
    QList<BarisKeranjang> baris;
    // the sale's boxes and labels as they stand now
    QString subTotal, pembulatan, diskonRp, tunai, totalLaba;
};

// Everything it writes back, as plain decimal texts.
struct Hasil
{
    QString diskonRpBaris, laba, hargaBersih, total;
    QString totalHargaBeli, totalLaba, subTotal, pembulatan, diskonRp, grandTotal, kembali;
    bool subTotalBerubah = false; // the subtotal's text changed: the rounding ran
};

// One recalculation. `satuanPembulatan` gives the shop's rounding unit; it is called only when the
// subtotal's text changes, so the setting is read at most once per change. The rounding is the
// shop's rule (PengaturanToko::pembulatan): up to the next multiple of the unit. With an empty cart the
// subtotal, rounding, invoice discount, grand total, change and total cost are emptied (the total
// profit keeps its text).
Hasil hitung(const Masukan &m, const std::function<double()> &satuanPembulatan);

// The figures of a sale value from its lines, its invoice discount and its cash (no line being
// entered), as the till's recalculation gives them.
void hitung(DataPenjualan &p, const std::function<double()> &satuanPembulatan);

// The big display and the status frames.
struct KeadaanLayar
{
    int jumlahBaris = 0;
    double grandTotal = 0, tunai = 0, kembali = 0, hari = 0;
    bool terbuka = false; // the save button is enabled
};
struct Layar
{
    enum class Isi { TidakBerubah, Total, Tunai, Kembali, Kosong };
    Isi isi = Isi::TidakBerubah;
    QString angka;      // the grouped amount ("1,250,000"); empty for Kosong
    QString keterangan; // "   Total", "   Tunai", "   Kembali"; empty for Kosong
    bool cukup = false;     // "Uang tunai sudah cukup"
    bool tersimpan = false; // "Transaksi telah tersimpan"
};
Layar layar(const KeadaanLayar &k);

} // namespace HitungJual
