#pragma once
// Queries with bound values only, the one error of the database layer, statements kept prepared
// per connection, and the transaction guard every posting uses.
//
// Every value reaches SQL as a bound parameter in its stored form: numbers as plain decimal
// text (never a floating value), dates in the one sortable form, truth values as "True" or
// "False". Table and column names come from the program's own constants, never from typed
// text. Rows are written through the row writer of the posting layer (posting/PenulisBaris.h),
// which builds its statements from plain identifiers only.
#include "ModVariableGlobal.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

class QSqlError;
struct sqlite3;
struct sqlite3_stmt;

namespace db {

// A failed statement: its kind, taken from SQLite's extended result code, and the database's
// reason (for the log; the operator sees a message of the window's own, followed by the line
// of barisAlasan() when the kind tells the operator something).
class DbError : public std::runtime_error
{
public:
    enum class Jenis {
        KunciGanda,    // a key that is already there (unique or primary key)
        Sibuk,         // another copy holds the lock (busy or locked)
        HanyaBaca,     // the file or the connection is read-only
        DiskAtauIO,    // the disk is full, or the file cannot be read or written
        BukanDatabase, // the file is damaged or is not a database
        Meluap,        // a computed number beyond a double's range (an infinity, NaN) was to be
                       // bound: it has no stored form, so the statement is not run
        Lain,          // anything else, a statement the program got wrong included
    };

    explicit DbError(const QString &reason, Jenis jenis = Jenis::Lain, int kode = 0);
    // The error Qt reports for a statement or a connection.
    static DbError dari(const QSqlError &error);

    QString reason() const { return m_reason; }
    Jenis jenis() const { return m_jenis; }
    // SQLite's extended result code; 0 when the failure did not come from SQLite.
    int kode() const { return m_kode; }
    // The database refused the row the statement wrote (a key, a NOT NULL, CHECK or trigger
    // constraint, a value too large, a computed number it could not bind): the statement itself was sound, so the next row may be
    // written. Every other failure (a missing table or column, a full disk, a read-only file)
    // would fail the next row as well.
    bool barisDitolak() const;

private:
    QString m_reason;
    Jenis m_jenis;
    int m_kode;
};

// The kind of an extended result code (2067 is a unique key, 13 a full disk, ...).
DbError::Jenis jenisDariKode(int kode);

// The line a window puts under its own failure message: which of a read-only file, a full disk
// or a damaged file stopped the work, or that another copy holds the database. Empty for every
// other failure (and for an exception that is not a DbError).
QString barisAlasan(const std::exception &e);
// The window's message followed by that line (on a line of its own), when there is one.
QString denganAlasan(const QString &pesan, const std::exception &e);

// SQLite's own handle under a connection; null when it has none (not open).
sqlite3 *handleSqlite(const QSqlDatabase &database);

// The stored form of a value about to be bound. A text is always text (an empty or null QString
// is the empty text); only an invalid QVariant, a column deliberately left unset, is NULL. A
// floating value beyond a double's range throws DbError (Jenis::Meluap): Angka::tulis would
// write it as "0", and the posting that computed it is refused instead.
QVariant stored(const QVariant &value);

class Query
{
public:
    explicit Query(const QString &sql);
    Query(const QSqlDatabase &database, const QString &sql);
    // A statement kept prepared on its connection: the first call prepares it, every later call
    // with the same text on the same connection reuses it. For statements a loop or a posting
    // runs many times. While one such Query is alive, another with the same text gets a fresh
    // statement of its own, so nested use is safe.
    static Query siap(const QString &sql, const QSqlDatabase &database = ModVariableGlobal::Koneksi());

    Query(Query &&other) noexcept;
    Query &operator=(Query &&) = delete;
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;
    ~Query();

    // Named (":name") or positional ("?") values, in their stored form.
    Query &bind(const QString &placeholder, const QVariant &value);
    Query &bind(const QVariant &value);
    // Every value of a list as the next positional values, in the list's order: a filter's
    // values bound in one call.
    Query &bindAll(const QVariantList &values);

    // Runs the statement: false on failure (error() and kesalahan() tell why).
    bool exec();
    // Runs the statement and throws DbError on failure.
    Query &run();
    // Runs a statement that reads nothing with every value given here as a UTF-8 text (the empty
    // one the empty text, never NULL), in the order of its placeholders, instead of the values
    // bound: a long run of rows binds its cells without making a value of each. The texts need
    // only live through the call. Throws DbError on failure.
    Query &runUtf8(std::span<const QByteArrayView> nilai);

