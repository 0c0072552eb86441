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

std::optional<QByteArray> keBytes(QStringView teks)
{
    QByteArray hasil;
    if (!tambahkanBytes(hasil, teks))
        return std::nullopt;
    return hasil;
}

} // namespace Cp1252
