#include "BenchSupport.h"

#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Tabel.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

Database::Database()
{
    platform::setProgramFolder(m_dir.path());
    platform::setSettingsFile(QDir(m_dir.path()).filePath(QStringLiteral("settings.ini")));
    m_path = QDir(m_dir.path()).filePath(QStringLiteral("bench.db"));
    QFile f(m_path);
    f.open(QIODevice::WriteOnly);
    f.close();
    ModVariableGlobal::LokasiDatabase = m_path;
    ModKoneksi::BukaKoneksi();
    Tabel::BuatTabel();
    Tabel::TambahKolom();
}

Database::~Database()
{
    ModKoneksi::TutupKoneksi();
}

double medianMs(int runs, const std::function<void()> &fn)
{
    std::vector<double> times;
    times.reserve(size_t(runs));
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        fn();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void report(const QString &name, double value, const QString &unit, const QString &target)
{
    std::printf("%-60s %10.3f %s   (target %s)\n", qPrintable(name), value, qPrintable(unit), qPrintable(target));
    std::fflush(stdout);
}

} // namespace bench
