#include "SelDaftar.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "common/Tanggal.h"

#include <QDateTime>
#include <QTime>
#include <charconv>
#include <QVariant>
#include <cmath>

namespace SelDaftar {

std::optional<double> angka(const db::Query &q, int kolom)
{
    // Plain digits read the same from the bytes as from the value: a stored text is those bytes,
    // and a real's shortest form reads back as the real. An empty field (SQL NULL or an empty
    // text) and one holding a letter (a real's exponent, "inf", "nan", which its text would not
    // give back) are read from the value itself.
    const QByteArrayView b = q.textUtf8(kolom);
    bool polos = !b.isEmpty();
    for (const char c : b)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            polos = false;
    if (polos)
        return Angka::baca(b.data(), b.size());
    const QVariant v = q.value(kolom);
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    return Angka::baca(v);
}

namespace {

// The number of `n` ASCII digits from `awal`; -1 where one is not a digit.
int digit(QByteArrayView b, qsizetype awal, qsizetype n)
{
    int hasil = 0;
    for (qsizetype i = awal; i < awal + n; ++i) {
        if (b[i] < '0' || b[i] > '9')
            return -1;
        hasil = hasil * 10 + (b[i] - '0');
    }
    return hasil;
}

// Whether the local clock shows midnight on the day, the last day's answer kept: a list's rows
// come day after day, and each answer asks the time zone.
bool adaTengahMalam(const QDate &d)
{
    thread_local QDate hariLalu;
    thread_local bool adaLalu = false;
    if (d != hariLalu) {
        hariLalu = d;
        adaLalu = QDateTime(d, QTime(0, 0)).isValid();
    }
    return adaLalu;
}

} // namespace

QDate hari(QByteArrayView b)
{
    if (b.size() != 10 && b.size() != 19)
        return {};
    if (b[4] != '-' || b[7] != '-')
        return {};
    const int y = digit(b, 0, 4), m = digit(b, 5, 2), d = digit(b, 8, 2);
    if (y < 0 || m < 0 || d < 0 || !QDate::isValid(y, m, d))
        return {};
    if (b.size() == 19) {
        if (b[10] != ' ' || b[13] != ':' || b[16] != ':')
            return {};
        const int h = digit(b, 11, 2), mi = digit(b, 14, 2), sd = digit(b, 17, 2);
        if (h < 0 || mi < 0 || sd < 0 || !QTime::isValid(h, mi, sd))
            return {};
    }
    return QDate(y, m, d);
}

bool tambahTanggal(platform::ListRows &baris, QByteArrayView b)
{
    if (!hari(b).isValid())
        return false;
    const QLatin1StringView pisah("-");
    baris.appendUtf8(b.sliced(8, 2));
    baris.appendLatin1(pisah);
    baris.appendUtf8(b.sliced(5, 2));
    baris.appendLatin1(pisah);
    baris.appendUtf8(b.first(4));
    baris.endCell();
    return true;
}

bool tambahTanggalPendek(platform::ListRows &baris, QByteArrayView b)
{
    if (!hari(b).isValid())
        return false;
    // Month and day without a leading zero, the year's four digits.
    const QLatin1StringView garis("/");
    baris.appendUtf8(b[5] == '0' ? b.sliced(6, 1) : b.sliced(5, 2));
    baris.appendLatin1(garis);
    baris.appendUtf8(b[8] == '0' ? b.sliced(9, 1) : b.sliced(8, 2));
    baris.appendLatin1(garis);
    baris.appendUtf8(b.first(4));
    baris.endCell();
    return true;
}

void tambahWaktuPendek(platform::ListRows &baris, const db::Query &q, int kolom)
{
    const QByteArrayView b = q.textUtf8(kolom);
    // Midnight as the codec reads it: a day whose midnight the local clock skips shows the hour
    // it gives instead, through the codec.
    const QDate d = hari(b);
    if (!d.isValid() || (b.size() == 19 && b.sliced(11) != QByteArrayView("00:00:00")) || !adaTengahMalam(d)) {
        const QVariant v = q.value(kolom);
        baris.addCell(v.isNull() ? QString() : Format::tanggalPendek(Tanggal::baca(v)));
        return;
    }
    tambahTanggalPendek(baris, b);
}

void tambahPolos(platform::ListRows &baris, double nilai, QLatin1StringView sebelum, QLatin1StringView sesudah)
{
    baris.appendLatin1(sebelum);
    // A whole number below 10^15 has at most 15 digits: tulis() spells it out digit for digit.
    if (nilai == std::trunc(nilai) && std::fabs(nilai) < 1e15) {
        char teks[24];
        const auto res = std::to_chars(teks, teks + sizeof teks, nilai == 0.0 ? 0LL : static_cast<long long>(nilai));
        baris.appendUtf8(QByteArrayView(teks, res.ptr - teks));
    } else {
        baris.appendText(Angka::tulis(nilai));
    }
    baris.appendLatin1(sesudah);
    baris.endCell();
}

void tambahRibuan(platform::ListRows &baris, double nilai)
{
    const double r = Angka::bulat(nilai);
    if (!(std::fabs(r) < 1e15)) {
        baris.addCell(Format::ribuan(nilai));
        return;
    }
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
    baris.addUtf8(QByteArrayView(buf + i, 32 - i));
}

} // namespace SelDaftar
