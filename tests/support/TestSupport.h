#pragma once
// What the tests share: the message, file-dialog and process seams answered without a person,
// a throw-away program folder and settings file, and a fresh database file.
#include "db/ModVariableGlobal.h"
#include "platform/Clipboard.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "platform/Processes.h"

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace testing {

// Records every message box and answers it: from the queue when one is given, else with the
// message's default button.
class MessageLog
{
public:
    MessageLog();
    ~MessageLog();
    QList<platform::Message> messages;
    QList<platform::Answer> answers;

    void answerNext(platform::Answer a) { answers << a; }
    QStringList texts() const;
    const platform::Message &last() const { return messages.last(); }
    void clear() { messages.clear(); }
};

// Records programs started and the end of the process (the ender throws ProcessEnded, so the
// code after it does not run, as it would not in the program).
class ProcessLog
{
public:
    ProcessLog();
    ~ProcessLog();
    QList<QStringList> started; // program then its arguments
    bool ended = false;
    bool startResult = true;
};

// Answers file dialogs from a queue (an empty queue cancels) and keeps the requests.
class FileDialogLog
{
public:
    FileDialogLog();
    ~FileDialogLog();
    QList<platform::FileDialogRequest> requests;
    QList<platform::FileDialogResult> results;
};

// Takes every document printed "on the default printer" into a recording sink, one recording per
// document; with `failure` set, the printer behaves as missing and every document fails.
class PrintLog
{
public:
    PrintLog();
    ~PrintLog();
    QList<std::shared_ptr<platform::RecordingSink::Recording>> jobs;
    QString failure;
    // The lines of the last document (see RecordingSink::lines), empty when none was printed.
    QStringList lastLines() const;
};

// Takes every picture put on the clipboard; with `refuse` set the clipboard does not take it.
class ClipboardLog
{
public:
    ClipboardLog();
    ~ClipboardLog();
    QList<QImage> images;
    bool refuse = false;
};

// A temporary program folder (database.ini lives there) and per-user settings file.
class TempProgramFolder
{
public:
    TempProgramFolder();
    ~TempProgramFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const;
    void writeFile(const QString &name, const QByteArray &bytes) const;
    QByteArray readFile(const QString &name) const;

private:
    QTemporaryDir m_dir;
};

// Makes an empty database file (a valid empty SQLite database) and returns its path.
QString createEmptyDatabase(const QString &path);

// A program folder with a fresh database file, the shared connection open on it, and (unless
// asked otherwise) the schema built.
class TestDatabase : public TempProgramFolder
{
public:
    explicit TestDatabase(bool withSchema = true);
    ~TestDatabase();
    QString databasePath() const { return m_dbPath; }
    // Opens the shared connection again on the same file.
    void reopen();
    // Damages the first page of the table and of each of its indexes on the disk (the file itself stays a database), then opens
    // the shared connection again: every read of the table fails as a damaged file
    // (db::DbError::Jenis::BukanDatabase) while the other tables still read.
    void rusakkanTabel(const QString &tabel);

private:
    QString m_dbPath;
};

// While it lives, every read on the connection of a statement whose text contains `potongan`
// gives its first `baris` rows and then fails as an interrupted statement does: the next step
// on the connection (the read's next row) ends with SQLITE_INTERRUPT, which next() takes for the
// end of the rows and selesaiBaca() throws. A read that fails part way, made on demand. The text
// is the statement as prepared, where Qt has written each "?" as ":0", ":1", ...
// Made DiKoneksiBaru, it cuts those reads instead on every connection opened while it lives, on
// any thread: the connections the program's workers open for themselves.
class BacaTerputus
{
public:
    explicit BacaTerputus(const QString &potongan, int baris = 1,
                          const QSqlDatabase &database = ModVariableGlobal::Koneksi());
    enum KoneksiBaru { DiKoneksiBaru };
    BacaTerputus(KoneksiBaru, const QString &potongan, int baris = 1);
    ~BacaTerputus();
    BacaTerputus(const BacaTerputus &) = delete;
    BacaTerputus &operator=(const BacaTerputus &) = delete;
    // How many reads were cut so far.
    int terputus() const;

    struct Aturan; // what a watched read does (TestSupport.cpp)
    struct Jejak;  // a connection's watch

private:
    void *m_handle = nullptr; // the connection's sqlite3; null when watching the new ones
    std::shared_ptr<Aturan> m_aturan;
    std::unique_ptr<Jejak> m_jejak;
};

// While it lives, on every connection opened meanwhile (on any thread), each row of a statement
// whose text contains `potongan` comes `ms` milliseconds late, as from a slow disk.
class BacaLambat
{
public:
    BacaLambat(const QString &potongan, int ms);
    ~BacaLambat();
    BacaLambat(const BacaLambat &) = delete;
    BacaLambat &operator=(const BacaLambat &) = delete;

private:
    std::shared_ptr<BacaTerputus::Aturan> m_aturan;
};

// For its lifetime the user's cache folder cannot be made (it would lie under a file), so there
// is no export folder and no workbook handed over is written.
class NoExportFolder
{
public:
    NoExportFolder();
    ~NoExportFolder();

private:
    QTemporaryDir m_dir;
    QByteArray m_before;
    bool m_wasSet = false;
};

// The POSIX locks process `pid` holds on the file at `path` (by its inode), as the system lists
// them for each descriptor the process has of it: SQLite's shared lock on a database while a
// connection is open on it.
int kunciProses(qint64 pid, const QString &path);

// The globals as at the start of a run.
void resetGlobals();

// The named columns of a table's rows on the shared connection as stored, in rowid order, each
// value as text and SQL NULL as "<null>" (so an unwritten column differs from an empty text).
// `tabel` may carry a WHERE clause.
QList<QStringList> barisTersimpan(const QString &tabel, const QStringList &kolom);

// A shell script of the test's own in `folder` ("#!/bin/sh", then `isi`), executable: a helper
// program that behaves as the test needs. Its path.
QString skrip(const QString &folder, const QByteArray &isi);

} // namespace testing
