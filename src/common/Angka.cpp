#include "Angka.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace Angka {

namespace {

// A decimal text that from_chars found out of range: too large (true) or too small (false).
// The decimal exponent of its first significant digit decides.
bool terlaluBesar(const char *angka, int panjang)
{
    const std::string_view teks(angka, size_t(panjang));
    const size_t e = teks.find('e');
    const std::string_view mantisa = teks.substr(0, e);
    long long eksponen = 0;
    if (e != std::string_view::npos) {
        bool negatif = false;
        for (size_t i = e + 1; i < teks.size(); ++i) {
            if (teks[i] == '-')
                negatif = true;
            else
                eksponen = eksponen * 10 + (teks[i] - '0'); // at most six digits
        }
        if (negatif)
            eksponen = -eksponen;
    }
    const size_t titik = mantisa.find('.');
    const long long digitDepan = titik == std::string_view::npos ? (long long)mantisa.size() : (long long)titik;
    long long ke = 0; // the first significant digit's index among the digits
    for (const char c : mantisa) {
        if (c == '.')
            continue;
        if (c != '0')
            break;
        ++ke;
    }
    return digitDepan - 1 - ke + eksponen > 0;
}

// The leading-number rule over any run of characters: `at(i)` gives the character code at i.
// Only ASCII characters take part in a number, so UTF-16 text and UTF-8 bytes read alike.
// `meluap` (may be null) tells a number too large for a double.
template <class At>
double bacaDari(qsizetype n, At at, bool *meluap = nullptr)
{
    if (meluap)
        *meluap = false;
    // The common form, a sign or none and at most 15 digits with a point or none ("12", "-3",
    // "0.5"): the digits as a whole number divided by the power of ten of its decimals. Both
    // are exact as doubles, so the one rounding of the division gives the nearest double, as
    // from_chars does below.
    if (n > 0 && n <= 17) {
        qsizetype j = at(0) == u'-' || at(0) == u'+' ? 1 : 0;
        quint64 digit = 0;
        int banyak = 0, desimal = -1;
        for (; j < n; ++j) {
            const char16_t c = at(j);
            if (c >= u'0' && c <= u'9') {
                digit = digit * 10 + quint64(c - u'0');
                ++banyak;
                if (desimal >= 0)
                    ++desimal;
            } else if (c == u'.' && desimal < 0) {
                desimal = 0;
            } else {
                break;
            }
        }
        if (j == n && banyak > 0 && banyak <= 15) {
            static constexpr double Pangkat[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
            const double v = desimal > 0 ? double(digit) / Pangkat[desimal] : double(digit);
            return at(0) == u'-' ? -v : v;
        }
    }
    // Blanks, tabs and line feeds; a carriage return ends the number like any other character.
    auto diLewati = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; };
    // Collect the characters of the leading number into a plain ASCII buffer, skipping the
    // blanks the rule allows anywhere, then let from_chars (locale independent) convert it. The
    // buffer lives on the stack; a number longer than it moves to the heap, digit for digit.
    struct Puffer
    {
        char lokal[96];
        std::string besar;
        int n = 0;
        void tambah(char c)
        {
            if (n < int(sizeof lokal) && besar.empty()) {
                lokal[n++] = c;
                return;
            }
            if (besar.empty())
                besar.assign(lokal, size_t(n));
            besar.push_back(c);
            ++n;
        }
        const char *data() const { return besar.empty() ? lokal : besar.data(); }
    } buf;
    qsizetype i = 0;
    auto lewati = [&] {
        while (i < n && diLewati(at(i)))
            ++i;
    };
    lewati();
    bool negatif = false;
    if (i < n && (at(i) == u'+' || at(i) == u'-')) {
        negatif = at(i) == u'-';
        ++i;
    }
    bool adaDigit = false;
    bool adaTitik = false;
    for (;;) {
        lewati();
        if (i >= n)
            break;
        const char16_t c = at(i);
        if (c >= u'0' && c <= u'9') {
            buf.tambah(char(c));
            adaDigit = true;
            ++i;
        } else if (c == u'.' && !adaTitik) {
            buf.tambah('.');
            adaTitik = true;
            ++i;
        } else {
            break;
        }
    }
    if (!adaDigit)
        return 0.0;
    // Exponent: E or D, optional sign, digits. Without digits after it the mantissa stands.
    long long eksponen = 0;
    bool adaEksponen = false;
    lewati();
    if (i < n) {
        const char16_t c = at(i);
        if (c == u'E' || c == u'e' || c == u'D' || c == u'd') {
            qsizetype j = i + 1;
            auto lewatiJ = [&] {
                while (j < n && diLewati(at(j)))
                    ++j;
            };
            lewatiJ();
            bool negatifE = false;
            if (j < n && (at(j) == u'+' || at(j) == u'-')) {
                negatifE = at(j) == u'-';
                ++j;
            }
            for (;;) {
                lewatiJ();
                if (j >= n || at(j) < u'0' || at(j) > u'9')
                    break;
                if (eksponen < 10000000)
                    eksponen = eksponen * 10 + (at(j) - u'0');
                adaEksponen = true;
                ++j;
            }
            if (negatifE)
                eksponen = -eksponen;
        }
    }
    if (adaEksponen) {
        char e[16];
        const int m = std::snprintf(e, sizeof e, "e%lld", std::clamp(eksponen, -999999LL, 999999LL));
        for (int k = 0; k < m; ++k)
            buf.tambah(e[k]);
    }
    std::string denganNol;
    const char *awal = buf.data();
    int panjang = buf.n;
    if (awal[0] == '.') {
        denganNol = "0" + std::string(awal, size_t(panjang));
        awal = denganNol.data();
        panjang = int(denganNol.size());
    }
    double hasil = 0.0;
    const auto [ptr, ec] = std::from_chars(awal, awal + panjang, hasil);
    Q_UNUSED(ptr);
    if (ec == std::errc::result_out_of_range) {
        if (meluap)
            *meluap = terlaluBesar(awal, panjang);
        return 0.0;
    }
    if (ec != std::errc() || !std::isfinite(hasil))
        return 0.0;
    return negatif ? -hasil : hasil;
}

} // namespace

