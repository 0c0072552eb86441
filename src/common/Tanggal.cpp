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
    if (teks.isEmpty())
        return QDateTime();
    QDateTime hasil = QDateTime::fromString(teks, QLatin1String(FormatSimpan));
    if (!hasil.isValid()) {
        const QDate d = QDate::fromString(teks.left(10), QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            hasil = QDateTime(d, QTime(0, 0));
    }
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
