// The start-up sequence and the database-location window, driven through their real entry
// points with every message, dialog and process end answered by the seams.
#include "shell/FrmLokasiDatabase.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "shell/Startup.h"
#include "db/Sql.h"
#include "db/Tabel.h"
#include "posting/PenulisBaris.h"
#include "platform/BarChart.h"
#include "platform/Modules.h"
#include "platform/PrintQueue.h"
#include "platform/Processes.h"
#include "platform/WorkbookData.h"
#include "shell/FrmTungguDatabase.h"
#include "kit/AaaaTheme.h"
#include "shell/FrmUtama.h"
#include "shell/frmLogin.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTimer>
#include <QFileInfo>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

#include <sys/stat.h>

using namespace ModVariableGlobal;

class TstStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void tanpaIniMembukaLokasi();
    void iniKeFileHilang();
    void iniValidMembukaLogin();
    void jendelaPertamaTanpaModul();
    void iniPipaTidakDitunggu();
    void globalsSetelahMulai();
    void okKosong();
    void okHanyaSpasiGagalDanRestart();
    void okFileBukanDatabaseTidakDiubah_data();
    void okFileBukanDatabaseTidakDiubah();
    void okBerhasilMenyimpanTrim();
    void okBerhasilIniTakTertulis();
    void bukaDariPengaturanMenutupUtama();
    void sibukTanpaPerluMenunggu();
    void sibukDitungguDenganPemberitahuan_data();
    void sibukDitungguDenganPemberitahuan();
    void sibukTidakDitunggu();
    void browse();
    void cancelMengakhiri();
    void hanyaKeluarLewatProgram();
};

void TstStartup::init()
{
    testing::resetGlobals();
    FrmLokasiDatabase::fileDialogName().clear();
}

void TstStartup::cleanup()
{
    nCegahTutup = 0;
    FrmUtama::Unload();
    frmLogin::Unload();
    FrmLokasiDatabase::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ModKoneksi::TutupKoneksi();
}

void TstStartup::tanpaIniMembukaLokasi()
{
    // Nothing is sent to a connection that is not open.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("database not open")));
    testing::TempProgramFolder folder;
    testing::MessageLog messages;
    ModKoneksi::MulaiProgram();
    QVERIFY(FrmLokasiDatabase::IsLoaded());
    QVERIFY(FrmLokasiDatabase::Get()->isVisible());
    QCOMPARE(FrmLokasiDatabase::Get()->TxtLokasi->text(), QString());
    QVERIFY(!frmLogin::IsLoaded());
    QVERIFY(messages.messages.isEmpty());
}

void TstStartup::iniKeFileHilang()
{
    testing::TempProgramFolder folder;
    const QString missing = folder.file(QStringLiteral("hilang.db"));
    folder.writeFile(QStringLiteral("database.ini"), (missing + QStringLiteral("\r\n")).toUtf8());
    ModKoneksi::MulaiProgram();
    QVERIFY(FrmLokasiDatabase::IsLoaded());
    QCOMPARE(FrmLokasiDatabase::Get()->TxtLokasi->text(), missing);
    QVERIFY(!frmLogin::IsLoaded());
}

void TstStartup::iniValidMembukaLogin()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("database not open")));
    testing::TempProgramFolder folder;
    const QString path = testing::createEmptyDatabase(folder.file(QStringLiteral("toko.db")));
    const QByteArray ini = (path + QStringLiteral("\r\n")).toUtf8();
    folder.writeFile(QStringLiteral("database.ini"), ini);
    ModKoneksi::MulaiProgram();
    QVERIFY(frmLogin::IsLoaded());
    QVERIFY(!FrmLokasiDatabase::IsLoaded());
    QVERIFY(Koneksi().isOpen());
    QCOMPARE(LokasiDatabase, path);
    QCOMPARE(folder.readFile(QStringLiteral("database.ini")), ini); // not written
}

void TstStartup::jendelaPertamaTanpaModul()
{
    // The first run's main window, painted, has loaded none of the platform layer's modules:
    // printing, the chart and workbooks load their libraries when first used, not before the
    // first window (what the start-up benchmark's figure relies on).
    testing::TempProgramFolder folder;
    const QString path = testing::createEmptyDatabase(folder.file(QStringLiteral("toko.db")));
    folder.writeFile(QStringLiteral("database.ini"), (path + QStringLiteral("\r\n")).toUtf8());
    ModKoneksi::MulaiProgram();
    FrmUtama *utama = FrmUtama::Get();
    QVERIFY(utama && QTest::qWaitForWindowExposed(utama));
    QTest::qWait(50);
    for (const char *modul : {platform::PrintModule, platform::ChartModule, platform::WorkbookModule})
        QVERIFY2(!platform::moduleLoaded(modul), modul);
}

