#pragma once
// The program folder: where database.ini, judul.ini and wallpaper.jpg live. It is the folder of
// the executable; a test points it elsewhere.
#include <QString>

namespace platform {

QString programFolder();
// Full path of a file in the program folder.
QString programFile(const QString &name);
// Tests and tools: use another folder; an empty text returns to the executable's folder.
void setProgramFolder(const QString &folder);

} // namespace platform
