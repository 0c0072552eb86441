#include "Tabel.h"

#include "common/Catatan.h"

#include "ModKoneksi.h"
#include "ModVariableGlobal.h"
#include "Sibuk.h"
#include "SkemaDefinisi.h"
#include "Sql.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QSqlQuery>
#include <exception>
#include <optional>
#include <sqlite3.h>

// SQLite cannot create a table without a column nor add a key with ALTER TABLE, so a missing
// table is created whole, with its key, and a table that exists gets its missing columns one by
// one. What exists is read first, so nothing existing is ever sent a statement: existing tables,
// columns with their types, keys and rows stay as they are.

namespace Tabel {

namespace {

// What the file holds: the names of its objects by kind ("table", "index", "trigger", as
// sqlite_master names them), in lower case, read once; the columns of a table it has are asked
// of SQLite's own copy of the schema, which that read brought up to date (no statement a table).
class IsiBerkas
{
public:
    explicit IsiBerkas(const QSqlDatabase &db) : m_handle(db::handleSqlite(db))
    {
        db::Query q(db, QStringLiteral("SELECT type, name FROM sqlite_master"));
        q.run();
        while (q.next())
            m_objek[q.text(0)].insert(q.text(1).toLower());
        // A list that failed part way throws: no plan is made from part of it.
        q.selesaiBaca();
        if (!m_handle)
            throw db::DbError(QStringLiteral("the connection has no SQLite handle"));
    }

    bool ada(const QString &jenis, const char *nama) const
    {
        return m_objek.value(jenis).contains(QString::fromLatin1(nama).toLower());
    }
    bool adaTabel(const char *tabel) const { return ada(QStringLiteral("table"), tabel); }
    // Whether the table (one the file has) has the column, without regard to letter case.
    bool adaKolom(const char *tabel, const char *kolom) const
    {
        const int rc = sqlite3_table_column_metadata(m_handle, "main", tabel, kolom, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr);
        if (rc == SQLITE_OK)
            return true;
        if (rc == SQLITE_ERROR) // no such column
            return false;
        throw db::DbError(QString::fromUtf8(sqlite3_errmsg(m_handle)), db::jenisDariKode(rc), rc);
    }

private:
    sqlite3 *m_handle;
    QHash<QString, QSet<QString>> m_objek;
};

void kirim(const QSqlDatabase &db, const QString &statement)
{
    // A refused statement is passed over; the series goes on.
    QSqlQuery q(db);
    q.exec(statement);
}

bool buka()
{
    try {
        ModKoneksi::BukaKoneksi();
        return true;
    } catch (const std::exception &e) {
        Catatan::gagal("Tabel", e);
        return false;
    }
}

// Sends the statements a plan finds missing, in one write transaction: fast on a new file, and
// two copies starting together do not interleave their statements. A file that lacks nothing
// is only read, so a start-up does not wait for another copy's write lock. The plan is made
// again under the lock, since another copy may have done the work meanwhile; when the lock
// cannot be had (the file stays busy, or cannot be written), nothing is sent.
template <class Rencana>
void jalankan(Rencana &&rencana)
{
    const QSqlDatabase db = ModVariableGlobal::Koneksi();
    try {
        if (rencana(IsiBerkas(db)).isEmpty())
            return;
    } catch (const db::DbError &e) {
        Catatan::gagal("Tabel", e);
        return;
    }
    std::optional<db::Transaksi> trx;
    std::optional<db::DbError> gagal;
    Sibuk::ulangi(db, [&](bool *sibuk) {
        try {
            trx.emplace(db::Transaksi::Immediate, db);
            return true;
        } catch (const db::DbError &e) {
            gagal = e;
            *sibuk = e.jenis() == db::DbError::Jenis::Sibuk;
            return false;
        }
    });
    if (!trx) {
        if (gagal)
            Catatan::gagal("Tabel", *gagal);
        return;
    }
    try {
        for (const QString &statement : rencana(IsiBerkas(db)))
            kirim(db, statement);
        trx->commit();
    } catch (const db::DbError &e) {
        // A list that cannot be read again under the lock sends nothing; a commit that fails
        // leaves the file as it was.
        Catatan::gagal("Tabel", e);
    }
}

// The create statements of the missing tables.
QStringList rencanaTabel(const IsiBerkas &isi)
{
    QStringList rencana;
    for (const Skema::Tabel &t : Skema::tabel()) {
        if (isi.adaTabel(t.nama))
            continue;
        QString statement = QStringLiteral("create table ") + QLatin1String(t.nama) + QStringLiteral(" (");
        if (t.kolom.empty()) {
            // A table without columns cannot exist here; it gets the least it needs.
            statement += QStringLiteral("kosong text");
        } else {
            // A missing table is created with all its columns at once: the same table the
            // column pass would build, in one statement instead of one per column.
            QStringList defs;
            for (const Skema::Kolom &k : t.kolom) {
                QString def = Skema::definisiKolom(k);
                // A key refuses a row without its value; SQLite's key on a text column
                // alone would take NULL. A column added to an existing table cannot be
                // made NOT NULL, so existing files keep their keys as they are.
                if (t.kunci && qstrcmp(t.kunci, k.nama) == 0)
                    def += QStringLiteral(" NOT NULL");
                defs << def;
            }
            statement += defs.join(QStringLiteral(", "));
            if (t.kunci)
                statement += QStringLiteral(", PRIMARY KEY (") + QLatin1String(t.kunci) + u')';
        }
        statement += u')';
        rencana << statement;
    }
    return rencana;
}

// The add-column statements of the missing columns, block by block, then the missing indexes.
QStringList rencanaKolom(const IsiBerkas &isi)
{
    std::vector<const Skema::Tabel *> blok;
    for (const Skema::Tabel &t : Skema::tabel())
        if (t.blok > 0)
            blok.push_back(&t);
    std::sort(blok.begin(), blok.end(), [](auto *a, auto *b) { return a->blok < b->blok; });

    QStringList rencana;
    for (const Skema::Tabel *t : blok) {
        if (!isi.adaTabel(t->nama))
            continue; // the table is missing: every statement of its block would be refused
        const QString prefix = QStringLiteral("alter table ") + QLatin1String(t->nama) + QStringLiteral(" add column ");
        for (const Skema::Kolom &k : t->kolom) {
            if (isi.adaKolom(t->nama, k.nama))
                continue;
            rencana << prefix + Skema::definisiKolom(k);
            // A keyed table that lacked its key column gets the column with its key; an
            // index is how SQLite adds a key to an existing table.
            if (t->kunci && qstrcmp(t->kunci, k.nama) == 0)
                rencana << QStringLiteral("create unique index kunci_") + QLatin1String(t->nama) + QStringLiteral(" on ")
                               + QLatin1String(t->nama) + QStringLiteral(" (") + QLatin1String(k.nama) + u')';
        }
    }
    for (const Skema::Indeks &i : Skema::indeks())
        if (!isi.ada(QStringLiteral("index"), i.nama))
            rencana << QStringLiteral("create index ") + QLatin1String(i.nama) + QStringLiteral(" on ")
                           + QLatin1String(i.tabel) + QStringLiteral(" (") + QLatin1String(i.kolom) + u')';
    for (const Skema::ObjekPencatat &o : Skema::pencatatUbahBarang())
        if (!isi.ada(QLatin1String(o.jenis), o.nama))
            rencana << QLatin1String(o.sql);
    return rencana;
}

} // namespace

void BuatTabel()
{
    if (buka())
        jalankan(rencanaTabel);
}

void TambahKolom()
{
    if (buka())
        jalankan(rencanaKolom);
}

} // namespace Tabel
