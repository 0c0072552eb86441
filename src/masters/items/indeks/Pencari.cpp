#include "Pencari.h"

#include <QStringView>

#include <bit>
#include <cstring>
#include <string_view>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace IndeksCariBarang {

namespace {

// Where `cari` (3 bytes or more) first occurs in the `n` bytes from `h`, or null. The places
// whose first and last bytes are those of `cari` are found 32 at a time, and only they are
// compared whole: a pass over the index about twice as fast as the library's search, which works
// out a shift at each step.
const char *temukanPanjang(const char *h, size_t n, const char *cari, size_t m)
{
#if defined(__SSE2__) || defined(_M_X64)
    const __m128i pertama = _mm_set1_epi8(cari[0]);
    const __m128i terakhir = _mm_set1_epi8(cari[m - 1]);
    auto calon = [&](const char *p) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + m - 1));
        return _mm_and_si128(_mm_cmpeq_epi8(a, pertama), _mm_cmpeq_epi8(b, terakhir));
    };
    size_t i = 0;
    for (; i + m + 31 <= n; i += 32) {
        const __m128i x = calon(h + i);
        const __m128i y = calon(h + i + 16);
        if (_mm_movemask_epi8(_mm_or_si128(x, y)) != 0) [[unlikely]] {
            unsigned tanda = unsigned(_mm_movemask_epi8(x)) | (unsigned(_mm_movemask_epi8(y)) << 16);
            while (tanda) {
                const size_t k = i + size_t(std::countr_zero(tanda));
                if (std::memcmp(h + k + 1, cari + 1, m - 2) == 0)
                    return h + k;
                tanda &= tanda - 1;
            }
        }
    }
    return static_cast<const char *>(memmem(h + i, n - i, cari, m));
#else
    return static_cast<const char *>(memmem(h, n, cari, m));
#endif
}

// Where `cari` next occurs in `teks` from `dari` on, or -1.
qsizetype temukanByte(QByteArrayView teks, QByteArrayView cari, qsizetype dari)
{
    const char *awal = teks.data();
    const size_t sisa = size_t(teks.size() - dari);
    if (cari.size() <= 2) {
        // memchr carries the short ones best.
        const std::string_view t(awal + dari, sisa);
        const size_t pos = t.find(std::string_view(cari.data(), size_t(cari.size())));
        return pos == std::string_view::npos ? -1 : dari + qsizetype(pos);
    }
    const char *p = temukanPanjang(awal + dari, sisa, cari.data(), size_t(cari.size()));
    return p ? qsizetype(p - awal) : -1;
}

} // namespace

void CariSambil::lanjut(const Bagian<QByteArray> &t, qsizetype dari, const char *sumber)
{
    if (sampai < dari) {
        const QByteArrayView teks(t.teks.constData(), dari);
        t.cocok(cari.size(), [&](qsizetype d) { return temukanByte(teks, cari, d); }, hasil, sampai, dari);
    }
    const QByteArrayView blok(sumber, t.teks.size() - dari);
    t.cocok(cari.size(), [&](qsizetype d) {
        const qsizetype pos = temukanByte(blok, cari, d - dari);
        return pos < 0 ? -1 : pos + dari;
    }, hasil, dari);
    sampai = t.teks.size();
}

QList<qint64> cari(const Indeks &i, const QString &tersimpan, const std::optional<QByteArray> &b, CariSambil &&sambil)
{
    QList<qint64> hasil = std::move(sambil.hasil);
    if (b) {
        const QByteArrayView teks(i.satu.teks);
        i.satu.cocok(b->size(), [&](qsizetype dari) { return temukanByte(teks, *b, dari); }, hasil, sambil.sampai);
    }
    const QStringView teks(i.lain.teks);
    i.lain.cocok(tersimpan.size(), [&](qsizetype dari) { return teks.indexOf(tersimpan, dari, Qt::CaseSensitive); }, hasil);
    return hasil;
}

} // namespace IndeksCariBarang