void TstStartup::iniPipaTidakDitunggu()
{
    // A database.ini that is a pipe is not waited on: the database-location window opens and
    // says why over it, once it is on the screen.
    testing::TempProgramFolder folder;
    const QString ini = folder.file(QStringLiteral("database.ini"));
    QCOMPARE(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
    testing::MessageLog messages;
    ModKoneksi::MulaiProgram();
    QVERIFY(FrmLokasiDatabase::IsLoaded());
    QCOMPARE(FrmLokasiDatabase::Get()->TxtLokasi->text(), QString());
    QVERIFY(!frmLogin::IsLoaded());
    QTRY_COMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.last().text, QStringLiteral("Lokasi database tidak bisa dibaca dari file ") + QDir::toNativeSeparators(ini)
                                       + QStringLiteral(".\nFile database.ini itu sebuah perangkat atau pipa, bukan file teks; "
                                                        "isinya tidak dibaca."));
    QCOMPARE(messages.last().icon, platform::Icon::Warning);
}

void TstStartup::globalsSetelahMulai()
{
    testing::TempProgramFolder folder;
    ModKoneksi::MulaiProgram();
    QCOMPARE(nTheme, qint16(2));
    QCOMPARE(AaaaTheme::palette().PictureTransaksi, QColor(180, 180, 180));
    QCOMPARE(AaaaTheme::palette().PictureInput, QColor(200, 200, 200));
    QCOMPARE(AaaaTheme::palette().PictureKonfirmasi, QColor(230, 230, 230));
    QCOMPARE(strWarnaLV1, QStringLiteral("14012364"));
    QCOMPARE(strWarnaLV2, QStringLiteral("16777215"));
    QCOMPARE(strWarnaTombol, QStringLiteral("14670294"));
    QCOMPARE(strJudulSoftware, QStringLiteral("Sadukel 4 POS Solution (KV293)"));
    QCOMPARE(strVersiSoftware, QStringLiteral("Versi 24 Agustus 2023"));
    QCOMPARE(strJenisDatabase, QStringLiteral("access"));
    for (const QString *s : {&strHeader01, &strHeader02, &strHeader03, &strHeader04, &strHeader05, &strFooter01,
                             &strFooter02, &strFooter03, &strFooter04, &strFooter05})
        QVERIFY(s->isEmpty());
    // The location window opened at start-up takes the palette colour.
    QCOMPARE(FrmLokasiDatabase::Get()->palette().color(QPalette::Window), QColor(180, 180, 180));
}

void TstStartup::okKosong()
{
    testing::TempProgramFolder folder;
    testing::MessageLog messages;
    FrmLokasiDatabase::Show();
    FrmLokasiDatabase *w = FrmLokasiDatabase::Get();
    w->CmdOK_Click();
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.last().text, QStringLiteral("Please select the database location"));
    QCOMPARE(messages.last().title, QString());
    QCOMPARE(messages.last().icon, platform::Icon::None);
    QCOMPARE(messages.last().buttons, platform::Buttons::Ok);
    QVERIFY(FrmLokasiDatabase::IsLoaded());
}

void TstStartup::okHanyaSpasiGagalDanRestart()
{
    testing::TempProgramFolder folder;
    folder.writeFile(QStringLiteral("database.ini"), "/old/path.db\r\n");
    testing::MessageLog messages;
    testing::ProcessLog processes;
    FrmLokasiDatabase::Show();
    FrmLokasiDatabase *w = FrmLokasiDatabase::Get();
    w->TxtLokasi->setText(QStringLiteral("   "));
    QVERIFY_THROWS_EXCEPTION(platform::ProcessEnded, w->CmdOK_Click());
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.last().text,
             QStringLiteral("Lokasi database yang anda pilih tidak bisa diakses, koneksi gagal !         "));
    QCOMPARE(messages.last().title, QStringLiteral("Koneksi Gagal"));
    QCOMPARE(messages.last().icon, platform::Icon::Warning);
    QVERIFY(processes.ended);
    QCOMPARE(processes.started.size(), 1);
    QCOMPARE(processes.started.first().first(), QCoreApplication::applicationFilePath());
    QCOMPARE(processes.started.first().size(), 1); // no arguments
    QCOMPARE(folder.readFile(QStringLiteral("database.ini")), QByteArray("/old/path.db\r\n"));
}

