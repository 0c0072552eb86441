#include "IndeksCariBarang.h"

#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/SkemaDefinisi.h"
#include "db/Sql.h"
#include "common/Cp1252.h"
#include "posting/PenulisBaris.h"

#include <QCoreApplication>
#include <QtEndian>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstring>
#include <future>
#include <limits>
#include <mutex>
#include <set>
#include <string_view>
#include <thread>
#include <vector>

namespace IndeksCariBarang {

namespace {

// What the index was read at. With the change record (the file has it once the schema pass has
// run): the record's last number and the schema version (a VACUUM renumbers rowids and counts as
// a schema change). Without it, any change at all: another connection's commit (data_version)
// or a write of this connection (total_changes()).
struct Versi
{
    QString koneksi;
    bool adaCatatan = false;
    qint64 nomor = 0;
    qint64 skema = -1;
    qint64 dataVersion = -1;
    qint64 perubahan = -1;
};

// A vector whose resize() leaves the new elements as they are: a read writes each of them at
// once, and clearing them first would be one more pass over the room.
template <class T>
struct TanpaNol : std::allocator<T>
{
    template <class U>
    struct rebind
    {
        using other = TanpaNol<U>;
    };
    TanpaNol() = default;
    template <class U>
    TanpaNol(const TanpaNol<U> &) noexcept
    {
    }
    template <class U>
    void construct(U *p) noexcept
    {
        ::new (static_cast<void *>(p)) U;
    }
    template <class U, class... A>
    void construct(U *p, A &&...a)
    {
        ::new (static_cast<void *>(p)) U(std::forward<A>(a)...);
    }
};
template <class T>
using Deret = std::vector<T, TanpaNol<T>>;

// The joined fields of items one after another in one text, so a search is one pass over it.
// Record k starts at awal[k] and ends where record k + 1 starts. A changed or removed item's
// record is marked dead and a changed item gets a new record at the end; the records read whole
// come first, in rowid order, so a rowid is found there by a binary search.
//
// The text is kept one byte per character (Windows-1252, in which the scrambler counts) for
// every item whose fields all have such a byte, which is every field the program stores: half
// the memory, and the kept index's blocks are taken as they are read. An item whose fields hold
// another character (written by another tool) is kept in UTF-16 in a part of its own.
template <class Teks>
struct Bagian
{
    Teks teks;
    Deret<qsizetype> awal;
    Deret<qint64> rowid;
    std::vector<char> hidup;
    size_t urut = 0; // records [0, urut) are in rowid order
    qsizetype mati = 0; // characters of dead records

    qsizetype akhir(size_t k) const { return k + 1 < awal.size() ? awal[k + 1] : teks.size(); }

    template <class Isi>
    void tambah(qint64 id, const Isi &isi)
    {
        awal.push_back(teks.size());
        rowid.push_back(id);
        hidup.push_back(1);
        teks += isi;
    }

    // Marks the live record of an item dead; false when this part holds none.
    bool buang(qint64 id)
    {
        auto matikan = [&](size_t k) {
            hidup[k] = 0;
            mati += akhir(k) - awal[k];
        };
        const auto ujung = rowid.begin() + qsizetype(urut);
        const auto it = std::lower_bound(rowid.begin(), ujung, id);
        if (it != ujung && *it == id && hidup[size_t(it - rowid.begin())]) {
            matikan(size_t(it - rowid.begin()));
            return true;
        }
        for (size_t k = rowid.size(); k-- > urut;)
            if (rowid[k] == id && hidup[k]) {
                matikan(k);
                return true;
            }
        return false;
    }

    bool perluRapi() const { return mati > teks.size() / 2 || rowid.size() - urut > 4096; }

    // Writes the live records again in rowid order, when dead text or records out of order have
    // grown large.
    void rapikan()
    {
        std::vector<size_t> k;
        for (size_t i = 0; i < rowid.size(); ++i)
            if (hidup[i])
                k.push_back(i);
        std::stable_sort(k.begin(), k.end(), [&](size_t a, size_t b) { return rowid[a] < rowid[b]; });
        Bagian baru;
        baru.teks.reserve(teks.size() - mati);
        for (size_t i : k)
            baru.tambah(rowid[i], teks.mid(awal[i], akhir(i) - awal[i]));
        baru.urut = baru.rowid.size();
        *this = std::move(baru);
    }

    // Adds the rowids of the live records that contain `cari` to `hasil`: of those whose text
    // lies in [dari, sampai), every one when sampai is -1. `temukan(dari)` is where the next match
    // starts from `dari` on, or -1.
    template <class Temukan>
    void cocok(qsizetype n, Temukan temukan, QList<qint64> &hasil, qsizetype dari = 0, qsizetype sampai = -1) const
    {
        if (sampai < 0)
            sampai = teks.size();
        while (dari < sampai) {
            const qsizetype pos = temukan(dari);
            if (pos < 0 || pos >= sampai)
                break;
            // The record the match starts in; a match that runs on into the next record is none.
            const size_t k = size_t(std::upper_bound(awal.begin(), awal.end(), pos) - awal.begin()) - 1;
            const qsizetype ujung = akhir(k);
            if (pos + n <= ujung) {
                if (hidup[k])
                    hasil << rowid[k];
                dari = ujung;
            } else {
                dari = pos + 1;
            }
        }
    }
};

struct Indeks
{
    bool ada = false;
    Versi versi;
    Bagian<QByteArray> satu; // a byte per character
    Bagian<QString> lain;   // the items with a character outside that set

