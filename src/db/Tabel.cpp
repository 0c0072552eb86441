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

// SQLite cannot create a table without a column nor add a key with ALTER TABLE, so a missing
// table is created whole, with its key, and a table that exists gets its missing columns one by
// one. What exists is looked up first (table_info), so nothing existing is ever sent a
// statement: existing tables, columns with their types, keys and rows stay as they are.

namespace Tabel {

namespace {

// The columns a table has now, in lower case; nullopt when the table does not exist or the
// lookup failed.
std::optional<QSet<QString>> kolomAda(const QSqlDatabase &db, const char *tabel)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA table_info(\"") + QLatin1String(tabel) + QStringLiteral("\")")))
        return std::nullopt;
    QSet<QString> names;
    while (q.next())
        names.insert(q.value(1).toString().toLower());
    if (names.isEmpty())
        return std::nullopt;
    return names;
}

// The names of the objects of one kind (index, trigger, table) the database has, in lower case.
QSet<QString> objekYangAda(const QSqlDatabase &db, const QString &jenis)
{
    QSet<QString> names;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = ?"));
    q.addBindValue(jenis);
    if (q.exec())
        while (q.next())
            names.insert(q.value(0).toString().toLower());
    return names;
}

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
    if (rencana(db).isEmpty())
        return;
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
    for (const QString &statement : rencana(db))
        kirim(db, statement);
    try {
        trx->commit();
    } catch (const db::DbError &e) {
        Catatan::gagal("Tabel", e);
    }
}

// The create statements of the missing tables.
QStringList rencanaTabel(const QSqlDatabase &db)
{
    QStringList rencana;
    for (const Skema::Tabel &t : Skema::tabel()) {
        if (kolomAda(db, t.nama))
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
QStringList rencanaKolom(const QSqlDatabase &db)
{
    std::vector<const Skema::Tabel *> blok;
    for (const Skema::Tabel &t : Skema::tabel())
        if (t.blok > 0)
            blok.push_back(&t);
    std::sort(blok.begin(), blok.end(), [](auto *a, auto *b) { return a->blok < b->blok; });

    QStringList rencana;
    for (const Skema::Tabel *t : blok) {
        const std::optional<QSet<QString>> ada = kolomAda(db, t->nama);
        if (!ada)
            continue; // the table is missing: every statement of its block would be refused
        const QString prefix = QStringLiteral("alter table ") + QLatin1String(t->nama) + QStringLiteral(" add column ");
        for (const Skema::Kolom &k : t->kolom) {
            if (ada->contains(QString::fromLatin1(k.nama).toLower()))
                continue;
            rencana << prefix + Skema::definisiKolom(k);
            // A keyed table that lacked its key column gets the column with its key; an
            // index is how SQLite adds a key to an existing table.
            if (t->kunci && qstrcmp(t->kunci, k.nama) == 0)
                rencana << QStringLiteral("create unique index kunci_") + QLatin1String(t->nama) + QStringLiteral(" on ")
                               + QLatin1String(t->nama) + QStringLiteral(" (") + QLatin1String(k.nama) + u')';
        }
    }
    const QSet<QString> indeksAda = objekYangAda(db, QStringLiteral("index"));
    for (const Skema::Indeks &i : Skema::indeks())
        if (!indeksAda.contains(QString::fromLatin1(i.nama).toLower()))
            rencana << QStringLiteral("create index ") + QLatin1String(i.nama) + QStringLiteral(" on ")
                           + QLatin1String(i.tabel) + QStringLiteral(" (") + QLatin1String(i.kolom) + u')';
    QHash<QString, QSet<QString>> ada;
    for (const Skema::ObjekPencatat &o : Skema::pencatatUbahBarang()) {
        const QString jenis = QLatin1String(o.jenis);
        if (!ada.contains(jenis))
            ada.insert(jenis, objekYangAda(db, jenis));
        if (!ada.value(jenis).contains(QString::fromLatin1(o.nama).toLower()))
            rencana << QLatin1String(o.sql);
    }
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
