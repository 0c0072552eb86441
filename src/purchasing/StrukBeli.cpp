#include "StrukBeli.h"

#include "common/Teks.h"
#include "platform/SettingsStore.h"

namespace StrukBeli {

namespace {
const QString Aplikasi = QStringLiteral("Struk");
const QString Bagian = QStringLiteral("Ukuran");
const QString Kunci = QStringLiteral("Beli");
} // namespace

QString bacaModel()
{
    return Teks::trim(platform::getSetting(Aplikasi, Bagian, Kunci, QStringLiteral("Model 1")));
}

bool simpanModel(const QString &teks)
{
    return platform::saveSetting(Aplikasi, Bagian, Kunci, Teks::trim(teks.toUpper()));
}

Model pilih(const QString &teks)
{
    return Teks::samaTanpaHuruf(teks, QStringLiteral("Model 2")) ? Model::Model2 : Model::Model1;
}

} // namespace StrukBeli