double baca(const QString &teks)
{
    const QChar *d = teks.constData();
    return bacaDari(teks.size(), [d](qsizetype i) { return char16_t(d[i].unicode()); });
}

double baca(const QString &teks, bool *meluap)
{
    const QChar *d = teks.constData();
    return bacaDari(teks.size(), [d](qsizetype i) { return char16_t(d[i].unicode()); }, meluap);
}

Ketikan periksaKetikan(const QString &teks)
{
    bool meluap = false;
    baca(teks, &meluap);
    if (meluap)
        return Ketikan::Meluap;
    // A digit of any other script anywhere is refused: it could only be a number the operator
    // meant and the rule would not read.
    for (const QChar c : teks) {
        if (c.isDigit() && (c.unicode() < u'0' || c.unicode() > u'9'))
            return Ketikan::BukanAngka;
    }
    // After blanks and one sign: "nan", "inf" (and "infinity"), or "0x" before a hex digit.
    qsizetype i = 0;
    auto lewatiKosong = [&] {
        while (i < teks.size() && (teks[i] == u' ' || teks[i] == u'\t' || teks[i] == u'\n'))
            ++i;
    };
    lewatiKosong();
    if (i < teks.size() && (teks[i] == u'+' || teks[i] == u'-')) {
        ++i;
        lewatiKosong();
    }
    const QStringView sisa = QStringView(teks).mid(i);
    if (sisa.startsWith(u"nan", Qt::CaseInsensitive) || sisa.startsWith(u"inf", Qt::CaseInsensitive))
        return Ketikan::BukanAngka;
    if (sisa.size() >= 3 && sisa[0] == u'0' && (sisa[1] == u'x' || sisa[1] == u'X')
        && std::isxdigit(sisa[2].toLatin1()))
        return Ketikan::BukanAngka;
    return Ketikan::Sah;
}

double bacaKetikan(const QString &teks, bool *sah)
{
    const bool baik = periksaKetikan(teks) == Ketikan::Sah;
    if (sah)
        *sah = baik;
    return baik ? baca(teks) : 0.0;
}

QString pesanKetikan(const QString &kotak)
{
    return QStringLiteral("    Angka di kotak ") + kotak
        + QStringLiteral(" tidak bisa dibaca: terlalu besar atau bukan angka     ");
}

std::optional<QString> tolakKetikan(const QString &teks, const QString &kotak)
{
    if (periksaKetikan(teks) == Ketikan::Sah)
        return std::nullopt;
    return pesanKetikan(kotak);
}

QString pesanMeluap(const QString &angka)
{
    return QStringLiteral("    Angka ") + angka
        + QStringLiteral(" terlalu besar untuk dihitung, tidak ada yang disimpan     ");
}

