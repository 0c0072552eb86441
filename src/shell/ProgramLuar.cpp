/*
 * Turns per-user settings into full paths and starts the programs they name. jalurPenuh filters
 * each setting, the Lokasi functions gather what passes, and the Jalankan functions hand those
 * paths to platform::startProgram.
 */
#include "ProgramLuar.h"

#include "common/Teks.h"
#include "platform/Processes.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QStandardPaths>

namespace ProgramLuar {

namespace {
// A setting that is not a full path is not used: it would be looked up on the search path.
QString jalurPenuh(const QString &nilai)
{
    const QString jalur = Teks::trim(nilai);
    return (!jalur.isEmpty() && QDir::isAbsolutePath(jalur)) ? jalur : QString();
}
} // namespace

QStringList KunciAutoBackup()
{
    return {QStringLiteral("AutoBackupD"), QStringLiteral("AutoBackupE"), QStringLiteral("AutoBackupF"),
            QStringLiteral("AutoBackupG"), QStringLiteral("AutoBackupH")};
}

QString LokasiKalkulator()
{
    const QString nilai = platform::getSetting(Aplikasi, BagianKalkulator, KunciKalkulator);
    // Any setting that is not blank decides alone: a relative one such as "kcalc" gives an empty
    // path, with no search for an installed calculator, and JalankanKalkulator then returns false.
    if (!Teks::trim(nilai).isEmpty())
        return jalurPenuh(nilai);
    // The order is the preference: the first one found is used.
    for (const char *nama : {"gnome-calculator", "galculator", "kcalc", "xcalc"}) {
        const QString jalur = QStandardPaths::findExecutable(QLatin1String(nama));
        if (!jalur.isEmpty() && QDir::isAbsolutePath(jalur))
            return jalur;
    }
    return QString();
}

QStringList LokasiAutoBackup()
{
    QStringList jalur;
    for (const QString &kunci : KunciAutoBackup()) {
        const QString j = jalurPenuh(platform::getSetting(Aplikasi, BagianAutoBackup, kunci));
        if (!j.isEmpty())
            jalur << j;
    }
    return jalur;
}

bool JalankanKalkulator()
{
    const QString jalur = LokasiKalkulator();
    return !jalur.isEmpty() && platform::startProgram(jalur);
}

void JalankanAutoBackup()
{
    // The result is not looked at, so a helper that fails to start does not hold back the next.
    for (const QString &jalur : LokasiAutoBackup())
        platform::startProgram(jalur);
}

} // namespace ProgramLuar
