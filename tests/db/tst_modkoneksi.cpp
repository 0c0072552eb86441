// The shared connection and database.ini.
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sibuk.h"
#include "db/Sql.h"
#include "platform/BerkasKecil.h"
#include "support/BerkasLuar.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(ModKoneksi::JenisBerkas)

using namespace ModVariableGlobal;

namespace {

// Another program's work on a SQLite file: the statements on a plain connection of its own, then
// `selagiTerbuka` while it is still open. False when a statement failed.
bool programLain(const QString &path, const QStringList &sql, const std::function<void()> &selagiTerbuka = {})
{
    bool berhasil = false;
    {
        QSqlDatabase lain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("program-lain"));
        lain.setDatabaseName(path);
        berhasil = lain.open();
        {
            QSqlQuery q(lain);
            for (const QString &perintah : sql)
                berhasil = berhasil && q.exec(perintah);
        }
        if (selagiTerbuka)
            selagiTerbuka();
        lain.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("program-lain"));
    return berhasil;
}

} // namespace

class TstModKoneksi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void cleanup() { ModKoneksi::TutupKoneksi(); }

    void bacaIni_data();
    void bacaIni();
    void bacaIniTanpaFile();
    void simpanIni();
    void pathDenganKoma();
    void teksKoneksi();
    void passwordSetting();
    void passwordSettingBukanFileKecil_data() { testing::barisBerkasLuar(); }
    void passwordSettingBukanFileKecil();
    void bukaGagal_data();
    void bukaGagal();
    void fileKosongMenjadiDatabase();
    void bukaBerhasilWal();
    void gagalMenggantiKoneksiLama();
    void bukaLagiMenyimpanKoneksiSehat_data();
    void bukaLagiMenyimpanKoneksiSehat();
    void iniBukanFileBiasa_data();
    void iniBukanFileBiasa();
    void pemeriksaanMembiarkanKunci();
    void pendampingBernamaLain_data();
    void pendampingBernamaLain();
    void databaseProgramLainTidakDiubah();
    void databaseProgramLainDenganLog_data();
    void databaseProgramLainDenganLog();
    void koneksiHilangTidakDiingat();
    void keutuhanBerkas();
    void pekerjaTidakMemakaiPenunggu();
};

void TstModKoneksi::bacaIni_data()
{
    QTest::addColumn<QByteArray>("isi");
    QTest::addColumn<QString>("path");
    QTest::newRow("one line") << QByteArray("/data/toko.db\r\n") << "/data/toko.db";
    QTest::newRow("no line break") << QByteArray("/data/toko.db") << "/data/toko.db";
    QTest::newRow("two lines: the second") << QByteArray("/a.db\r\n/b.db\r\n") << "/b.db";
    QTest::newRow("blank last line: empty") << QByteArray("/a.db\r\n\r\n") << "";
    QTest::newRow("spaces trimmed") << QByteArray("   /data/x y.db  \r\n") << "/data/x y.db";
    QTest::newRow("lone line feeds") << QByteArray("/a.db\n/c.db\n") << "/c.db";
    QTest::newRow("utf-8 path") << QByteArray("/data/tok\xc3\xa9.db\r\n") << QString::fromUtf8("/data/tok\xc3\xa9.db");
}

void TstModKoneksi::bacaIni()
{
    QFETCH(QByteArray, isi);
    QFETCH(QString, path);
    testing::TempProgramFolder folder;
    folder.writeFile(QStringLiteral("database.ini"), isi);
    LokasiDatabase = QStringLiteral("before");
    ModKoneksi::BacaLokasiDatabase();
    QCOMPARE(LokasiDatabase, path);
}

void TstModKoneksi::bacaIniTanpaFile()
{
    testing::TempProgramFolder folder;
    LokasiDatabase = QStringLiteral("kept");
    ModKoneksi::BacaLokasiDatabase();
    QCOMPARE(LokasiDatabase, QStringLiteral("kept"));
    // A file without any line leaves the path as it was too.
    folder.writeFile(QStringLiteral("database.ini"), QByteArray());
    ModKoneksi::BacaLokasiDatabase();
    QCOMPARE(LokasiDatabase, QStringLiteral("kept"));
}

void TstModKoneksi::simpanIni()
{
    testing::TempProgramFolder folder;
    folder.writeFile(QStringLiteral("database.ini"), "old\r\nlines\r\n");
    LokasiDatabase = QStringLiteral("/srv/toko/data.db");
    QVERIFY(ModKoneksi::SimpanLokasiDatabase());
    QCOMPARE(folder.readFile(QStringLiteral("database.ini")), QByteArray("/srv/toko/data.db\r\n"));
}

