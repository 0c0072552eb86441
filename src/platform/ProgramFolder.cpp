/*
 * Resolves the program folder and paths in it, preferring a folder set at run time.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

namespace {
QString &override()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    if (!override().isEmpty())
        return override();
    return QCoreApplication::applicationDirPath();
}

QString programFile(const QString &name)
{
    // filePath() returns an absolute name unchanged, without the folder.
    return QDir(programFolder()).filePath(name);
}

void setProgramFolder(const QString &folder)
{
    override() = folder;
}

} // namespace platform
