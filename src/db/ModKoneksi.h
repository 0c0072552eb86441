#pragma once
// The shared connection to the database file and database.ini, which remembers its path.
//
// The database is one SQLite file opened through Qt SQL; it stands where the desktop database
// file used to. Each copy of the program opens the file with a busy timeout (set before any
// other statement) and in WAL journal mode, so that several copies share one file; every
// commit is synced to the disk (synchronous FULL).
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <stdexcept>

namespace ModKoneksi {

// What a database path names, found without opening it for writing (a pipe is not waited on) and
// without closing a descriptor of a file SQLite may hold: the first bytes are read through
// SQLite's own file layer, so a check made while the file is open in this process leaves its
// locks as they are.
enum class JenisBerkas {
    Database,      // a file that begins with the SQLite header
    Kosong,        // a file of 0 bytes: a new shop's file, which the first open makes a database
    TanpaPath,     // the path is empty
    TidakAda,      // nothing is there
    Folder,        // a folder
    Perangkat,     // a device, a pipe or a socket
    BukanDatabase, // a file with content that is not a database (it is never opened, so never changed)
    TakTerbaca,    // a file that cannot be read
    Pendamping,    // SQLite's log, shared memory or journal beside a database (told by its name, and
                   // by device and inode when it is one of a file this process has open)
    DatabaseLain,  // a database holding tables, none of them this program's: another program's
                   // file, left untouched with its log and shared memory (found by the open, which
                   // reads its table list on a read-only connection first)
};
JenisBerkas periksaBerkas(const QString &path);
// True when `path` names the database file (the one in LokasiDatabase or the one the shared
// connection is open on, by device and inode, whatever path names it) or a log, shared memory or
// journal of SQLite's beside a database. Such a file is opened by SQLite alone: a window that
// would read a chosen file (a picture) refuses it, told by the system's record of the name
// without opening it.
bool berkasDatabase(const QString &path);
// The line that tells the operator what the path is, for each kind that is no database file
// (empty for Database, Kosong and TanpaPath).
QString keteranganBerkas(JenisBerkas jenis);

// The error of a connection that could not be opened.
class KoneksiGagalError : public std::runtime_error
{
public:
    explicit KoneksiGagalError(const QString &reason, QString keterangan = QString());
    QString reason() const { return m_reason; }
    // What the path is, for the operator, when that is why it could not be opened (a folder, a
    // device, a file that is not a database, nothing); empty otherwise.
    QString keterangan() const { return m_keterangan; }

private:
    QString m_reason;
    QString m_keterangan;
};

// Opens the shared connection on LokasiDatabase. A connection that is open on that same file and
// still reads it is kept as it is (queries held on it go on working either way); otherwise the
// call replaces the connection, and when every attempt fails the connection is left not open and
// KoneksiGagalError is thrown.
void BukaKoneksi();
// The three attempts (the older desktop engine tried three drivers and passwords; SQLite has
// no password, so the attempts differ only in the connection text they record).
void BukaKoneksiAccess();
// database.ini in the program folder -> LokasiDatabase. Never fails: a missing or unreadable file
// leaves LokasiDatabase as it was. A database.ini that is no plain file of a path's size (a
// pipe, a device, a folder, more than 64 KB) is not read either: the result is then the line
// that tells the operator why (empty otherwise).
QString BacaLokasiDatabase();
// LokasiDatabase -> database.ini (one line ending in CR LF). Never fails; returns whether the
// file was written.
bool SimpanLokasiDatabase();

// The connection text of an attempt (1 to 3) for a path.
QString teksKoneksi(const QString &path, int attempt);
// The password setting an attempt uses for a path: its name and its value.
QString namaPasswordKoneksi(const QString &path, int attempt);
QString passwordKoneksi(const QString &path, int attempt);

// Opens the shared connection anew, as each window does when it loads. A failure is logged and
// passed over: the window's queries then fail and say so, and its writes report their failure.
void BukaKoneksiJendela();

// Writes every committed change from the write-ahead log into the database file itself and
// empties the log, so that the file alone holds every sale (before a copy of it is made).
// False when the shared connection is not open or another copy kept part of the log in use.
bool PindahkanLogKeFile();

// SQLite's quick check of the file a connection is open on: every page and index entry read once
// (without comparing the indexes with their tables), so a damaged file is found before more is
// written into it. False for a damaged file; a check that could not run for another reason (the
// file busy, the disk) throws db::DbError. It reads the whole file: run it on a connection of
// its own, off the window thread. `berhenti`, when given, is asked before the check and every so
// often while it runs (on a thread of its own); once it answers yes the check stops and throws
// db::DbError (the file neither whole nor damaged).
bool berkasUtuh(const QSqlDatabase &db, const std::function<bool()> &berhenti = {});

// The number of the shared connection's open on its file: a new one each time the connection is
// opened on a file (a connection kept as it is keeps its number), 0 while it is not open or is
// being opened. Work for the shared connection's file on a thread of its own (the background
// check of the file) keeps the number it was started with: another number means the file it
// works on is no longer the one in use. Read on any thread.
quint64 nomorBerkasAktif();

// Closes and forgets the shared connection (tests, and before a file is replaced).
void TutupKoneksi();

// How long a copy waits for another copy's write lock, in milliseconds.
inline constexpr int BusyTimeoutMs = 10000;

// Opens a separate connection on a file with the same settings as the shared one (benchmarks,
// tests with two copies, a second thread). Throws KoneksiGagalError.
QSqlDatabase bukaKoneksiTerpisah(const QString &path, const QString &connectionName);
// The path names the file the shared connection has open, by its device and inode: a worker that
// opens a connection of its own by that path reads the shared connection's file, not one put at
// the path since. Asked on the window thread.
bool diBerkasAktif(const QString &path);
// Closes and removes such a connection, with the statements kept for it. Call it on the thread
// that opened the connection, once no Query of it is alive.
void tutupKoneksiTerpisah(const QString &connectionName);

} // namespace ModKoneksi
