// One database file shared by two processes: a copy of the program that opens its connection and
// then each kind of connection of its own (a worker connection, the item search index's reader,
// a background job) or the location window's file dialog, and another process that opens the
// file with plain SQLite, reads and closes it. The copy keeps its lock on the file throughout,
// so the other never takes itself for the file's last user and never folds in and deletes the
// log the copy is still writing.
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/PekerjaLatar.h"
#include "db/Sql.h"
#include "kit/AaaaTheme.h"
#include "masters/items/IndeksCariBarang.h"
#include "platform/ProgramFolder.h"
#include "shell/FrmLokasiDatabase.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QProcess>
#include <QTimer>
#include <QElapsedTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sqlite3.h>

namespace {

void tulisBaris(const char *teks)
{
    std::printf("%s\n", teks);
    std::fflush(stdout);
}

// Commits one category row on the shared connection.
void tambahKategori(const QString &nama)
{
    db::execute(QStringLiteral("INSERT INTO Kategori (Kategori) VALUES (?)"), {nama});
}

// Opens the location window's file dialog on the database file's folder, lets it list the
// folder (and find its files' icons), then cancels it.
void bukaDialogLokasi(const QString &folder)
{
    platform::setProgramFolder(folder);
    AaaaTheme::Load();
    FrmLokasiDatabase *w = FrmLokasiDatabase::Load();
    QTimer::singleShot(0, [] {
        QFileDialog *dialog = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QFileDialog *>(top); d && d->isVisible())
                dialog = d;
        if (!dialog) {
            tulisBaris("no dialog");
            std::_Exit(3);
        }
        auto *model = dialog->findChild<QFileSystemModel *>();
        if (!model) {
            tulisBaris("no model");
            std::_Exit(3);
        }
        // Until the folder is listed; the icons and types of its files are asked for as the
        // list paints, after it.
        QElapsedTimer jam;
        jam.start();
        while (model->rowCount(model->index(model->rootPath())) == 0 && jam.elapsed() < 10000)
            QTest::qWait(20);
        QTest::qWait(500);
        dialog->reject();
    });
    w->CmdCari_Click();
    FrmLokasiDatabase::Unload();
}

// The copy of the program: its connection, one kind of connection of its own (or the file
// dialog), a commit; then, told on its input, a second commit; then it waits to be killed.
int salinan(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString path = args.at(2);
    const QString jenis = args.at(3);
    ModVariableGlobal::LokasiDatabase = path;
    try {
        ModKoneksi::BukaKoneksi();
        if (jenis == QLatin1String("terpisah")) {
            {
                const QSqlDatabase sendiri = ModKoneksi::bukaKoneksiTerpisah(path, QStringLiteral("terpisah"));
                db::scalar(QStringLiteral("SELECT count(*) FROM Kategori"), {}, sendiri);
            }
            ModKoneksi::tutupKoneksiTerpisah(QStringLiteral("terpisah"));
        } else if (jenis == QLatin1String("indeks")) {
            IndeksCariBarang::siapkan();
            IndeksCariBarang::lupakan(); // waits for the reader
        } else if (jenis == QLatin1String("latar")) {
            db::PekerjaLatar kerja(QStringLiteral("uji"));
            kerja.mulai(path, [](const QSqlDatabase &sendiri) { db::scalar(QStringLiteral("SELECT count(*) FROM Kategori"), {}, sendiri); },
                        {});
            kerja.tunggu();
        } else if (jenis == QLatin1String("dialog")) {
            bukaDialogLokasi(QFileInfo(path).absolutePath());
        }
        tambahKategori(QStringLiteral("satu"));
        tulisBaris("siap");
        char baris[16];
        if (!std::fgets(baris, sizeof baris, stdin))
            return 2;
        tambahKategori(QStringLiteral("dua"));
        tulisBaris("lagi");
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // Killed from here on, as a till is by a power cut.
    for (;;)
        QThread::sleep(1);
}

// Another process's plain use of the file: opens it read-write, runs `sql` and closes it again,
// the text of the first column of its first row.
QString bacaPolos(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    QString hasil = QStringLiteral("(open failed)");
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt *st = nullptr;
        hasil = QStringLiteral("(failed)");
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            hasil = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return hasil;
}

bool tungguBaris(QProcess &p, const QByteArray &baris)
{
    QByteArray semua;
    QElapsedTimer jam;
    jam.start();
    while (jam.elapsed() < 60000) {
        if (p.canReadLine() || p.waitForReadyRead(200)) {
            while (p.canReadLine())
                if (p.readLine().trimmed() == baris)
                    return true;
        }
        if (p.state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

} // namespace

class TstBerkasBersama : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void cleanup() { ModKoneksi::TutupKoneksi(); }

    void kunciTetapSelamaBerjalan_data();
    void kunciTetapSelamaBerjalan();
};

void TstBerkasBersama::kunciTetapSelamaBerjalan_data()
{
    QTest::addColumn<QString>("jenis");
    QTest::newRow("a worker connection") << "terpisah";
    QTest::newRow("the item search index's reader") << "indeks";
    QTest::newRow("a background job") << "latar";
    QTest::newRow("the location window's file dialog") << "dialog";
}

void TstBerkasBersama::kunciTetapSelamaBerjalan()
{
    QFETCH(QString, jenis);
    testing::TestDatabase base;
    const QString path = base.databasePath();
    // This process is the other one: it holds no connection of the program's.
    ModKoneksi::TutupKoneksi();

    QProcess a;
    a.setProcessChannelMode(QProcess::SeparateChannels);
    a.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    a.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--salinan"), path, jenis});
    QVERIFY2(tungguBaris(a, "siap"), a.readAllStandardError().constData());
    const auto bunuh = qScopeGuard([&a] {
        if (a.state() != QProcess::NotRunning) {
            ::kill(pid_t(a.processId()), SIGKILL);
            a.waitForFinished(10000);
        }
    });
    QVERIFY(testing::kunciProses(a.processId(), path) >= 1);

    // Opened, read and closed by plain SQLite while the copy runs.
    QCOMPARE(bacaPolos(path, "SELECT count(*) FROM Kategori"), QStringLiteral("1"));
    a.write("lagi\n");
    QVERIFY(tungguBaris(a, "lagi"));
    QCOMPARE(bacaPolos(path, "SELECT count(*) FROM Kategori"), QStringLiteral("2"));
    QVERIFY(QFileInfo::exists(path + QStringLiteral("-wal")));
    QVERIFY(testing::kunciProses(a.processId(), path) >= 1);

    // Killed as a power cut would: both commits are in the file, and the file is whole.
    ::kill(pid_t(a.processId()), SIGKILL);
    QVERIFY(a.waitForFinished(10000));
    QCOMPARE(bacaPolos(path, "SELECT group_concat(Kategori) FROM (SELECT Kategori FROM Kategori ORDER BY rowid)"),
             QStringLiteral("satu,dua"));
    QCOMPARE(bacaPolos(path, "PRAGMA integrity_check"), QStringLiteral("ok"));
}

int main(int argc, char *argv[])
{
    if (argc >= 4 && qstrcmp(argv[1], "--salinan") == 0)
        return salinan(argc, argv);
    QCoreApplication app(argc, argv);
    TstBerkasBersama test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_berkasbersama.moc"
