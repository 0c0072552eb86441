#include "ModKoneksi.h"

#include "FungsiSql.h"
#include "common/Catatan.h"
#include "ModVariableGlobal.h"
#include "Sibuk.h"
#include "SkemaDefinisi.h"
#include "Sql.h"
#include "common/Teks.h"
#include "platform/BerkasKecil.h"
#include "platform/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QScopeGuard>
#include <QTextStream>
#include <QUrl>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <map>
#include <mutex>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace ModKoneksi {

namespace {

// The name of the current shared connection in Qt's registry of connections. Each open gets a
// new name, so that a replaced connection is never reused by mistake.
QString &namaKoneksiAktif()
{
    static QString nama;
    return nama;
}

int &nomorKoneksi()
{
    static int n = 0;
    return n;
}

// nomorKoneksi() of the shared connection once it is open on its file; 0 otherwise.
std::atomic<quint64> &nomorAktif()
{
    static std::atomic<quint64> n{0};
    return n;
}

// The file the shared connection was opened on, by device and inode: the same file whatever
// path names it, and not a file put in its place since.
struct IdentitasFile
{
    dev_t dev = 0;
    ino_t ino = 0;
    bool ada = false;
    bool operator==(const IdentitasFile &) const = default;
};

IdentitasFile identitasNama(const QByteArray &nama)
{
    struct stat st {};
    if (nama.isEmpty() || ::stat(nama.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {st.st_dev, st.st_ino, true};
}

IdentitasFile identitas(const QString &path)
{
    return identitasNama(QFile::encodeName(Teks::trim(path)));
}

// The endings SQLite gives the companions of a database file: its write-ahead log, the log's
// shared memory, its rollback journal.
constexpr std::array<const char *, 3> AkhiranPendamping = {"-wal", "-shm", "-journal"};

bool namaPendamping(const QString &path)
{
    return std::any_of(AkhiranPendamping.begin(), AkhiranPendamping.end(),
                       [&](const char *akhiran) { return path.endsWith(QLatin1String(akhiran)); });
}

// The full name SQLite's file layer gives a path (made absolute, links followed): the name it
// opens, and the one its companions are named after. Empty when it cannot be made.
QByteArray namaLengkap(const QByteArray &nama)
{
    sqlite3_vfs *vfs = sqlite3_vfs_find(nullptr);
    if (!vfs || nama.isEmpty())
        return {};
    std::vector<char> lengkap(size_t(vfs->mxPathname) + 1, '\0');
    // A path through a link is answered with SQLITE_OK_SYMLINK, a kind of SQLITE_OK.
    if ((vfs->xFullPathname(vfs, nama.constData(), vfs->mxPathname + 1, lengkap.data()) & 0xff) != SQLITE_OK)
        return {};
    return QByteArray(lengkap.data());
}

// `f` is a companion of the database file SQLite names `namaDatabase`.
bool pendampingDari(const QByteArray &namaDatabase, const IdentitasFile &f)
{
    return !namaDatabase.isEmpty()
        && std::any_of(AkhiranPendamping.begin(), AkhiranPendamping.end(),
                       [&](const char *akhiran) { return identitasNama(namaDatabase + akhiran) == f; });
}

// The files handed to SQLite in this process (each found to be this program's database or an
// empty file), by the name of the connection opened on each: as SQLite names the file, and the
// file itself. Connections are opened and closed on several threads.
struct BerkasSqlite
{
    struct Berkas
    {
        QByteArray nama;
        IdentitasFile identitas;
    };
    std::mutex kunci;
    std::map<QString, Berkas> menurutKoneksi;
};

BerkasSqlite &berkasSqlite()
{
    static BerkasSqlite b;
    return b;
}

void catatBerkas(const QString &koneksi, const QString &path)
{
    BerkasSqlite::Berkas berkas{namaLengkap(QFile::encodeName(path)), identitas(path)};
    const std::lock_guard kunci(berkasSqlite().kunci);
    berkasSqlite().menurutKoneksi[koneksi] = std::move(berkas);
}

void lupakanBerkas(const QString &koneksi)
{
    const std::lock_guard kunci(berkasSqlite().kunci);
    berkasSqlite().menurutKoneksi.erase(koneksi);
}

// `f` is a companion of a file a connection of this process is open on, whatever path names it:
// SQLite opens the shared memory of the log apart from its one record of each file, so a second
// descriptor of it, closed, would drop the locks this process keeps there.
bool pendampingTerbuka(const IdentitasFile &f)
{
    std::vector<QByteArray> nama;
    {
        const std::lock_guard kunci(berkasSqlite().kunci);
        for (const auto &[koneksi, berkas] : berkasSqlite().menurutKoneksi)
            nama.push_back(berkas.nama);
    }
    return std::any_of(nama.begin(), nama.end(), [&](const QByteArray &n) { return pendampingDari(n, f); });
}

// A connection of this process was opened on the file `f` and is still there. A record whose
// connection has gone (removed without being forgotten) is dropped: its file may have been
// deleted since and its device and inode given to another.
bool berkasTerbuka(const IdentitasFile &f)
{
    const std::lock_guard kunci(berkasSqlite().kunci);
    std::erase_if(berkasSqlite().menurutKoneksi, [](const auto &k) { return !QSqlDatabase::contains(k.first); });
    return f.ada && std::any_of(berkasSqlite().menurutKoneksi.begin(), berkasSqlite().menurutKoneksi.end(),
                                [&](const auto &k) { return k.second.identitas == f; });
}

IdentitasFile &fileAktif()
{
    static IdentitasFile f;
    return f;
}

// The shared connection is open on the file `path` names and still reads it.
bool masihSehat(const QString &path)
{
    const QString &nama = namaKoneksiAktif();
    if (nama.isEmpty() || !QSqlDatabase::contains(nama))
        return false;
    QSqlDatabase db = QSqlDatabase::database(nama, false);
    if (!db.isOpen() || !fileAktif().ada || !(identitas(path) == fileAktif()))
        return false;
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && q.next();
}

const QString IniName = QStringLiteral("database.ini");
const QString InstallIni = QStringLiteral("koneksi.ini");

QString uriFor(const QString &path, const QString &parameter = QStringLiteral("mode=rw"))
{
    // mode=rw: a path that names no file fails instead of creating one.
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    return url.toString(QUrl::FullyEncoded) + u'?' + parameter;
}

void lepas(const QString &nama)
{
    lupakanBerkas(nama);
    if (nama.isEmpty() || !QSqlDatabase::contains(nama))
        return;
    // The statements kept for it go first: no query may outlive its connection.
    db::lepasPernyataan(nama);
    {
        QSqlDatabase lama = QSqlDatabase::database(nama, false);
        lama.close();
    }
    QSqlDatabase::removeDatabase(nama);
}

// SQLite keeps counts of its memory under one lock for the whole process, taken at every
// allocation. The program reads no such counts, and while the item search index is read on a
// thread of its own (the item list and the till read it ahead) that thread and the window's
// statements would take turns at the lock for every row. The setting holds only when made before
// SQLite's first use in the process, which is the first open.
void tanpaHitunganMemori()
{
    static const bool sekali = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); // too late (SQLITE_MISUSE): the counts stay
        return true;
    }();
    (void)sekali;
}

QString alasanBerkas(JenisBerkas jenis, const QString &path)
{
    switch (jenis) {
    case JenisBerkas::TanpaPath:
        return QStringLiteral("no database path");
    case JenisBerkas::TidakAda:
        return QStringLiteral("no such file: ") + path;
    case JenisBerkas::Folder:
        return QStringLiteral("a folder, not a database file: ") + path;
    case JenisBerkas::Perangkat:
        return QStringLiteral("a device or pipe, not a database file: ") + path;
    case JenisBerkas::BukanDatabase:
        return QStringLiteral("a file that is not a database (left untouched): ") + path;
    case JenisBerkas::TakTerbaca:
        return QStringLiteral("a file that cannot be read: ") + path;
    case JenisBerkas::Pendamping:
        return QStringLiteral("the log, shared memory or journal of a database, not a database file: ") + path;
    case JenisBerkas::DatabaseLain:
        return QStringLiteral("another program's database, none of its tables this program's (left untouched): ") + path;
    case JenisBerkas::Database:
    case JenisBerkas::Kosong:
        break;
    }
    return QString();
}

// One of the names is a table of this program's schema or of its own records.
bool adaTabelProgram(const QStringList &nama)
{
    for (const QString &n : nama)
        if (Skema::cari(n) || n.compare(QLatin1String(Skema::TabelUbahBarang), Qt::CaseInsensitive) == 0
            || n.compare(QLatin1String(Skema::TabelBlokCariBarang), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Stops what runs on a connection once `berhenti` answers yes, asked every 50 ms on a thread of
// its own, in whichever part of its work the statement is. It has ended when it is destroyed, so
// the connection it stops is always open.
class Penjaga
{
public:
    Penjaga(sqlite3 *handle, const std::function<bool()> &berhenti)
    {
        if (!handle || !berhenti)
            return;
        m_jaga = std::thread([this, handle, &berhenti] {
            std::unique_lock kunci(m_kunci);
            while (!m_bangun.wait_for(kunci, std::chrono::milliseconds(50), [this] { return m_selesai; }))
                if (berhenti()) {
                    sqlite3_interrupt(handle);
                    return;
                }
        });
    }
    ~Penjaga()
    {
        if (!m_jaga.joinable())
            return;
        {
            const std::lock_guard kunci(m_kunci);
            m_selesai = true;
        }
        m_bangun.notify_one();
        m_jaga.join();
    }
    Penjaga(const Penjaga &) = delete;
    Penjaga &operator=(const Penjaga &) = delete;

private:
    std::mutex m_kunci;
    std::condition_variable m_bangun;
    bool m_selesai = false;
    std::thread m_jaga;
};

// One try of a read: true when `sql` gave a row on `q`; otherwise why not, and whether the file
// was locked by another connection.
bool cobaBaca(QSqlQuery &q, const QString &sql, QString *alasan, bool *sibuk)
{
    if (q.exec(sql) && q.next())
        return true;
    const db::DbError e = db::DbError::dari(q.lastError());
    *alasan = e.reason();
    *sibuk = e.jenis() == db::DbError::Jenis::Sibuk;
    return false;
}

const QString SqlDaftarTabel = QStringLiteral("SELECT group_concat(name, char(10)) FROM sqlite_master"
                                              " WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");

struct DaftarTabel
{
    bool terbaca = false;
    bool sibuk = false; // not read: another connection held the file locked
    QStringList nama;
    QString alasan; // why it was not read
};

// The tables of a database file, read on a read-only connection of its own opened with the
// further URI parameters `parameter`.
DaftarTabel bacaDaftarTabel(const QString &path, const QString &parameter)
{
    static std::atomic<quint64> nomor{0};
    const QString koneksi = QStringLiteral("Daftar-tabel-") + QString::number(++nomor);
    DaftarTabel hasil;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), koneksi);
        db.setDatabaseName(uriFor(path, parameter.isEmpty() ? QStringLiteral("mode=ro") : QStringLiteral("mode=ro&") + parameter));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=")
                             + QString::number(BusyTimeoutMs));
        if (!db.open()) {
            hasil.alasan = db.lastError().text();
        } else {
            QSqlQuery q(db);
            hasil.terbaca = Sibuk::ulangi(db, [&](bool *sibuk) {
                const bool terbaca = cobaBaca(q, SqlDaftarTabel, &hasil.alasan, &hasil.sibuk);
                *sibuk = hasil.sibuk;
                return terbaca;
            });
            if (hasil.terbaca) {
                hasil.sibuk = false;
                const QString tabel = q.value(0).toString();
                if (!tabel.isEmpty())
                    hasil.nama = tabel.split(u'\n');
            }
        }
    }
    QSqlDatabase::removeDatabase(koneksi);
    return hasil;
}

