#include "TestSupport.h"

#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "db/Tabel.h"
#include "masters/items/IndeksCariBarang.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlDriver>
#include <QThread>

#include <atomic>
#include <cstring>
#include <mutex>
#include <sqlite3.h>

#include <dirent.h>
#include <sys/stat.h>

namespace testing {

MessageLog::MessageLog()
{
    platform::setMessageResponder([this](const platform::Message &m) {
        messages << m;
        if (!answers.isEmpty())
            return answers.takeFirst();
        return platform::buttonAt(m.buttons, m.defaultButton);
    });
}

MessageLog::~MessageLog()
{
    platform::setMessageResponder({});
}

QStringList MessageLog::texts() const
{
    QStringList t;
    for (const auto &m : messages)
        t << m.text;
    return t;
}

ProcessLog::ProcessLog()
{
    platform::setProgramStarter([this](const QString &program, const QStringList &args) {
        started << (QStringList{program} + args);
        return startResult;
    });
    platform::setProcessEnder([this](int code) {
        ended = true;
        throw platform::ProcessEnded{code};
    });
}

ProcessLog::~ProcessLog()
{
    platform::setProgramStarter({});
    platform::setProcessEnder({});
}

FileDialogLog::FileDialogLog()
{
    platform::setFileDialogResponder([this](const platform::FileDialogRequest &r) {
        requests << r;
        if (results.isEmpty())
            return platform::FileDialogResult{};
        return results.takeFirst();
    });
}

FileDialogLog::~FileDialogLog()
{
    platform::setFileDialogResponder({});
}

PrintLog::PrintLog()
{
    platform::setDefaultPrinterOverride([this]() -> std::unique_ptr<platform::PrintSink> {
        auto sink = std::make_unique<platform::RecordingSink>(QSizeF(11520, 15120), failure);
        jobs << sink->shared();
        return sink;
    });
}

PrintLog::~PrintLog()
{
    platform::setDefaultPrinterOverride({});
}

QStringList PrintLog::lastLines() const
{
    return jobs.isEmpty() ? QStringList() : platform::RecordingSink::lines(*jobs.last());
}

ClipboardLog::ClipboardLog()
{
    platform::setClipboardResponder([this](const QImage &image) {
        if (refuse)
            return false;
        images << image;
        return true;
    });
}

ClipboardLog::~ClipboardLog()
{
    platform::setClipboardResponder({});
}

TempProgramFolder::TempProgramFolder()
{
    platform::setProgramFolder(m_dir.path());
    platform::setSettingsFile(QDir(m_dir.path()).filePath(QStringLiteral("settings.ini")));
}

TempProgramFolder::~TempProgramFolder()
{
    platform::setProgramFolder(QString());
    platform::setSettingsFile(QString());
}

QString TempProgramFolder::file(const QString &name) const
{
    return QDir(m_dir.path()).filePath(name);
}

void TempProgramFolder::writeFile(const QString &name, const QByteArray &bytes) const
{
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QByteArray TempProgramFolder::readFile(const QString &name) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

int kunciProses(qint64 pid, const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    // Read through each of the process's descriptors of the file (/proc/<pid>/fdinfo), which
    // lists the locks taken through it in one piece. /proc/locks, every lock of the system, is
    // handed out a page at a time, and while other processes take and drop locks between two
    // pages an entry moves across the cut: it is listed twice, or not at all.
    const QByteArray proses = "/proc/" + QByteArray::number(pid);
    DIR *folder = ::opendir(QByteArray(proses + "/fd").constData());
    if (!folder)
        return 0;
    QSet<QByteArray> kunci;
    while (const dirent *e = ::readdir(folder)) {
        const QByteArray fd(e->d_name);
        struct stat s {};
        // stat follows the descriptor's link to the file without opening it.
        if (fd.startsWith('.') || ::stat(QByteArray(proses + "/fd/" + fd).constData(), &s) != 0 || s.st_dev != st.st_dev
            || s.st_ino != st.st_ino)
            continue;
        QFile info(QString::fromLatin1(proses + "/fdinfo/" + fd));
        if (!info.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        // "lock:\t1: POSIX  ADVISORY  READ 1234 fe:00:10953043 1073741826 1073742335": a number of
        // the listing's own, then the lock.
        for (const QByteArray &baris : info.readAll().split('\n')) {
            QList<QByteArray> kata = baris.simplified().split(' ');
            if (kata.size() >= 9 && kata.at(0) == "lock:" && kata.at(2) == "POSIX") {
                kata.remove(0, 2);
                kunci.insert(kata.join(' '));
            }
        }
    }
    ::closedir(folder);
    return int(kunci.size());
}

QString createEmptyDatabase(const QString &path)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.close();
    return path;
}

NoExportFolder::NoExportFolder() : m_before(qgetenv("XDG_CACHE_HOME")), m_wasSet(qEnvironmentVariableIsSet("XDG_CACHE_HOME"))
{
    QFile file(m_dir.filePath(QStringLiteral("a-file")));
    file.open(QIODevice::WriteOnly);
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("a-file/cache"))));
}

