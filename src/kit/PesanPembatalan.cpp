#include "PesanPembatalan.h"

#include "platform/MessageBox.h"

namespace PesanPembatalan {

void tampilkan(const posting::HasilPembatalan &hasil, const Teks &teks)
{
    if (hasil.kas)
        platform::info(teks.kas);
    if (hasil.hutangPiutang)
        platform::info(teks.hutangPiutang);
    if (hasil.kepala)
        platform::info(teks.kepala);
    if (hasil.detail > 0)
        platform::info(teks.detail);
}

} // namespace PesanPembatalan
