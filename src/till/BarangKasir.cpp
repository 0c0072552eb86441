/*
 * Reads an item through the item master and turns its stored texts into numbers for the till,
 * including the stock check.
 */
#include "BarangKasir.h"

#include "common/Angka.h"
#include "masters/items/DataBarang.h"

namespace BarangKasir {

std::optional<DataBarang> cari(const QString &kode)
{
    // The leading :: is needed: inside this namespace, plain DataBarang means the till's own
    // struct.
    const std::optional<::Barang> b = ::DataBarang::bacaCepat(kode);
    if (!b)
        return std::nullopt;
    DataBarang d;
    d.nama = b->nama;
    d.satuan = b->satuan;
    d.hargaBeli = Angka::baca(b->hargaBeli);
    d.hargaJual = Angka::baca(b->hargaJual);
    d.diskonPersen = Angka::baca(b->diskonPersen);
    d.jumlah = Angka::baca(b->jumlah);
    return d;
}

bool cukup(const QString &kode, double jumlah)
{
    return cukup(cari(kode), jumlah);
}

bool cukup(const std::optional<DataBarang> &barang, double jumlah)
{
    return (barang ? barang->jumlah : 0.0) >= jumlah;
}

} // namespace BarangKasir
