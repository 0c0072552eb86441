/*
 * Turns amounts and dates into display text that doesn't depend on the machine's locale. Amounts
 * are rounded by Angka and then grouped, while the pattern-based dates go through one shared en-US
 * locale. The Utf8 variants append bytes to the caller's buffer and write the common cases digit
 * by digit, handing unusual values to their QString counterparts. Each such pair must therefore
 * keep giving the same text. Nothing here changes state apart from that output buffer.
 */
#include "Format.h"

#include "Angka.h"

#include <cmath>

namespace Format {

const QLocale &enUS()
{
    // Built once on first use and kept for the program's life, so the returned reference stays
    // valid.
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

QString ribuanJauhNol(double nilai)
{
    // The value is already whole when ribuan gets it, so the half-to-even rounding there can't
    // alter the result.
    return ribuan(Angka::bulatJauhNol(nilai));
}

QString ribuanTitik(double nilai)
{
    // Swapping every comma is enough only because the default of no decimals leaves no decimal
    // point in the text.
    return ribuan(nilai).replace(u',', u'.');
}

QString ribuan(double nilai, int desimal)
{
    if (desimal == 0) {
        // A whole number of fewer than 16 digits is exactly its digits (what Angka::tulis
        // writes for it), grouped here without the text round trip: the lists format an
        // amount per cell.
        const double r = Angka::bulat(nilai);
        // Below this limit the cast to qint64 is exact; larger values and NaN fail the test and
        // take the text route below.
        if (std::fabs(r) < 1e15) {
            qint64 v = qint64(r);
            const bool negatif = v < 0;
            if (negatif)
                v = -v;
            char16_t buf[32];
            int i = 32, n = 0;
            // Digits are written from the buffer's end backwards, with a comma before each fourth,
            // seventh and later digit: 1250000 gives 000, then 250, then 1. Testing after the
            // first pass makes zero come out as "0".
            do {
                if (n > 0 && n % 3 == 0)
                    buf[--i] = u',';
                buf[--i] = char16_t(u'0' + v % 10);
                v /= 10;
                ++n;
            } while (v > 0);
            if (negatif)
                buf[--i] = u'-';
            return QString(reinterpret_cast<const QChar *>(buf + i), 32 - i);
        }
    }
    const double r = Angka::bulat(nilai, desimal);
    QString polos = Angka::tulis(r);
    bool negatif = polos.startsWith(u'-');
    if (negatif)
        polos.remove(0, 1);
    QString utuh = polos.section(u'.', 0, 0);
    QString pecahan = polos.section(u'.', 1, 1);
    QString hasil;
    hasil.reserve(utuh.size() + utuh.size() / 3 + desimal + 2);
    const int n = int(utuh.size());
    // A comma goes in wherever the count of digits left is a multiple of three: with seven digits,
    // before indexes 1 and 4.
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            hasil.append(u',');
        hasil.append(utuh.at(i));
    }
    if (desimal > 0) {
        // The number's text may carry fewer decimals than asked for: 1234.5 at 2 has "5", padded
        // to "50".
        while (pecahan.size() < desimal)
            pecahan.append(u'0');
        hasil.append(u'.').append(pecahan.left(desimal));
    }
    // The sign was taken off before grouping and comes back only for a nonzero result, so a small
    // negative rounded to zero shows no minus.
    if (negatif && r != 0.0)
        hasil.prepend(u'-');
    return hasil;
}

QString tanggal(const QDateTime &waktu, const QString &pola)
{
    return enUS().toString(waktu, pola);
}

QString tanggal(const QDate &tgl, const QString &pola)
{
    return enUS().toString(tgl, pola);
}

QString tanggalPendek(const QDate &tgl)
{
    if (!tgl.isValid())
        return QString();
    return QString::number(tgl.month()) + u'/' + QString::number(tgl.day()) + u'/'
        + QStringLiteral("%1").arg(tgl.year(), 4, 10, QLatin1Char('0'));
}

QString tanggalPendek(const QDateTime &waktu)
{
    if (!waktu.isValid())
        return QString();
    const QTime t = waktu.time();
    if (t == QTime(0, 0))
        return tanggalPendek(waktu.date());
    // Hours 0 and 12 both show as 12, and 14 shows as 2.
    const int jam = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return tanggalPendek(waktu.date()) + u' ' + QString::number(jam) + u':'
        + QStringLiteral("%1:%2").arg(t.minute(), 2, 10, QLatin1Char('0')).arg(t.second(), 2, 10, QLatin1Char('0'))
        + (t.hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}

void tanggalPendekUtf8(const QDate &tgl, QByteArray &keluar)
{
    if (!tgl.isValid())
        return;
    int tahun = 0, bulan = 0, hari = 0;
    tgl.getDate(&tahun, &bulan, &hari);
    // The loop below writes exactly four year digits, so other years go through the text form.
    if (tahun < 0 || tahun > 9999) {
        keluar += tanggalPendek(tgl).toUtf8();
        return;
    }
    char teks[16];
    char *c = teks;
    const auto angka = [&c](int n) {
        if (n >= 10)
            *c++ = char('0' + n / 10);
        *c++ = char('0' + n % 10);
    };
    angka(bulan);
    *c++ = '/';
    angka(hari);
    *c++ = '/';
    // Takes the year's digits from the thousands down, keeping leading zeros as tanggalPendek
    // does: year 45 gives "0045".
    for (int bagi = 1000; bagi > 0; bagi /= 10)
        *c++ = char('0' + tahun / bagi % 10);
    keluar.append(teks, c - teks);
}

void tanggalPendekUtf8(const QDate &tgl, const QTime &jam, QByteArray &keluar)
{
    // Checked here as well as in the date form, since otherwise a time would be appended without
    // its date.
    if (!tgl.isValid())
        return;
    tanggalPendekUtf8(tgl, keluar);
    if (jam == QTime(0, 0))
        return;
    char teks[16];
    char *c = teks;
    const auto dua = [&c](int n) {
        *c++ = char('0' + n / 10);
        *c++ = char('0' + n % 10);
    };
    const int j = jam.hour() % 12 == 0 ? 12 : jam.hour() % 12;
    *c++ = ' ';
    // On a 12-hour clock the tens digit can only be 1.
    if (j >= 10)
        *c++ = '1';
    *c++ = char('0' + j % 10);
    *c++ = ':';
    dua(jam.minute());
    *c++ = ':';
    dua(jam.second());
    *c++ = ' ';
    *c++ = jam.hour() < 12 ? 'A' : 'P';
    *c++ = 'M';
    keluar.append(teks, c - teks);
}

QString tanggalAngka(const QDate &tgl)
{
    if (!tgl.isValid())
        return QString();
    const int tahun = tgl.year();
    if (tahun < 0 || tahun > 9999)
        return tanggal(tgl, QStringLiteral("dd-MM-yyyy"));
    // Written in place: ten characters.
    QString t(10, u'-');
    QChar *c = t.data();
    // Writes over two places of the prefilled text; the hyphens at indexes 2 and 5 are never
    // touched and remain as separators.
    const auto dua = [](QChar *p, int n) {
        p[0] = QChar(u'0' + n / 10);
        p[1] = QChar(u'0' + n % 10);
    };
    dua(c, tgl.day());
    dua(c + 3, tgl.month());
    dua(c + 6, tahun / 100);
    dua(c + 8, tahun % 100);
    return t;
}

void ribuanUtf8(double nilai, QByteArray &keluar)
{
    const double r = Angka::bulat(nilai);
    // Written as a negated "less than" so that NaN also leaves here, before the integer cast. The
    // unrounded value is passed on because ribuan rounds it itself.
    if (!(std::fabs(r) < 1e15)) {
        keluar += ribuan(nilai).toUtf8();
        return;
    }
    // The digits ribuan() groups for a whole number of fewer than 16 digits.
    qint64 v = qint64(r);
    const bool negatif = v < 0;
    if (negatif)
        v = -v;
    char buf[32];
    int i = 32, n = 0;
    do {
        if (n > 0 && n % 3 == 0)
            buf[--i] = ',';
        buf[--i] = char('0' + v % 10);
        v /= 10;
        ++n;
    } while (v > 0);
    if (negatif)
        buf[--i] = '-';
    keluar.append(buf + i, 32 - i);
}

void tanggalAngkaUtf8(const QDate &tgl, QByteArray &keluar)
{
    if (!tgl.isValid())
        return;
    int tahun = 0, bulan = 0, hari = 0;
    tgl.getDate(&tahun, &bulan, &hari);
    if (tahun < 0 || tahun > 9999) {
        keluar += tanggalAngka(tgl).toUtf8();
        return;
    }
    const char teks[10] = {char('0' + hari / 10),   char('0' + hari % 10),         '-',
                           char('0' + bulan / 10),  char('0' + bulan % 10),        '-',
                           char('0' + tahun / 1000), char('0' + tahun / 100 % 10), char('0' + tahun / 10 % 10),
                           char('0' + tahun % 10)};
    // The array has no terminating zero, so the length must be given.
    keluar.append(teks, 10);
}

} // namespace Format
