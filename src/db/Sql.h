#pragma once
// Queries with bound values only, and the transaction guard every posting uses.
//
// Every value reaches SQL as a bound parameter in its stored form: numbers as plain decimal
// text (never a floating value), dates in the one sortable form, truth values as "True" or
// "False". Table and column names come from the program's own constants, never from typed
// text; insert() and update() refuse a name that is not a plain identifier.
#include "ModVariableGlobal.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <stdexcept>
#include <utility>

namespace db {

// A failed statement, with the database's reason (for the log; the operator sees a message of
// the window's own).
class DbError : public std::runtime_error
{
public:
    explicit DbError(const QString &reason);
    QString reason() const { return m_reason; }

private:
    QString m_reason;
};

// The stored form of a value about to be bound.
QVariant stored(const QVariant &value);

class Query
{
public:
    explicit Query(const QString &sql);
    Query(const QSqlDatabase &database, const QString &sql);

    // Named (":name") or positional ("?") values, in their stored form.
    Query &bind(const QString &placeholder, const QVariant &value);
    Query &bind(const QVariant &value);

    // Runs the statement: false on failure (error() tells why).
    bool exec();
    // Runs the statement and throws DbError on failure.
    Query &run();

    bool next();
    QVariant value(int column) const;
    QVariant value(const QString &column) const;
    // A field as text (null: empty), as a number (the leading-number rule), as a date.
    QString text(const QString &column) const;
    QString text(int column) const;
    double number(const QString &column) const;
    double number(int column) const;
    QDateTime date(const QString &column) const;

    int rowsAffected() const;
    QString error() const;
    QSqlQuery &raw() { return m_query; }

private:
    QSqlQuery m_query;
    bool m_prepared = false;
    QString m_prepareError;
};

// An ordered list of column values for insert() and update().
using Row = QList<std::pair<QString, QVariant>>;

// INSERT INTO table (columns...) VALUES (...). Throws DbError.
void insert(const QString &table, const Row &row, const QSqlDatabase &database = ModVariableGlobal::Koneksi());
// UPDATE table SET columns... WHERE `where` (its own placeholders, bound from whereValues in
// order). Returns the number of rows changed. Throws DbError.
int update(const QString &table, const Row &set, const QString &where, const QVariantList &whereValues,
           const QSqlDatabase &database = ModVariableGlobal::Koneksi());
// The first column of the first row, or an invalid QVariant when there is none. Throws DbError.
QVariant scalar(const QString &sql, const QVariantList &values = {},
                const QSqlDatabase &database = ModVariableGlobal::Koneksi());
// Runs one statement with positional values. Throws DbError; returns the rows affected.
int execute(const QString &sql, const QVariantList &values = {},
            const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// True for a plain SQL identifier (letters, digits, underscore; not starting with a digit).
bool isIdentifier(const QString &name);

// All or nothing: begins in the constructor, rolls back in the destructor unless commit() ran.
// Immediate takes the write lock at once (BEGIN IMMEDIATE), so that counters read inside are
// not read by another copy at the same time. A guard opened inside another on the same
// connection becomes a savepoint of it.
class Transaksi
{
public:
    enum Mode { Deferred, Immediate };
    explicit Transaksi(Mode mode = Immediate, const QSqlDatabase &database = ModVariableGlobal::Koneksi());
    ~Transaksi();
    Transaksi(const Transaksi &) = delete;
    Transaksi &operator=(const Transaksi &) = delete;

    void commit(); // throws DbError; the guard then does nothing more
    void rollback();
    bool active() const { return m_active; }

private:
    QSqlDatabase m_db;
    QString m_savepoint; // non-empty for a nested guard
    bool m_active = false;
};

} // namespace db
