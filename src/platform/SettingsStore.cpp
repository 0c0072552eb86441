#include "SettingsStore.h"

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
    QSettings s(settingsFile(), QSettings::IniFormat);
    return s.value(groupKey(application, section, key), defaultValue).toString();
}

bool saveSetting(const QString &application, const QString &section, const QString &key,
                 const QString &value)
{
    QDir().mkpath(QFileInfo(settingsFile()).absolutePath());
    QSettings s(settingsFile(), QSettings::IniFormat);
    s.setValue(groupKey(application, section, key), value);
    s.sync();
    return s.status() == QSettings::NoError;
}

void deleteSetting(const QString &application, const QString &section, const QString &key)
{
    QSettings s(settingsFile(), QSettings::IniFormat);
    s.remove(groupKey(application, section, key));
    s.sync();
}

} // namespace platform