// Whether a file that begins with SQLite's header may be opened read-write: not another
// program's database (tables, none of them this program's), which is refused as it is, its log
// and the log's shared memory included (their bytes, and whether they are there at all), nor a
// file whose tables could not be read.
//
// A read-only connection still changes a file in the write-ahead log's form: it makes a missing
// log and shared memory, and when no other connection uses the shared memory it empties it and
// builds it again from the log. So the list is read
// - beside a log and its shared memory: with the shared memory opened read-only
//   (`readonly_shm=1`): SQLite then reads the log into memory of its own when no connection uses
//   the file, and through the shared memory when one does;
// - otherwise from the file's own pages alone (`immutable=1`: no lock, no log, no shared memory),
//   which is all there is to read when there is no log;
// - beside a log without its shared memory, when the file's own pages hold no table (the tables
//   may be in the log alone): as SQLite reads it, the shared memory made for it. The file and
//   its log are still left as they were.
// A file a connection of this process is open on was looked at when that one was opened. It is
// not looked at again: a worker connection costs no further read, and a read-only look never
// makes the process's record of the shared memory (which every connection of the process on the
// file then shares) one that cannot be written.
bool bolehDibuka(const QString &path, QString *alasan, QString *keterangan)
{
    if (berkasTerbuka(identitas(path)))
        return true;
    const QByteArray nama = namaLengkap(QFile::encodeName(path));
    const auto ada = [&](const char *akhiran) {
        struct stat st {};
        return !nama.isEmpty() && ::stat(QByteArray(nama + akhiran).constData(), &st) == 0;
    };
    const bool adaLog = ada("-wal");
    DaftarTabel daftar;
    bool logTerbaca = false;
    if (adaLog && ada("-shm")) {
        daftar = bacaDaftarTabel(path, QStringLiteral("readonly_shm=1"));
        logTerbaca = daftar.terbaca;
    }
    if (!daftar.terbaca && !daftar.sibuk)
        daftar = bacaDaftarTabel(path, QStringLiteral("immutable=1"));
    if (daftar.terbaca && daftar.nama.isEmpty() && adaLog && !logTerbaca)
        daftar = bacaDaftarTabel(path, QString());
    if (!daftar.terbaca) {
        *alasan = daftar.alasan;
        return false;
    }
    if (!daftar.nama.isEmpty() && !adaTabelProgram(daftar.nama)) {
        *alasan = alasanBerkas(JenisBerkas::DatabaseLain, path);
        *keterangan = keteranganBerkas(JenisBerkas::DatabaseLain);
        return false;
    }
    return true;
}

