#include "Tanggal.h"

namespace Tanggal {

namespace {
QDateTime &waktuTetap()
{
    static QDateTime tetap;
    return tetap;
}

// "yyyy-MM-dd HH:mm:ss" from the date and the time of day as they are: no time zone is looked
// up and no locale formats it, so a posting's many dates cost next to nothing.
QString tulisWaktu(const QDate &tanggal, const QTime &jam)
{
    const int tahun = tanggal.year();
    if (tahun < 0 || tahun > 9999)
        return QDateTime(tanggal, jam).toString(QLatin1String(FormatSimpan));
    char16_t teks[19];
    auto dua = [&](int pos, int nilai) {
        teks[pos] = char16_t(u'0' + nilai / 10);
        teks[pos + 1] = char16_t(u'0' + nilai % 10);
    };
    dua(0, tahun / 100);
    dua(2, tahun % 100);
    teks[4] = u'-';
    dua(5, tanggal.month());
    teks[7] = u'-';
    dua(8, tanggal.day());
    teks[10] = u' ';
    dua(11, jam.hour());
    teks[13] = u':';
    dua(14, jam.minute());
    teks[16] = u':';
    dua(17, jam.second());
    return QString(reinterpret_cast<const QChar *>(teks), 19);
}
} // namespace

QString simpan(const QDateTime &waktu)
{
    if (!waktu.isValid())
        return QString();
    return tulisWaktu(waktu.date(), waktu.time());
}

QString simpan(const QDate &tanggal)
{
    if (!tanggal.isValid())
        return QString();
    return tulisWaktu(tanggal, QTime(0, 0));
}

namespace {

// A character of a text or of stored bytes, as a code (a byte of a longer UTF-8 sequence is
// above every ASCII sign, so it never reads as one).
char16_t kode(QChar c)
{
    return c.unicode();
}
char16_t kode(char c)
{
    return char16_t(uchar(c));
}

// The number of `n` digits at `awal`, or -1 when any of them is not a digit.
template <typename Teks>
int digit(Teks t, int awal, int n)
{
    int hasil = 0;
    for (int i = awal; i < awal + n; ++i) {
        const char16_t c = kode(t[i]);
        if (c < u'0' || c > u'9')
            return -1;
        hasil = hasil * 10 + (c - u'0');
    }
    return hasil;
}

// The parts of the stored form ("yyyy-MM-dd HH:mm:ss") or of a bare date ("yyyy-MM-dd", at
// midnight), read digit by digit: a list of many dates reads thousands of them. False for any
// other text, and for an impossible date or time of day.
template <typename Teks>
bool bagianTeks(Teks t, QDate *tanggal, QTime *jam)
{
    if (t.size() != 10 && t.size() != 19)
        return false;
    if (kode(t[4]) != u'-' || kode(t[7]) != u'-')
        return false;
    const int y = digit(t, 0, 4), m = digit(t, 5, 2), d = digit(t, 8, 2);
    if (y < 0 || m < 0 || d < 0 || !QDate::isValid(y, m, d))
        return false;
    *tanggal = QDate(y, m, d);
    if (t.size() == 10) {
        *jam = QTime(0, 0);
        return true;
    }
    if (kode(t[10]) != u' ' || kode(t[13]) != u':' || kode(t[16]) != u':')
        return false;
    const int h = digit(t, 11, 2), mi = digit(t, 14, 2), sd = digit(t, 17, 2);
    if (h < 0 || mi < 0 || sd < 0 || !QTime::isValid(h, mi, sd))
        return false;
    *jam = QTime(h, mi, sd);
    return true;
}

bool bagian(const QVariant &nilai, QDate *tanggal, QTime *jam)
{
    if (nilai.isNull() || !nilai.isValid())
        return false;
    const QString teks = nilai.toString();
    return bagianTeks(QStringView(teks).trimmed(), tanggal, jam);
}

} // namespace

QDateTime baca(const QVariant &nilai)
{
    if (nilai.isNull() || !nilai.isValid())
        return QDateTime();
    if (nilai.typeId() == QMetaType::QDateTime)
        return nilai.toDateTime();
    if (nilai.typeId() == QMetaType::QDate)
        return QDateTime(nilai.toDate(), QTime(0, 0));
    // The stored form or a bare date (midnight). Anything else is no date: an impossible time
    // of day ("2023-08-24 25:00:00") is not the 24th at midnight, nor is a time cut short.
    QDate tanggal;
    QTime jam;
    if (!bagian(nilai, &tanggal, &jam))
        return QDateTime();
    QDateTime hasil(tanggal, jam);
    // A time the local clock skips (written under another zone's daylight-saving rule): the
    // moment that many seconds into the day, which the clock shows an hour later.
    if (!hasil.isValid())
        hasil = tanggal.startOfDay().addSecs(jam.msecsSinceStartOfDay() / 1000);
    return hasil;
}

bool bagianSimpan(QByteArrayView bytes, QDate *tanggal, QTime *jam)
{
    return bagianTeks(bytes, tanggal, jam);
}

QDate bacaTanggal(const QVariant &nilai)
{
    if (nilai.typeId() == QMetaType::QDateTime || nilai.typeId() == QMetaType::QDate)
        return baca(nilai).date();
    // The date part of the stored text, without working out the moment in the local time zone.
    QDate tanggal;
    QTime jam;
    return bagian(nilai, &tanggal, &jam) ? tanggal : QDate();
}

namespace {

int bulanDariNama(const QString &nama)
{
    static const char *const Bulan[] = {"january", "february", "march",     "april",   "may",      "june",
                                        "july",    "august",   "september", "october", "november", "december"};
    const QString kecil = nama.toLower();
    if (kecil.size() < 3)
        return 0;
    for (int i = 0; i < 12; ++i) {
        const QLatin1String penuh(Bulan[i]);
        if (kecil == penuh || (kecil.size() == 3 && penuh.startsWith(kecil)) || (i == 8 && kecil == u"sept"))
            return i + 1;
    }
    return 0;
}

// A year of one or two digits in the regional rules' window of 1930 to 2029: 0 to 29 are this
// century's, 30 to 99 the last's ("1/2/30" is 2 January 1930). More digits are the year itself.
int tahunDua(int tahun, qsizetype digit)
{
    if (digit > 2)
        return tahun;
    return tahun < 30 ? 2000 + tahun : 1900 + tahun;
}

} // namespace

QDate bacaRegional(const QString &teks)
{
    // Up to three parts of the date: numbers and one month name; a time of day ends the date.
    QStringView bagian[3];
    bool angka[3] = {false, false, false};
    int jumlah = 0;
    const QStringView t = QStringView(teks).trimmed();
    const qsizetype n = t.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = t.at(i);
        const bool digit = c >= u'0' && c <= u'9';
        if (digit || c.isLetter()) {
            qsizetype j = i;
            while (j < n && (digit ? (t.at(j) >= u'0' && t.at(j) <= u'9') : t.at(j).isLetter()))
                ++j;
            if (digit && j < n && t.at(j) == u':')
                break; // the time of day follows the date
            if (jumlah == 3)
                return QDate();
            bagian[jumlah] = t.mid(i, j - i);
            angka[jumlah] = digit;
            ++jumlah;
            i = j;
        } else if (c == u' ' || c == u'/' || c == u'-' || c == u'.' || c == u',') {
            ++i;
        } else {
            return QDate();
        }
    }
    if (jumlah != 3)
        return QDate();
    int nilai[3] = {0, 0, 0};
    qsizetype digit[3] = {0, 0, 0};
    int bulanNama = 0;
    int jumlahAngka = 0;
    for (int k = 0; k < 3; ++k) {
        if (angka[k]) {
            if (bagian[k].size() > 4)
                return QDate();
            nilai[jumlahAngka] = bagian[k].toInt();
            digit[jumlahAngka] = bagian[k].size();
            ++jumlahAngka;
        } else if (bulanNama == 0) {
            bulanNama = bulanDariNama(bagian[k].toString());
            if (bulanNama == 0)
                return QDate();
        } else {
            return QDate();
        }
    }
    int tahun = 0;
    int bulan = 0;
    int hari = 0;
    if (bulanNama == 0) {
        if (digit[0] == 4) { // 2023-09-14
            tahun = nilai[0];
            bulan = nilai[1];
            hari = nilai[2];
        } else {             // 9/14/2023; a first number above 12 is the day (14/9/2023)
            bulan = nilai[0];
            hari = nilai[1];
            tahun = tahunDua(nilai[2], digit[2]);
            if (bulan > 12 && hari <= 12)
                std::swap(bulan, hari);
        }
    } else {
        if (jumlahAngka != 2)
            return QDate();
        bulan = bulanNama;
        // The year is the number of four digits, else the last one.
        const int posTahun = digit[0] == 4 && digit[1] != 4 ? 0 : 1;
        tahun = tahunDua(nilai[posTahun], digit[posTahun]);
        hari = nilai[1 - posTahun];
    }
    if (tahun < 100 || tahun > 9999)
        return QDate();
    return QDate(tahun, bulan, hari);
}

QDateTime sekarang()
{
    const QDateTime &tetap = waktuTetap();
    if (tetap.isValid())
        return tetap;
    const QDateTime now = QDateTime::currentDateTime();
    // Whole seconds: the stored form has no fractions.
    return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
}

void aturSekarangUntukUji(const QDateTime &tetap)
{
    waktuTetap() = tetap;
}

} // namespace Tanggal
