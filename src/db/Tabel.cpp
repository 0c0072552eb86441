#include "Tabel.h"

#include "common/Catatan.h"

#include "ModKoneksi.h"
#include "ModVariableGlobal.h"
#include "SkemaDefinisi.h"
#include "Sql.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <exception>
#include <optional>

// SQLite cannot create a table without a column nor add a key with ALTER TABLE, so a missing
// table is created whole, with its key, and a table that exists gets its missing columns one by
// one. What
// exists is looked up first (table_info), so nothing existing is ever sent a statement: existing
// tables, columns with their types, keys and rows stay as they are.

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

// One write transaction around the pass: fast on a new file, and two copies starting together
// do not interleave their statements. When the lock cannot be had the pass runs without it.
template <class Fn>
void dalamTransaksi(Fn &&fn)
{
    std::optional<db::Transaksi> trx;
    try {
        trx.emplace(db::Transaksi::Immediate);
    } catch (const db::DbError &e) {
        Catatan::gagal("Tabel", e);
        trx.reset();
    }
    fn();
    if (trx) {
        try {
            trx->commit();
        } catch (const db::DbError &e) {
            Catatan::gagal("Tabel", e);
        }
    }
}

} // namespace

void BuatTabel()
{
    if (!buka())
        return;
    const QSqlDatabase db = ModVariableGlobal::Koneksi();
    dalamTransaksi([&] {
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
            kirim(db, statement);
        }
    });
}

void TambahKolom()
{
    if (!buka())
        return;
    const QSqlDatabase db = ModVariableGlobal::Koneksi();
    std::vector<const Skema::Tabel *> blok;
    for (const Skema::Tabel &t : Skema::tabel())
        if (t.blok > 0)
            blok.push_back(&t);
    std::sort(blok.begin(), blok.end(), [](auto *a, auto *b) { return a->blok < b->blok; });

    dalamTransaksi([&] {
        for (const Skema::Tabel *t : blok) {
            const std::optional<QSet<QString>> ada = kolomAda(db, t->nama);
            if (!ada)
                continue; // the table is missing: every statement of its block would be refused
            const QString prefix = QStringLiteral("alter table ") + QLatin1String(t->nama) + QStringLiteral(" add column ");
            for (const Skema::Kolom &k : t->kolom) {
                if (ada->contains(QString::fromLatin1(k.nama).toLower()))
                    continue;
                kirim(db, prefix + Skema::definisiKolom(k));
                // A keyed table that lacked its key column gets the column with its key; an
                // index is how SQLite adds a key to an existing table.
                if (t->kunci && qstrcmp(t->kunci, k.nama) == 0)
                    kirim(db, QStringLiteral("create unique index kunci_") + QLatin1String(t->nama) + QStringLiteral(" on ")
                                  + QLatin1String(t->nama) + QStringLiteral(" (") + QLatin1String(k.nama) + u')');
            }
        }
        const QSet<QString> indeksAda = objekYangAda(db, QStringLiteral("index"));
        for (const Skema::Indeks &i : Skema::indeks())
            if (!indeksAda.contains(QString::fromLatin1(i.nama).toLower()))
                kirim(db, QStringLiteral("create index ") + QLatin1String(i.nama) + QStringLiteral(" on ")
                              + QLatin1String(i.tabel) + QStringLiteral(" (") + QLatin1String(i.kolom) + u')');
        QHash<QString, QSet<QString>> ada;
        for (const Skema::ObjekPencatat &o : Skema::pencatatUbahBarang()) {
            const QString jenis = QLatin1String(o.jenis);
            if (!ada.contains(jenis))
                ada.insert(jenis, objekYangAda(db, jenis));
            if (!ada.value(jenis).contains(QString::fromLatin1(o.nama).toLower()))
                kirim(db, QLatin1String(o.sql));
        }
    });
}

} // namespace Tabel
