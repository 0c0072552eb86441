/*
 * Pure arithmetic on the numbers passed in, with no database access; the proposed sale price
 * builds on the unrounded average.
 */
#include "HargaPokok.h"

#include "common/Angka.h"

namespace HargaPokok {

double rataRata(double stokLama, double pokokLama, double jumlah, double harga)
{
    const double stokBaru = stokLama + jumlah;
    // Written as a negation so that a stock that is not a number also takes the price paid.
    if (!(stokBaru > 0))
        return harga;
    return (pokokLama * stokLama + harga * jumlah) / stokBaru;
}

double Usulan::pokokBulat() const
{
    return Angka::bulat(pokok);
}

double Usulan::hargaJualBulat() const
{
    return Angka::bulat(hargaJual);
}

Usulan usul(double stokLama, double pokokLama, double hargaJualLama, double jumlah, double harga)
{
    Usulan u;
    u.pokok = rataRata(stokLama, pokokLama, jumlah, harga);
    // Example: 10 in stock at 1000, sold at 1200, and 5 bought at 1300 average 16500 / 15 = 1100;
    // the ratio 0.2 then proposes 1320.
    const double rasio = pokokLama != 0 ? (hargaJualLama - pokokLama) / pokokLama : 0.0;
    u.hargaJual = u.pokok + u.pokok * rasio;
    return u;
}

QString naikTurun(double rataRata, double pokokLama)
{
    // Each as the number its stored text gives back, so digits past the fifteenth do not count.
    const double beda = Angka::tersimpan(rataRata) - Angka::tersimpan(pokokLama);
    if (beda > 0)
        return QStringLiteral("NAIK");
    if (beda < 0)
        return QStringLiteral("TURUN");
    return QStringLiteral("TETAP");
}

} // namespace HargaPokok
