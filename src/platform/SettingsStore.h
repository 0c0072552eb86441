#pragma once
// The per-user settings store (application, section, key), kept in one settings file of the
// user: $XDG_CONFIG_HOME/sadukel-pos/settings.ini. Values are texts, as they always were. A
// settings file that is no plain file (a pipe, a device) or is larger than 64 KB is neither
// read nor written: every value is its default and every save fails.
#include <QString>

namespace platform {

QString getSetting(const QString &application, const QString &section, const QString &key,
                   const QString &defaultValue = QString());
// Returns false when the value could not be written.
bool saveSetting(const QString &application, const QString &section, const QString &key,
                 const QString &value);
void deleteSetting(const QString &application, const QString &section, const QString &key);

// The file behind the store; tests point it into a temporary folder.
QString settingsFile();
void setSettingsFile(const QString &path);

} // namespace platform
