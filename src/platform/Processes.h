#pragma once
// Starting programs and ending this one, through one seam so tests can see what would be
// started and that the process would end, without doing either.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QProcess;
class QTimer;

namespace platform {

// The C library's heap as this program uses it, set once as the process starts, before any
// thread: a block of a megabyte or more gets pages of its own, given back to the system when it
// is freed. The large parts of an index that is read, dropped and read again (the item search's,
// on threads of its own) then do not stay behind in the process as free room.
void setUpProcessMemory();

// Starts a program given by its full path, detached; false when it could not be started.
// A bare name is refused: programs come from settings that hold full paths.
bool startProgram(const QString &fullPath, const QStringList &arguments = {});
// Starts this program again, without arguments.
bool startSelf();
// Opens a document (a workbook, a PDF) in the desktop's default application.
bool openDocument(const QString &path);
// Ends the process at once: no window's closing steps run.
[[noreturn]] void endProcess(int code = 0);
// From the start-up on the program ends only through endProcess (its own exits): no window's
// closing, the last shown window's included, ends the window loop, whatever windows are hidden.
void endOnlyThroughEndProcess();

// A helper program of this system (one built with it, such as the workbook reader), run to its
// end with its standard input empty and its errors on this program's: what it wrote to its
// standard output and how it ended. It is killed past `timeoutMs` in all or past `maxOutput`
// bytes of output. Helpers are part of the program: tests run them for real, the program
// starter above does not see them.
struct HelperRun
{
    enum class End { Exited, Crashed, TimedOut, TooMuchOutput, NotStarted, Cancelled } end = End::NotStarted;
    int exitCode = 0;  // when it exited; the signal's number as Qt reports it when it crashed
    QByteArray output; // empty unless it exited
    QString error;     // why it did not start
};

// A helper run while this thread's event loop goes on (a window stays responsive): finished()
// comes from the event loop once it has ended, never from within start() or cancel().
class HelperProcess : public QObject
{
    Q_OBJECT
public:
    explicit HelperProcess(QObject *parent = nullptr);
    // Ends a helper still running.
    ~HelperProcess() override;

    void start(const QString &program, const QStringList &arguments, int timeoutMs, qint64 maxOutput);
    // From start() until finished() has been emitted.
    bool running() const { return m_state == State::Running || m_state == State::Ended; }
    // Ends the helper now (End::Cancelled).
    void cancel();
    // Waits here, without the event loop, until the helper has ended, and emits finished().
    void waitForFinished();
    HelperRun &result() { return m_run; }

Q_SIGNALS:
    void finished();

private:
    void readOutput();
    // The helper has ended, or is ended now (killed) for `why`.
    void end(HelperRun::End why);
    void deliver();

    enum class State { Idle, Running, Ended, Delivered } m_state = State::Idle;
    QProcess *m_process;
    QTimer *m_timeout;
    QTimer *m_deliver;
    QDeadlineTimer m_deadline;
    qint64 m_maxOutput = 0;
    HelperRun m_run;
};

// The same, waited for here.
HelperRun runHelper(const QString &program, const QStringList &arguments, int timeoutMs, qint64 maxOutput);
// A helper's full path: beside this program.
QString helperPath(const QString &name);

// Test seam. The starter receives the path and arguments and answers whether it "started";
// the ender is called instead of ending the process and must not return normally (a test
// throws ProcessEnded from it).
using ProgramStarter = std::function<bool(const QString &, const QStringList &)>;
using ProcessEnder = std::function<void(int)>;
// Documents opened go to the program starter as the program "open" and the path.
void setProgramStarter(ProgramStarter starter);
void setProcessEnder(ProcessEnder ender);

struct ProcessEnded
{
    int code = 0;
};

} // namespace platform