// Opens `path` under the connection name `nama` with the shared settings.
bool bukaFile(QSqlDatabase &db, const QString &path, QString *alasan, QString *keterangan)
{
    tanpaHitunganMemori();
    const QString trimmed = Teks::trim(path);
    // SQLite takes a file too short to hold a page for an empty database and writes its header
    // over whatever the file held: only a database or an empty file is handed to it.
    const JenisBerkas jenis = periksaBerkas(trimmed);
    if (jenis != JenisBerkas::Database && jenis != JenisBerkas::Kosong) {
        *alasan = alasanBerkas(jenis, trimmed);
        *keterangan = keteranganBerkas(jenis);
        return false;
    }
    keterangan->clear();
    if (jenis == JenisBerkas::Database && !bolehDibuka(trimmed, alasan, keterangan))
        return false;
    catatBerkas(db.connectionName(), trimmed);
    // The record goes again unless the connection opens as this program's: one left of a file no
    // connection is open on would pass, untold, a later file that takes its device and inode.
    bool dibuka = false;
    const auto lupakan = qScopeGuard([&] {
        if (!dibuka)
            lupakanBerkas(db.connectionName());
    });
    db.setDatabaseName(uriFor(trimmed));
    // The busy timeout is applied by the driver right after the open, before any statement.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=")
                         + QString::number(BusyTimeoutMs));
    if (!db.open()) {
        *alasan = db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    // A file that is not a database opens lazily and fails at its first read. A file that
    // another copy holds locked is not such a file: while a waiter is set, it is waited for.
    const auto langkah = [&](const QString &sql) {
        return [&, sql](bool *sibuk) { return cobaBaca(q, sql, alasan, sibuk); };
    };
    // The table list again, on this connection (the file may have been replaced since): another
    // program's database (tables, none of them this program's) is left as it is, neither
    // switched to the write-ahead log nor given this program's tables.
    if (!Sibuk::ulangi(db, langkah(SqlDaftarTabel))) {
        db.close();
        return false;
    }
    const QString tabel = q.value(0).toString();
    q.finish();
    if (!tabel.isEmpty() && !adaTabelProgram(tabel.split(u'\n'))) {
        *alasan = alasanBerkas(JenisBerkas::DatabaseLain, trimmed);
        *keterangan = keteranganBerkas(JenisBerkas::DatabaseLain);
        db.close();
        return false;
    }
    if (!Sibuk::ulangi(db, langkah(QStringLiteral("PRAGMA journal_mode=WAL")))) {
        db.close();
        return false;
    }
    q.finish();
    // A committed sale is on the disk before the commit returns, so a power cut loses none.
    q.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    q.exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
    try {
        db::daftarkanFungsi(db);
    } catch (const db::DbError &e) {
        *alasan = e.reason();
        db.close();
        return false;
    }
    dibuka = true;
    return true;
}

} // namespace