void TstStartup::okFileBukanDatabaseTidakDiubah_data()
{
    QTest::addColumn<QString>("nama");
    QTest::addColumn<QString>("keterangan");
    QTest::newRow("a text file") << "catatan.txt" << "File itu bukan file database; isinya tidak diubah.";
    QTest::newRow("another program's database") << "kontak.sqlite"
                                                 << "File itu database program lain, tidak berisi tabel program ini; isinya tidak diubah.";
}

void TstStartup::okFileBukanDatabaseTidakDiubah()
{
    // A file chosen by mistake is refused, says what it is, and keeps its content.
    QFETCH(QString, nama);
    QFETCH(QString, keterangan);
    testing::TempProgramFolder folder;
    if (nama.endsWith(QLatin1String(".sqlite"))) {
        QSqlDatabase lain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("program-lain"));
        lain.setDatabaseName(folder.file(nama));
        QVERIFY(lain.open());
        QVERIFY(QSqlQuery(lain).exec(QStringLiteral("CREATE TABLE kontak (nama TEXT)")));
        lain.close();
        lain = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("program-lain"));
    } else {
        folder.writeFile(nama, "x");
    }
    const QByteArray isi = folder.readFile(nama);
    testing::MessageLog messages;
    testing::ProcessLog processes;
    FrmLokasiDatabase::Show();
    FrmLokasiDatabase *w = FrmLokasiDatabase::Get();
    w->TxtLokasi->setText(folder.file(nama));
    QVERIFY_THROWS_EXCEPTION(platform::ProcessEnded, w->CmdOK_Click());
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.last().text,
             QStringLiteral("Lokasi database yang anda pilih tidak bisa diakses, koneksi gagal !         \n") + keterangan);
    QCOMPARE(messages.last().title, QStringLiteral("Koneksi Gagal"));
    QCOMPARE(folder.readFile(nama), isi);
    QVERIFY(!QFileInfo::exists(folder.file(nama + QStringLiteral("-wal"))));
    QVERIFY(!QFileInfo::exists(folder.file(QStringLiteral("database.ini"))));
}

void TstStartup::okBerhasilMenyimpanTrim()
{
    testing::TempProgramFolder folder;
    const QString path = testing::createEmptyDatabase(folder.file(QStringLiteral("baru.db")));
    testing::MessageLog messages;
    FrmLokasiDatabase::Show();
    FrmLokasiDatabase *w = FrmLokasiDatabase::Get();
    w->TxtLokasi->setText(QStringLiteral("  ") + path + QStringLiteral("  "));
    w->CmdOK_Click();
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(LokasiDatabase, path);
    QCOMPARE(folder.readFile(QStringLiteral("database.ini")), (path + QStringLiteral("\r\n")).toUtf8());
    QVERIFY(frmLogin::IsLoaded());
    QVERIFY(!FrmLokasiDatabase::IsLoaded());
    QVERIFY(Koneksi().isOpen());
}

void TstStartup::okBerhasilIniTakTertulis()
{
    testing::TempProgramFolder folder;
    const QString path = testing::createEmptyDatabase(folder.file(QStringLiteral("baru.db")));
    // A folder where database.ini belongs: the path cannot be written.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("database.ini")));
    testing::MessageLog messages;
    FrmLokasiDatabase::Show();
    FrmLokasiDatabase::Get()->TxtLokasi->setText(path);
    FrmLokasiDatabase::Get()->CmdOK_Click();
    // The chosen file is open and the login is there, and the operator is told.
    QVERIFY(frmLogin::IsLoaded());
    QVERIFY(!FrmLokasiDatabase::IsLoaded());
    QVERIFY(Koneksi().isOpen());
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY(messages.last().text.startsWith(QStringLiteral("Lokasi database tidak bisa disimpan ke file ")));
    QVERIFY(messages.last().text.contains(folder.file(QStringLiteral("database.ini"))));
    QCOMPARE(messages.last().icon, platform::Icon::Warning);
}

namespace {

// A second copy of the program on the same file, holding its write lock (BEGIN IMMEDIATE and a
// change not yet committed) until it lets go.
class SalinanLain
{
public:
    explicit SalinanLain(const QString &path, bool walLama = true)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Nama);
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        // A file the older journal still writes (made elsewhere, or never opened by this program).
        if (!walLama)
            QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode=DELETE")));
        QVERIFY(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO Kas (Faktur) VALUES ('lain')")));
    }
    ~SalinanLain()
    {
        lepas();
        QSqlDatabase::removeDatabase(Nama);
    }
    void lepas()
    {
        if (QSqlDatabase::contains(Nama)) {
            QSqlQuery(QSqlDatabase::database(Nama, false)).exec(QStringLiteral("ROLLBACK"));
            QSqlDatabase::database(Nama, false).close();
        }
    }

private:
    inline static const QString Nama = QStringLiteral("salinan-lain");
};

