#include "Tanggal.h"

namespace Tanggal {

namespace {
QDateTime &waktuTetap()
{
    static QDateTime tetap;
    return tetap;
}
} // namespace

QString simpan(const QDateTime &waktu)
{
    if (!waktu.isValid())
        return QString();
    return waktu.toString(QLatin1String(FormatSimpan));
}

QString simpan(const QDate &tanggal)
{
    if (!tanggal.isValid())
        return QString();
    return QDateTime(tanggal, QTime(0, 0)).toString(QLatin1String(FormatSimpan));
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
    struct Bagian
    {
        QString isi;
        bool angka;
    };
    QList<Bagian> bagian;
    const QString t = teks.trimmed();
    const qsizetype n = t.size();
    qsizetype i = 0;
    while (i < n && bagian.size() < 4) {
        const QChar c = t.at(i);
        if (c >= u'0' && c <= u'9') {
            qsizetype j = i;
            while (j < n && t.at(j) >= u'0' && t.at(j) <= u'9')
                ++j;
            if (j < n && t.at(j) == u':')
                break; // the time of day follows the date
            bagian.append({t.mid(i, j - i), true});
            i = j;
        } else if (c.isLetter()) {
            qsizetype j = i;
            while (j < n && t.at(j).isLetter())
                ++j;
            bagian.append({t.mid(i, j - i), false});
            i = j;
        } else if (c == u' ' || c == u'/' || c == u'-' || c == u'.' || c == u',') {
            ++i;
        } else {
            return QDate();
        }
    }
    if (bagian.size() != 3)
        return QDate();
    QList<int> angka;
    QList<qsizetype> digit;
    int bulanNama = 0;
    for (const Bagian &b : bagian) {
        if (b.angka) {
            if (b.isi.size() > 4)
                return QDate();
            angka << b.isi.toInt();
            digit << b.isi.size();
        } else if (bulanNama == 0) {
            bulanNama = bulanDariNama(b.isi);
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
        if (digit.at(0) == 4) { // 2023-09-14
            tahun = angka.at(0);
            bulan = angka.at(1);
            hari = angka.at(2);
        } else {                // 9/14/2023; a first number above 12 is the day (14/9/2023)
            bulan = angka.at(0);
            hari = angka.at(1);
            tahun = tahunDua(angka.at(2), digit.at(2));
            if (bulan > 12 && hari <= 12)
                std::swap(bulan, hari);
        }
    } else {
        if (angka.size() != 2)
            return QDate();
        bulan = bulanNama;
        // The year is the number of four digits, else the last one.
        const int posTahun = digit.at(0) == 4 && digit.at(1) != 4 ? 0 : 1;
        tahun = tahunDua(angka.at(posTahun), digit.at(posTahun));
        hari = angka.at(1 - posTahun);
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
