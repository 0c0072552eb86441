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
// one. What exists is read first, so nothing existing is ever sent a statement: existing tables,
// columns with their types, keys and rows stay as they are.

namespace Tabel {

namespace {

// What the file holds, all names in lower case: each table with its columns, and the names of
// its objects by kind ("table", "index", "trigger", as sqlite_master names them).
struct IsiBerkas
{
    QHash<QString, QSet<QString>> kolom;
    QHash<QString, QSet<QString>> objek;

    // The columns of a table, or null when the file has no such table.
    const QSet<QString> *kolomDari(const char *tabel) const
    {
        const auto it = kolom.constFind(QString::fromLatin1(tabel).toLower());
        return it == kolom.constEnd() ? nullptr : &*it;
    }
    bool ada(const QString &jenis, const char *nama) const
    {
        return objek.value(jenis).contains(QString::fromLatin1(nama).toLower());
    }
};

// The file's list of objects with every table's columns, in one read. A read that fails, at its
// start or part way, throws: a plan is never made from part of the list.
IsiBerkas bacaIsi(const QSqlDatabase &db)
{
    db::Query q(db, QStringLiteral("SELECT m.type, m.name, p.name FROM sqlite_master AS m "
                                   "LEFT JOIN pragma_table_info(m.name, 'main') AS p ON m.type = 'table'"));
    q.run();
    IsiBerkas isi;
    while (q.next()) {
        const QString jenis = q.text(0);
        const QString nama = q.text(1).toLower();
        isi.objek[jenis].insert(nama);
        if (jenis == QLatin1String("table") && !q.value(2).isNull())
            isi.kolom[nama].insert(q.text(2).toLower());
    }
    q.selesaiBaca();
    return isi;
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
    try {
        if (rencana(bacaIsi(db)).isEmpty())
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
        for (const QString &statement : rencana(bacaIsi(db)))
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
        if (isi.kolomDari(t.nama))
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
        const QSet<QString> *ada = isi.kolomDari(t->nama);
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
