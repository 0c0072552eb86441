#pragma once
// Starting programs and ending this one, through one seam so tests can see what would be
// started and that the process would end, without doing either.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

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
    enum class End { Exited, Crashed, TimedOut, TooMuchOutput, NotStarted } end = End::NotStarted;
    int exitCode = 0;  // when it exited; the signal's number as Qt reports it when it crashed
    QByteArray output;
    QString error;     // why it did not start
};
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
