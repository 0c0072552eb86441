#include "BarangKasir.h"

#include "common/EnkripsiNamaBarang.h"
#include "common/Teks.h"
#include "db/Sql.h"

namespace BarangKasir {

std::optional<DataBarang> cari(const QString &kode)
{
    db::Query q(QStringLiteral("SELECT Nama, Satuan, HargaBeli, HargaJual, DiskonPersen, Jumlah "
                               "FROM MASTERBARANG WHERE Kode = ? LIMIT 1"));
    q.bind(EnkripsiNamaBarang::Enkripsi(kode)).run();
    if (!q.next())
        return std::nullopt;
    DataBarang d;
    d.nama = EnkripsiNamaBarang::Dekripsi(q.value(0));
    d.satuan = Teks::trim(q.text(1));
    d.hargaBeli = q.number(2);
    d.hargaJual = q.number(3);
    d.diskonPersen = q.number(4);
    d.jumlah = q.number(5);
    return d;
}

bool cukup(const QString &kode, double jumlah)
{
    const std::optional<DataBarang> d = cari(kode);
    return (d ? d->jumlah : 0.0) >= jumlah;
}

} // namespace BarangKasir
