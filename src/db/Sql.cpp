#include "Sql.h"

#include "common/Angka.h"
#include "common/Tanggal.h"
#include "common/Teks.h"

#include <QHash>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlResult>
#include <cmath>
#include <cstring>
#include <sqlite3.h>
#include <unordered_map>

namespace db {

DbError::DbError(const QString &reason, Jenis jenis, int kode)
    : std::runtime_error(reason.toStdString()), m_reason(reason), m_jenis(jenis), m_kode(kode)
{
}

DbError DbError::dari(const QSqlError &error)
{
    bool ok = false;
    const int kode = error.nativeErrorCode().toInt(&ok);
    QString alasan = error.text();
    if (alasan.trimmed().isEmpty())
        alasan = QStringLiteral("the database reported a failure without a reason");
    return DbError(alasan, ok ? jenisDariKode(kode) : Jenis::Lain, ok ? kode : 0);
}

bool DbError::barisDitolak() const
{
    if (m_jenis == Jenis::Meluap)
        return true;
    switch (m_kode & 0xff) {
    case 18: // SQLITE_TOOBIG
    case 19: // SQLITE_CONSTRAINT, every kind
    case 20: // SQLITE_MISMATCH
        return true;
    default:
        return false;
    }
}

DbError::Jenis jenisDariKode(int kode)
{
    // Primary codes are the low byte of an extended code.
    switch (kode) {
    case 1555: // SQLITE_CONSTRAINT_PRIMARYKEY
    case 2067: // SQLITE_CONSTRAINT_UNIQUE
        return DbError::Jenis::KunciGanda;
    default:
        break;
    }
    switch (kode & 0xff) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return DbError::Jenis::Sibuk;
    case 3: // SQLITE_PERM
    case 8: // SQLITE_READONLY
        return DbError::Jenis::HanyaBaca;
    case 10: // SQLITE_IOERR
    case 13: // SQLITE_FULL
    case 14: // SQLITE_CANTOPEN
        return DbError::Jenis::DiskAtauIO;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return DbError::Jenis::BukanDatabase;
    default:
        return DbError::Jenis::Lain;
    }
}

QString barisAlasan(const std::exception &e)
{
    const auto *d = dynamic_cast<const DbError *>(&e);
    if (!d)
        return QString();
    switch (d->jenis()) {
    case DbError::Jenis::HanyaBaca:
        return QStringLiteral("Berkas database hanya bisa dibaca (read-only), data tidak bisa disimpan.");
    case DbError::Jenis::DiskAtauIO:
        return QStringLiteral("Disk penuh atau berkas database tidak bisa dibaca/ditulis.");
    case DbError::Jenis::BukanDatabase:
        return QStringLiteral("Berkas database rusak atau bukan berkas database.");
    case DbError::Jenis::Sibuk:
        return QStringLiteral("Database sedang dipakai komputer lain, silakan ulangi.");
    case DbError::Jenis::Meluap:
        return QStringLiteral("Ada angka hasil hitungan yang terlalu besar untuk disimpan.");
    case DbError::Jenis::KunciGanda:
    case DbError::Jenis::Lain:
        break;
    }
    return QString();
}

QString denganAlasan(const QString &pesan, const std::exception &e)
{
    const QString baris = barisAlasan(e);
    return baris.isEmpty() ? pesan : pesan + u'\n' + baris;
}

QVariant stored(const QVariant &value)
{
    // Only a value left unset (an invalid QVariant) is NULL. A text is stored as text, the
    // empty one included: the driver binds a null QString as NULL, so an empty box, a cleared
    // label or the unnamed first-run operator would otherwise match no "= ?" and turn every
    // empty text column into NULL.
    if (!value.isValid())
        return QVariant(QMetaType(QMetaType::QString));
    if (value.typeId() == QMetaType::QString) {
        const QString teks = value.toString();
        return teks.isNull() ? QVariant(QStringLiteral("")) : value;
    }
    if (value.isNull())
        return QVariant(QMetaType(QMetaType::QString));
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double angka = value.toDouble();
        if (!std::isfinite(angka))
            throw DbError(QStringLiteral("a computed number beyond the range of a double (%1) cannot be stored")
                              .arg(angka),
                          DbError::Jenis::Meluap);
        return Angka::tulis(angka);
    }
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

// A statement kept prepared for one connection.
struct Query::Tersimpan
{
    QSqlQuery query;
    bool dipakai = false;
    explicit Tersimpan(const QSqlDatabase &db) : query(db) {}
};