NoExportFolder::~NoExportFolder()
{
    if (m_wasSet)
        qputenv("XDG_CACHE_HOME", m_before);
    else
        qunsetenv("XDG_CACHE_HOME");
}

TestDatabase::TestDatabase(bool withSchema)
{
    m_dbPath = createEmptyDatabase(file(QStringLiteral("toko.db")));
    ModVariableGlobal::LokasiDatabase = m_dbPath;
    ModKoneksi::BukaKoneksi();
    if (withSchema) {
        Tabel::BuatTabel();
        Tabel::TambahKolom();
    }
}

TestDatabase::~TestDatabase()
{
    // The item search index's background work on this file ends first.
    IndeksCariBarang::lupakan();
    ModKoneksi::TutupKoneksi();
    ModVariableGlobal::LokasiDatabase.clear();
}

void TestDatabase::reopen()
{
    ModVariableGlobal::LokasiDatabase = m_dbPath;
    ModKoneksi::BukaKoneksi();
}

void TestDatabase::rusakkanTabel(const QString &tabel)
{
    // Everything into the file first, so that no page of the table waits in the log.
    db::scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const qint64 halaman = db::scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
    // The table's own pages and those of its indexes, so that no read finds its way around.
    QList<qint64> akar;
    {
        db::Query q(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE tbl_name = ? AND rootpage > 1"));
        q.bind(tabel).run();
        while (q.next())
            akar << q.value(0).toLongLong();
    }
    ModKoneksi::TutupKoneksi();
    QFile f(m_dbPath);
    if (halaman > 0 && f.open(QIODevice::ReadWrite))
        for (const qint64 a : akar)
            if (f.seek((a - 1) * halaman))
                f.write(QByteArray(int(halaman), '\xEE'));
    f.close();
    reopen();
}

struct BacaTerputus::Aturan
{
    QByteArray potongan;
    std::atomic<int> baris{0};    // cut after this many rows; 0: never
    std::atomic<int> lambatMs{0}; // each row this late
    std::atomic<int> terputus{0};
};

// A connection's watch: the rule, and the matching statement whose rows are being counted. A
// connection is used by one thread at a time, and so is its watch.
struct BacaTerputus::Jejak
{
    std::shared_ptr<BacaTerputus::Aturan> aturan;
    bool milikKoneksi = false; // freed as its connection closes
    void *sedang = nullptr;
    int dibaca = 0;
};

namespace {

int jejak(unsigned jenis, void *konteks, void *p, void *)
{
    auto *j = static_cast<BacaTerputus::Jejak *>(konteks);
    BacaTerputus::Aturan &a = *j->aturan;
    if (jenis == SQLITE_TRACE_CLOSE) {
        if (j->milikKoneksi)
            delete j;
        return 0;
    }
    auto *stmt = static_cast<sqlite3_stmt *>(p);
    if (jenis == SQLITE_TRACE_STMT) {
        // A run of the statement begins: its rows are counted from here.
        const char *sql = sqlite3_sql(stmt);
        if (sql && std::strstr(sql, a.potongan.constData())) {
            j->sedang = stmt;
            j->dibaca = 0;
        }
    } else if (jenis == SQLITE_TRACE_ROW && stmt == j->sedang) {
        if (const int ms = a.lambatMs; ms > 0)
            QThread::msleep(ms);
        if (const int baris = a.baris; baris > 0 && ++j->dibaca == baris) {
            // The row goes out whole; the step after it is interrupted.
            sqlite3_interrupt(sqlite3_db_handle(stmt));
            j->sedang = nullptr;
            ++a.terputus;
        }
    }
    return 0;
}

// The rule every connection opened now is watched by, while a watch of the new connections
// lives; a connection opened under a watch that ended keeps it, doing nothing more.
std::mutex kunciBaru;
std::shared_ptr<BacaTerputus::Aturan> aturanBaru;

int pasangBaru(sqlite3 *db, const char **, const sqlite3_api_routines *)
{
    std::lock_guard<std::mutex> k(kunciBaru);
    if (aturanBaru)
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW | SQLITE_TRACE_CLOSE, &jejak,
                         new BacaTerputus::Jejak{aturanBaru, true});
    return SQLITE_OK;
}

void awasiBaru(std::shared_ptr<BacaTerputus::Aturan> aturan)
{
    std::lock_guard<std::mutex> k(kunciBaru);
    aturanBaru = std::move(aturan);
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&pasangBaru));
}