KoneksiGagalError::KoneksiGagalError(const QString &reason, QString keterangan)
    : std::runtime_error(reason.toStdString()), m_reason(reason), m_keterangan(std::move(keterangan))
{
}

JenisBerkas periksaBerkas(const QString &path)
{
    const QString trimmed = Teks::trim(path);
    if (trimmed.isEmpty())
        return JenisBerkas::TanpaPath;
    // Only SQLite opens a database file. Closing any descriptor of a file drops every lock the
    // process holds on it, SQLite's own included, and SQLite never takes them back: another
    // copy would then take itself for the file's last user, fold the write-ahead log in and
    // delete it while this copy still writes there. So the first bytes are read through
    // SQLite's own file layer, which shares one record of the file with every connection of
    // the process and keeps a descriptor open while a lock on the file is held.
    const QByteArray nama = QFile::encodeName(trimmed);
    struct stat st {};
    if (::stat(nama.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return JenisBerkas::TidakAda;
        return JenisBerkas::TakTerbaca;
    }
    // Told by what the system says of the name, without opening it: a pipe is never waited on.
    if (S_ISDIR(st.st_mode))
        return JenisBerkas::Folder;
    if (!S_ISREG(st.st_mode))
        return JenisBerkas::Perangkat;
    // SQLite's companions of a database (its log, its shared memory, its journal) are told by
    // their names, and those of a file this process has open by device and inode too, whatever
    // name a link gives them: opening one and closing it would drop the locks kept in it (and an
    // emptied log would be taken for an empty file and made a database).
    if (namaPendamping(trimmed) || pendampingTerbuka({st.st_dev, st.st_ino, true}))
        return JenisBerkas::Pendamping;
    if (st.st_size == 0)
        return JenisBerkas::Kosong;

    tanpaHitunganMemori();
    sqlite3_vfs *vfs = sqlite3_vfs_find(nullptr);
    const QByteArray lengkap = namaLengkap(nama);
    if (!vfs || lengkap.isEmpty())
        return JenisBerkas::TakTerbaca;
    // A database name in the form SQLite hands its file layer.
    const char *namaBerkas = sqlite3_create_filename(lengkap.constData(), "", "", 0, nullptr);
    if (!namaBerkas)
        return JenisBerkas::TakTerbaca;
    std::vector<std::max_align_t> ruang(size_t(vfs->szOsFile) / sizeof(std::max_align_t) + 1);
    auto *berkas = reinterpret_cast<sqlite3_file *>(ruang.data());
    int keluar = 0;
    JenisBerkas jenis = JenisBerkas::TakTerbaca;
    if (vfs->xOpen(vfs, namaBerkas, berkas, SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READONLY, &keluar) == SQLITE_OK) {
        static constexpr char Kepala[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                            'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
        char dibaca[sizeof Kepala] = {};
        // The size as the system gave it: SQLite's layer reports a file of one byte as empty.
        const int rc = st.st_size < qint64(sizeof Kepala)
            ? SQLITE_IOERR_SHORT_READ
            : berkas->pMethods->xRead(berkas, dibaca, int(sizeof Kepala), 0);
        if (rc == SQLITE_OK)
            jenis = std::memcmp(dibaca, Kepala, sizeof Kepala) == 0 ? JenisBerkas::Database : JenisBerkas::BukanDatabase;
        else if (rc == SQLITE_IOERR_SHORT_READ)
            jenis = JenisBerkas::BukanDatabase;
    }
    // A file layer that set its methods is closed even after a failed open.
    if (berkas->pMethods)
        berkas->pMethods->xClose(berkas);
    sqlite3_free_filename(namaBerkas);
    return jenis;
}

bool berkasDatabase(const QString &path)
{
    const QString trimmed = Teks::trim(path);
    if (trimmed.isEmpty())
        return false;
    if (namaPendamping(trimmed))
        return true;
    const IdentitasFile ini = identitas(trimmed);
    if (!ini.ada)
        return false;
    if (ini == fileAktif() || pendampingTerbuka(ini))
        return true;
    const QByteArray db = QFile::encodeName(Teks::trim(ModVariableGlobal::LokasiDatabase));
    tanpaHitunganMemori(); // SQLite's first use may be here
    return identitasNama(db) == ini || pendampingDari(namaLengkap(db), ini);
}

QString keteranganBerkas(JenisBerkas jenis)
{
    switch (jenis) {
    case JenisBerkas::TidakAda:
        return QStringLiteral("File tidak ditemukan di lokasi itu.");
    case JenisBerkas::Folder:
        return QStringLiteral("Lokasi itu sebuah folder, bukan file database.");
    case JenisBerkas::Perangkat:
        return QStringLiteral("Lokasi itu sebuah perangkat, bukan file database.");
    case JenisBerkas::BukanDatabase:
        return QStringLiteral("File itu bukan file database; isinya tidak diubah.");
    case JenisBerkas::TakTerbaca:
        return QStringLiteral("File itu tidak bisa dibaca.");
    case JenisBerkas::Pendamping:
        return QStringLiteral("File itu file pendamping sebuah database (-wal, -shm atau -journal), bukan file database.");
    case JenisBerkas::DatabaseLain:
        return QStringLiteral("File itu database program lain, tidak berisi tabel program ini; isinya tidak diubah.");
    case JenisBerkas::TanpaPath: // the window already said there is no path
    case JenisBerkas::Database:
    case JenisBerkas::Kosong:
        break;
    }
    return QString();
}

QString teksKoneksi(const QString &path, int attempt)
{
    const QString driver = attempt == 1
        ? QStringLiteral(";Driver={Microsoft Access Driver (*.mdb, *.accdb)};DriverId=25;FIL=MS Access;"
                         "FILEDSN=;MaxBufferSize=2048;MaxScanRows=8;PageTimeout=5;SafeTransactions=0;"
                         "Threads=3;UID=admin;UserCommitSync=Yes;")
        : QStringLiteral(";Driver={Microsoft Access Driver (*.mdb)};DriverId=25;FIL=MS Access;"
                         "FILEDSN=;MaxBufferSize=2048;MaxScanRows=8;PageTimeout=5;SafeTransactions=0;"
                         "Threads=3;UID=admin;UserCommitSync=Yes;");
    return QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;Extended Properties=")
        + QStringLiteral("DBQ=") + path + driver + u'"';
}

QString namaPasswordKoneksi(const QString &path, int attempt)
{
    if (attempt == 1)
        return Teks::trim(path).right(3).toLower() == QLatin1String("mdb")
            ? QStringLiteral("PasswordKoneksiMdb")
            : QStringLiteral("PasswordKoneksiAccdb");
    if (attempt == 2)
        return QStringLiteral("PasswordKoneksiMdb");
    return QStringLiteral("PasswordKoneksiCadangan");
}

QString passwordKoneksi(const QString &path, int attempt)
{
    // Installation settings beside the program, empty unless the installation sets them: no
    // password is written into the program. SQLite files carry no password, so the value only
    // travels with the attempt.
    const QString name = namaPasswordKoneksi(path, attempt);
    const QString file = platform::programFile(InstallIni);
    // QSettings would wait for ever on a pipe and read a huge file whole: only a plain file of
    // a settings file's size is handed to it.
    if (platform::periksaBerkasKecil(file) != platform::KeadaanBerkas::Baik)
        return QString();
    QSettings s(file, QSettings::IniFormat);
    return s.value(QStringLiteral("Koneksi/") + name, QString()).toString();
}

void BukaKoneksiAccess()
{
    using namespace ModVariableGlobal;
    // The open connection is kept while it is open on the same file and reads it: opening it
    // again would change nothing a caller relies on, and the statements kept prepared for it
    // survive. The first attempt is the one that opened it.
    if (masihSehat(LokasiDatabase)) {
        StringKoneksi = teksKoneksi(LokasiDatabase, 1);
        UserKoneksi = QStringLiteral("admin");
        return;
    }
    // Otherwise a new connection object replaces the previous one, which is released.
    nomorAktif() = 0;
    fileAktif() = {};
    const QString lama = namaKoneksiAktif();
    namaKoneksiAktif() = QStringLiteral("Koneksi-") + QString::number(++nomorKoneksi());
    lepas(lama);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), namaKoneksiAktif());

    QString alasan;
    QString keterangan;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        StringKoneksi = teksKoneksi(LokasiDatabase, attempt);
        UserKoneksi = QStringLiteral("admin");
        db.setUserName(UserKoneksi);
        db.setPassword(passwordKoneksi(LokasiDatabase, attempt));
        if (bukaFile(db, LokasiDatabase, &alasan, &keterangan)) {
            fileAktif() = identitas(LokasiDatabase);
            nomorAktif() = quint64(nomorKoneksi());
            return;
        }
    }
    throw KoneksiGagalError(alasan, keterangan);
}

