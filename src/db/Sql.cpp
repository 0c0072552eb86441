#include "Sql.h"

#include "common/Angka.h"
#include "common/Tanggal.h"
#include "common/Teks.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlError>

namespace db {

DbError::DbError(const QString &reason) : std::runtime_error(reason.toStdString()), m_reason(reason) {}

QVariant stored(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QVariant(QMetaType(QMetaType::QString));
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Angka::tulis(value.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return QString::number(value.toLongLong());
    case QMetaType::Bool:
        return value.toBool() ? Teks::benar() : Teks::salah();
    case QMetaType::QDate:
        return Tanggal::simpan(value.toDate());
    case QMetaType::QDateTime:
        return Tanggal::simpan(value.toDateTime());
    default:
        return value;
    }
}

Query::Query(const QString &sql) : Query(ModVariableGlobal::Koneksi(), sql) {}

Query::Query(const QSqlDatabase &database, const QString &sql) : m_query(database)
{
    m_query.setForwardOnly(true);
    m_prepared = m_query.prepare(sql);
    if (!m_prepared)
        m_prepareError = m_query.lastError().text();
}

Query &Query::bind(const QString &placeholder, const QVariant &value)
{
    m_query.bindValue(placeholder, stored(value));
    return *this;
}

Query &Query::bind(const QVariant &value)
{
    m_query.addBindValue(stored(value));
    return *this;
}

bool Query::exec()
{
    if (!m_prepared)
        return false;
    return m_query.exec();
}

Query &Query::run()
{
    if (!exec())
        throw DbError(error());
    return *this;
}

bool Query::next()
{
    return m_query.next();
}

QVariant Query::value(int column) const
{
    return m_query.value(column);
}

QVariant Query::value(const QString &column) const
{
    return m_query.value(column);
}

QString Query::text(const QString &column) const
{
    return Teks::dari(m_query.value(column));
}

QString Query::text(int column) const
{
    return Teks::dari(m_query.value(column));
}

double Query::number(const QString &column) const
{
    return Angka::baca(m_query.value(column));
}

double Query::number(int column) const
{
    return Angka::baca(m_query.value(column));
}

QDateTime Query::date(const QString &column) const
{
    return Tanggal::baca(m_query.value(column));
}

int Query::rowsAffected() const
{
    return m_query.numRowsAffected();
}

QString Query::error() const
{
    if (!m_prepared)
        return m_prepareError.isEmpty() ? QStringLiteral("statement could not be prepared") : m_prepareError;
    return m_query.lastError().text();
}

bool isIdentifier(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

namespace {
void requireIdentifier(const QString &name)
{
    if (!isIdentifier(name))
        throw DbError(QStringLiteral("not a plain identifier: ") + name);
}
} // namespace

void insert(const QString &table, const Row &row, const QSqlDatabase &database)
{
    requireIdentifier(table);
    QStringList columns;
    QStringList marks;
    for (const auto &[column, value] : row) {
        requireIdentifier(column);
        columns << column;
        marks << QStringLiteral("?");
    }
    Query q(database, QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(u',')
                          + QStringLiteral(") VALUES (") + marks.join(u',') + u')');
    for (const auto &entry : row)
        q.bind(entry.second);
    q.run();
}

int update(const QString &table, const Row &set, const QString &where, const QVariantList &whereValues,
           const QSqlDatabase &database)
{
    requireIdentifier(table);
    QStringList parts;
    for (const auto &entry : set) {
        requireIdentifier(entry.first);
        parts << (entry.first + QStringLiteral("=?"));
    }
    Query q(database, QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + parts.join(u',')
                          + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where));
    for (const auto &entry : set)
        q.bind(entry.second);
    for (const QVariant &v : whereValues)
        q.bind(v);
    q.run();
    return q.rowsAffected();
}

QVariant scalar(const QString &sql, const QVariantList &values, const QSqlDatabase &database)
{
    Query q(database, sql);
    for (const QVariant &v : values)
        q.bind(v);
    q.run();
    if (!q.next())
        return QVariant();
    return q.value(0);
}

int execute(const QString &sql, const QVariantList &values, const QSqlDatabase &database)
{
    Query q(database, sql);
    for (const QVariant &v : values)
        q.bind(v);
    q.run();
    return q.rowsAffected();
}

namespace {
// Per thread: a connection is used only on the thread that opened it, and a worker thread with
// a connection of its own must not share this table with the window thread.
QHash<QString, int> &depths()
{
    thread_local QHash<QString, int> d;
    return d;
}

void runPlain(const QSqlDatabase &database, const QString &sql)
{
    QSqlQuery q(database);
    if (!q.exec(sql))
        throw DbError(q.lastError().text());
}
} // namespace

Transaksi::Transaksi(Mode mode, const QSqlDatabase &database) : m_db(database)
{
    if (!m_db.isOpen())
        throw DbError(QStringLiteral("the database connection is not open"));
    int &depth = depths()[m_db.connectionName()];
    if (depth > 0) {
        m_savepoint = QStringLiteral("sp") + QString::number(depth);
        runPlain(m_db, QStringLiteral("SAVEPOINT ") + m_savepoint);
    } else {
        runPlain(m_db, mode == Immediate ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    }
    ++depth;
    m_active = true;
}

Transaksi::~Transaksi()
{
    if (m_active)
        rollback();
}

void Transaksi::commit()
{
    if (!m_active)
        throw DbError(QStringLiteral("the transaction has already ended"));
    if (m_savepoint.isEmpty())
        runPlain(m_db, QStringLiteral("COMMIT"));
    else
        runPlain(m_db, QStringLiteral("RELEASE ") + m_savepoint);
    m_active = false;
    --depths()[m_db.connectionName()];
}

void Transaksi::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    --depths()[m_db.connectionName()];
    QSqlQuery q(m_db);
    if (m_savepoint.isEmpty()) {
        q.exec(QStringLiteral("ROLLBACK"));
    } else {
        q.exec(QStringLiteral("ROLLBACK TO ") + m_savepoint);
        q.exec(QStringLiteral("RELEASE ") + m_savepoint);
    }
}

} // namespace db