void lepasBaru(const std::shared_ptr<BacaTerputus::Aturan> &aturan)
{
    std::lock_guard<std::mutex> k(kunciBaru);
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&pasangBaru));
    // What the connections still open do from now on: nothing.
    aturan->baris = 0;
    aturan->lambatMs = 0;
    aturanBaru.reset();
}

} // namespace

BacaTerputus::BacaTerputus(const QString &potongan, int baris, const QSqlDatabase &database)
    : m_aturan(std::make_shared<Aturan>())
{
    m_aturan->potongan = potongan.toUtf8();
    m_aturan->baris = baris;
    const QVariant h = database.driver() ? database.driver()->handle() : QVariant();
    if (h.isValid() && std::strcmp(h.typeName(), "sqlite3*") == 0)
        m_handle = *static_cast<sqlite3 *const *>(h.constData());
    Q_ASSERT(m_handle && baris > 0);
    m_jejak = std::make_unique<Jejak>(Jejak{m_aturan});
    sqlite3_trace_v2(static_cast<sqlite3 *>(m_handle), SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, &jejak, m_jejak.get());
}

BacaTerputus::BacaTerputus(KoneksiBaru, const QString &potongan, int baris) : m_aturan(std::make_shared<Aturan>())
{
    m_aturan->potongan = potongan.toUtf8();
    m_aturan->baris = baris;
    Q_ASSERT(baris > 0);
    awasiBaru(m_aturan);
}

BacaTerputus::~BacaTerputus()
{
    if (m_handle)
        sqlite3_trace_v2(static_cast<sqlite3 *>(m_handle), 0, nullptr, nullptr);
    else
        lepasBaru(m_aturan);
}

int BacaTerputus::terputus() const
{
    return m_aturan->terputus;
}

BacaLambat::BacaLambat(const QString &potongan, int ms) : m_aturan(std::make_shared<BacaTerputus::Aturan>())
{
    m_aturan->potongan = potongan.toUtf8();
    m_aturan->lambatMs = ms;
    awasiBaru(m_aturan);
}

BacaLambat::~BacaLambat()
{
    lepasBaru(m_aturan);
}

void resetGlobals()
{
    using namespace ModVariableGlobal;
    strNamaUser.clear();
    LokasiDatabase.clear();
    StringKoneksi.clear();
    UserKoneksi.clear();
    strJudulSoftware.clear();
    strKodeSoftware.clear();
    strVersiSoftware.clear();
    strJenisDatabase.clear();
    nTheme = 0;
    nCegahTutup = 0;
    for (QString *s : {&strHeader01, &strHeader02, &strHeader03, &strHeader04, &strHeader05, &strFooter01,
                       &strFooter02, &strFooter03, &strFooter04, &strFooter05, &strJudulMuka})
        s->clear();
    strWarnaTombol.clear();
    strWarnaLV1.clear();
    strWarnaLV2.clear();
}

QList<QStringList> barisTersimpan(const QString &tabel, const QStringList &kolom)
{
    db::Query q(QStringLiteral("SELECT ") + kolom.join(u',') + QStringLiteral(" FROM ") + tabel + QStringLiteral(" ORDER BY rowid"));
    q.run();
    QList<QStringList> hasil;
    while (q.next()) {
        QStringList r;
        for (int i = 0; i < kolom.size(); ++i)
            r << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        hasil << r;
    }
    return hasil;
}

QString skrip(const QString &folder, const QByteArray &isi)
{
    const QString path = QDir(folder).filePath(QStringLiteral("skrip.sh"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write("#!/bin/sh\n" + isi + "\n");
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

} // namespace testing
