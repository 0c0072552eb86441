// The program's entry: the start-up sequence, then the window loop.
#include "platform/Processes.h"
#include "platform/Twips.h"
#include "shell/Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    platform::setUpProcessMemory();
    platform::prepareFonts();
    QApplication app(argc, argv);
    ModKoneksi::AturAplikasi();
    ModKoneksi::MulaiProgram();
    return QApplication::exec();
}
