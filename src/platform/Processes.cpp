#include "Processes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace platform {

namespace {
ProgramStarter &starter()
{
    static ProgramStarter s;
    return s;
}
ProcessEnder &ender()
{
    static ProcessEnder e;
    return e;
}
} // namespace

bool startProgram(const QString &fullPath, const QStringList &arguments)
{
    if (starter())
        return starter()(fullPath, arguments);
    if (fullPath.isEmpty() || !QDir::isAbsolutePath(fullPath))
        return false;
    const QFileInfo info(fullPath);
    if (!info.isFile() || !info.isExecutable())
        return false;
    return QProcess::startDetached(fullPath, arguments);
}

bool openDocument(const QString &path)
{
    if (starter())
        return starter()(QStringLiteral("open"), {path});
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool startSelf()
{
    return startProgram(QCoreApplication::applicationFilePath(), {});
}

void endProcess(int code)
{
    if (ender()) {
        ender()(code);
        // A test ender that returns still must not let the caller go on.
        throw ProcessEnded{code};
    }
    std::fflush(nullptr);
    ::_exit(code);
}

void setProgramStarter(ProgramStarter s)
{
    starter() = std::move(s);
}

void setProcessEnder(ProcessEnder e)
{
    ender() = std::move(e);
}

} // namespace platform