bool diawaliAngka(const QString &teks)
{
    // The start of the rule of bacaDari: blanks anywhere, one sign, digits and one point.
    bool titik = false;
    bool tanda = false;
    for (const QChar c : teks) {
        const char16_t u = c.unicode();
        if (u == u' ' || u == u'\t' || u == u'\n')
            continue;
        if (u >= u'0' && u <= u'9')
            return true;
        if ((u == u'+' || u == u'-') && !tanda && !titik) {
            tanda = true;
            continue;
        }
        if (u == u'.' && !titik) {
            titik = true;
            tanda = true;
            continue;
        }
        return false;
    }
    return false;
}

double baca(const char *utf8, qsizetype panjang)
{
    return bacaDari(panjang, [utf8](qsizetype i) { return char16_t(static_cast<unsigned char>(utf8[i])); });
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

namespace {

// The most tulis() writes: a minus, "0." and 323 zeros before 15 digits, or 309 digits.
constexpr int TulisMaks = 400;

// tulis() into `keluar` (room for TulisMaks characters); the count of characters written.
int tulisKe(double nilai, char *keluar)
{
    if (!std::isfinite(nilai) || nilai == 0.0) {
        keluar[0] = '0';
        return 1;
    }
    // Shortest form at 15 significant digits, then spelled out without an exponent.
    char sci[64];
    const auto res = std::to_chars(sci, sci + sizeof sci, nilai, std::chars_format::scientific, 14);
    *res.ptr = '\0';
    // sci: [-]d.dddddddddddddde[+-]xx
    const char *p = sci;
    const bool negatif = *p == '-';
    if (negatif)
        ++p;
    char digit[24];
    int n = 0;
    const char *e = std::strchr(p, 'e');
    for (const char *q = p; q < e; ++q)
        if (*q != '.')
            digit[n++] = *q;
    const int eksponen = std::atoi(e + 1);
    while (n > 1 && digit[n - 1] == '0')
        --n;
    if (n == 1 && digit[0] == '0') {
        keluar[0] = '0';
        return 1;
    }
    char *o = keluar;
    if (negatif)
        *o++ = '-';
    const int titik = eksponen + 1; // digits before the decimal point
    if (titik <= 0) {
        *o++ = '0';
        *o++ = '.';
        o = std::fill_n(o, -titik, '0');
        o = std::copy_n(digit, n, o);
    } else if (titik >= n) {
        o = std::copy_n(digit, n, o);
        o = std::fill_n(o, titik - n, '0');
    } else {
        o = std::copy_n(digit, titik, o);
        *o++ = '.';
        o = std::copy_n(digit + titik, n - titik, o);
    }
    return int(o - keluar);
}

} // namespace

QString tulis(double nilai)
{
    char teks[TulisMaks];
    return QString::fromLatin1(teks, tulisKe(nilai, teks));
}

QString tulis(qint64 nilai)
{
    return QString::number(nilai);
}

QString tulisAtauKosong(double nilai)
{
    return std::isfinite(nilai) ? tulis(nilai) : QString();
}

double tersimpan(double nilai)
{
    return std::isfinite(nilai) ? baca(tulis(nilai)) : nilai;
}

QString polos(const QVariant &nilai)
{
    return tulis(baca(nilai));
}

QString polosAtauKosong(const QVariant &nilai)
{
    return nilai.isNull() || !nilai.isValid() ? QString() : polos(nilai);
}

std::optional<qint64> bulatPolos(QByteArrayView b)
{
    const qsizetype awal = !b.isEmpty() && b.front() == '-' ? 1 : 0;
    const qsizetype digit = b.size() - awal;
    // What tulis() writes of a whole number: no leading zeros, and no minus on a zero.
    if (digit < 1 || digit > 15 || (b[awal] == '0' && (digit > 1 || awal)))
        return std::nullopt;
    qint64 n = 0;
    for (qsizetype i = awal; i < b.size(); ++i) {
        if (b[i] < '0' || b[i] > '9')
            return std::nullopt;
        n = n * 10 + (b[i] - '0');
    }
    return awal ? -n : n;
}

QByteArrayView polosUtf8(QByteArrayView b, QByteArray &sementara)
{
    if (bulatPolos(b))
        return b;
    const qsizetype awal = !b.isEmpty() && b.front() == '-' ? 1 : 0;
    const qsizetype digit = b.size() - awal;
    if (digit < 1 || digit > 15)
        return {};
    long long n = 0;
    for (qsizetype i = awal; i < b.size(); ++i) {
        if (b[i] < '0' || b[i] > '9')
            return {};
        n = n * 10 + (b[i] - '0');
    }
    // Leading zeros, or a minus on a zero: the form tulis() makes of it.
    if (awal && n != 0)
        n = -n;
    char teks[24];
    const auto res = std::to_chars(teks, teks + sizeof teks, n);
    sementara = QByteArray(teks, res.ptr - teks);
    return sementara;
}

QString bulatAtauKosong(const QVariant &nilai)
{
    return nilai.isNull() || !nilai.isValid() ? QString() : tulis(bulat(baca(nilai)));
}

double bulat(double nilai)
{
    // A value beyond the range stays as it is, as tersimpan() keeps it: the posting that would
    // store it refuses it.
    if (!std::isfinite(nilai))
        return nilai;
    // The default floating environment rounds to nearest, ties to even.
    const double r = std::nearbyint(nilai);
    return r == 0.0 ? 0.0 : r;
}

double bulat(double nilai, int desimal)
{
    if (desimal <= 0 || !std::isfinite(nilai))
        return bulat(nilai);
    const double skala = std::pow(10.0, desimal);
    const double dikali = nilai * skala;
    if (!std::isfinite(dikali))
        return nilai; // so large it has no decimals left to round
    // Take the scaled value at 15 significant digits first, so that 1.005 * 100 counts as the
    // half it was typed as and not as 100.49999999999999.
    const double skalaNilai = baca(tulis(dikali));
    return bulat(skalaNilai) / skala;
}

double bulatJauhNol(double nilai)
{
    if (!std::isfinite(nilai))
        return 0.0;
    const double r = std::round(baca(tulis(nilai)));
    return r == 0.0 ? 0.0 : r;
}

QString tulisSel(double nilai)
{
    const double besar = std::fabs(nilai);
    if (!std::isfinite(nilai) || nilai == 0.0 || (besar >= 1e-4 && besar < 1e15))
        return tulis(nilai);
    char sci[64];
    const auto res = std::to_chars(sci, sci + sizeof sci, nilai, std::chars_format::scientific, 14);
    *res.ptr = '\0';
    // sci: [-]d.dddddddddddddde[+-]xx; the mantissa loses its trailing zeros (and a bare point).
    const char *e = std::strchr(sci, 'e');
    std::string mantisa(static_cast<const char *>(sci), e);
    while (mantisa.back() == '0')
        mantisa.pop_back();
    if (mantisa.back() == '.')
        mantisa.pop_back();
    const int eksponen = std::atoi(e + 1);
    char akhir[16];
    std::snprintf(akhir, sizeof akhir, "E%c%02d", eksponen < 0 ? '-' : '+', eksponen < 0 ? -eksponen : eksponen);
    return QString::fromLatin1(mantisa + akhir);
}

namespace {

// A whole number below 10^15 has at most 15 digits: tulis() spells it out digit for digit, and
// so does this. False, with nothing written, for any other value.
bool tulisBulatUtf8(double nilai, QByteArray &keluar)
{
    if (nilai != std::trunc(nilai) || std::fabs(nilai) >= 1e15)
        return false;
    char teks[24];
    const auto res = std::to_chars(teks, teks + sizeof teks, nilai == 0.0 ? 0LL : static_cast<long long>(nilai));
    keluar.append(teks, res.ptr - teks);
    return true;
}

} // namespace

void tulisUtf8(double nilai, QByteArray &keluar)
{
    if (tulisBulatUtf8(nilai, keluar))
        return;
    char teks[TulisMaks];
    keluar.append(teks, tulisKe(nilai, teks));
}

void tulisSelUtf8(double nilai, QByteArray &keluar)
{
    if (tulisBulatUtf8(nilai, keluar))
        return;
    const double besar = std::fabs(nilai);
    if (!std::isfinite(nilai) || (besar >= 1e-4 && besar < 1e15)) {
        char teks[TulisMaks];
        keluar.append(teks, tulisKe(nilai, teks));
        return;
    }
    keluar += tulisSel(nilai).toLatin1();
}

qint64 keInt64(double nilai)
{
    if (!std::isfinite(nilai) || nilai >= 9.2e18 || nilai <= -9.2e18)
        return 0;
    return qint64(nilai);
}

} // namespace Angka
