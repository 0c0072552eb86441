// Start-up to the painted main window, against a bare Qt window, each as a whole process started
// and ended the same way, in turns; the program runs its own start-up (database.ini, the shared
// connection, the login window's loading with the schema pass, the first run's main window with
// its ribbon and home page) on a database of 100,000 items (1,000,000 with --1m). Each child
// reports the moment its window was first painted and its peak memory; the parent times the
// process from its start to that report.
//   bench_startup [--1m] [--runs N]
#include "common/EnkripsiNamaBarang.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "shell/Startup.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "shell/FrmUtama.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

QElapsedTimer &jam()
{
    static QElapsedTimer t;
    return t;
}

// Ends the child as soon as a widget of the watched window has been painted.
class PenungguLukis : public QObject
{
public:
    explicit PenungguLukis(std::function<QWidget *()> jendela) : m_jendela(std::move(jendela)) {}
    double ms = -1;

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (ms < 0 && e->type() == QEvent::Paint) {
            QWidget *w = m_jendela();
            auto *widget = qobject_cast<QWidget *>(obj);
            if (w && widget && widget->window() == w && w->isVisible()) {
                ms = double(jam().nsecsElapsed()) / 1e6;
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            }
        }
        return false;
    }

private:
    std::function<QWidget *()> m_jendela;
};

[[noreturn]] void selesai(double ms)
{
    std::printf("painted %.3f ms, peak %.1f MiB\n", ms, bench::puncakMemoriMiB());
    std::fflush(stdout);
    // Both children end the same way, without tearing their windows down.
    _exit(ms >= 0 ? 0 : 1);
}

int anakPolos(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow w;
    PenungguLukis tunggu([&w]() -> QWidget * { return &w; });
    app.installEventFilter(&tunggu);
    w.setWindowState(Qt::WindowMaximized);
    w.show();
    QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(1); });
    app.exec();
    selesai(tunggu.ms);
}

int anakProgram(int argc, char *argv[], const QString &folder)
{
    // As the program's main() does.
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication::setApplicationName(QStringLiteral("sadukel-pos"));
    platform::setProgramFolder(folder);
    platform::setSettingsFile(QDir(folder).filePath(QStringLiteral("settings.ini")));
    PenungguLukis tunggu([]() -> QWidget * { return FrmUtama::Get(); });
    app.installEventFilter(&tunggu);
    ModKoneksi::MulaiProgram();
    QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(1); });
    app.exec();
    selesai(tunggu.ms);
}

struct Hasil
{
    double prosesMs = 0;
    double lukisMs = 0;
    double memoriMiB = 0;
};

bool jalankan(const QStringList &args, Hasil *h)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer t;
    t.start();
    p.start(QCoreApplication::applicationFilePath(), args);
    // From the start of the process to its report of the painted window: what the user waits
    // for. The child's end (and whatever it started in the background) comes after.
    QByteArray baris;
    while (!baris.contains('\n') && p.waitForReadyRead(60000))
        baris += p.readAllStandardOutput();
    h->prosesMs = double(t.nsecsElapsed()) / 1e6;
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return false;
    const QString keluaran = QString::fromUtf8(baris + p.readAllStandardOutput());
    double ms = 0, mib = 0;
    if (std::sscanf(keluaran.toUtf8().constData(), "painted %lf ms, peak %lf MiB", &ms, &mib) != 2)
        return false;
    h->lukisMs = ms;
    h->memoriMiB = mib;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    jam().start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 3 && std::strcmp(argv[1], "--anak") == 0) {
        if (std::strcmp(argv[2], "polos") == 0)
            return anakPolos(argc, argv);
        if (argc >= 4 && std::strcmp(argv[2], "program") == 0)
            return anakProgram(argc, argv, QString::fromLocal8Bit(argv[3]));
        return 2;
    }

    int runs = 11;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
    const int barang = bench::ukuran(argc, argv).contains(1000000) ? 1000000 : 100000;

    QApplication app(argc, argv);
    // The database the program starts on: the schema built, the items, no operator yet (the
    // first run opens the main window without a login).
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("toko.db"));
    {
        bench::Database base;
        {
            bench::Mentah m(base.path());
            m.exec("BEGIN IMMEDIATE");
            for (int i = 0; i < barang; ++i) {
                const QString kode = QStringLiteral("BRG%1").arg(i, 7, 10, QLatin1Char('0'));
                const QString nama = QStringLiteral("Barang nomor %1").arg(i);
                m.sql("INSERT INTO MASTERBARANG (Kode, Kode2, Nama, Nama2, Urut, Satuan, HargaJual, Jumlah) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                    .bind(EnkripsiNamaBarang::Enkripsi(kode))
                    .bind(EnkripsiNamaBarang::Enkripsi(kode.toLower()))
                    .bind(EnkripsiNamaBarang::Enkripsi(nama))
                    .bind(EnkripsiNamaBarang::Enkripsi(nama.toLower()))
                    .bind("B")
                    .bind("PCS")
                    .bind("1500")
                    .bind("10")
                    .step();
            }
            m.exec("COMMIT");
            m.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        ModKoneksi::TutupKoneksi();
        QFile::copy(base.path(), path);
    }
    QFile ini(QDir(folder.path()).filePath(QStringLiteral("database.ini")));
    ini.open(QIODevice::WriteOnly);
    ini.write(QFile::encodeName(path) + "\r\n");
    ini.close();

    const QStringList polos{QStringLiteral("--anak"), QStringLiteral("polos")};
    const QStringList program{QStringLiteral("--anak"), QStringLiteral("program"), folder.path()};
    Hasil h;
    // One start of each first, not counted (the files come into the machine's cache).
    if (!jalankan(polos, &h) || !jalankan(program, &h)) {
        std::fprintf(stderr, "a start did not reach its painted window\n");
        return 3;
    }
    std::vector<double> pProses, pLukis, kProses, kLukis, rasio, pMem, kMem;
    for (int i = 0; i < runs; ++i) {
        Hasil a, b;
        if (!jalankan(polos, &a) || !jalankan(program, &b)) {
            std::fprintf(stderr, "a start did not reach its painted window\n");
            return 3;
        }
        pProses.push_back(a.prosesMs);
        pLukis.push_back(a.lukisMs);
        pMem.push_back(a.memoriMiB);
        kProses.push_back(b.prosesMs);
        kLukis.push_back(b.lukisMs);
        kMem.push_back(b.memoriMiB);
        rasio.push_back(b.prosesMs / a.prosesMs);
    }
    std::printf("\nStart-up to the painted main window, %s items, %d runs each in turns (median)\n",
                qPrintable(bench::angka(barang)), runs);
    std::printf("%-52s %12s %14s %10s\n", "", "process ms", "to painted ms", "peak MiB");
    std::printf("%-52s %12.1f %14.1f %10.1f\n", "bare Qt main window", bench::median(pProses), bench::median(pLukis),
                bench::median(pMem));
    std::printf("%-52s %12.1f %14.1f %10.1f\n", "the program: start-up, first run, main window", bench::median(kProses),
                bench::median(kLukis), bench::median(kMem));
    const double r = bench::median(rasio);
    std::printf("\nTargets\n  %-8s start-up within 3 times a bare Qt window (process start to painted, median of pairs): "
                "%.2f x <= 3 x\n",
                r <= 3 ? "met" : "NOT MET", r);
    std::printf("  peak memory of the program's start-up: %.1f MiB (bare window %.1f MiB)\n", bench::median(kMem),
                bench::median(pMem));
    return 0;
}
