#pragma once
// Starting programs and ending this one, through one seam so tests can see what would be
// started and that the process would end, without doing either.
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// Starts a program given by its full path, detached; false when it could not be started.
// A bare name is refused: programs come from settings that hold full paths.
bool startProgram(const QString &fullPath, const QStringList &arguments = {});
// Starts this program again, without arguments.
bool startSelf();
// Opens a document (a workbook, a PDF) in the desktop's default application.
bool openDocument(const QString &path);
// Ends the process at once: no window's closing steps run.
[[noreturn]] void endProcess(int code = 0);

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