    // The item of the row a query stands on (rowid, Kode, Nama, Kode2, Nama2), its fields joined
    // straight from the bytes SQLite holds.
    void tambah(const db::Query &q)
    {
        const qint64 id = q.value(0).toLongLong();
        const qsizetype awal = satu.teks.size();
        for (int k = 1; k <= 4; ++k)
            if (!Cp1252::tambahkanBytesUtf8(satu.teks, q.bytes(k))) {
                satu.teks.resize(awal);
                QString isi;
                for (int j = 1; j <= 4; ++j)
                    isi += q.value(j).toString();
                tambah(id, isi);
                return;
            }
        satu.awal.push_back(awal);
        satu.rowid.push_back(id);
        satu.hidup.push_back(1);
    }
    void tambah(qint64 id, const QString &isi)
    {
        const qsizetype awal = satu.teks.size();
        if (Cp1252::tambahkanBytes(satu.teks, isi)) {
            satu.awal.push_back(awal);
            satu.rowid.push_back(id);
            satu.hidup.push_back(1);
        } else {
            lain.tambah(id, isi);
        }
    }
    void buang(qint64 id)
    {
        if (!satu.buang(id))
            lain.buang(id);
    }
    void selesaiBaca()
    {
        satu.urut = satu.rowid.size();
        lain.urut = lain.rowid.size();
    }
    void rapikanBilaPerlu()
    {
        if (satu.perluRapi())
            satu.rapikan();
        if (lain.perluRapi())
            lain.rapikan();
    }
};

// The room taken at once for a whole read, made ready before it is written: on Linux in large
// pages where the system gives them, their pages filled (for a large read on a thread of its own
// while the blocks are read), so that a read of a million items neither stops at each of the pages it writes for
// the first time nor waits for the system to clear them. The ranges are filled a part of each at
// a time, in the order the read writes them, so the filling stays ahead of the read; a page the
// read reaches first it takes itself. When the room goes the filling stops at its next part and
// is waited for (a read that ended early, or the program's end, does not wait for all of it).
// Items the room was not counted for (read from the table) may move the index to new room while
// the filling goes on over the old: it only asks the system for pages there, writing nothing.
class Ruang
{
public:
    Ruang() = default;
    Ruang(const Ruang &) = delete;
    Ruang &operator=(const Ruang &) = delete;
    ~Ruang()
    {
        m_berhenti.store(true, std::memory_order_relaxed);
        if (m_isi.joinable())
            m_isi.join();
    }

    void tambah(const void *awal, size_t byte)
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

    template <class T, class A>
    void tambah(std::vector<T, A> &v, size_t n)
    {
        v.reserve(n);
        tambah(v.data(), v.capacity() * sizeof(T));
    }

    void mulai()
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

private:
    // Each range in `bagian` parts.
    static void isi(const std::vector<std::pair<uintptr_t, uintptr_t>> &r, uintptr_t bagian,
                    const std::atomic<bool> &berhenti)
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

    std::vector<std::pair<uintptr_t, uintptr_t>> m_rentang;
    std::atomic<bool> m_berhenti{false};
    std::thread m_isi;
};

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

// Copies a block's text into the index past the processor's cache: the index is far larger than
// the cache, so the copy neither reads the room before writing it nor pushes out of the cache the
// block's bytes, which the first search then passes over.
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

// The first search's pass, run while a whole read appends the blocks: each block's text is
// searched as it is read, while its bytes are still in the processor's cache, rather than the
// whole text read again from memory after. `sampai` is where the one-byte text is searched up to;
// the search after the read starts there.
struct CariSambil
{
    QByteArrayView cari;
    QList<qint64> hasil;
    qsizetype sampai = 0;

    // The records of `t` up to its end, of which the text from `dari` on is also at `sumber`.
    void lanjut(const Bagian<QByteArray> &t, qsizetype dari, const char *sumber)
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

