// The code box's entry rule: the code is trimmed, a quantity is finite or an infinity that no
// cart line takes, and the item picker's rewritten entry keeps the quantity.
#include "Masukan.h"
#include "common/Angka.h"
#include "till/EntriKode.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString entri = teksDari(data, size);
    const QString kode = EntriKode::LihatKodeBarang(entri);
    HARUS(!kode.startsWith(u' ') && !kode.endsWith(u' '));
    const double jumlah = EntriKode::LihatJumlahBeli(entri);
    HARUS(!std::isnan(jumlah));
    const double bulat = EntriKode::LihatJumlahBulat(entri);
    HARUS(std::isfinite(jumlah) == std::isfinite(bulat));
    if (!std::isfinite(jumlah))
        HARUS(!EntriKode::JumlahDalamBatas(jumlah));
    const QString ulang = EntriKode::AwalanJumlah(entri) + QStringLiteral("*BRG0001");
    const double jumlahUlang = EntriKode::LihatJumlahBeli(ulang);
    if (std::isfinite(jumlah))
        HARUS(Angka::tulis(jumlahUlang) == Angka::tulis(jumlah));
    else
        HARUS(jumlahUlang == jumlah);
    HARUS(EntriKode::LihatKodeBarang(ulang) == QStringLiteral("BRG0001"));
    return 0;
}
