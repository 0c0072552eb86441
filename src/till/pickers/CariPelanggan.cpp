/*
 * Lists customers for the picker through CariPihak, either all of them or those matching the typed
 * text.
 */
#include "CariPelanggan.h"

#include "core/CariPihak.h"

namespace CariPelanggan {

QList<QStringList> semua()
{
    return CariPihak::daftar(CariPihak::Tabel::Pelanggan);
}

QList<QStringList> cari(const QString &diketik)
{
    return CariPihak::daftar(CariPihak::Tabel::Pelanggan, diketik);
}

} // namespace CariPelanggan