    void ulang()
    {
        hasil.clear();
        sampai = 0;
    }
};

// The program ends: work in the background stops at its next step, and what it has not done
// waits for another start.
std::atomic<bool> &berhenti()
{
    static std::atomic<bool> b{false};
    return b;
}

bool dihentikan()
{
    return berhenti().load(std::memory_order_relaxed);
}

// True when the rows of `q` were read to their end; false when the reading stopped at a failure
// (next() is false then too), so that a read that failed part way is never taken for the whole.
bool bacaanUtuh(db::Query &q)
{
    try {
        q.selesaiBaca();
        return true;
    } catch (const db::DbError &) {
        return false;
    }
}

Indeks &indeks()
{
    static Indeks i;
    return i;
}

Statistik &statistik()
{
    static Statistik s;
    return s;
}

// The searched fields of an item, as Indeks::tambah(const db::Query &) takes them. They are
// joined here rather than in the statement: SQLite would make a new text of each row and turn it
// into UTF-16 for Qt, which costs more than the rest of a read of the whole table.
const QString Kolom = QStringLiteral("rowid, Kode, Nama, Kode2, Nama2");

// More changes than this since the last read: the table is read whole again.
constexpr qint64 BatasSebagian = 5000;

std::optional<Versi> versiSekarang(const QSqlDatabase &koneksi)
{
    Versi v;
    v.koneksi = koneksi.connectionName();
    db::Query q = db::Query::siap(QStringLiteral("SELECT ifnull((SELECT max(Nomor) FROM ")
                                      + QLatin1String(Skema::TabelUbahBarang)
                                      + QStringLiteral("), 0), schema_version FROM pragma_schema_version"),
                                  koneksi);
    if (q.exec() && q.next()) {
        v.adaCatatan = true;
        v.nomor = q.value(0).toLongLong();
        v.skema = q.value(1).toLongLong();
        return v;
    }
    db::Query dv(koneksi, QStringLiteral("SELECT data_version, total_changes() FROM pragma_data_version"));
    if (!dv.exec() || !dv.next())
        return std::nullopt;
    v.dataVersion = dv.value(0).toLongLong();
    v.perubahan = dv.value(1).toLongLong();
    return v;
}

// The items of the rowids [dari, sampai] as the index holds them, in rowid order.
const QString &sqlRentang()
{
    static const QString sql = QStringLiteral("SELECT ") + Kolom
                               + QStringLiteral(" FROM MASTERBARANG WHERE rowid BETWEEN CAST(? AS INTEGER) AND CAST(? AS INTEGER) "
                                             "ORDER BY rowid");
    return sql;
}

// The kept index in the file (Skema::TabelBlokCariBarang): a block holds the items of the 1024
// rowids from its number << Geser on, in rowid order:
//   byte 0       the form of the text: 1 one byte per character (Windows-1252), 2 UTF-16LE
//   4 bytes      n, the number of items (little-endian, as every number of the block)
//   n x 2 bytes  each item's rowid less the block's first
//   n x 4 bytes  the length of each item's joined fields, in characters
//   the joined fields of the items one after another
constexpr int Geser = Skema::GeserBlokCariBarang;
constexpr qint64 BlokTerakhir = std::numeric_limits<qint64>::max() >> Geser;
enum : char { BentukSatuByte = 1, BentukUtf16 = 2 };
constexpr qsizetype KepalaBlok = 5;

qint64 blokDari(qint64 rowid)
{
    return rowid >> Geser;
}
qint64 awalBlok(qint64 blok)
{
    return qint64(quint64(blok) << Geser);
}
qint64 akhirBlok(qint64 blok)
{
    return awalBlok(blok) + ((qint64(1) << Geser) - 1);
}

// The block of the items of an index read from the table for that block alone.
QByteArray tulisBlok(qint64 blok, const Indeks &isi)
{
    const Bagian<QByteArray> &satu = isi.satu;
    const Bagian<QString> &lain = isi.lain;
    const qsizetype n = qsizetype(satu.rowid.size() + lain.rowid.size());
    QByteArray b(KepalaBlok + n * 6, Qt::Uninitialized);
    char *p = b.data();
    p[0] = lain.rowid.empty() ? BentukSatuByte : BentukUtf16;
    qToLittleEndian<quint32>(quint32(n), p + 1);
    auto kepala = [&](qsizetype k, qint64 id, qsizetype panjang) {
        qToLittleEndian<quint16>(quint16(id - awalBlok(blok)), p + KepalaBlok + 2 * k);
        qToLittleEndian<quint32>(quint32(panjang), p + KepalaBlok + 2 * n + 4 * k);
    };
    if (lain.rowid.empty()) {
        for (size_t k = 0; k < satu.rowid.size(); ++k)
            kepala(qsizetype(k), satu.rowid[k], satu.akhir(k) - satu.awal[k]);
        b += satu.teks;
        return b;
    }
    // Every item in UTF-16, the two parts merged back into rowid order.
    QString semua;
    size_t a = 0;
    size_t c = 0;
    for (qsizetype k = 0; k < n; ++k) {
        if (c >= lain.rowid.size() || (a < satu.rowid.size() && satu.rowid[a] < lain.rowid[c])) {
            const qsizetype panjang = satu.akhir(a) - satu.awal[a];
            kepala(k, satu.rowid[a], panjang);
            Cp1252::tambahkan(semua, QByteArrayView(satu.teks).sliced(satu.awal[a], panjang));
            ++a;
        } else {
            const qsizetype panjang = lain.akhir(c) - lain.awal[c];
            kepala(k, lain.rowid[c], panjang);
            semua += QStringView(lain.teks).sliced(lain.awal[c], panjang);
            ++c;
        }
    }
    const qsizetype awal = b.size();
    b.resize(awal + semua.size() * 2);
    qToLittleEndian<quint16>(semua.utf16(), semua.size(), b.data() + awal);
    return b;
}

// Appends the items of a block to the index (whose records so far lie below the block). False,
// with nothing appended, when the bytes are not a block of this form. With `sambil`, the search
// passes over the block's text as it is appended.
bool bacaBlok(Indeks &i, qint64 blok, QByteArrayView b, CariSambil *sambil = nullptr)
{
    if (b.size() < KepalaBlok)
        return false;
    const char *p = b.constData();
    const char bentuk = p[0];
    const qsizetype n = qFromLittleEndian<quint32>(p + 1);
    if ((bentuk != BentukSatuByte && bentuk != BentukUtf16) || n > (qsizetype(1) << Geser)
        || b.size() < KepalaBlok + 6 * n)
        return false;
    if ((!i.satu.rowid.empty() && i.satu.rowid.back() >= awalBlok(blok))
        || (!i.lain.rowid.empty() && i.lain.rowid.back() >= awalBlok(blok)))
        return false;
    const char *ofset = p + KepalaBlok;
    const char *panjang = ofset + 2 * n;
    const char *teks = panjang + 4 * n;
    const qsizetype byteTeks = b.size() - (teks - p);

    if (bentuk == BentukSatuByte) {
        // The records are written as the block is checked, and taken back if it is not one.
        Bagian<QByteArray> &t = i.satu;
        const size_t dulu = t.rowid.size();
        const qsizetype awalTeks = t.teks.size();
        t.awal.resize(dulu + size_t(n));
        t.rowid.resize(dulu + size_t(n));
        qsizetype *const tAwal = t.awal.data() + dulu;
        qint64 *const tRowid = t.rowid.data() + dulu;
        const qint64 dasar = awalBlok(blok);
        qsizetype awal = awalTeks;
        qint64 sebelum = -1;
        bool urut = true;
        for (qsizetype k = 0; k < n; ++k) {
            const qint64 o = qFromLittleEndian<quint16>(ofset + 2 * k);
            urut &= o > sebelum;
            sebelum = o;
            tAwal[k] = awal;
            tRowid[k] = dasar + o;
            awal += qFromLittleEndian<quint32>(panjang + 4 * k);
        }
        if (!urut || sebelum >= (qint64(1) << Geser) || awal - awalTeks != byteTeks) {
            t.awal.resize(dulu);
            t.rowid.resize(dulu);
            return false;
        }
        t.hidup.resize(dulu + size_t(n), 1);
        // The text grows by doubling: a read of many blocks copies it only a few times.
        if (t.teks.capacity() < awalTeks + byteTeks)
            t.teks.reserve(std::max(awalTeks + byteTeks, 2 * t.teks.capacity()));
        t.teks.resize(awalTeks + byteTeks);
        salinLangsung(t.teks.data() + awalTeks, teks, size_t(byteTeks));
        if (sambil)
            sambil->lanjut(t, awalTeks, teks);
        return true;
    }

    qsizetype jumlah = 0;
    qint64 sebelum = -1;
    for (qsizetype k = 0; k < n; ++k) {
        const qint64 o = qFromLittleEndian<quint16>(ofset + 2 * k);
        if (o <= sebelum || o >= (qint64(1) << Geser))
            return false;
        sebelum = o;
        jumlah += qFromLittleEndian<quint32>(panjang + 4 * k);
    }
    if (jumlah * 2 != byteTeks)
        return false;
    QString semua(jumlah, Qt::Uninitialized);
    qFromLittleEndian<quint16>(teks, jumlah, semua.data());
    qsizetype awal = 0;
    for (qsizetype k = 0; k < n; ++k) {
        const qsizetype p = qFromLittleEndian<quint32>(panjang + 4 * k);
        i.tambah(awalBlok(blok) + qFromLittleEndian<quint16>(ofset + 2 * k), semua.mid(awal, p));
        awal += p;
    }
    return true;
}

// Reads the items of the rowids [dari, sampai] from the table; the blocks they lie in go to
// `kurang` (the kept index lacks them).
bool bacaRentang(Indeks &i, const QSqlDatabase &koneksi, qint64 dari, qint64 sampai, std::vector<qint64> &kurang,
                 qint64 &baris)
{
    if (dari > sampai)
        return true;
    db::Query q = db::Query::siap(sqlRentang(), koneksi);
    q.bind(dari);
    q.bind(sampai);
    if (!q.exec())
        return false;
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        if ((baris & 4095) == 0 && dihentikan())
            return false;
        i.tambah(q);
        ++baris;
        if (kurang.empty() || kurang.back() != blokDari(id))
            kurang.push_back(blokDari(id));
    }
    return bacaanUtuh(q);
}

// The whole index from the blocks kept in the file, and the items of the blocks it lacks (or
// whose bytes it cannot read) from the table. nullopt when the file keeps no index (the caller
// reads the table); else the blocks that were read from the table.
std::optional<std::vector<qint64>> bacaDariBlok(Indeks &baru, const QSqlDatabase &koneksi, const Versi &versi,
                                                qint64 &baris, CariSambil *sambil)
{
    db::Query blok = db::Query::siap(QStringLiteral("SELECT Blok, Isi FROM ") + QLatin1String(Skema::TabelBlokCariBarang)
                                         + QStringLiteral(" WHERE Skema = ? ORDER BY Blok"),
                                     koneksi);
    // The room for the items at once: the blocks' bytes less their heads and item lists.
    const QString tabel = QLatin1String(Skema::TabelBlokCariBarang);
    db::Query ukuran = db::Query::siap(QStringLiteral("SELECT count(*), ifnull(sum(Jumlah), 0), ifnull(sum(length(Isi)), 0) FROM ")
                                           + tabel + QStringLiteral(" WHERE Skema = ?"),
                                       koneksi);
    ukuran.bind(versi.skema);
    if (!ukuran.exec() || !ukuran.next())
        return std::nullopt;
    const qint64 item = ukuran.value(1).toLongLong();
    const qint64 teks = ukuran.value(2).toLongLong() - KepalaBlok * ukuran.value(0).toLongLong() - 6 * item;
    ukuran.selesai();
    Ruang ruang;
    if (item > 0 && item <= (qint64(1) << 40) && teks > 0 && teks <= (qint64(1) << 40)) {
        baru.satu.teks.reserve(qsizetype(teks));
        ruang.tambah(baru.satu.teks.data(), size_t(baru.satu.teks.capacity()));
        ruang.tambah(baru.satu.awal, size_t(item));
        ruang.tambah(baru.satu.rowid, size_t(item));
        ruang.tambah(baru.satu.hidup, size_t(item));
        ruang.mulai();
    }

    blok.bind(versi.skema);
    if (!blok.exec())
        return std::nullopt;
    std::vector<qint64> kurang;
    qint64 dari = std::numeric_limits<qint64>::min(); // the first rowid not yet read
    bool habis = false;
    while (blok.next()) {
        if (dihentikan())
            return std::nullopt;
        const qint64 b = blok.value(0).toLongLong();
        if (awalBlok(b) > dari && !bacaRentang(baru, koneksi, dari, awalBlok(b) - 1, kurang, baris))
            return std::nullopt;
        if (!bacaBlok(baru, b, blok.bytes(1), sambil) && !bacaRentang(baru, koneksi, awalBlok(b), akhirBlok(b), kurang, baris))
            return std::nullopt;
        if (b == BlokTerakhir) {
            habis = true;
            break;
        }
        dari = awalBlok(b + 1);
    }
    if (!bacaanUtuh(blok))
        return std::nullopt;
    if (!habis && !bacaRentang(baru, koneksi, dari, std::numeric_limits<qint64>::max(), kurang, baris))
        return std::nullopt;
    return kurang;
}

// Appends an index of items all above the ones of `i` (each part in rowid order).
void sambung(Indeks &i, Indeks &&bagian)
{
    auto sambungBagian = [](auto &ke, auto &dari) {
        if (ke.rowid.empty()) {
            ke = std::move(dari);
            return;
        }
        const qsizetype geser = ke.teks.size();
        ke.teks += dari.teks;
        for (qsizetype a : dari.awal)
            ke.awal.push_back(a + geser);
        ke.rowid.insert(ke.rowid.end(), dari.rowid.begin(), dari.rowid.end());
        ke.hidup.insert(ke.hidup.end(), dari.hidup.begin(), dari.hidup.end());
        ke.mati += dari.mati;
    };
    sambungBagian(i.satu, bagian.satu);
    sambungBagian(i.lain, bagian.lain);
}

// A file that keeps no block yet (no copy has searched it): the read ahead takes its table in
// parts at once, each part on a connection of its own in a read of its own. The parts may see
// the file at moments a little apart; the index then stands at the earliest of them, and the
// first search reads again the items changed since, as it does after any read ahead. False when
// the table is too small to share or a part fails (the caller reads it alone).
constexpr int BagianBaca = 4;
constexpr qint64 RowidBerbagi = 65536;

bool bacaBerbagi(Indeks &hasil, const QString &path, const QSqlDatabase &db, const Versi &versi, std::vector<qint64> &kurang)
{
    db::Query batas(db, QStringLiteral("SELECT (SELECT min(rowid) FROM MASTERBARANG), (SELECT max(rowid) FROM MASTERBARANG)"));
    if (!batas.exec() || !batas.next() || batas.value(0).isNull())
        return false;
    const qint64 bawah = batas.value(0).toLongLong();
    const qint64 atas = batas.value(1).toLongLong();
    batas.selesai();
    // A span that the rowids' own arithmetic cannot hold is not shared.
    if (bawah < -(qint64(1) << 60) || atas > (qint64(1) << 60) || atas - bawah < RowidBerbagi)
        return false;
    std::vector<qint64> awal;
    for (int k = 0; k < BagianBaca; ++k)
        awal.push_back(bawah + (atas - bawah + 1) / BagianBaca * k);
    awal.push_back(std::numeric_limits<qint64>::max());

    struct Potongan
    {
        Indeks indeks;
        std::vector<qint64> kurang;
        Versi versi;
        bool ok = false;
    };
    static std::atomic<int> nomor{0};
    std::vector<std::future<Potongan>> lain;
    for (int k = 1; k < BagianBaca; ++k) {
        const QString nama = QStringLiteral("IndeksCariBarang-bagian-") + QString::number(++nomor);
        // The last part also takes every rowid above the highest read here.
        lain.push_back(std::async(std::launch::async, [path, nama, dari = awal[size_t(k)], sampai = awal[size_t(k) + 1] - (k + 1 < BagianBaca ? 1 : 0)] {
            Potongan b;
            try {
                const QSqlDatabase koneksi = ModKoneksi::bukaKoneksiTerpisah(path, nama);
                {
                    db::Transaksi baca(db::Transaksi::Deferred, koneksi);
                    const std::optional<Versi> v = versiSekarang(koneksi);
                    qint64 baris = 0;
                    if (v && v->adaCatatan && bacaRentang(b.indeks, koneksi, dari, sampai, b.kurang, baris)) {
                        b.versi = *v;
                        b.ok = true;
                    }
                    baca.commit();
                }
            } catch (const std::exception &) {
                b.ok = false;
            }
            ModKoneksi::tutupKoneksiTerpisah(nama);
            return b;
        }));
    }
    // The first part below every other, and every rowid under the lowest read.
    Indeks baru;
    qint64 baris = 0;
    bool ok = bacaRentang(baru, db, std::numeric_limits<qint64>::min(), awal[1] - 1, kurang, baris);
    Versi v = versi;
    for (auto &f : lain) {
        Potongan b = f.get();
        if (!ok || !b.ok || b.versi.skema != versi.skema) {
            ok = false;
            continue;
        }
        v.nomor = std::min(v.nomor, b.versi.nomor);
        kurang.insert(kurang.end(), b.kurang.begin(), b.kurang.end());
        sambung(baru, std::move(b.indeks));
    }
    if (!ok) {
        kurang.clear();
        return false;
    }
    baru.selesaiBaca();
    baru.versi = v;
    baru.ada = true;
    hasil = std::move(baru);
    return true;
}

// The index read ahead on a connection of its own, for the shared connection of that name.
struct BacaanLatar
{
    Indeks indeks;
    bool ok = false;
};

std::future<BacaanLatar> &latar()
{
    static std::future<BacaanLatar> f;
    return f;
}

void isiBlok(const QString &path, std::vector<qint64> blok);

// A small item table is read whole faster than the blocks would be written: the file keeps an
// index only for a table of at least this many items.
constexpr size_t ItemBerblok = 4096;

bool layakBlok(const Indeks &i)
{
    return i.satu.rowid.size() + i.lain.rowid.size() >= ItemBerblok;
}

bool bacaSemua(Indeks &i, const QSqlDatabase &koneksi, const Versi &versi, bool hitung = true,
               std::vector<qint64> *kurang = nullptr, CariSambil *sambil = nullptr)
{
    Indeks baru;
    qint64 baris = 0;
    std::optional<std::vector<qint64>> dariTabel;
    if (versi.adaCatatan)
        dariTabel = bacaDariBlok(baru, koneksi, versi, baris, sambil);
    if (!dariTabel) {
        if (dihentikan())
            return false;
        if (sambil)
            sambil->ulang();
        baru = Indeks();
        baris = 0;
        db::Query q = db::Query::siap(QStringLiteral("SELECT ") + Kolom + QStringLiteral(" FROM MASTERBARANG ORDER BY rowid"), koneksi);
        if (!q.exec())
            return false;
        while (q.next()) {
            if ((baris & 4095) == 0 && dihentikan())
                return false;
            baru.tambah(q);
            ++baris;
        }
        if (!bacaanUtuh(q))
            return false;
    } else if (kurang) {
        *kurang = std::move(*dariTabel);
    } else if (!dariTabel->empty() && layakBlok(baru)) {
        isiBlok(ModVariableGlobal::LokasiDatabase, std::move(*dariTabel));
    }
    baru.selesaiBaca();
    baru.versi = versi;
    baru.ada = true;
    i = std::move(baru);
    if (hitung) {
        ++statistik().bacaSemua;
        statistik().barisTabel += baris;
    }
    return true;
}

// The blocks that copies lack are written again on a connection of their own. A few blocks at a
// time are read at one moment of the file, outside any write, and then written in a short
// transaction of their own that first looks at what changed since: a block an item of which was
// added, removed or changed meanwhile (the change record tells) is left for a later read, as is
// everything after a schema change, so a block is never behind the table when it lands and the
// write lock is held only for the writing. A block that is there already (another copy wrote it)
// is left, unless its bytes are not a block.
struct Pengisian
{
    std::mutex kunci;
    std::set<qint64> antre;
    QString path;
    bool jalan = false;
    std::future<void> kerja;
};

Pengisian &pengisian()
{
    static Pengisian p;
    return p;
}

constexpr size_t BlokPerTransaksi = 16;
constexpr int TungguKunciMs = 1000;

struct BlokBaru
{
    qint64 blok = 0;
    qint64 jumlah = 0;
    QByteArray isi;
};

// The blocks given that the file lacks, read from the table at one moment of the file, whose
// record number and schema version `versi` gets.
std::vector<BlokBaru> bacaUntukBlok(const QSqlDatabase &db, const std::vector<qint64> &blok, Versi &versi)
{
    std::vector<BlokBaru> hasil;
    db::Transaksi baca(db::Transaksi::Deferred, db);
    const std::optional<Versi> v = versiSekarang(db);
    if (!v || !v->adaCatatan)
        return hasil;
    versi = *v;
    const QString tabel = QLatin1String(Skema::TabelBlokCariBarang);
    db::Query ada = db::Query::siap(QStringLiteral("SELECT Isi FROM ") + tabel + QStringLiteral(" WHERE Blok = ? AND Skema = ?"), db);
    for (const qint64 b : blok) {
        ada.bind(b);
        ada.bind(versi.skema);
        if (!ada.exec())
            throw ada.kesalahan();
        Indeks uji;
        const bool sudah = ada.next() && bacaBlok(uji, b, ada.bytes(0));
        ada.selesaiBaca();
        if (sudah)
            continue;
        Indeks isi;
        std::vector<qint64> tak;
        qint64 baris = 0;
        if (!bacaRentang(isi, db, awalBlok(b), akhirBlok(b), tak, baris))
            throw db::DbError(QStringLiteral("BlokCariBarang"));
        hasil.push_back({b, baris, tulisBlok(b, isi)});
    }
    baca.commit();
    return hasil;
}

void tulisBlokBlok(const QSqlDatabase &db, const std::vector<BlokBaru> &blok, const Versi &versi)
{
    if (blok.empty())
        return;
    db::Transaksi t(db::Transaksi::Immediate, db, db::Transaksi::Coretan);
    const qint64 skema = db::scalar(QStringLiteral("SELECT schema_version FROM pragma_schema_version"), {}, db).toLongLong();
    if (skema != versi.skema)
        return;
    // The blocks of the items changed since the blocks were read; every block when the record no
    // longer holds every change since then.
    std::set<qint64> berubah;
    db::Query ubah = db::Query::siap(QStringLiteral("SELECT Nomor, Baris FROM ") + QLatin1String(Skema::TabelUbahBarang)
                                         + QStringLiteral(" WHERE Nomor > ? ORDER BY Nomor"),
                                     db);
    ubah.bind(versi.nomor);
    ubah.run();
    qint64 harus = versi.nomor + 1;
    while (ubah.next()) {
        if (ubah.value(0).toLongLong() != harus++) {
            ubah.selesai();
            return;
        }
        berubah.insert(blokDari(ubah.value(1).toLongLong()));
    }
    // A record read only in part would leave out blocks that changed.
    ubah.selesaiBaca();
    const QString tabel = QLatin1String(Skema::TabelBlokCariBarang);
    posting::PenulisBaris tulis(tabel, {QStringLiteral("Blok"), QStringLiteral("Skema"), QStringLiteral("Jumlah"), QStringLiteral("Isi")},
                                db);
    for (const BlokBaru &b : blok) {
        if (berubah.count(b.blok))
            continue;
        db::execute(QStringLiteral("DELETE FROM ") + tabel + QStringLiteral(" WHERE Blok = ?"), {b.blok}, db);
        tulis.tulis({b.blok, versi.skema, b.jumlah, b.isi});
    }
    t.commit();
}

void tungguPengisian()
{
    Pengisian &p = pengisian();
    std::future<void> kerja;
    {
        std::lock_guard<std::mutex> k(p.kunci);
        kerja = std::move(p.kerja);
    }
    if (kerja.valid())
        kerja.wait();
}

// Work still running when the program ends stops at its next step and is waited for while Qt is
// still there.
void tungguDiAkhir()
{
    static const bool sekali = [] {
        qAddPostRoutine([] {
            berhenti() = true;
            if (latar().valid())
                latar().wait();
            tungguPengisian();
        });
        return true;
    }();
    (void)sekali;
}

// Any thread may ask.
void isiBlok(const QString &path, std::vector<qint64> blok)
{
    tungguDiAkhir();
    if (blok.empty() || path.isEmpty() || dihentikan())
        return;
    Pengisian &p = pengisian();
    std::unique_lock<std::mutex> k(p.kunci);
    for (;;) {
        if (p.jalan && p.path == path) {
            p.antre.insert(blok.begin(), blok.end());
            return;
        }
        if (!p.kerja.valid())
            break;
        // A worker for another file, or one just ending.
        std::future<void> lama = std::move(p.kerja);
        k.unlock();
        lama.wait();
        k.lock();
    }
    static std::atomic<int> nomor{0};
    const QString nama = QStringLiteral("BlokCariBarang-") + QString::number(++nomor);
    p.antre = std::set<qint64>(blok.begin(), blok.end());
    p.path = path;
    p.jalan = true;
    p.kerja = std::async(std::launch::async, [path, nama] {
        Pengisian &p = pengisian();
        try {
            const QSqlDatabase db = ModKoneksi::bukaKoneksiTerpisah(path, nama);
            // Derived data: a block that another copy keeps the file locked for is left for later
            // rather than waited for long.
            db::execute(QStringLiteral("PRAGMA busy_timeout = ") + QString::number(TungguKunciMs), {}, db);
            for (;;) {
                std::vector<qint64> bagian;
                {
                    std::lock_guard<std::mutex> k(p.kunci);
                    if (dihentikan())
                        p.antre.clear();
                    while (!p.antre.empty() && bagian.size() < BlokPerTransaksi) {
                        bagian.push_back(*p.antre.begin());
                        p.antre.erase(p.antre.begin());
                    }
                    if (bagian.empty()) {
                        p.jalan = false;
                        break;
                    }
                }
                try {
                    Versi versi;
                    const std::vector<BlokBaru> baru = bacaUntukBlok(db, bagian, versi);
                    if (!dihentikan())
                        tulisBlokBlok(db, baru, versi);
                } catch (const std::exception &) {
                    // Another copy holds the file, or it cannot be written: the blocks stay
                    // missing and are read from the table until a later search asks again.
                }
            }
        } catch (const std::exception &) {
        }
        {
            std::lock_guard<std::mutex> k(p.kunci);
            p.jalan = false;
            p.antre.clear();
        }
        ModKoneksi::tutupKoneksiTerpisah(nama);
    });
}


// Takes the index read ahead, when there is one: waits for it if it is still being read.
void ambilLatar(const QString &koneksi)
{
    if (!latar().valid())
        return;
    BacaanLatar b = latar().get();
    if (b.ok && b.indeks.versi.koneksi == koneksi && !(indeks().ada && indeks().versi.koneksi == koneksi))
        indeks() = std::move(b.indeks);
}

// Reads the rows of the items changed since the index was read. False when the record no longer
// holds every entry since then (the index must be read whole).
bool bacaSebagian(Indeks &i, const QSqlDatabase &koneksi, const Versi &versi)
{
    const QString catatan = QLatin1String(Skema::TabelUbahBarang);
    db::Query daftar = db::Query::siap(QStringLiteral("SELECT Nomor, Baris FROM ") + catatan
                                           + QStringLiteral(" WHERE Nomor > ? ORDER BY Nomor"),
                                       koneksi);
    daftar.bind(i.versi.nomor);
    if (!daftar.exec())
        return false;
    std::vector<qint64> baris;
    qint64 harus = i.versi.nomor + 1;
    while (daftar.next()) {
        // The numbers follow one another; a gap means the oldest entries were dropped.
        if (daftar.value(0).toLongLong() != harus)
            return false;
        ++harus;
        baris.push_back(daftar.value(1).toLongLong());
    }
    if (!bacaanUtuh(daftar) || harus <= versi.nomor)
        return false;
    std::sort(baris.begin(), baris.end());
    baris.erase(std::unique(baris.begin(), baris.end()), baris.end());

    // The rows of exactly these items as they stand now; an item that is not found was removed.
    QStringList ids;
    ids.reserve(qsizetype(baris.size()));
    for (qint64 id : baris)
        ids << QString::number(id);
    db::Query q(koneksi, QStringLiteral("SELECT ") + Kolom + QStringLiteral(" FROM MASTERBARANG WHERE rowid IN (SELECT value FROM json_each(?))"));
    q.bind(QString(u'[' + ids.join(u',') + u']'));
    if (!q.exec())
        return false;
    for (qint64 id : baris)
        i.buang(id);
    while (q.next())
        i.tambah(q);
    // The items were taken out above: read in part, the index would lack the rest of them (the
    // caller reads it whole again).
    if (!bacaanUtuh(q))
        return false;
    i.versi = versi;
    // The triggers dropped the kept blocks of these items.
    std::vector<qint64> blok;
    for (qint64 id : baris)
        if (blok.empty() || blok.back() != blokDari(id))
            blok.push_back(blokDari(id));
    if (layakBlok(i))
        isiBlok(ModVariableGlobal::LokasiDatabase, std::move(blok));
    i.rapikanBilaPerlu();
    ++statistik().bacaSebagian;
    return true;
}

} // namespace

