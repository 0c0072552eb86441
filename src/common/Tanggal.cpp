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

QDateTime baca(const QVariant &nilai)
{
    if (nilai.isNull() || !nilai.isValid())
        return QDateTime();
    if (nilai.typeId() == QMetaType::QDateTime)
        return nilai.toDateTime();
    if (nilai.typeId() == QMetaType::QDate)
        return QDateTime(nilai.toDate(), QTime(0, 0));
    const QString teks = nilai.toString().trimmed();
    // The stored form or a bare date (midnight). Anything else is no date: an impossible time
    // of day ("2023-08-24 25:00:00") is not the 24th at midnight, nor is a time cut short.
    const QDate tanggal = QDate::fromString(teks.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!tanggal.isValid())
        return QDateTime();
    if (teks.size() == 10)
        return QDateTime(tanggal, QTime(0, 0));
    if (teks.size() != 19 || teks.at(10) != u' ')
        return QDateTime();
    const QTime jam = QTime::fromString(teks.mid(11), QStringLiteral("HH:mm:ss"));
    if (!jam.isValid())
        return QDateTime();
    QDateTime hasil(tanggal, jam);
    // A time the local clock skips (written under another zone's daylight-saving rule): the
    // moment that many seconds into the day, which the clock shows an hour later.
    if (!hasil.isValid())
        hasil = tanggal.startOfDay().addSecs(jam.msecsSinceStartOfDay() / 1000);
    return hasil;
}

QDate bacaTanggal(const QVariant &nilai)
{
    return baca(nilai).date();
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
