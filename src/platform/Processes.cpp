#include "Processes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QProcess>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

void setUpProcessMemory()
{
#ifdef __GLIBC__
    // A fixed threshold: the library would otherwise raise it to the largest block freed so far
    // (up to 32 MiB), and keep such blocks in its heaps.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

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

void endOnlyThroughEndProcess()
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

HelperRun runHelper(const QString &program, const QStringList &arguments, int timeoutMs, qint64 maxOutput)
{
    HelperRun run;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardInputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(timeoutMs)) {
        run.error = process.errorString();
        return run;
    }
    auto stop = [&](HelperRun::End why) {
        process.kill();
        process.waitForFinished(1000);
        run.end = why;
        run.output.clear();
        return run;
    };
    for (;;) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            return stop(HelperRun::End::TimedOut);
        const bool ready = process.waitForReadyRead(int(std::min<qint64>(left, 1000)));
        run.output += process.readAllStandardOutput();
        if (run.output.size() > maxOutput)
            return stop(HelperRun::End::TooMuchOutput);
        if (!ready && process.state() == QProcess::NotRunning)
            break;
    }
    run.output += process.readAllStandardOutput();
    if (run.output.size() > maxOutput)
        return stop(HelperRun::End::TooMuchOutput);
    run.end = process.exitStatus() == QProcess::NormalExit ? HelperRun::End::Exited : HelperRun::End::Crashed;
    run.exitCode = process.exitCode();
    return run;
}

QString helperPath(const QString &name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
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
