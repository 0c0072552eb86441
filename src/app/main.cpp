// The program's entry: the start-up sequence, then the window loop.
#include "platform/Processes.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QLocale>
#include <clocale>

int main(int argc, char *argv[])
{
    platform::setUpProcessMemory();
    QApplication app(argc, argv);
    // The program's own formats are en-US whatever the machine's locale, the C library's number
    // conversions included (Qt takes them from the environment when the application starts).
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication::setApplicationName(QStringLiteral("sadukel-pos"));

    ModKoneksi::MulaiProgram();
    return QApplication::exec();
}