void BukaKoneksi()
{
    // The database kind is always the one file engine.
    BukaKoneksiAccess();
}

void BukaKoneksiJendela()
{
    try {
        BukaKoneksi();
    } catch (const std::exception &e) {
        Catatan::gagal("window load: connection", e);
    }
}

void TutupKoneksi()
{
    nomorAktif() = 0;
    fileAktif() = {};
    const QString lama = namaKoneksiAktif();
    namaKoneksiAktif().clear();
    lepas(lama);
}

bool PindahkanLogKeFile()
{
    QSqlDatabase db = ModVariableGlobal::Koneksi();
    if (!db.isOpen())
        return false;
    QSqlQuery q(db);
    // The first column is 1 when another copy kept part of the log in use.
    if (!q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) || !q.next())
        return false;
    return q.value(0).toInt() == 0;
}

quint64 nomorBerkasAktif()
{
    return nomorAktif();
}

bool berkasUtuh(const QSqlDatabase &db, const std::function<bool()> &berhenti)
{
    sqlite3 *handle = db::handleSqlite(db);
    if (berhenti && berhenti())
        throw db::DbError(QStringLiteral("the check was stopped"));
    const Penjaga penjaga(handle, berhenti);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA quick_check(1)"))) {
        const db::DbError e = db::DbError::dari(q.lastError());
        // A file damaged badly enough stops the check itself.
        if (e.jenis() == db::DbError::Jenis::BukanDatabase)
            return false;
        throw e;
    }
    if (!q.next()) {
        const db::DbError e = db::DbError::dari(q.lastError());
        if (e.jenis() == db::DbError::Jenis::BukanDatabase)
            return false;
        throw e;
    }
    return q.value(0).toString() == QLatin1String("ok");
}

