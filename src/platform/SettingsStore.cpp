#include "SettingsStore.h"

#include "BerkasKecil.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace platform {

namespace {
QString &override()
{
    static QString path;
    return path;
}

QString groupKey(const QString &application, const QString &section, const QString &key)
{
    // QSettings treats "/" as a level; keep each part one level whatever it holds.
    auto part = [](QString s) { return s.replace(u'/', u'_').replace(u'\\', u'_'); };
    return part(application) + u'/' + part(section) + u'/' + part(key);
}

// QSettings waits for ever on a pipe in the file's place and reads a file whole, however large:
// only a plain file of a settings file's size (or none yet) is handed to it. A refused file is
// neither read nor written over.
bool dipakai(const QString &file)
{
    const KeadaanBerkas k = periksaBerkasKecil(file);
    return k == KeadaanBerkas::Baik || k == KeadaanBerkas::TidakAda;
}
} // namespace

QString settingsFile()
{
    if (!override().isEmpty())
        return override();
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(base).filePath(QStringLiteral("sadukel-pos/settings.ini"));
}

void setSettingsFile(const QString &path)
{
    override() = path;
}

QString getSetting(const QString &application, const QString &section, const QString &key,
                   const QString &defaultValue)
{
    if (!dipakai(settingsFile()))
        return defaultValue;
    QSettings s(settingsFile(), QSettings::IniFormat);
    return s.value(groupKey(application, section, key), defaultValue).toString();
}

bool saveSetting(const QString &application, const QString &section, const QString &key,
                 const QString &value)
{
    QDir().mkpath(QFileInfo(settingsFile()).absolutePath());
    if (!dipakai(settingsFile()))
        return false;
    QSettings s(settingsFile(), QSettings::IniFormat);
    s.setValue(groupKey(application, section, key), value);
    s.sync();
    return s.status() == QSettings::NoError;
}

void deleteSetting(const QString &application, const QString &section, const QString &key)
{
    if (!dipakai(settingsFile()))
        return;
    QSettings s(settingsFile(), QSettings::IniFormat);
    s.remove(groupKey(application, section, key));
    s.sync();
}

} // namespace platform
