#include "Ruang.h"

#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace IndeksCariBarang {

namespace {

// Each range in `bagian` parts.
void isi(const std::vector<std::pair<uintptr_t, uintptr_t>> &r, uintptr_t bagian, const std::atomic<bool> &berhenti)
{
#ifdef Q_OS_LINUX
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif
    for (uintptr_t k = 0; k < bagian; ++k)
        for (const auto &[dari, sampai] : r) {
            if (berhenti.load(std::memory_order_relaxed))
                return;
            // Whole pages of the range, the last part up to its end.
            const uintptr_t panjang = ((sampai - dari) / bagian) & ~uintptr_t(4095);
            const uintptr_t a = dari + k * panjang;
            const uintptr_t b = k + 1 == bagian ? sampai : a + panjang;
            // A kernel without it (before 5.14) refuses the call: the pages then come as they
            // are written.
            if (b > a && madvise(reinterpret_cast<void *>(a), b - a, MADV_POPULATE_WRITE) != 0 && errno == EINVAL)
                return;
        }
#else
    (void)r;
    (void)bagian;
    (void)berhenti;
#endif
}

} // namespace

Ruang::~Ruang()
{
    m_berhenti.store(true, std::memory_order_relaxed);
    if (m_isi.joinable())
        m_isi.join();
}

void Ruang::tambah(const void *awal, size_t byte)
{
#ifdef Q_OS_LINUX
    constexpr uintptr_t Besar = uintptr_t(2) << 20;
    constexpr uintptr_t Kecil = 4096;
    const uintptr_t dari = uintptr_t(awal);
    const uintptr_t sampai = dari + byte;
    const uintptr_t besarDari = (dari + Besar - 1) & ~(Besar - 1);
    const uintptr_t besarSampai = sampai & ~(Besar - 1);
    if (besarSampai > besarDari)
        madvise(reinterpret_cast<void *>(besarDari), besarSampai - besarDari, MADV_HUGEPAGE);
    const uintptr_t kecilDari = (dari + Kecil - 1) & ~(Kecil - 1);
    const uintptr_t kecilSampai = sampai & ~(Kecil - 1);
    if (kecilSampai > kecilDari)
        m_rentang.push_back({kecilDari, kecilSampai});
#else
    (void)awal;
    (void)byte;
#endif
}

void Ruang::mulai()
{
#ifdef Q_OS_LINUX
    size_t byte = 0;
    for (const auto &[dari, sampai] : m_rentang)
        byte += sampai - dari;
    // Room that the system clears in about a millisecond is not worth a thread.
    if (byte < (size_t(16) << 20))
        isi(m_rentang, 1, m_berhenti);
    else
        m_isi = std::thread([this, r = m_rentang] { isi(r, 64, m_berhenti); });
#endif
}

void salinLangsung(char *ke, const char *dari, size_t n)
{
#if defined(__SSE2__) || defined(_M_X64)
    const size_t kepala = std::min(n, size_t(-uintptr_t(ke) & 15));
    std::memcpy(ke, dari, kepala);
    size_t k = kepala;
    for (; k + 64 <= n; k += 64) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(dari + k));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(dari + k + 16));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(dari + k + 32));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(dari + k + 48));
        _mm_stream_si128(reinterpret_cast<__m128i *>(ke + k), a);
        _mm_stream_si128(reinterpret_cast<__m128i *>(ke + k + 16), b);
        _mm_stream_si128(reinterpret_cast<__m128i *>(ke + k + 32), c);
        _mm_stream_si128(reinterpret_cast<__m128i *>(ke + k + 48), d);
    }
    std::memcpy(ke + k, dari + k, n - k);
    // The streamed bytes are in memory before anything after the copy, the thread that takes the
    // index included, reads them.
    _mm_sfence();
#else
    std::memcpy(ke, dari, n);
#endif
}

} // namespace IndeksCariBarang