void TstModKoneksi::pathDenganKoma()
{
    testing::TempProgramFolder folder;
    LokasiDatabase = QStringLiteral("/srv/Toko, Cabang 2/data.db");
    QVERIFY(ModKoneksi::SimpanLokasiDatabase());
    LokasiDatabase.clear();
    ModKoneksi::BacaLokasiDatabase();
    QCOMPARE(LokasiDatabase, QStringLiteral("/srv/Toko, Cabang 2/data.db"));
}

void TstModKoneksi::teksKoneksi()
{
    const QString p = QStringLiteral("C:\\DATA\\TOKO.MDB");
    // Upper-case MDB takes the mdb password at attempt 1: the test ignores letter case.
    QCOMPARE(ModKoneksi::namaPasswordKoneksi(p, 1), QStringLiteral("PasswordKoneksiMdb"));
    const QString a = QStringLiteral("/data/toko.accdb");
    QCOMPARE(ModKoneksi::namaPasswordKoneksi(a, 1), QStringLiteral("PasswordKoneksiAccdb"));
    QCOMPARE(ModKoneksi::namaPasswordKoneksi(a, 2), QStringLiteral("PasswordKoneksiMdb"));
    QCOMPARE(ModKoneksi::namaPasswordKoneksi(a, 3), QStringLiteral("PasswordKoneksiCadangan"));
    QVERIFY(ModKoneksi::teksKoneksi(a, 1).contains(QStringLiteral("{Microsoft Access Driver (*.mdb, *.accdb)}")));
    QVERIFY(ModKoneksi::teksKoneksi(a, 2).contains(QStringLiteral("{Microsoft Access Driver (*.mdb)}")));
    for (int attempt = 1; attempt <= 3; ++attempt) {
        const QString t = ModKoneksi::teksKoneksi(a, attempt);
        QVERIFY(t.startsWith(QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;Extended Properties=DBQ=/data/toko.accdb;")));
        QVERIFY(t.endsWith(QStringLiteral("UserCommitSync=Yes;\"")));
    }
}

void TstModKoneksi::passwordSetting()
{
    testing::TempProgramFolder folder;
    const QString a = QStringLiteral("/data/toko.accdb");
    // No password is written into the program: with nothing configured every attempt's is empty.
    for (int attempt = 1; attempt <= 3; ++attempt)
        QCOMPARE(ModKoneksi::passwordKoneksi(a, attempt), QString());
    folder.writeFile(QStringLiteral("koneksi.ini"), "[Koneksi]\nPasswordKoneksiMdb=lain\nPasswordKoneksiCadangan=cadangan\n");
    QCOMPARE(ModKoneksi::passwordKoneksi(a, 1), QString());
    QCOMPARE(ModKoneksi::passwordKoneksi(a, 2), QStringLiteral("lain"));
    QCOMPARE(ModKoneksi::passwordKoneksi(a, 3), QStringLiteral("cadangan"));
}

void TstModKoneksi::passwordSettingBukanFileKecil()
{
    // The installation's settings are read by QSettings, which would wait for ever on a pipe and
    // read a huge file whole: only a plain file of a settings file's size is read.
    QFETCH(testing::BerkasLuar, jenis);
    testing::TempProgramFolder folder;
    QVERIFY(testing::buatBerkasLuar(jenis, folder.file(QStringLiteral("koneksi.ini")), "[Koneksi]\nPasswordKoneksiMdb=lain\n",
                                    platform::BatasBerkasKecil));
    QCOMPARE(ModKoneksi::passwordKoneksi(QStringLiteral("/data/toko.mdb"), 2),
             jenis == testing::BerkasLuar::Baik ? QStringLiteral("lain") : QString());
}

void TstModKoneksi::bukaGagal_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("isi");
    QTest::addColumn<int>("jenis");
    QTest::addColumn<QString>("keterangan");
    using J = ModKoneksi::JenisBerkas;
    const QString bukan = QStringLiteral("File itu bukan file database; isinya tidak diubah.");
    QTest::newRow("empty path") << "empty" << QByteArray() << int(J::TanpaPath) << QString();
    QTest::newRow("missing file") << "missing" << QByteArray() << int(J::TidakAda)
                                  << QStringLiteral("File tidak ditemukan di lokasi itu.");
    QTest::newRow("not a database") << "text"
                                    << QByteArray("this is not a database file, just some text ").repeated(20)
                                    << int(J::BukanDatabase) << bukan;
    // SQLite takes a file shorter than a page for an empty database and writes over it.
    QTest::newRow("1-byte text file") << "text" << QByteArray("x") << int(J::BukanDatabase) << bukan;
    QTest::newRow("a header cut short") << "text" << QByteArray("SQLite format 3") << int(J::BukanDatabase) << bukan;
    QTest::newRow("a database's log, by its name") << "companion" << QByteArray("SQLite format 3\0 and so on", 27)
                                                   << int(J::Pendamping)
                                                   << QStringLiteral("File itu file pendamping sebuah database (-wal, -shm atau -journal), "
                                                                     "bukan file database.");
    QTest::newRow("a folder") << "folder" << QByteArray() << int(J::Folder)
                              << QStringLiteral("Lokasi itu sebuah folder, bukan file database.");
    QTest::newRow("a pipe") << "fifo" << QByteArray() << int(J::Perangkat)
                            << QStringLiteral("Lokasi itu sebuah perangkat, bukan file database.");
    QTest::newRow("a device") << "device" << QByteArray() << int(J::Perangkat)
                              << QStringLiteral("Lokasi itu sebuah perangkat, bukan file database.");
}

void TstModKoneksi::bukaGagal()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, isi);
    QFETCH(int, jenis);
    QFETCH(QString, keterangan);
    testing::TempProgramFolder folder;
    if (kind == QLatin1String("empty")) {
        LokasiDatabase.clear();
    } else if (kind == QLatin1String("missing")) {
        LokasiDatabase = folder.file(QStringLiteral("nothing.db"));
    } else if (kind == QLatin1String("text")) {
        folder.writeFile(QStringLiteral("notes.db"), isi);
        LokasiDatabase = folder.file(QStringLiteral("notes.db"));
    } else if (kind == QLatin1String("companion")) {
        folder.writeFile(QStringLiteral("toko.db-wal"), isi);
        LokasiDatabase = folder.file(QStringLiteral("toko.db-wal"));
    } else if (kind == QLatin1String("fifo")) {
        LokasiDatabase = folder.file(QStringLiteral("pipe.db"));
        QCOMPARE(::mkfifo(QFile::encodeName(LokasiDatabase).constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        LokasiDatabase = QStringLiteral("/dev/null");
    } else {
        LokasiDatabase = folder.path();
    }
    QCOMPARE(int(ModKoneksi::periksaBerkas(LokasiDatabase)), jenis);
    QString dilaporkan = QStringLiteral("(none)");
    try {
        ModKoneksi::BukaKoneksi();
    } catch (const ModKoneksi::KoneksiGagalError &e) {
        dilaporkan = e.keterangan();
    }
    // The operator is told what the path is.
    QCOMPARE(dilaporkan, keterangan);
    QVERIFY(!Koneksi().isOpen());
    // The connection text records the last (third) attempt.
    QVERIFY(StringKoneksi.contains(QStringLiteral("{Microsoft Access Driver (*.mdb)}")));
    QCOMPARE(UserKoneksi, QStringLiteral("admin"));
    if (kind == QLatin1String("missing"))
        QVERIFY(!QFileInfo::exists(LokasiDatabase)); // never created on open
    if (kind == QLatin1String("companion"))
        QCOMPARE(folder.readFile(QStringLiteral("toko.db-wal")), isi);
    if (kind == QLatin1String("text")) {
        // Left untouched, and no journal beside it.
        QCOMPARE(folder.readFile(QStringLiteral("notes.db")), isi);
        QVERIFY(!QFileInfo::exists(LokasiDatabase + QStringLiteral("-wal")));
    }
}

void TstModKoneksi::fileKosongMenjadiDatabase()
{
    // A new shop's empty file (the run script makes one) is still opened and made a database.
    testing::TempProgramFolder folder;
    LokasiDatabase = testing::createEmptyDatabase(folder.file(QStringLiteral("baru.db")));
    QCOMPARE(ModKoneksi::periksaBerkas(LokasiDatabase), ModKoneksi::JenisBerkas::Kosong);
    ModKoneksi::BukaKoneksi();
    QVERIFY(Koneksi().isOpen());
    QVERIFY(db::execute(QStringLiteral("CREATE TABLE t (a)")) >= 0);
    ModKoneksi::TutupKoneksi();
    QCOMPARE(ModKoneksi::periksaBerkas(LokasiDatabase), ModKoneksi::JenisBerkas::Database);
    QCOMPARE(folder.readFile(QStringLiteral("baru.db")).left(16), QByteArray("SQLite format 3\0", 16));
}

void TstModKoneksi::bukaBerhasilWal()
{
    testing::TempProgramFolder folder;
    LokasiDatabase = testing::createEmptyDatabase(folder.file(QStringLiteral("toko.db")));
    ModKoneksi::BukaKoneksi();
    QVERIFY(Koneksi().isOpen());
    QCOMPARE(db::scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    QCOMPARE(db::scalar(QStringLiteral("PRAGMA busy_timeout")).toInt(), ModKoneksi::BusyTimeoutMs);
    // Every commit reaches the disk before it returns (2: FULL), on a separate connection too.
    QCOMPARE(db::scalar(QStringLiteral("PRAGMA synchronous")).toInt(), 2);
    {
        QSqlDatabase terpisah = ModKoneksi::bukaKoneksiTerpisah(LokasiDatabase, QStringLiteral("terpisah"));
        QSqlQuery q(terpisah);
        QVERIFY(q.exec(QStringLiteral("PRAGMA synchronous")) && q.next());
        QCOMPARE(q.value(0).toInt(), 2);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("terpisah"));
    // The first attempt succeeded.
    QVERIFY(StringKoneksi.contains(QStringLiteral("{Microsoft Access Driver (*.mdb, *.accdb)}")));
}

void TstModKoneksi::gagalMenggantiKoneksiLama()
{
    testing::TempProgramFolder folder;
    LokasiDatabase = testing::createEmptyDatabase(folder.file(QStringLiteral("toko.db")));
    ModKoneksi::BukaKoneksi();
    QVERIFY(db::Query(QStringLiteral("SELECT 1")).exec());
    LokasiDatabase = folder.file(QStringLiteral("gone.db"));
    QVERIFY_THROWS_EXCEPTION(ModKoneksi::KoneksiGagalError, ModKoneksi::BukaKoneksi());
    // After a failed call the connection is not the previous, working one.
    QVERIFY(!db::Query(QStringLiteral("SELECT 1")).exec());
}

void TstModKoneksi::bukaLagiMenyimpanKoneksiSehat_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("kept");
    QTest::newRow("the same path") << "same" << true;
    QTest::newRow("another path to the same file") << "alias" << true;
    QTest::newRow("a path with blanks around it") << "blanks" << true;
    QTest::newRow("another file") << "other" << false;
    QTest::newRow("a file put in its place") << "replaced" << false;
    QTest::newRow("the connection was closed") << "closed" << false;
}

void TstModKoneksi::bukaLagiMenyimpanKoneksiSehat()
{
    QFETCH(QString, kind);
    QFETCH(bool, kept);
    testing::TempProgramFolder folder;
    LokasiDatabase = testing::createEmptyDatabase(folder.file(QStringLiteral("toko.db")));
    ModKoneksi::BukaKoneksi();
    const QString nama = Koneksi().connectionName();
    // A temporary table lives only on the connection that made it; a query held from before
    // works on whichever connection it was made on.
    db::execute(QStringLiteral("CREATE TEMP TABLE tanda (x)"));
    // A table of this program's schema: the file is the program's own, not another program's.
    db::execute(QStringLiteral("CREATE TABLE Kategori (x)"));
    db::execute(QStringLiteral("INSERT INTO Kategori VALUES ('lama')"));
    db::Query dipegang(QStringLiteral("SELECT x FROM Kategori"));
    const QString lain = testing::createEmptyDatabase(folder.file(QStringLiteral("lain.db")));
    if (kind == QLatin1String("alias")) {
        QDir().mkdir(folder.file(QStringLiteral("sub")));
        LokasiDatabase = folder.file(QStringLiteral("sub/../toko.db"));
    } else if (kind == QLatin1String("blanks")) {
        LokasiDatabase = QStringLiteral("  ") + LokasiDatabase + QStringLiteral(" ");
    } else if (kind == QLatin1String("other")) {
        LokasiDatabase = lain;
    } else if (kind == QLatin1String("replaced")) {
        QVERIFY(QFile::remove(LokasiDatabase));
        QVERIFY(QFile::rename(lain, LokasiDatabase));
    } else if (kind == QLatin1String("closed")) {
        QSqlDatabase k = Koneksi();
        k.close();
    }
    ModKoneksi::BukaKoneksi();
    QVERIFY(Koneksi().isOpen());
    QCOMPARE(Koneksi().connectionName() == nama, kept);
    QCOMPARE(db::Query(QStringLiteral("SELECT x FROM tanda")).exec(), kept);
    // Whatever happened, the connection reads the file LokasiDatabase names now.
    QCOMPARE(db::Query(QStringLiteral("SELECT x FROM Kategori")).exec(), kept || kind == QLatin1String("closed"));
    QVERIFY(StringKoneksi.contains(QStringLiteral("{Microsoft Access Driver (*.mdb, *.accdb)}")));
    if (kept) {
        QVERIFY(dipegang.exec() && dipegang.next());
        QCOMPARE(dipegang.text(0), QStringLiteral("lama"));
    }
}

void TstModKoneksi::iniBukanFileBiasa_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("alasan");
    const QString perangkat = QStringLiteral("File database.ini itu sebuah perangkat atau pipa, bukan file teks; isinya tidak dibaca.");
    // A pipe without a writer would hold up the start for ever; a device would be read until
    // memory runs out.
    QTest::newRow("a pipe") << "fifo" << perangkat;
    QTest::newRow("a link to an endless device") << "zero" << perangkat;
    QTest::newRow("a folder") << "folder" << QStringLiteral("File database.ini itu sebuah folder, bukan file teks.");
    QTest::newRow("larger than a path line can be") << "large"
                                                   << QStringLiteral("File database.ini terlalu besar (lebih dari 64 KB) untuk "
                                                                     "berisi lokasi database; isinya tidak dibaca.");
    QTest::newRow("a path line: read") << "plain" << QString();
}

