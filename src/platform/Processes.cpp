/*
 * Starts programs, opens documents, ends the process, and runs helper programs while collecting
 * their output. Two replaceable functions, empty until set, take over starting, opening and
 * ending; helper runs bypass them. A helper run goes from Idle through Running and Ended to
 * Delivered: its exit, a failed start, the time limit, too much output and a cancel all meet in
 * end(), where the first reason wins. deliver() then emits finished() once per run, from a zero
 * timer or directly when the caller waits without the event loop.
 */
#include "Processes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QTimer>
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
// Built at the first call, so it is ready whatever the order of static initialisation; while
// empty, programs are really started.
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
    // Directories usually carry the execute bit too, so isFile() is what keeps them out.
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
    // _exit() runs no exit handlers or static destructors and leaves stdio buffers unwritten, so
    // they are flushed first.
    std::fflush(nullptr);
    ::_exit(code);
}

void endOnlyThroughEndProcess()
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

HelperProcess::HelperProcess(QObject *parent)
    : QObject(parent), m_process(new QProcess(this)), m_timeout(new QTimer(this)), m_deliver(new QTimer(this))
{
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_timeout->setSingleShot(true);
    m_deliver->setSingleShot(true);
    m_deliver->setInterval(0);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &HelperProcess::readOutput);
    connect(m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        if (m_state != State::Running)
            return;
        readOutput();
        // Reading the last bytes can pass the limit and end the run as TooMuchOutput, which must
        // then stand.
        if (m_state != State::Running)
            return;
        m_run.exitCode = code;
        end(status == QProcess::NormalExit ? HelperRun::End::Exited : HelperRun::End::Crashed);
    });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A crash is also reported by the finished signal, but a failed start is not, so that run
        // must be ended here.
        if (error != QProcess::FailedToStart || m_state != State::Running)
            return;
        m_run.error = m_process->errorString();
        end(HelperRun::End::NotStarted);
    });
    connect(m_timeout, &QTimer::timeout, this, [this] { end(HelperRun::End::TimedOut); });
    connect(m_deliver, &QTimer::timeout, this, &HelperProcess::deliver);
}

// The signals are cut first because the children are deleted by the QObject base, after this
// class's members are gone, and a dying process could still call the handlers.
HelperProcess::~HelperProcess()
{
    // What is left of the helper is killed by the process object as it goes.
    m_process->disconnect(this);
}

void HelperProcess::start(const QString &program, const QStringList &arguments, int timeoutMs, qint64 maxOutput)
{
    m_run = HelperRun();
    m_maxOutput = maxOutput;
    // Set before the process starts, because the handlers ignore signals outside Running.
    m_state = State::Running;
    m_deadline = QDeadlineTimer(timeoutMs);
    m_timeout->start(timeoutMs);
    m_process->setProgram(program);
    m_process->setArguments(arguments);
    m_process->start(QIODevice::ReadOnly);
}

void HelperProcess::cancel()
{
    end(HelperRun::End::Cancelled);
}

void HelperProcess::readOutput()
{
    if (m_state != State::Running)
        return;
    m_run.output += m_process->readAllStandardOutput();
    // Exactly m_maxOutput bytes still pass: with a limit of 10, an 11th byte ends the run.
    if (m_run.output.size() > m_maxOutput)
        end(HelperRun::End::TooMuchOutput);
}

void HelperProcess::end(HelperRun::End why)
{
    if (m_state != State::Running)
        return;
    // Running is left before the kill because waitForFinished() below makes the process report its
    // end; the handlers then ignore it, and TimedOut does not become Crashed.
    m_state = State::Ended;
    m_run.end = why;
    m_timeout->stop();
    if (why != HelperRun::End::Exited) {
        m_run.output = QByteArray();
        if (m_process->state() != QProcess::NotRunning) {
            m_process->kill();
            m_process->waitForFinished(1000);
        }
    }
    m_deliver->start();
}

void HelperProcess::deliver()
{
    if (m_state != State::Ended)
        return;
    m_deliver->stop();
    // Set before the signal, so running() is already false in the slots.
    m_state = State::Delivered;
    Q_EMIT finished();
}

void HelperProcess::waitForFinished()
{
    while (m_state == State::Running) {
        // m_timeout cannot fire without the event loop, so the limit is checked against the
        // deadline here.
        const qint64 left = m_deadline.remainingTime();
        if (left == 0) {
            end(HelperRun::End::TimedOut);
            break;
        }
        const int step = int(std::min<qint64>(left, 1000));
        // The process object reads and reports what comes meanwhile (readOutput, its end).
        if (!m_process->waitForReadyRead(step) && m_state == State::Running
            && m_process->state() != QProcess::NotRunning)
            // Its output closed, or nothing came: it may still be running.
            m_process->waitForFinished(step);
        if (m_state == State::Running && m_process->state() == QProcess::NotRunning) {
            // Ended without the process object saying so.
            readOutput();
            m_run.exitCode = m_process->exitCode();
            end(m_process->exitStatus() == QProcess::NormalExit ? HelperRun::End::Exited : HelperRun::End::Crashed);
        }
    }
    deliver();
}

HelperRun runHelper(const QString &program, const QStringList &arguments, int timeoutMs, qint64 maxOutput)
{
    HelperProcess helper;
    helper.start(program, arguments, timeoutMs, maxOutput);
    helper.waitForFinished();
    return std::move(helper.result());
}

QString helperPath(const QString &name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

void setProgramStarter(ProgramStarter s)
{
    // An empty function brings back real starting.
    starter() = std::move(s);
}

void setProcessEnder(ProcessEnder e)
{
    ender() = std::move(e);
}

} // namespace platform