QString BacaLokasiDatabase()
{
    // A path line is short: a larger file is no database.ini this program wrote. What is not a
    // plain file (a pipe, a device, a link to one) is not read, so a pipe without a writer never
    // holds up the start and a device is never read until memory runs out.
    const platform::BerkasKecil ini = platform::bacaBerkasKecil(platform::programFile(IniName));
    QString alasan;
    switch (ini.keadaan) {
    case platform::KeadaanBerkas::Baik:
        break;
    case platform::KeadaanBerkas::TidakAda:
    case platform::KeadaanBerkas::TakTerbaca:
        return QString(); // missing or unreadable: the path stays as it was, no word
    case platform::KeadaanBerkas::Folder:
        alasan = QStringLiteral("File database.ini itu sebuah folder, bukan file teks.");
        break;
    case platform::KeadaanBerkas::BukanFileBiasa:
        alasan = QStringLiteral("File database.ini itu sebuah perangkat atau pipa, bukan file teks; isinya tidak dibaca.");
        break;
    case platform::KeadaanBerkas::TerlaluBesar:
        alasan = QStringLiteral("File database.ini terlalu besar (lebih dari 64 KB) untuk berisi lokasi database; "
                                "isinya tidak dibaca.");
        break;
    }
    if (!alasan.isEmpty()) {
        Catatan::gagal("database.ini", alasan);
        return alasan;
    }
    const QByteArray &bytes = ini.isi;
    QString teks = QString::fromUtf8(bytes);
    teks.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    teks.replace(u'\r', u'\n');
    if (teks.isEmpty())
        return QString(); // no line at all: the path stays as it was
    QStringList lines = teks.split(u'\n');
    // The break that ends the last line opens no further line.
    if (teks.endsWith(u'\n'))
        lines.removeLast();
    if (lines.isEmpty())
        return QString();
    ModVariableGlobal::LokasiDatabase = Teks::trim(lines.last());
    return QString();
}