void TstModKoneksi::iniBukanFileBiasa()
{
    QFETCH(QString, kind);
    QFETCH(QString, alasan);
    testing::TempProgramFolder folder;
    const QByteArray ini = QFile::encodeName(folder.file(QStringLiteral("database.ini")));
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(ini.constData(), 0600), 0);
    else if (kind == QLatin1String("zero"))
        QCOMPARE(::symlink("/dev/zero", ini.constData()), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(QFile::decodeName(ini)));
    else if (kind == QLatin1String("large"))
        folder.writeFile(QStringLiteral("database.ini"), QByteArray(64 * 1024, ' ') + "/data/toko.db\r\n");
    else
        folder.writeFile(QStringLiteral("database.ini"), QByteArray(60 * 1024, ' ') + "/data/toko.db\r\n");
    LokasiDatabase = QStringLiteral("kept");
    QCOMPARE(ModKoneksi::BacaLokasiDatabase(), alasan);
    QCOMPARE(LokasiDatabase, alasan.isEmpty() ? QStringLiteral("/data/toko.db") : QStringLiteral("kept"));
}

void TstModKoneksi::pemeriksaanMembiarkanKunci()
{
    // Closing any descriptor of a file drops every lock the process holds on it, SQLite's own
    // included. Looking at what a path is, and opening a worker connection (which looks too),
    // leaves the shared connection's lock on the file as it was.
    testing::TempProgramFolder folder;
    LokasiDatabase = testing::createEmptyDatabase(folder.file(QStringLiteral("toko.db")));
    ModKoneksi::BukaKoneksi();
    db::execute(QStringLiteral("CREATE TABLE Kategori (Kategori)"));
    db::execute(QStringLiteral("INSERT INTO Kategori VALUES ('Obat')"));
    const qint64 pid = QCoreApplication::applicationPid();
    const int kunci = testing::kunciProses(pid, LokasiDatabase);
    QVERIFY(kunci >= 1);
    QDir().mkdir(folder.file(QStringLiteral("sub")));
    for (const QString &path : {LokasiDatabase, folder.file(QStringLiteral("sub/../toko.db"))}) {
        QCOMPARE(ModKoneksi::periksaBerkas(path), ModKoneksi::JenisBerkas::Database);
        QCOMPARE(testing::kunciProses(pid, LokasiDatabase), kunci);
    }
    {
        const QSqlDatabase lain = ModKoneksi::bukaKoneksiTerpisah(LokasiDatabase, QStringLiteral("lain"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Kategori"), {}, lain).toInt(), 1);
    }
    ModKoneksi::tutupKoneksiTerpisah(QStringLiteral("lain"));
    QCOMPARE(testing::kunciProses(pid, LokasiDatabase), kunci);
    // The log and the shared memory are told by their names, never opened.
    QVERIFY(QFileInfo::exists(LokasiDatabase + QStringLiteral("-shm")));
    QCOMPARE(ModKoneksi::periksaBerkas(LokasiDatabase + QStringLiteral("-shm")), ModKoneksi::JenisBerkas::Pendamping);
    QVERIFY(testing::kunciProses(pid, LokasiDatabase + QStringLiteral("-shm")) > 0);
}

void TstModKoneksi::pendampingBernamaLain_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<ModKoneksi::JenisBerkas>("jenis");
    QTest::newRow("a link to the shared memory") << "link -shm" << ModKoneksi::JenisBerkas::Pendamping;
    QTest::newRow("a second name of the shared memory") << "name -shm" << ModKoneksi::JenisBerkas::Pendamping;
    // After the log is folded in it is a file of 0 bytes, which is no empty database to make.
    QTest::newRow("a second name of the emptied log") << "name -wal" << ModKoneksi::JenisBerkas::Pendamping;
    QTest::newRow("a link to the database file") << "link" << ModKoneksi::JenisBerkas::Database;
}

void TstModKoneksi::pendampingBernamaLain()
{
    // A companion of the open file given under a name without its ending (in the location window
    // or database.ini) is refused as a companion without being opened: the process's locks on the
    // shared memory stay as they were.
    QFETCH(QString, kind);
    QFETCH(ModKoneksi::JenisBerkas, jenis);
    testing::TempProgramFolder folder;
    LokasiDatabase = testing::createEmptyDatabase(folder.file(QStringLiteral("toko.db")));
    ModKoneksi::BukaKoneksi();
    db::execute(QStringLiteral("CREATE TABLE Kategori (Kategori)"));
    db::execute(QStringLiteral("INSERT INTO Kategori VALUES ('Obat')"));
    if (kind == QLatin1String("name -wal")) {
        QVERIFY(ModKoneksi::PindahkanLogKeFile());
        QCOMPARE(QFileInfo(LokasiDatabase + QStringLiteral("-wal")).size(), 0);
    }
    const QString shm = LokasiDatabase + QStringLiteral("-shm");
    const qint64 pid = QCoreApplication::applicationPid();
    const int kunci = testing::kunciProses(pid, LokasiDatabase);
    const int kunciShm = testing::kunciProses(pid, shm);
    QVERIFY(kunci >= 1 && kunciShm >= 1);
    const QByteArray sasaran = QFile::encodeName(kind == QLatin1String("link") ? LokasiDatabase
                                                     : LokasiDatabase + kind.right(4));
    const QByteArray nama = QFile::encodeName(folder.file(QStringLiteral("x.db")));
    QCOMPARE(kind.startsWith(QLatin1String("link")) ? ::symlink(sasaran.constData(), nama.constData())
                                                     : ::link(sasaran.constData(), nama.constData()),
             0);
    const QString x = QFile::decodeName(nama);
    QCOMPARE(ModKoneksi::periksaBerkas(x), jenis);
    QVERIFY(ModKoneksi::berkasDatabase(x));
    QCOMPARE(testing::kunciProses(pid, LokasiDatabase), kunci);
    QCOMPARE(testing::kunciProses(pid, shm), kunciShm);
    try {
        const QSqlDatabase kedua = ModKoneksi::bukaKoneksiTerpisah(x, QStringLiteral("kedua"));
        QCOMPARE(jenis, ModKoneksi::JenisBerkas::Database);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Kategori"), {}, kedua).toInt(), 1);
    } catch (const ModKoneksi::KoneksiGagalError &e) {
        QCOMPARE(jenis, ModKoneksi::JenisBerkas::Pendamping);
        QCOMPARE(e.keterangan(), ModKoneksi::keteranganBerkas(ModKoneksi::JenisBerkas::Pendamping));
    }
    ModKoneksi::tutupKoneksiTerpisah(QStringLiteral("kedua"));
    QCOMPARE(testing::kunciProses(pid, LokasiDatabase), kunci);
    QCOMPARE(testing::kunciProses(pid, shm), kunciShm);
    if (kind == QLatin1String("name -wal"))
        QCOMPARE(QFileInfo(LokasiDatabase + QStringLiteral("-wal")).size(), 0);
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Kategori")).toInt(), 1);
}

void TstModKoneksi::databaseProgramLainTidakDiubah()
{
    // Another program's SQLite file: tables, none of them this program's. It is refused as it is:
    // not switched to the write-ahead log, no table added, the operator told what it is.
    testing::TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("kontak.sqlite"));
    QVERIFY(programLain(path, {QStringLiteral("CREATE TABLE kontak (nama TEXT, telepon TEXT)"),
                               QStringLiteral("INSERT INTO kontak VALUES ('Budi', '0812')")}));
    const QByteArray isi = folder.readFile(QStringLiteral("kontak.sqlite"));
    LokasiDatabase = path;
    QCOMPARE(ModKoneksi::periksaBerkas(path), ModKoneksi::JenisBerkas::Database);
    const QString keterangan = QStringLiteral("File itu database program lain, tidak berisi tabel program ini; isinya tidak diubah.");
    try {
        ModKoneksi::BukaKoneksi();
        QFAIL("another program's database was opened");
    } catch (const ModKoneksi::KoneksiGagalError &e) {
        QCOMPARE(e.keterangan(), keterangan);
    }
    QVERIFY(!Koneksi().isOpen());
    try {
        ModKoneksi::bukaKoneksiTerpisah(path, QStringLiteral("pekerja"));
        QFAIL("another program's database was opened by a worker");
    } catch (const ModKoneksi::KoneksiGagalError &e) {
        QCOMPARE(e.keterangan(), keterangan);
    }
    ModKoneksi::tutupKoneksiTerpisah(QStringLiteral("pekerja"));
    QCOMPARE(folder.readFile(QStringLiteral("kontak.sqlite")), isi);
    QVERIFY(!QFileInfo::exists(path + QStringLiteral("-wal")));
    // A file holding one of this program's tables beside others is the program's own.
    QVERIFY(programLain(path, {QStringLiteral("CREATE TABLE MASTERUSER (Nama TEXT)")}));
    ModKoneksi::BukaKoneksi();
    QCOMPARE(db::scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
}

void TstModKoneksi::databaseProgramLainDenganLog_data()
{
    // How the file was left: "log and shm" (its program killed, or the three files copied), "log"
    // (the shared memory not copied), "closed" (in the log's form, closed: no log).
    QTest::addColumn<QString>("bentuk");
    QTest::addColumn<bool>("tabelDiFile"); // the tables are in the file's own pages, not in the log alone
    QTest::addColumn<bool>("milikProgram");
    QTest::newRow("log and shared memory, the tables in the log") << "log and shm" << false << false;
    QTest::newRow("log and shared memory, the tables in the file") << "log and shm" << true << false;
    QTest::newRow("log without shared memory, the tables in the file") << "log" << true << false;
    QTest::newRow("log without shared memory, the tables in the log") << "log" << false << false;
    QTest::newRow("in the log's form, closed") << "closed" << true << false;
    QTest::newRow("this program's, log and shared memory") << "log and shm" << false << true;
    QTest::newRow("this program's, log without shared memory") << "log" << false << true;
}

void TstModKoneksi::databaseProgramLainDenganLog()
{
    // Another program's database in the write-ahead log's form is refused with its file, its log
    // and the log's shared memory as they were: no log folded in and deleted, no shared memory
    // rebuilt or made. This program's own file left so opens, with what its log holds.
    QFETCH(QString, bentuk);
    QFETCH(bool, tabelDiFile);
    QFETCH(bool, milikProgram);
    testing::TempProgramFolder folder;
    const QString sumber = folder.file(QStringLiteral("sumber.sqlite"));
    const QString path = folder.file(QStringLiteral("kontak.sqlite"));
    const QString tabel = milikProgram ? QStringLiteral("MASTERUSER") : QStringLiteral("kontak");
    const QStringList akhiran = {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};
    QStringList sql = {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA wal_autocheckpoint=0"),
                       QStringLiteral("CREATE TABLE ") + tabel + QStringLiteral(" (Nama TEXT)")};
    if (tabelDiFile)
        sql << QStringLiteral("PRAGMA wal_checkpoint");
    sql << QStringLiteral("INSERT INTO ") + tabel + QStringLiteral(" VALUES ('Budi')");
    // Copied while the other program has the file open, as a copy killed there would leave it.
    bool tersalin = true;
    const auto salin = [&] {
        for (const QString &a : akhiran)
            if (QFileInfo::exists(sumber + a) && (a != QLatin1String("-shm") || bentuk == QLatin1String("log and shm")))
                tersalin = QFile::copy(sumber + a, path + a) && tersalin;
    };
    if (bentuk == QLatin1String("closed")) {
        QVERIFY(programLain(sumber, sql));
        salin();
    } else {
        QVERIFY(programLain(sumber, sql, salin));
    }
    QVERIFY(tersalin);
    std::map<QString, QByteArray> sebelum;
    for (const QString &a : akhiran)
        if (QFileInfo::exists(path + a))
            sebelum[a] = folder.readFile(QStringLiteral("kontak.sqlite") + a);
    QVERIFY(sebelum.count(QString()) && sebelum.count(QStringLiteral("-wal")) == (bentuk != QLatin1String("closed")));
    LokasiDatabase = path;
    if (milikProgram) {
        ModKoneksi::BukaKoneksi();
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM MASTERUSER")).toInt(), 1);
        return;
    }
    try {
        ModKoneksi::BukaKoneksi();
        QFAIL("another program's database was opened");
    } catch (const ModKoneksi::KoneksiGagalError &e) {
        QCOMPARE(e.keterangan(), ModKoneksi::keteranganBerkas(ModKoneksi::JenisBerkas::DatabaseLain));
    }
    // A log whose shared memory is missing, beside a file whose own pages hold no table, can only be
    // read with the shared memory SQLite makes for it.
    const bool memoriDibuat = bentuk == QLatin1String("log") && !tabelDiFile;
    for (const QString &a : akhiran) {
        if (a == QLatin1String("-shm") && memoriDibuat)
            continue;
        QCOMPARE(QFileInfo::exists(path + a), sebelum.count(a) == 1);
        if (sebelum.count(a))
            QVERIFY2(folder.readFile(QStringLiteral("kontak.sqlite") + a) == sebelum[a], qPrintable(a));
    }
}

void TstModKoneksi::keutuhanBerkas()
{
    testing::TestDatabase base;
    db::execute(QStringLiteral("INSERT INTO Kategori (Kategori) VALUES ('Obat')"));
    QVERIFY(ModKoneksi::berkasUtuh(Koneksi()));
    // A check told to stop is neither whole nor damaged.
    QVERIFY_THROWS_EXCEPTION(db::DbError, ModKoneksi::berkasUtuh(Koneksi(), [] { return true; }));
    QVERIFY(ModKoneksi::berkasUtuh(Koneksi(), [] { return false; }));
    base.rusakkanTabel(QStringLiteral("Kategori"));
    QVERIFY(!ModKoneksi::berkasUtuh(Koneksi()));
    // On a connection of its own, as the background check runs it.
    {
        const QSqlDatabase sendiri = ModKoneksi::bukaKoneksiTerpisah(base.databasePath(), QStringLiteral("periksa"));
        QVERIFY(!ModKoneksi::berkasUtuh(sendiri));
    }
    ModKoneksi::tutupKoneksiTerpisah(QStringLiteral("periksa"));
}

void TstModKoneksi::pekerjaTidakMemakaiPenunggu()
{
    // The waiter for a busy file shows a window: it is asked on the window thread alone. A
    // worker's connection (the search index's reader, an import, the check of the file) that
    // finds the file busy fails as busy, whatever waiter the window thread has set meanwhile.
    testing::TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("toko.db"));
    const QString salinan = QStringLiteral("salinan-lain");
    {
        // Another copy writes to a file that still has the older journal: it cannot be switched
        // to the write-ahead log until that copy lets go.
        QSqlDatabase lain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), salinan);
        lain.setDatabaseName(path);
        QVERIFY(lain.open());
        QSqlQuery q(lain);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE Kategori (Kategori)")));
        QVERIFY(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO Kategori VALUES ('Obat')")));
    }
    QList<QThread *> ditanya;
    const Sibuk::Penunggu lama = Sibuk::aturPenunggu([&ditanya](qint64) {
        ditanya << QThread::currentThread();
        return false;
    });
    const auto buka = [&path](const QString &nama) {
        QString alasan;
        try {
            ModKoneksi::bukaKoneksiTerpisah(path, nama);
        } catch (const ModKoneksi::KoneksiGagalError &e) {
            alasan = e.reason();
        }
        ModKoneksi::tutupKoneksiTerpisah(nama);
        return alasan;
    };
    QString alasanPekerja;
    QThread *pekerja = QThread::create([&] { alasanPekerja = buka(QStringLiteral("pekerja")); });
    pekerja->start();
    QVERIFY(pekerja->wait(30000));
    delete pekerja;
    QVERIFY2(ditanya.isEmpty(), "a worker asked the window thread's waiter");
    QVERIFY2(alasanPekerja.contains(QStringLiteral("locked")), qPrintable(alasanPekerja));
    // On the window thread the same open asks the waiter, which gives up at once here.
    QVERIFY(buka(QStringLiteral("jendela")).contains(QStringLiteral("locked")));
    QCOMPARE(ditanya, QList<QThread *>{QThread::currentThread()});
    Sibuk::aturPenunggu(lama);
    QSqlQuery(QSqlDatabase::database(salinan, false)).exec(QStringLiteral("ROLLBACK"));
    QSqlDatabase::database(salinan, false).close();
    QSqlDatabase::removeDatabase(salinan);
}

