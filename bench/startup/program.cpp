// The program's start-up as bench_startup times it: linked as the program is, and started as its
// main() starts it (the process memory, the formats, the start-up sequence), on the benchmark's
// folder (its database.ini, settings and database) instead of the program's, until the main
// window is first painted.
//   bench_startup_program <folder>
#include "Anak.h"
#include "platform/Processes.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "platform/Twips.h"
#include "shell/FrmUtama.h"
#include "shell/Startup.h"

#include <QDir>

int main(int argc, char *argv[])
{
    startup::Anak anak;
    if (argc < 2)
        return 2;
    platform::setUpProcessMemory();
    platform::prepareFonts();
    QApplication app(argc, argv);
    ModKoneksi::AturAplikasi();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    platform::setProgramFolder(folder);
    platform::setSettingsFile(QDir(folder).filePath(QStringLiteral("settings.ini")));
    anak.tunggu([]() -> QWidget * { return FrmUtama::Get(); });
    ModKoneksi::MulaiProgram();
    anak.jalankan();
}
