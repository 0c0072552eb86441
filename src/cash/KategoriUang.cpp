#include "KategoriUang.h"

#include "common/Teks.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"

namespace KategoriUang {

QString namaTabel(Daftar d)
{
    switch (d) {
    case Daftar::KasMasuk:
        return QStringLiteral("KasKategori1");
    case Daftar::KasKeluar:
        return QStringLiteral("KasKategori2");
    case Daftar::Biaya1:
        return QStringLiteral("BiayaKategori1");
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
    return hasil;
}

Tambah tambah(Daftar d, const QString &n, const QSqlDatabase &database)
{
    try {
        posting::tambah(namaTabel(d), {{QStringLiteral("Nilai"), Teks::trim(n)}}, database);
    } catch (const db::DbError &e) {
        if (e.jenis() == db::DbError::Jenis::KunciGanda)
            return Tambah::SudahAda;
        throw;
    }
    return Tambah::Tersimpan;
}

int hapus(Daftar d, const QString &n, const QSqlDatabase &database)
{
    db::Query q = db::Query::siap(QStringLiteral("DELETE FROM ") + namaTabel(d) + QStringLiteral(" WHERE Nilai = ?"),
                                  database);
    q.bind(n).run();
    return q.rowsAffected();
}

} // namespace KategoriUang