void TstModKoneksi::koneksiHilangTidakDiingat()
{
    // A worker connection removed without being closed through this layer leaves nothing behind:
    // the file it was on, later holding another program's database in the log's form (the same
    // file, written over), is looked at read-only and refused as it is, not taken for a file a
    // connection is still open on and opened read-write, its log folded in.
    testing::TempProgramFolder folder;
    const QString path = testing::createEmptyDatabase(folder.file(QStringLiteral("toko.db")));
    ModKoneksi::bukaKoneksiTerpisah(path, QStringLiteral("hilang"));
    QSqlDatabase::removeDatabase(QStringLiteral("hilang"));
    const QString sumber = folder.file(QStringLiteral("sumber.sqlite"));
    const QStringList akhiran = {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};
    std::map<QString, QByteArray> sebelum;
    QVERIFY(programLain(sumber,
                        {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA wal_autocheckpoint=0"),
                         QStringLiteral("CREATE TABLE kontak (Nama TEXT)"), QStringLiteral("INSERT INTO kontak VALUES ('Budi')")},
                        [&] {
                            for (const QString &a : akhiran) {
                                sebelum[a] = folder.readFile(QStringLiteral("sumber.sqlite") + a);
                                QFile f(path + a);
                                // Written over in place: the database file keeps its device and inode.
                                if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                                    f.write(sebelum[a]);
                            }
                        }));
    QVERIFY(!sebelum[QStringLiteral("-wal")].isEmpty());
    LokasiDatabase = path;
    try {
        ModKoneksi::BukaKoneksi();
        QFAIL("another program's database was opened");
    } catch (const ModKoneksi::KoneksiGagalError &e) {
        QCOMPARE(e.keterangan(), ModKoneksi::keteranganBerkas(ModKoneksi::JenisBerkas::DatabaseLain));
    }
    for (const QString &a : akhiran)
        QVERIFY2(folder.readFile(QStringLiteral("toko.db") + a) == sebelum[a], qPrintable(a));
}

QTEST_GUILESS_MAIN(TstModKoneksi)
#include "tst_modkoneksi.moc"
