// The program's memory on small workbooks that unpack to a great deal (made as a hostile sender
// would: tests/support/PaketXlsx), each chosen in the item wizard as the operator does: the file
// dialog, the reader process, the sheet, the preview and, when it has records, the import. For
// each: what became of it, the program's own peak resident memory from the click on (the reader
// is a process of its own and is not counted) beside the program at rest just before (the
// floor), and the longest pause of the window's event loop meanwhile. Each workbook is measured
// in a process of its own (the benchmark runs itself with --buku N), so what one left behind
// does not count in the next.
#include "import/FfImport1.h"
#include "import/ImportXLS.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/StripedList.h"
#include "support/BenchSupport.h"
#include "support/PaketXlsx.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

struct Buku
{
    const char *judul;
    std::function<bool(const QString &)> tulis;
};

const QList<Buku> &semuaBuku()
{
    static const QList<Buku> semua = {
        {"65,535 rows x 16 cells of one 900-byte text", [](const QString &p) { return testing::tulisTeksBerulang(p); }},
        {"903 cells of one 1 MiB text", testing::tulisTeksRaksasa},
        {"one cell at P1048576, right of the names", [](const QString &p) { return testing::tulisSelJauh(p); }},
        {"16,384 rows x 16 cells of 1e308 (a small stream, its table past the bound)", testing::tulisAngkaPanjang},
        // Within the bounds, each part as large as a workbook may make it.
        {"65,535 rows x 16 cells of one 50-byte text (a stream just under the bound)",
         [](const QString &p) { return testing::tulisTeksBerulang(p, 50); }},
        {"one cell at P1048576 under a name in P1 (a million records)",
         [](const QString &p) { return testing::tulisSelJauh(p, true); }},
        // One long cell: its text is what the preview paints and the import's caption shows.
        {"one Nama cell of a 1 MiB text", [](const QString &p) { return testing::tulisSelPanjang(p, 1); }},
        {"one Nama cell of a 5 MiB text", [](const QString &p) { return testing::tulisSelPanjang(p, 5); }},
        {"one Nama cell of a 20 MiB text", [](const QString &p) { return testing::tulisSelPanjang(p, 20); }},
        {"one Nama cell of a 60 MiB text", [](const QString &p) { return testing::tulisSelPanjang(p, 60); }},
        // A sheet whose table is made of many cells each longer as text than in the stream.
        {"299,999 rows x 13 date and time cells (its table past the bound)", testing::tulisTanggalBanyak}};
    return semua;
}

// The target: the three parts held to the bound, and nothing more.
constexpr double BatasTumbuhMiB = 3.0 * double(ImportXLS::BatasBuku >> 20);