    bool next();
    QVariant value(int column) const;
    QVariant value(const QString &column) const;
    // A field as text (null: empty), as a number (the leading-number rule), as a date.
    QString text(const QString &column) const;
    QString text(int column) const;
    double number(const QString &column) const;
    double number(int column) const;
    // A number field as number() reads it, std::nullopt for SQL NULL: from the field's bytes
    // where they give the same number, without making a value or a text (a fill of many rows).
    std::optional<double> angka(int column) const;
    QDateTime date(const QString &column) const;
    // A field's bytes as they are stored, without a copy where the statement runs through SQLite
    // itself: valid until the next call of next() or bytes().
    QByteArrayView bytes(int column) const;
    // A field as text(column) gives it, in UTF-8: a stored text's own bytes without a copy where
    // the statement runs through SQLite itself (a list keeps them as they are). Valid until the
    // next call of next(), bytes() or textUtf8(), or of value() on the same field (which makes
    // SQLite convert it in place).
    QByteArrayView textUtf8(int column) const;

    int rowsAffected() const;
    QString error() const;
    // The last failure as the error the layer throws.
    DbError kesalahan() const;
    // Ends the reading of the result, so the statement holds no read lock and can run again.
    void selesai();
    // The same at the end of a fill that read until next() was false: throws the failure that
    // ended the reading early (next() is false on a failure too), so that a read that failed part
    // way is not taken for a shorter result.
    void selesaiBaca();
    // Qt's query. A kept statement then runs through Qt from its next exec() on.
    QSqlQuery &raw();

    struct Tersimpan; // a kept statement (Sql.cpp)

private:
    Query() = default;
    bool langsung() const { return m_stmt != nullptr; }
    // A run of the kept statement straight through SQLite, `ikatKe(i)` binding its ith value.
    template <typename Ikat>
    bool jalankanLangsung(qsizetype jumlahNilai, Ikat ikatKe);

    std::unique_ptr<QSqlQuery> m_own;
    QSqlQuery *m_query = nullptr;
    Tersimpan *m_tersimpan = nullptr; // the kept statement this Query borrows, or null
    bool m_prepared = false;
    QString m_prepareError;
    int m_prepareKode = 0;

    // A kept statement of SQLite runs straight through SQLite's own interface: Qt would spend
    // more on keeping each bound value than SQLite spends on the whole statement. Qt still
    // prepares it and finalizes it with its connection.
    sqlite3_stmt *m_stmt = nullptr;
    QVariantList m_nilai;
    mutable QByteArray m_bytes; // what bytes() gave, for a statement run through Qt
    int m_posisi = 0;      // where the next positional value goes
    bool m_adaBaris = false; // a row is fetched and not yet passed by next()
    bool m_diBaris = false;  // next() stands on a row
    int m_berubah = 0;
    int m_kodeGagal = 0;
    QString m_alasanGagal;
};

// Forgets the statements kept for a connection. The connection's owner calls it before it
// closes or removes the connection (ModKoneksi does for the connections it opens).
void lepasPernyataan(const QString &connectionName);

// An ordered list of column values, for the row writer.
using Row = QList<std::pair<QString, QVariant>>;

// The first column of the first row, or an invalid QVariant when there is none. Throws DbError.
QVariant scalar(const QString &sql, const QVariantList &values = {},
                const QSqlDatabase &database = ModVariableGlobal::Koneksi());
// Runs one statement with positional values (a DELETE, a statement of the schema). Throws
// DbError; returns the rows affected. Rows are added and changed through the row writer.
int execute(const QString &sql, const QVariantList &values = {},
            const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// True for a plain SQL identifier (letters, digits, underscore; not starting with a digit).
bool isIdentifier(const QString &name);
// Throws DbError unless `name` is a plain identifier.
void requireIdentifier(const QString &name);

// All or nothing: begins in the constructor, rolls back in the destructor unless commit() ran.
// Immediate takes the write lock at once (BEGIN IMMEDIATE), so that counters read inside are
// not read by another copy at the same time. A guard opened inside another on the same
// connection becomes a savepoint of it.
class Transaksi
{
public:
    enum Mode { Deferred, Immediate };
    // How the commit reaches the disk. Tahan: the commit returns once it is on the disk (the
    // connection's synchronous setting). Coretan: an operator's scratch rows, which a crash may
    // lose without harm (the till empties the open cart whenever it opens): the commit does not
    // wait for the disk; the next commit that does takes it along. A nested guard follows the
    // outermost one.
    enum Ketahanan { Tahan, Coretan };
    explicit Transaksi(Mode mode = Immediate, const QSqlDatabase &database = ModVariableGlobal::Koneksi(),
                       Ketahanan ketahanan = Tahan);
    ~Transaksi();
    Transaksi(const Transaksi &) = delete;
    Transaksi &operator=(const Transaksi &) = delete;

    // Ends the transaction and keeps its writes. A COMMIT that fails (a full disk, a read-only
    // file, a lock) rolls everything back and throws DbError: nothing of the transaction stays.
    void commit();
    void rollback();
    bool active() const { return m_active; }
    // True while a guard is open on the connection in this thread.
    static bool berjalan(const QSqlDatabase &database = ModVariableGlobal::Koneksi());

private:
    QSqlDatabase m_db;
    QString m_savepoint; // non-empty for a nested guard
    bool m_active = false;
    int m_sinkronLama = -1; // the synchronous setting to give back after a scratch commit
    void akhiri();
};

} // namespace db

