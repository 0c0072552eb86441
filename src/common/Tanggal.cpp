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