// A figure of /proc/self/status, in MiB.
double statusMiB(const char *nama)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &baris : f.readAll().split('\n'))
        if (baris.startsWith(nama))
            return baris.mid(qsizetype(qstrlen(nama))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// The peak resident size starts again from what the process holds now.
void ulangPuncak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// One workbook through the window: 0 when the program stayed within its target.
int ukur(const Buku &b)
{
    bench::Database base;
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("buku.xlsx"));
    bench::periksa(b.tulis(path), "the workbook is written");
    QString pesan;
    platform::setMessageResponder([&pesan](const platform::Message &m) {
        pesan = m.text;
        return platform::Answer::Yes;
    });
    platform::setFileDialogResponder([&path](const platform::FileDialogRequest &) {
        return platform::FileDialogResult{true, path};
    });
    FfImport1 *w = FfImport1::Load();
    w->resize(1600, 900);
    w->show();
    bool selesai = false;
    QObject::connect(w, &JendelaImport::importSelesai, w, [&selesai] { selesai = true; });
    for (int k = 0; k < 5; ++k)
        QCoreApplication::processEvents();

    ulangPuncak();
    const double diam = statusMiB("VmRSS:");
    QElapsedTimer detak;
    qint64 celah = 0;
    QTimer denyut;
    denyut.setInterval(5);
    QObject::connect(&denyut, &QTimer::timeout, &denyut, [&] { celah = std::max(celah, detak.restart()); });
    QElapsedTimer t;
    t.start();
    detak.start();
    denyut.start();
    w->CmdCari_Click();
    while (w->sedangBaca())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double baca = double(t.nsecsElapsed()) / 1e6;
    int baris = 0;
    double lembar = 0;
    // Each step's longest pause: the reading, the sheet chosen until its preview is painted, the
    // import.
    auto celahLangkah = [&] {
        QCoreApplication::processEvents();
        const qint64 c = std::max(celah, detak.elapsed());
        celah = 0;
        detak.restart();
        return c;
    };
    const qint64 celahBaca = celahLangkah();
    qint64 celahLembar = 0;
    if (w->cmbSheets()->count() > 0) {
        t.restart();
        w->cmbSheets()->setCurrentIndex(0);
        w->ShowExcelFields();
        while (w->sedangBaca())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        w->repaint();
        lembar = double(t.nsecsElapsed()) / 1e6;
        baris = w->LV1()->itemCount();
        celahLembar = celahLangkah();
    }
    const QString ditolak = pesan;
    if (baris > 0) {
        selesai = false;
        w->IMPORT();
        while (!selesai)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    // The pause the last step made is counted when the loop next runs.
    for (QElapsedTimer e; !e.isValid() || e.elapsed() < 20;) {
        if (!e.isValid())
            e.start();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    denyut.stop();
    const qint64 celahImport = celahLangkah();
    const double puncak = statusMiB("VmHWM:");

    std::printf("\n%s (%s bytes on disk)\n", b.judul, qPrintable(bench::angka(QFileInfo(path).size())));
    const QString hasil = ditolak.isEmpty() ? QStringLiteral("%1 preview rows").arg(baris)
                                            : QStringLiteral("refused: \"%1\"").arg(ditolak);
    std::printf("  read in %.0f ms, the sheet chosen and painted in %.0f ms, %s\n", baca, lembar, qPrintable(hasil));
    if (baris > 0)
        std::printf("  imported: \"%s\"\n", qPrintable(QString(pesan).replace(u'\n', QStringLiteral(" / "))));
    std::printf("  longest pause of the window's event loop: %lld ms (reading %lld, the sheet until painted %lld, "
                "the import %lld)\n",
                std::max({celahBaca, celahLembar, celahImport}), celahBaca, celahLembar, celahImport);
    bench::report(QStringLiteral("  peak resident memory of the program"), puncak, QStringLiteral("MiB"),
                  QStringLiteral("< the floor + %1 MiB").arg(BatasTumbuhMiB));
    bench::report(QStringLiteral("  floor: the program at rest before the click"), diam, QStringLiteral("MiB"),
                  QStringLiteral("-"));
    FfImport1::Unload();
    return puncak - diam < BatasTumbuhMiB ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QStringList arg = QCoreApplication::arguments();
    const qsizetype di = arg.indexOf(QStringLiteral("--buku"));
    if (di >= 0) {
        const int nomor = arg.value(di + 1).toInt();
        bench::periksa(nomor >= 1 && nomor <= semuaBuku().size(), "--buku names one of the workbooks");
        return ukur(semuaBuku().at(nomor - 1));
    }
    int gagal = 0;
    for (int i = 1; i <= semuaBuku().size(); ++i) {
        QProcess anak;
        anak.setProcessChannelMode(QProcess::ForwardedChannels);
        anak.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--buku"), QString::number(i)});
        anak.waitForFinished(-1);
        gagal += anak.exitStatus() != QProcess::NormalExit || anak.exitCode() != 0;
    }
    std::printf("\nbound per part (the reader's stream, a sheet's table, the preview): %lld MiB; targets not met: %d\n",
                ImportXLS::BatasBuku >> 20, gagal);
    return gagal == 0 ? 0 : 1;
}
