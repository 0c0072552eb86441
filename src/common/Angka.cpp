#include "Angka.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace Angka {

namespace {

bool diLewati(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

} // namespace

double baca(const QString &teks)
{
    // Collect the characters of the leading number into a plain ASCII buffer, skipping the
    // blanks the rule allows anywhere, then let from_chars (locale independent) convert it.
    std::string buf;
    buf.reserve(32);
    int i = 0;
    const int n = teks.size();
    auto lewati = [&] {
        while (i < n && diLewati(teks.at(i)))
            ++i;
    };
    lewati();
    bool negatif = false;
    if (i < n && (teks.at(i) == u'+' || teks.at(i) == u'-')) {
        negatif = teks.at(i) == u'-';
        ++i;
    }
    bool adaDigit = false;
    bool adaTitik = false;
    for (;;) {
        lewati();
        if (i >= n)
            break;
        const QChar c = teks.at(i);
        if (c >= u'0' && c <= u'9') {
            buf.push_back(char(c.unicode()));
            adaDigit = true;
            ++i;
        } else if (c == u'.' && !adaTitik) {
            buf.push_back('.');
            adaTitik = true;
            ++i;
        } else {
            break;
        }
    }
    if (!adaDigit)
        return 0.0;
    // Exponent: E or D, optional sign, digits. Without digits after it the mantissa stands.
    lewati();
    if (i < n) {
        const QChar c = teks.at(i).toUpper();
        if (c == u'E' || c == u'D') {
            int j = i + 1;
            std::string eksponen;
            auto lewatiJ = [&] {
                while (j < n && diLewati(teks.at(j)))
                    ++j;
            };
            lewatiJ();
            if (j < n && (teks.at(j) == u'+' || teks.at(j) == u'-')) {
                if (teks.at(j) == u'-')
                    eksponen.push_back('-');
                ++j;
            }
            bool adaDigitE = false;
            for (;;) {
                lewatiJ();
                if (j >= n || teks.at(j) < u'0' || teks.at(j) > u'9')
                    break;
                eksponen.push_back(char(teks.at(j).unicode()));
                adaDigitE = true;
                ++j;
            }
            if (adaDigitE) {
                buf.push_back('e');
                buf += eksponen;
            }
        }
    }
    if (buf.front() == '.')
        buf.insert(buf.begin(), '0');
    double hasil = 0.0;
    const auto [ptr, ec] = std::from_chars(buf.data(), buf.data() + buf.size(), hasil);
    Q_UNUSED(ptr);
    if (ec != std::errc() || !std::isfinite(hasil))
        return 0.0;
    return negatif ? -hasil : hasil;
}

double baca(const QVariant &nilai)
{
    if (nilai.isNull() || !nilai.isValid())
        return 0.0;
    switch (nilai.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return nilai.toDouble();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return double(nilai.toLongLong());
    default:
        return baca(nilai.toString());
    }
}

QString tulis(double nilai)
{
    if (!std::isfinite(nilai) || nilai == 0.0)
        return QStringLiteral("0");
    // Shortest form at 15 significant digits, then spelled out without an exponent.
    char sci[64];
    const auto res = std::to_chars(sci, sci + sizeof sci, nilai, std::chars_format::scientific, 14);
    *res.ptr = '\0';
    // sci: [-]d.dddddddddddddde[+-]xx
    const char *p = sci;
    bool negatif = false;
    if (*p == '-') {
        negatif = true;
        ++p;
    }
    std::string digit;
    const char *e = std::strchr(p, 'e');
    for (const char *q = p; q < e; ++q)
        if (*q != '.')
            digit.push_back(*q);
    int eksponen = std::atoi(e + 1);
    while (digit.size() > 1 && digit.back() == '0')
        digit.pop_back();
    if (digit == "0")
        return QStringLiteral("0");
    std::string keluar;
    const int titik = eksponen + 1; // digits before the decimal point
    if (titik <= 0) {
        keluar = "0." + std::string(size_t(-titik), '0') + digit;
    } else if (size_t(titik) >= digit.size()) {
        keluar = digit + std::string(size_t(titik) - digit.size(), '0');
    } else {
        keluar = digit.substr(0, size_t(titik)) + "." + digit.substr(size_t(titik));
    }
    if (negatif)
        keluar.insert(keluar.begin(), '-');
    return QString::fromLatin1(keluar.data(), qsizetype(keluar.size()));
}

QString tulis(qint64 nilai)
{
    return QString::number(nilai);
}

double bulat(double nilai)
{
    if (!std::isfinite(nilai))
        return 0.0;
    // The default floating environment rounds to nearest, ties to even.
    const double r = std::nearbyint(nilai);
    return r == 0.0 ? 0.0 : r;
}

double bulat(double nilai, int desimal)
{
    if (desimal <= 0)
        return bulat(nilai);
    const double skala = std::pow(10.0, desimal);
    // Take the scaled value at 15 significant digits first, so that 1.005 * 100 counts as the
    // half it was typed as and not as 100.49999999999999.
    const double skalaNilai = baca(tulis(nilai * skala));
    return bulat(skalaNilai) / skala;
}

qint64 keInt64(double nilai)
{
    if (!std::isfinite(nilai) || nilai >= 9.2e18 || nilai <= -9.2e18)
        return 0;
    return qint64(nilai);
}

} // namespace Angka
