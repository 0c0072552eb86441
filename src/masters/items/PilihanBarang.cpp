#include "PilihanBarang.h"

#include "common/Catatan.h"
#include "common/Teks.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"

namespace PilihanBarang {

namespace {
// Table and column share the name; both come from this list, never from typed text.
QString nama(Jenis jenis)
{
    return jenis == Jenis::Kategori ? QStringLiteral("Kategori") : QStringLiteral("Satuan");
}
} // namespace

QStringList nilaiKolom(const QString &sql)
{
    QStringList list;
    db::Query q(sql);
    if (!q.exec()) {
        Catatan::gagal("item choice list", q.kesalahan());
        return list;
    }
    while (q.next())
        if (!q.value(0).isNull())
            list << q.value(0).toString();
    return list;
}

QStringList daftar(Jenis jenis)
{
    return nilaiKolom(QStringLiteral("SELECT %1 FROM %1 ORDER BY rowid").arg(nama(jenis)));
}

void tambah(Jenis jenis, const QString &nilai)
{
    posting::tambah(nama(jenis), {{nama(jenis), Teks::trim(nilai)}});
}

int hapusPertama(Jenis jenis, const QString &nilai)
{
    return db::execute(
        QStringLiteral("DELETE FROM %1 WHERE rowid = (SELECT rowid FROM %1 WHERE %1 = ? ORDER BY rowid LIMIT 1)")
            .arg(nama(jenis)),
        {nilai});
}

} // namespace PilihanBarang