// A file with the schema, named by database.ini.
QString fileSiap(const testing::TempProgramFolder &folder)
{
    const QString path = testing::createEmptyDatabase(folder.file(QStringLiteral("toko.db")));
    LokasiDatabase = path;
    ModKoneksi::BukaKoneksi();
    Tabel::BuatTabel();
    Tabel::TambahKolom();
    ModKoneksi::TutupKoneksi();
    LokasiDatabase.clear();
    folder.writeFile(QStringLiteral("database.ini"), (path + QStringLiteral("\r\n")).toUtf8());
    return path;
}

// Watches for the waiting notice while a step waits; `saatTampil` runs once when it is shown.
class PengamatPemberitahuan
{
public:
    explicit PengamatPemberitahuan(std::function<void(FrmTungguDatabase *)> saatTampil)
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this, saatTampil] {
            FrmTungguDatabase *w = FrmTungguDatabase::Get();
            if (!terlihat && w && w->isVisible()) {
                terlihat = true;
                lokasi = w->LblLokasi->text();
                pesan = w->Label1->text();
                saatTampil(w);
            }
        });
        m_timer.start();
    }
    bool terlihat = false;
    QString lokasi, pesan;

private:
    QTimer m_timer;
};

} // namespace

void TstStartup::sibukTanpaPerluMenunggu()
{
    // Another copy writes to a file this program has set up: its start-up only reads, so it does
    // not wait for the lock at all.
    testing::TempProgramFolder folder;
    const QString path = fileSiap(folder);
    SalinanLain lain(path);
    PengamatPemberitahuan pengamat([&](FrmTungguDatabase *) { lain.lepas(); });
    ModKoneksi::MulaiProgram();
    QVERIFY(!pengamat.terlihat);
    QVERIFY(frmLogin::IsLoaded());
    QVERIFY(!FrmLokasiDatabase::IsLoaded());
}

void TstStartup::sibukDitungguDenganPemberitahuan_data()
{
    QTest::addColumn<bool>("dariJendelaLokasi");
    QTest::newRow("start-up") << false;
    QTest::newRow("location window Ok") << true;
}

