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

bool adaKodeLebihPanjang(const QString &kode)
{
    // The smallest stored code above the key: when any code continues the key, this one does.
    const QString kunci = EnkripsiNamaBarang::Enkripsi(kode);
    db::Query q = db::Query::siap(QStringLiteral("SELECT Kode FROM MASTERBARANG WHERE Kode > ? ORDER BY Kode LIMIT 1"));
    q.bind(kunci).run();
    const bool ada = q.next() && q.text(0).startsWith(kunci);
    q.selesai();
    return ada;
}

bool cukup(const QString &kode, double jumlah)
{
    const std::optional<DataBarang> d = cari(kode);
    return (d ? d->jumlah : 0.0) >= jumlah;
}

} // namespace BarangKasir