namespace {

// The kept statements of each connection, per thread: a connection is used only on the thread
// that opened it. The driver's handle tells a connection reopened under the same name apart.
struct PernyataanKoneksi
{
    const void *handle = nullptr;
    std::unordered_map<QString, std::unique_ptr<Query::Tersimpan>> menurutTeks;
};

std::unordered_map<QString, PernyataanKoneksi> &pernyataan()
{
    thread_local std::unordered_map<QString, PernyataanKoneksi> p;
    return p;
}

const void *handleDari(const QSqlDatabase &db)
{
    return handleSqlite(db);
}

bool statementHidup(const QSqlQuery &q)
{
    const QSqlResult *r = q.result();
    if (!r)
        return false;
    const QVariant h = r->handle();
    return h.isValid() && h.data() && *static_cast<void *const *>(h.constData()) != nullptr;
}

// SQLite's statement under a query Qt prepared, or null for any other driver.
sqlite3_stmt *stmtDari(const QSqlQuery &q)
{
    const QSqlResult *r = q.result();
    if (!r)
        return nullptr;
    const QVariant h = r->handle();
    if (!h.isValid() || !h.data() || std::strcmp(h.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt *const *>(h.constData());
}

// A value bound the way Qt's SQLite driver binds it: a null text (or an unset value) as NULL,
// text as UTF-16, whole numbers and truth values as integers, anything else as its text.
int ikat(sqlite3_stmt *stmt, int posisi, const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return sqlite3_bind_null(stmt, posisi);
    switch (v.typeId()) {
    case QMetaType::QString: {
        const QString *t = static_cast<const QString *>(v.constData());
        if (t->isNull())
            return sqlite3_bind_null(stmt, posisi);
        return sqlite3_bind_text16(stmt, posisi, t->utf16(), int(t->size() * 2), SQLITE_TRANSIENT);
    }
    case QMetaType::QByteArray: {
        const QByteArray *b = static_cast<const QByteArray *>(v.constData());
        if (b->isNull())
            return sqlite3_bind_null(stmt, posisi);
        return sqlite3_bind_blob(stmt, posisi, b->constData(), int(b->size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(stmt, posisi, v.toInt());
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(stmt, posisi, v.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(stmt, posisi, v.toDouble());
    default: {
        const QString t = v.toString();
        return sqlite3_bind_text16(stmt, posisi, t.utf16(), int(t.size() * 2), SQLITE_TRANSIENT);
    }
    }
}

// A column as Qt's SQLite driver reads it.
QVariant kolom(sqlite3_stmt *stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(stmt, i));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, i);
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, i)), sqlite3_column_bytes(stmt, i));
    default: {
        const void *t = sqlite3_column_text16(stmt, i);
        return QString(static_cast<const QChar *>(t), sqlite3_column_bytes16(stmt, i) / 2);
    }
    }
}

} // namespace

