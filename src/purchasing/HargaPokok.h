#pragma once
// The cost-price rules of a purchase: the new cost price of an item as the moving weighted
// average of its stock on hand and the quantity bought, the sale price that keeps the item's old
// markup over the new cost, and the direction of the change the price log records. (The markup
// in percent is the item master's, DataBarang::hitungLaba.)
//
// S0, C0 and P0 are the item's stock, cost price and sale price before the line; q and c the
// line's quantity and unit price.
#include <QString>

namespace HargaPokok {

// The average A = (C0 x S0 + c x q) / (S0 + q). A line that brings the stock to zero or below
// (S0 + q <= 0: a negative stock, a zero quantity on no stock) has no stock to average over;
// its cost is then the price paid, c. A negative stock with S0 + q above 0 averages as it
// stands.
double rataRata(double stokLama, double pokokLama, double jumlah, double harga);

// What the cost-price window proposes for a line: the new cost C1 (unrounded) and the sale price
// P1 = C1 + C1 x (P0 - C0) / C0, which keeps the old markup ratio (C0 of 0: P1 = C1). Both go
// into the line rounded to a whole number, a half to the even neighbour.
struct Usulan
{
    double pokok = 0;     // C1
    double hargaJual = 0; // P1
    double pokokBulat() const;
    double hargaJualBulat() const;
};
Usulan usul(double stokLama, double pokokLama, double hargaJualLama, double jumlah, double harga);

// The direction of the price log: the average and the old cost, each as its stored number
// (15 significant digits), compared: "NAIK" above, "TURUN" below, "TETAP" equal.
QString naikTurun(double rataRata, double pokokLama);

} // namespace HargaPokok
