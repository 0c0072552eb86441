#include "Cp1252.h"

#include <array>

namespace Cp1252 {

namespace {
// Bytes 80..9F; the undefined ones keep their C1 control.
constexpr std::array<char16_t, 32> k80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace

int kode(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < int(k80.size()); ++i)
        if (k80[size_t(i)] == u)
            return 0x80 + i;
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

std::optional<QByteArray> keBytes(QStringView teks)
{
    QByteArray hasil(teks.size(), Qt::Uninitialized);
    char *ke = hasil.data();
    for (const QChar c : teks) {
        const char16_t u = c.unicode();
        int b = u;
        if (u >= 0x80 && !(u >= 0xA0 && u <= 0xFF) && (b = kode(c)) < 0)
            return std::nullopt;
        *ke++ = char(b);
    }
    return hasil;
}

} // namespace Cp1252
