#include "BarangKasir.h"

#include "common/Angka.h"
#include "masters/items/DataBarang.h"

namespace BarangKasir {

std::optional<DataBarang> cari(const QString &kode)
{
    const std::optional<::Barang> b = ::DataBarang::baca(kode);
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
    const std::optional<DataBarang> d = cari(kode);
    return (d ? d->jumlah : 0.0) >= jumlah;
}

} // namespace BarangKasir
