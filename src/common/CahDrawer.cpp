/*
 * Turns a comma-separated list of numbers into bytes and writes them to a raw port.
 * BukaCashDrawer() takes port and code from the settings; the other senders are given them. A code
 * is converted whole before the port is touched, so a bad item sends nothing.
 */
#include "CahDrawer.h"

#include "Angka.h"
#include "platform/SettingsStore.h"

#include <QStringList>

namespace CahDrawer {

namespace {
QString setelan(const char *kunci, const char *bawaan)
{
    return platform::getSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"), QLatin1String(kunci),
                                QLatin1String(bawaan))
        .trimmed();
}
} // namespace

std::optional<QByteArray> BytesKode(const QString &kode)
{
    // These two bytes lead every code, so even an empty one sends something.
    QByteArray bytes("\x1B\x40", 2);
    // The empty code has no items; an empty item between or after commas is a zero byte.
    if (kode.isEmpty())
        return bytes;
    const QStringList item = kode.split(u',');
    for (const QString &teks : item) {
        if (Angka::periksaKetikan(teks) != Angka::Ketikan::Sah)
            return std::nullopt;
        // Rounding comes before the range check, halves to even: "254.5" gives 254, "255.5"
        // becomes 256 and is refused, "-0.5" becomes 0 and passes.
        const double nilai = Angka::bulat(Angka::baca(teks));
        if (nilai < 0 || nilai > 255)
            return std::nullopt;
        bytes.append(char(int(nilai)));
    }
    return bytes;
}

Hasil KirimKodeCashDrawer(const QString &port, const QString &kode)
{
    return KirimKodeCashDrawer(port, kode, platform::RawPortTimeoutMs);
}

Hasil KirimKodeCashDrawer(const QString &port, const QString &kode, int batasMs)
{
    // The default port counts as success with nothing sent, and the code is not even checked.
    if (port.trimmed().compare(QLatin1String(PortBawaan), Qt::CaseInsensitive) == 0)
        return {true, QString()};
    // With both code and port wrong, the reason returned is the code's.
    const std::optional<QByteArray> bytes = BytesKode(kode);
    if (!bytes)
        return {false, QStringLiteral("kode di luar 0..255")};
    const QString perangkat = platform::rawPortDevice(port);
    if (perangkat.isEmpty())
        return {false, QStringLiteral("port tidak dikenal")};
    const platform::RawPortResult r = platform::writeRawPort(perangkat, *bytes, batasMs);
    return {r.ok, r.reason};
}

QString PortTersimpan()
{
    return setelan("Port", PortBawaan);
}

QString KodeTersimpan()
{
    return setelan("Kode", KodeBawaan);
}

Hasil BukaCashDrawer()
{
    return KirimKodeCashDrawer(PortTersimpan(), KodeTersimpan());
}

} // namespace CahDrawer