sqlite3 *handleSqlite(const QSqlDatabase &database)
{
    const QVariant h = database.driver() ? database.driver()->handle() : QVariant();
    if (!h.isValid() || !h.data() || std::strcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(h.constData());
}

void lepasPernyataan(const QString &connectionName)
{
    pernyataan().erase(connectionName);
}

Query::Query(const QString &sql) : Query(ModVariableGlobal::Koneksi(), sql) {}

Query::Query(const QSqlDatabase &database, const QString &sql)
    : m_own(std::make_unique<QSqlQuery>(database)), m_query(m_own.get())
{
    m_query->setForwardOnly(true);
    // A connection that is not open fails every statement: nothing is sent to it.
    if (!database.isOpen()) {
        m_prepareError = QStringLiteral("database not open");
        return;
    }
    m_prepared = m_query->prepare(sql);
    if (!m_prepared) {
        const DbError e = DbError::dari(m_query->lastError());
        m_prepareError = e.reason();
        m_prepareKode = e.kode();
    }
}

Query Query::siap(const QString &sql, const QSqlDatabase &database)
{
    const void *handle = database.isOpen() ? handleDari(database) : nullptr;
    if (!handle)
        return Query(database, sql);
    PernyataanKoneksi &k = pernyataan()[database.connectionName()];
    if (k.handle != handle) {
        k.menurutTeks.clear();
        k.handle = handle;
    }
    std::unique_ptr<Tersimpan> &t = k.menurutTeks[sql];
    // A statement the driver finalized (its connection was closed and opened again) is made anew.
    if (t && !t->dipakai && !statementHidup(t->query))
        t.reset();
    if (t && t->dipakai)
        return Query(database, sql); // in use further up the stack: a statement of its own
    if (!t) {
        auto baru = std::make_unique<Tersimpan>(database);
        baru->query.setForwardOnly(true);
        if (!baru->query.prepare(sql)) {
            k.menurutTeks.erase(sql);
            return Query(database, sql); // reports the failure as any statement does
        }
        t = std::move(baru);
    }
    Query q;
    t->dipakai = true;
    q.m_tersimpan = t.get();
    q.m_query = &t->query;
    q.m_prepared = true;
    q.m_stmt = stmtDari(t->query);
    return q;
}

Query::Query(Query &&other) noexcept
    : m_own(std::move(other.m_own)),
      m_query(std::exchange(other.m_query, nullptr)),
      m_tersimpan(std::exchange(other.m_tersimpan, nullptr)),
      m_prepared(other.m_prepared),
      m_prepareError(std::move(other.m_prepareError)),
      m_prepareKode(other.m_prepareKode),
      m_stmt(std::exchange(other.m_stmt, nullptr)),
      m_nilai(std::move(other.m_nilai)),
      m_posisi(other.m_posisi),
      m_adaBaris(other.m_adaBaris),
      m_diBaris(other.m_diBaris),
      m_berubah(other.m_berubah),
      m_kodeGagal(other.m_kodeGagal),
      m_alasanGagal(std::move(other.m_alasanGagal))
{
}

Query::~Query()
{
    if (m_stmt)
        sqlite3_reset(m_stmt);
    if (m_tersimpan) {
        m_query->finish();
        m_tersimpan->dipakai = false;
    }
}

Query &Query::bind(const QString &placeholder, const QVariant &value)
{
    if (langsung()) {
        const int i = sqlite3_bind_parameter_index(m_stmt, placeholder.toUtf8().constData());
        if (i > 0) {
            if (m_nilai.size() < i)
                m_nilai.resize(i);
            m_nilai[i - 1] = stored(value);
        }
        return *this;
    }
    m_query->bindValue(placeholder, stored(value));
    return *this;
}

Query &Query::bind(const QVariant &value)
{
    if (langsung()) {
        if (m_nilai.size() <= m_posisi)
            m_nilai.resize(m_posisi + 1);
        m_nilai[m_posisi++] = stored(value);
        return *this;
    }
    m_query->addBindValue(stored(value));
    return *this;
}

Query &Query::bindAll(const QVariantList &values)
{
    for (const QVariant &v : values)
        bind(v);
    return *this;
}

template <typename Ikat>
bool Query::jalankanLangsung(qsizetype jumlahNilai, Ikat ikatKe)
{
    // As Qt does: the values stay bound, the next positional value goes first again.
    m_posisi = 0;
    m_adaBaris = m_diBaris = false;
    m_berubah = 0;
    m_kodeGagal = 0;
    m_alasanGagal.clear();
    sqlite3 *db = sqlite3_db_handle(m_stmt);
    auto gagal = [&](int kode, const QString &alasan) {
        m_kodeGagal = kode;
        m_alasanGagal = alasan;
        sqlite3_reset(m_stmt);
        return false;
    };
    sqlite3_reset(m_stmt);
    const int jumlah = sqlite3_bind_parameter_count(m_stmt);
    if (jumlah != jumlahNilai)
        return gagal(SQLITE_RANGE, QStringLiteral("Parameter count mismatch"));
    for (int i = 0; i < jumlah; ++i)
        if (ikatKe(i) != SQLITE_OK)
            return gagal(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        m_adaBaris = true;
        return true;
    }
    if (rc != SQLITE_DONE)
        return gagal(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
    m_berubah = sqlite3_changes(db);
    // Nothing to read: the statement lets go of its locks at once.
    sqlite3_reset(m_stmt);
    return true;
}

bool Query::exec()
{
    if (!m_prepared)
        return false;
    if (!langsung())
        return m_query->exec();
    return jalankanLangsung(m_nilai.size(), [&](int i) { return ikat(m_stmt, i + 1, m_nilai.at(i)); });
}

Query &Query::run()
{
    if (!exec())
        throw kesalahan();
    return *this;
}

Query &Query::runUtf8(std::span<const QByteArrayView> nilai)
{
    if (!m_prepared)
        throw kesalahan();
    if (!langsung()) {
        for (const QByteArrayView t : nilai)
            m_query->addBindValue(QString::fromUtf8(t));
        if (!m_query->exec())
            throw kesalahan();
        return *this;
    }
    // The texts are bound where they lie and let go before the call returns: every other run
    // binds all its values again.
    const auto lepas = qScopeGuard([&] {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    });
    const bool jalan = jalankanLangsung(qsizetype(nilai.size()), [&](int i) {
        // SQLite binds a null pointer as NULL: the empty text is bound from an empty string.
        const QByteArrayView t = nilai[size_t(i)];
        return sqlite3_bind_text(m_stmt, i + 1, t.isEmpty() ? "" : t.data(), int(t.size()), SQLITE_STATIC);
    });
    if (!jalan)
        throw kesalahan();
    if (m_adaBaris) {
        m_adaBaris = false;
        m_kodeGagal = SQLITE_MISUSE;
        m_alasanGagal = QStringLiteral("runUtf8 on a statement that reads rows");
        throw kesalahan();
    }
    return *this;
}

bool Query::next()
{
    if (!langsung())
        return m_query->next();
    if (m_adaBaris) {
        m_adaBaris = false;
        m_diBaris = true;
        return true;
    }
    if (!m_diBaris)
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    m_diBaris = false;
    if (rc != SQLITE_DONE) {
        sqlite3 *db = sqlite3_db_handle(m_stmt);
        m_kodeGagal = sqlite3_extended_errcode(db);
        m_alasanGagal = QString::fromUtf8(sqlite3_errmsg(db));
    }
    sqlite3_reset(m_stmt);
    return false;
}

QVariant Query::value(int column) const
{
    if (!langsung())
        return m_query->value(column);
    if (!m_diBaris || column < 0 || column >= sqlite3_column_count(m_stmt))
        return QVariant();
    return kolom(m_stmt, column);
}

QByteArrayView Query::bytes(int column) const
{
    if (!langsung()) {
        m_bytes = m_query->value(column).toByteArray();
        return m_bytes;
    }
    if (!m_diBaris || column < 0 || column >= sqlite3_column_count(m_stmt))
        return {};
    const char *data = static_cast<const char *>(sqlite3_column_blob(m_stmt, column));
    return QByteArrayView(data, data ? sqlite3_column_bytes(m_stmt, column) : 0);
}

QByteArrayView Query::textUtf8(int column) const
{
    if (langsung() && m_diBaris && column >= 0 && column < sqlite3_column_count(m_stmt)) {
        // The field taken once, its type and bytes read from it: a fill of many rows spends
        // less than on three calls for the field. (Qt opens its connections without SQLite's
        // own lock, each used by one thread, so the field needs none either.)
        sqlite3_value *v = sqlite3_column_value(m_stmt, column);
        switch (sqlite3_value_type(v)) {
        case SQLITE_TEXT: {
            const char *data = reinterpret_cast<const char *>(sqlite3_value_text(v));
            return QByteArrayView(data, data ? sqlite3_value_bytes(v) : 0);
        }
        case SQLITE_INTEGER:
            m_bytes.setNum(sqlite3_value_int64(v));
            return m_bytes;
        case SQLITE_NULL:
            return {};
        default: // a real or a blob: through text(), whose forms differ from SQLite's own
            break;
        }
    }
    m_bytes = text(column).toUtf8();
    return m_bytes;
}

QVariant Query::value(const QString &column) const
{
    if (!langsung())
        return m_query->value(column);
    const int n = sqlite3_column_count(m_stmt);
    for (int i = 0; i < n; ++i)
        if (column.compare(QString::fromUtf8(sqlite3_column_name(m_stmt, i)), Qt::CaseInsensitive) == 0)
            return value(i);
    return QVariant();
}

QString Query::text(const QString &column) const
{
    return Teks::dari(value(column));
}

QString Query::text(int column) const
{
    return Teks::dari(value(column));
}

double Query::number(const QString &column) const
{
    return Angka::baca(value(column));
}

double Query::number(int column) const
{
    return Angka::baca(value(column));
}

std::optional<double> Query::angka(int column) const
{
    // Plain digits read the same from the bytes as from the value: a stored text is those bytes,
    // and a real's shortest form reads back as the real. An empty field (SQL NULL or an empty
    // text) and one holding a letter (a real's exponent, "inf", "nan", which its text would not
    // give back) are read from the value itself.
    const QByteArrayView b = textUtf8(column);
    bool polos = !b.isEmpty();
    for (const char c : b)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            polos = false;
    if (polos)
        return Angka::baca(b.data(), b.size());
    const QVariant v = value(column);
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    return Angka::baca(v);
}

QDateTime Query::date(const QString &column) const
{
    return Tanggal::baca(value(column));
}

int Query::rowsAffected() const
{
    if (langsung())
        return m_berubah;
    return m_query->numRowsAffected();
}

QString Query::error() const
{
    return kesalahan().reason();
}

DbError Query::kesalahan() const
{
    if (!m_prepared) {
        const QString alasan =
            m_prepareError.isEmpty() ? QStringLiteral("statement could not be prepared") : m_prepareError;
        return DbError(alasan, jenisDariKode(m_prepareKode), m_prepareKode);
    }
    if (!m_query->driver() || !m_query->driver()->isOpen())
        return DbError(QStringLiteral("the database connection is not open"));
    if (langsung())
        return DbError(m_alasanGagal.isEmpty() ? QStringLiteral("the database reported a failure without a reason")
                                               : m_alasanGagal,
                       jenisDariKode(m_kodeGagal), m_kodeGagal);
    return DbError::dari(m_query->lastError());
}

void Query::selesai()
{
    if (langsung()) {
        m_adaBaris = m_diBaris = false;
        sqlite3_reset(m_stmt);
        return;
    }
    m_query->finish();
}

void Query::selesaiBaca()
{
    const bool gagal = langsung() ? m_kodeGagal != 0 : m_query->lastError().isValid();
    if (gagal) {
        const DbError e = kesalahan();
        selesai();
        throw e;
    }
    selesai();
}

QSqlQuery &Query::raw()
{
    if (langsung()) {
        sqlite3_reset(m_stmt);
        m_stmt = nullptr;
        for (const QVariant &v : std::as_const(m_nilai))
            m_query->addBindValue(v);
    }
    return *m_query;
}

bool isIdentifier(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const bool huruf = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        if (!huruf && !(i > 0 && c >= u'0' && c <= u'9'))
            return false;
    }
    return true;
}

void requireIdentifier(const QString &name)
{
    if (!isIdentifier(name))
        throw DbError(QStringLiteral("not a plain identifier: ") + name);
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

// The guard's own statements run at every write (a scan writes the cart): kept prepared.
void runPlain(const QSqlDatabase &database, const QString &sql)
{
    Query::siap(sql, database).run();
}
} // namespace

Transaksi::Transaksi(Mode mode, const QSqlDatabase &database, Ketahanan ketahanan) : m_db(database)
{
    if (!m_db.isOpen())
        throw DbError(QStringLiteral("the database connection is not open"));
    int &depth = depths()[m_db.connectionName()];
    if (depth > 0) {
        m_savepoint = QStringLiteral("sp") + QString::number(depth);
        runPlain(m_db, QStringLiteral("SAVEPOINT ") + m_savepoint);
    } else {
        if (ketahanan == Coretan) {
            // In WAL mode NORMAL keeps the file whole through a crash and only the last commits
            // may be lost; the setting is read at the commit, so it is set for this one alone.
            int sinkron = -1;
            {
                Query q = Query::siap(QStringLiteral("PRAGMA synchronous"), m_db);
                if (q.exec() && q.next())
                    sinkron = q.value(0).toInt();
            }
            if (sinkron > 1) {
                m_sinkronLama = sinkron;
                runPlain(m_db, QStringLiteral("PRAGMA synchronous=NORMAL"));
            }
        }
        try {
            runPlain(m_db, mode == Immediate ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
        } catch (const DbError &) {
            akhiri();
            throw;
        }
    }
    ++depth;
    m_active = true;
}

bool Transaksi::berjalan(const QSqlDatabase &database)
{
    return depths().value(database.connectionName()) > 0;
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
    try {
        if (m_savepoint.isEmpty())
            runPlain(m_db, QStringLiteral("COMMIT"));
        else
            runPlain(m_db, QStringLiteral("RELEASE ") + m_savepoint);
    } catch (const DbError &) {
        // A COMMIT that failed may leave the transaction open (a lock, a full disk): end it here,
        // so nothing of it is kept and the connection takes the next statement.
        rollback();
        throw;
    }
    m_active = false;
    --depths()[m_db.connectionName()];
    akhiri();
}

// After the outermost guard of a scratch write: the connection's own setting again.
void Transaksi::akhiri()
{
    if (m_sinkronLama < 0)
        return;
    Query::siap(QStringLiteral("PRAGMA synchronous=") + QString::number(m_sinkronLama), m_db).exec();
    m_sinkronLama = -1;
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
    akhiri();
}

} // namespace db
