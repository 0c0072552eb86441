#pragma once
// Saved sales for the sales list's tests: header rows of PenjualanGlobal as the till writes them.
#include <QString>
#include <QStringList>

namespace uji {

// One header row; the party codes and names are the only values most tests need.
struct Kepala
{
    QString faktur, tanggal, tunaiKredit, hari, jatuhTempo, grandTotal, returRp, operatorNama;
    QString salesKode, pelangganKode, pelangganNama, dokterKode, keterangan;
};
// Writes the row; an empty returRp and keterangan stay without a value (NULL), as the till
// leaves them.
void tambahPenjualan(const Kepala &k);

// Six sales from 9 to 13 January 2024 (the first and last outside 10 to 12 January): cash and
// credit terms in several letter cases, two operators' names in other letter cases, a return,
// a customer name holding "%", a Keterangan, a time of day on the 12th.
void tambahEnamPenjualan();

} // namespace uji
