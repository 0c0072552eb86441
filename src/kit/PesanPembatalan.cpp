/*
 * Tests each field of the result on its own, so up to four boxes can follow one cancel; `detail`
 * must be above zero.
 */
#include "PesanPembatalan.h"

#include "platform/MessageBox.h"

namespace PesanPembatalan {

void tampilkan(QWidget *jendela, const posting::HasilPembatalan &hasil, const Teks &teks)
{
    if (hasil.kas)
        platform::info(jendela, teks.kas);
    if (hasil.hutangPiutang)
        platform::info(jendela, teks.hutangPiutang);
    if (hasil.kepala)
        platform::info(jendela, teks.kepala);
    if (hasil.detail > 0)
        platform::info(jendela, teks.detail);
}

} // namespace PesanPembatalan