std::optional<QList<qint64>> cocok(const QString &tersimpan)
{
    const QSqlDatabase koneksi = ModVariableGlobal::Koneksi();
    // Inside an open transaction the rows read may still be rolled back, and with them the change
    // record's numbers: the caller scans the table instead.
    if (!koneksi.isOpen() || db::Transaksi::berjalan(koneksi))
        return std::nullopt;
    ambilLatar(koneksi.connectionName());
    const std::optional<Versi> versi = versiSekarang(koneksi);
    if (!versi)
        return std::nullopt;
    Indeks &i = indeks();
    const std::optional<QByteArray> b = Cp1252::keBytes(tersimpan);
    CariSambil sambil;
    if (b)
        sambil.cari = *b;
    const Versi &lama = i.versi;
    const bool sama = i.ada && lama.koneksi == versi->koneksi && lama.adaCatatan == versi->adaCatatan;
    if (sama && versi->adaCatatan && lama.skema == versi->skema && lama.nomor == versi->nomor) {
        // Nothing that the index holds has changed.
    } else if (sama && !versi->adaCatatan && lama.dataVersion == versi->dataVersion
               && lama.perubahan == versi->perubahan) {
        // Nothing at all has changed.
    } else if (sama && versi->adaCatatan && lama.skema == versi->skema && lama.nomor < versi->nomor
               && versi->nomor - lama.nomor <= BatasSebagian && bacaSebagian(i, koneksi, *versi)) {
        // The changed items were read again.
    } else if (!bacaSemua(i, koneksi, *versi, true, nullptr, b ? &sambil : nullptr)) {
        i = Indeks();
        return std::nullopt;
    }

    // What the read searched already, and the rest.
    QList<qint64> hasil = std::move(sambil.hasil);
    if (b) {
        const QByteArrayView teks(i.satu.teks);
        i.satu.cocok(b->size(), [&](qsizetype dari) { return temukanByte(teks, *b, dari); }, hasil, sambil.sampai);
    }
    const QStringView teks(i.lain.teks);
    i.lain.cocok(tersimpan.size(), [&](qsizetype dari) { return teks.indexOf(tersimpan, dari, Qt::CaseSensitive); }, hasil);
    return hasil;
}