void TstStartup::sibukDitungguDenganPemberitahuan()
{
    // A file that still has the older journal cannot take this program's journal while another
    // copy writes: the program says it is waiting, and goes on to the login once it may.
    QFETCH(bool, dariJendelaLokasi);
    testing::TempProgramFolder folder;
    testing::MessageLog messages;
    testing::ProcessLog processes;
    const QString path = fileSiap(folder);
    SalinanLain lain(path, false);
    PengamatPemberitahuan pengamat([&](FrmTungguDatabase *) { lain.lepas(); });
    if (dariJendelaLokasi) {
        FrmLokasiDatabase::Show();
        FrmLokasiDatabase::Get()->TxtLokasi->setText(path);
        FrmLokasiDatabase::Get()->CmdOK_Click();
    } else {
        ModKoneksi::MulaiProgram();
    }
    QVERIFY(pengamat.terlihat);
    QCOMPARE(pengamat.pesan, QStringLiteral("Menunggu database, yang sedang dipakai oleh program lain:"));
    QCOMPARE(pengamat.lokasi, QDir::toNativeSeparators(path));
    QVERIFY(frmLogin::IsLoaded());
    QVERIFY(!FrmLokasiDatabase::IsLoaded());
    QVERIFY(!FrmTungguDatabase::IsLoaded()); // the notice goes when the wait is over
    QVERIFY(Koneksi().isOpen());
    QCOMPARE(db::scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    QCOMPARE(db::scalar(QStringLiteral("PRAGMA busy_timeout")).toInt(), ModKoneksi::BusyTimeoutMs);
    QVERIFY(messages.messages.isEmpty());
    QVERIFY(!processes.ended);
}

void TstStartup::sibukTidakDitunggu()
{
    // The operator closes the notice: the start-up goes on as for a file it cannot open.
    testing::TempProgramFolder folder;
    const QString path = fileSiap(folder);
    SalinanLain lain(path, false);
    PengamatPemberitahuan pengamat([](FrmTungguDatabase *w) { w->close(); });
    ModKoneksi::MulaiProgram();
    QVERIFY(pengamat.terlihat);
    QVERIFY(FrmLokasiDatabase::IsLoaded());
    QCOMPARE(FrmLokasiDatabase::Get()->TxtLokasi->text(), path);
    QVERIFY(!frmLogin::IsLoaded());
}

void TstStartup::bukaDariPengaturanMenutupUtama()
{
    testing::TempProgramFolder folder;
    testing::MessageLog messages;
    FrmUtama::Show();
    QCOMPARE(nCegahTutup, qint16(1));
    QVERIFY(!FrmUtama::Unload()); // the guard keeps it open
    // Without a database the rights cannot be read: the main window says so.
    QCOMPARE(messages.messages.size(), 1);
    // Nor the operators: the login says so and stays.
    frmLogin::Load();
    QCOMPARE(messages.messages.size(), 2);
    FrmLokasiDatabase::Show();
    QCOMPARE(nCegahTutup, qint16(0));
    QVERIFY(!FrmUtama::IsLoaded());
    QVERIFY(!frmLogin::IsLoaded());
}

void TstStartup::browse()
{
    testing::TempProgramFolder folder;
    testing::FileDialogLog dialogs;
    FrmLokasiDatabase::Show();
    FrmLokasiDatabase *w = FrmLokasiDatabase::Get();
    w->TxtLokasi->setText(QStringLiteral("typed"));
    // Cancelled at the first browse of the run: the box is emptied.
    w->CmdCari_Click();
    QCOMPARE(w->TxtLokasi->text(), QString());
    QCOMPARE(dialogs.requests.last().title, QStringLiteral("Lokasi File Database"));
    QCOMPARE(dialogs.requests.last().directory, folder.path());
    dialogs.results << platform::FileDialogResult{true, QStringLiteral("/data/toko.mdb")};
    w->CmdCari_Click();
    QCOMPARE(w->TxtLokasi->text(), QStringLiteral("/data/toko.mdb"));
    // A later cancel reports the earlier choice.
    w->TxtLokasi->setText(QStringLiteral("other"));
    w->CmdCari_Click();
    QCOMPARE(w->TxtLokasi->text(), QStringLiteral("/data/toko.mdb"));
    QVERIFY(dialogs.requests.last().filter.contains(QStringLiteral("*.mdb")));
}

void TstStartup::cancelMengakhiri()
{
    testing::TempProgramFolder folder;
    testing::ProcessLog processes;
    FrmLokasiDatabase::Show();
    FrmLokasiDatabase *w = FrmLokasiDatabase::Get();
    w->TxtLokasi->setText(QStringLiteral("/x.db"));
    QVERIFY_THROWS_EXCEPTION(platform::ProcessEnded, w->CmdKeluar_Click());
    QVERIFY(processes.ended);
    QVERIFY(processes.started.isEmpty());
    QVERIFY(folder.readFile(QStringLiteral("database.ini")).isEmpty());
}

void TstStartup::hanyaKeluarLewatProgram()
{
    // From the start-up on no window's closing ends the window loop; the two windows of the
    // start that have nothing behind them end the process when the window manager closes them
    // (Alt+F4), as their "Cancel" and "Batal" do, and only then.
    testing::TempProgramFolder folder;
    testing::ProcessLog processes;
    ModKoneksi::MulaiProgram(); // no database.ini: the location window
    QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
    FrmLokasiDatabase *lokasi = FrmLokasiDatabase::Get();
    QVERIFY(lokasi && QTest::qWaitForWindowExposed(lokasi));
    QVERIFY_THROWS_EXCEPTION(platform::ProcessEnded,
                             QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
                                 lokasi->windowHandle()));
    QVERIFY(processes.ended);
    FrmLokasiDatabase::Unload();

    processes.ended = false;
    testing::TestDatabase database;
    posting::tambah(QStringLiteral("MASTERUSER"), {{QStringLiteral("Nama"), QStringLiteral("kasir")}});
    frmLogin::Show();
    frmLogin *login = frmLogin::Get();
    QVERIFY(login->isVisible() && QTest::qWaitForWindowExposed(login));
    QVERIFY_THROWS_EXCEPTION(platform::ProcessEnded,
                             QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
                                 login->windowHandle()));
    QVERIFY(processes.ended);
    // The program's own close (a login accepted, a database switch) ends nothing.
    processes.ended = false;
    frmLogin::Unload();
    QVERIFY(!frmLogin::IsLoaded());
    QVERIFY(!processes.ended);
}

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
