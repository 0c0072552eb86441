/*
 * Reads, extends and prunes four one-column category tables. Every statement takes its table from
 * namaTabel(), since SQL cannot bind a table name, while the category text itself is passed as a
 * value. Both writes check the user's right before touching the database; reading checks none.
 */
#include "KategoriUang.h"

#include "common/Teks.h"
#include "db/Hak.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"

namespace KategoriUang {

namespace {

// The new entry's right or the edit's: the category window opens from the entry in either mode.
void wajibHak(Daftar d)
{
    const bool kas = d == Daftar::KasMasuk || d == Daftar::KasKeluar;
    // Either right is enough: the A right is demanded only when the B right is missing, so a
    // refusal comes from that second check.
    if (!Hak::Dimiliki(kas ? Hak::KasB : Hak::BiayaB))
        Hak::wajib(kas ? Hak::KasA : Hak::BiayaA);
}

} // namespace

QString namaTabel(Daftar d)
{
    switch (d) {
    case Daftar::KasMasuk:
        return QStringLiteral("KasKategori1");
    case Daftar::KasKeluar:
        return QStringLiteral("KasKategori2");
    case Daftar::Biaya1:
        return QStringLiteral("BiayaKategori1");
    // Biaya2 leaves the switch for the final return, as would a new Daftar value without its own
    // case.
    case Daftar::Biaya2:
        break;
    }
    return QStringLiteral("BiayaKategori2");
}

QStringList nilai(Daftar d, const QSqlDatabase &database)
{
    db::Query q = db::Query::siap(QStringLiteral("SELECT Nilai FROM ") + namaTabel(d) + QStringLiteral(" ORDER BY rowid"),
                                  database);
    q.run();
    QStringList hasil;
    while (q.next())
        if (!q.value(0).isNull())
            hasil << q.value(0).toString();
    q.selesaiBaca();
    return hasil;
}

Tambah tambah(Daftar d, const QString &n, const QSqlDatabase &database)
{
    wajibHak(d);
    try {
        posting::tambah(namaTabel(d), {{QStringLiteral("Nilai"), Teks::trim(n)}}, database);
    } catch (const db::DbError &e) {
        // Only a duplicate key becomes SudahAda; other database errors reach the caller unchanged.
        if (e.jenis() == db::DbError::Jenis::KunciGanda)
            return Tambah::SudahAda;
        throw;
    }
    return Tambah::Tersimpan;
}

int hapus(Daftar d, const QString &n, const QSqlDatabase &database)
{
    wajibHak(d);
    db::Query q = db::Query::siap(QStringLiteral("DELETE FROM ") + namaTabel(d) + QStringLiteral(" WHERE Nilai = ?"),
                                  database);
    // The value is not trimmed here, unlike in tambah(), so pass it as nilai() returned it.
    q.bind(n).run();
    return q.rowsAffected();
}

} // namespace KategoriUang
