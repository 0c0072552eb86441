#include "Cp1252.h"

#include <algorithm>
#include <array>

namespace Cp1252 {

namespace {
// Bytes 80..9F; the undefined ones keep their C1 control.
constexpr std::array<char16_t, 32> k80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte of each character below U+2200 that bytes 80..9F stand for (0: none); every
// character of those bytes lies below it.
constexpr size_t BatasK80 = 0x2200;
constexpr std::array<unsigned char, BatasK80> balikK80 = [] {
    std::array<unsigned char, BatasK80> t{};
    for (size_t i = 0; i < k80.size(); ++i)
        t[k80[i]] = static_cast<unsigned char>(0x80 + i);
    return t;
}();
} // namespace

int kode(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    if (u < BatasK80 && balikK80[u] != 0)
        return balikK80[u];
    return -1;
}

QChar karakter(int kode)
{
    if (kode >= 0x80 && kode <= 0x9F)
        return QChar(k80[size_t(kode - 0x80)]);
    return QChar(char16_t(kode & 0xFF));
}

namespace {
// The character of every byte, for turning long runs of bytes.
constexpr std::array<char16_t, 256> tabel = [] {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[size_t(b)] = b >= 0x80 && b <= 0x9F ? k80[size_t(b - 0x80)] : char16_t(b);
    return t;
}();
} // namespace

void tambahkan(QString &teks, QByteArrayView bytes)
{
    const qsizetype awal = teks.size();
    teks.resize(awal + bytes.size());
    char16_t *ke = reinterpret_cast<char16_t *>(teks.data()) + awal;
    for (const char b : bytes)
        *ke++ = tabel[uchar(b)];
}

QString keTeks(QByteArrayView bytes)
{
    QString hasil;
    tambahkan(hasil, bytes);
    return hasil;
}

bool tambahkanBytes(QByteArray &bytes, QStringView teks)
{
    const qsizetype awal = bytes.size();
    if (bytes.capacity() < awal + teks.size())
        bytes.reserve(std::max(awal + teks.size(), 2 * bytes.capacity()));
    bytes.resize(awal + teks.size());
    char *ke = bytes.data() + awal;
    for (const QChar c : teks) {
        const char16_t u = c.unicode();
        int b = u;
        if (u >= 0x80 && !(u >= 0xA0 && u <= 0xFF) && (b = kode(c)) < 0) {
            bytes.resize(awal);
            return false;
        }
        *ke++ = char(b);
    }
    return true;
}

bool tambahkanBytesUtf8(QByteArray &bytes, QByteArrayView utf8)
{
    const qsizetype awal = bytes.size();
    // A character takes at least as many bytes in UTF-8 as here, so this is room enough.
    if (bytes.capacity() < awal + utf8.size())
        bytes.reserve(std::max(awal + utf8.size(), 2 * bytes.capacity()));
    bytes.resize(awal + utf8.size());
    char *ke = bytes.data() + awal;
    const auto *p = reinterpret_cast<const unsigned char *>(utf8.data());
    const auto *const akhir = p + utf8.size();
    auto gagal = [&] {
        bytes.resize(awal);
        return false;
    };
    while (p < akhir) {
        const unsigned char b = *p;
        if (b < 0x80) {
            *ke++ = char(b);
            ++p;
            continue;
        }
        // Every character of the set below U+0800 has two bytes, the rest (the ones of bytes
        // 80..9F above it) three; the shortest form only.
        char32_t u;
        if (b >= 0xC2 && b <= 0xDF && akhir - p >= 2 && (p[1] & 0xC0) == 0x80) {
            u = char32_t(b & 0x1F) << 6 | (p[1] & 0x3F);
            p += 2;
            if (u >= 0xA0) {
                // Latin-1's upper half is its own byte.
                if (u <= 0xFF) {
                    *ke++ = char(u);
                    continue;
                }
            }
        } else if ((b & 0xF0) == 0xE0 && akhir - p >= 3 && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
            u = char32_t(b & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
            if (u < 0x800)
                return gagal();
            p += 3;
        } else {
            // Four bytes (no character of the set needs them) or not UTF-8.
            return gagal();
        }
        const unsigned char k = u < BatasK80 ? balikK80[u] : 0;
        if (k == 0)
            return gagal();
        *ke++ = char(k);
    }
    bytes.resize(ke - bytes.data());
    return true;
}

std::optional<QByteArray> keBytes(QStringView teks)
{
    QByteArray hasil;
    if (!tambahkanBytes(hasil, teks))
        return std::nullopt;
    return hasil;
}

} // namespace Cp1252