void siapkan()
{
    const QSqlDatabase koneksi = ModVariableGlobal::Koneksi();
    if (!koneksi.isOpen() || latar().valid() || (indeks().ada && indeks().versi.koneksi == koneksi.connectionName()))
        return;
    tungguDiAkhir();
    static std::atomic<int> nomor{0};
    const QString path = ModVariableGlobal::LokasiDatabase;
    const QString namaKoneksi = koneksi.connectionName();
    const QString namaLatar = QStringLiteral("IndeksCariBarang-") + QString::number(++nomor);
    latar() = std::async(std::launch::async, [path, namaKoneksi, namaLatar] {
        BacaanLatar b;
        std::vector<qint64> kurang;
        try {
            const QSqlDatabase db = ModKoneksi::bukaKoneksiTerpisah(path, namaLatar);
            {
                // The record's number and the rows from one moment of the file.
                db::Transaksi baca(db::Transaksi::Deferred, db);
                const std::optional<Versi> versi = versiSekarang(db);
                const bool tanpaBlok = versi && versi->adaCatatan
                    && db::scalar(QStringLiteral("SELECT NOT EXISTS (SELECT 1 FROM ") + QLatin1String(Skema::TabelBlokCariBarang)
                                      + QStringLiteral(" WHERE Skema = ?)"),
                                  {versi->skema}, db)
                           .toBool();
                if (tanpaBlok && bacaBerbagi(b.indeks, path, db, *versi, kurang)) {
                    b.indeks.versi.koneksi = namaKoneksi;
                    b.ok = true;
                } else if (versi && versi->adaCatatan && bacaSemua(b.indeks, db, *versi, false, &kurang)) {
                    b.indeks.versi.koneksi = namaKoneksi;
                    b.ok = true;
                }
                baca.commit();
            }
        } catch (const std::exception &) {
            b = BacaanLatar(); // the first search reads the table itself
        }
        ModKoneksi::tutupKoneksiTerpisah(namaLatar);
        if (b.ok && layakBlok(b.indeks))
            isiBlok(path, std::move(kurang));
        return b;
    });
}

void siapkanDiAwal()
{
    const QSqlDatabase koneksi = ModVariableGlobal::Koneksi();
    if (!koneksi.isOpen())
        return;
    // Rowids that span fewer than the items of a kept index: a table read at the first search
    // faster than the index is written, and a test's small file gets no work in the background.
    // Each end on its own: the two in one expression would scan the whole table.
    db::Query q(koneksi, QStringLiteral("SELECT (SELECT max(rowid) FROM MASTERBARANG) - (SELECT min(rowid) FROM MASTERBARANG)"
                                        " >= CAST(? AS INTEGER)"));
    q.bind(qint64(ItemBerblok) - 1);
    if (!q.exec() || !q.next() || !q.value(0).toBool())
        return;
    q.selesai();
    siapkan();
}

void lupakan()
{
    if (latar().valid())
        latar().get();
    tungguPengisian();
    indeks() = Indeks();
}

Statistik bacaan()
{
    return statistik();
}

} // namespace IndeksCariBarang
