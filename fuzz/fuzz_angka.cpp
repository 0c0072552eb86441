// The number codec: any text reads as a finite number, an overflow reads as 0 and is told
// apart, and what is written reads back to itself.
#include "Masukan.h"
#include "common/Angka.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString teks = teksDari(data, size);
    bool meluap = false;
    const double nilai = Angka::baca(teks, &meluap);
    HARUS(std::isfinite(nilai));
    HARUS(!meluap || nilai == 0.0);
    HARUS(Angka::baca(teks) == nilai);
    const QString tertulis = Angka::tulis(nilai);
    HARUS(!tertulis.contains(u'e') && !tertulis.contains(u'E'));
    HARUS(Angka::tulis(Angka::baca(tertulis)) == tertulis);
    const double b = Angka::bulat(nilai);
    HARUS(std::isfinite(b) && std::fabs(b - nilai) <= 0.5);
    return 0;
}