bool SimpanLokasiDatabase()
{
    QSaveFile file(platform::programFile(IniName));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(ModVariableGlobal::LokasiDatabase.toUtf8());
    file.write("\r\n");
    return file.commit();
}

void tutupKoneksiTerpisah(const QString &connectionName)
{
    lepas(connectionName);
}

bool diBerkasAktif(const QString &path)
{
    return fileAktif().ada && identitas(path) == fileAktif();
}

QSqlDatabase bukaKoneksiTerpisah(const QString &path, const QString &connectionName)
{
    lepas(connectionName);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    QString alasan;
    QString keterangan;
    if (!bukaFile(db, path, &alasan, &keterangan))
        throw KoneksiGagalError(alasan, keterangan);
    return db;
}

} // namespace ModKoneksi

namespace ModVariableGlobal {

QSqlDatabase Koneksi()
{
    const QString &nama = ModKoneksi::namaKoneksiAktif();
    if (nama.isEmpty() || !QSqlDatabase::contains(nama)) {
        // Never opened: an unopened connection on which every query fails.
        static const QString kosong = QStringLiteral("Koneksi-tidak-terbuka");
        if (!QSqlDatabase::contains(kosong))
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kosong);
        return QSqlDatabase::database(kosong, false);
    }
    return QSqlDatabase::database(nama, false);
}

} // namespace ModVariableGlobal
