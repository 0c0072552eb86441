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

QString keTeks(const QByteArray &bytes)
{
    QString hasil;
    hasil.reserve(bytes.size());
    for (const char b : bytes)
        hasil.append(karakter(uchar(b)));
    return hasil;
}

} // namespace Cp1252
