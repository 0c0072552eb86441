#include "CariPelanggan.h"

#include "common/Teks.h"
#include "db/Sql.h"

namespace CariPelanggan {

namespace {

QList<QStringList> baca(const QString &syarat, const QVariantList &nilai)
{
    db::Query q(QStringLiteral("SELECT Kode, Nama, Alamat FROM MASTERPELANGGAN") + syarat + QStringLiteral(" ORDER BY rowid"));
    for (const QVariant &v : nilai)
        q.bind(v);
    q.run();
    QList<QStringList> hasil;
    while (q.next())
        hasil << QStringList{QString::number(hasil.size() + 1), q.text(0), q.text(1), q.text(2)};
    return hasil;
}

} // namespace

QList<QStringList> semua()
{
    return baca(QString(), {});
}

QList<QStringList> cari(const QString &diketik)
{
    return baca(QStringLiteral(" WHERE (ifnull(Kode, '') || ifnull(Nama, '')) LIKE ? ESCAPE '\\'"),
                {QString(u'%' + Teks::polaLike(diketik) + u'%')});
}

} // namespace CariPelanggan
