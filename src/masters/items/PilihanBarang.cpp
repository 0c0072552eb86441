#include "PilihanBarang.h"

#include "common/Catatan.h"
#include "common/Teks.h"
#include "db/Hak.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"

namespace PilihanBarang {

namespace {
// Table and column share the name; both come from this list, never from typed text.
QString nama(Jenis jenis)
{
    return jenis == Jenis::Kategori ? QStringLiteral("Kategori") : QStringLiteral("Satuan");
}

// The item entry opens these windows when it adds an item and when it edits one.
void wajibHak()
{
    if (!Hak::Dimiliki(Hak::BarangB))
        Hak::wajib(Hak::BarangA);
}
} // namespace

namespace {
// The non-null values of the first column; throws db::DbError.
QStringList bacaKolom(const QString &sql)
{
    db::Query q(sql);
    q.run();
    QStringList list;
    while (q.next())
        if (!q.value(0).isNull())
            list << q.value(0).toString();
    q.selesaiBaca();
    return list;
}
} // namespace

QStringList nilaiKolom(const QString &sql)
{
    try {
        return bacaKolom(sql);
    } catch (const db::DbError &e) {
        Catatan::gagal("item choice list", e);
        return {};
    }
}

QStringList baca(Jenis jenis)
{
    return bacaKolom(QStringLiteral("SELECT %1 FROM %1 ORDER BY rowid").arg(nama(jenis)));
}

QStringList daftar(Jenis jenis)
{
    return nilaiKolom(QStringLiteral("SELECT %1 FROM %1 ORDER BY rowid").arg(nama(jenis)));
}

void tambah(Jenis jenis, const QString &nilai)
{
    wajibHak();
    posting::tambah(nama(jenis), {{nama(jenis), Teks::trim(nilai)}});
}

int hapusPertama(Jenis jenis, const QString &nilai)
{
    wajibHak();
    return db::execute(
        QStringLiteral("DELETE FROM %1 WHERE rowid = (SELECT rowid FROM %1 WHERE %1 = ? ORDER BY rowid LIMIT 1)")
            .arg(nama(jenis)),
        {nilai});
}

} // namespace PilihanBarang
