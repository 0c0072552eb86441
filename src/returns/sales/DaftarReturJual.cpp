#include "DaftarReturJual.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "db/Sql.h"

namespace DaftarReturJual {

namespace {

QList<QStringList> bacaPenjualan(const QString &syarat, const QVariantList &nilai, const QSqlDatabase &db)
{
    db::Query q(db, QStringLiteral("SELECT Faktur, Tanggal, PelangganKode, PelangganNama, TunaiKredit "
                                   "FROM PenjualanGlobal")
                        + syarat);
    for (const QVariant &v : nilai)
        q.bind(v);
    q.run();
    QList<QStringList> hasil;
    while (q.next())
        hasil << QStringList{QString::number(hasil.size() + 1), q.text(0),
                             Format::tanggalPendek(Tanggal::bacaTanggal(q.value(1))), q.text(2), q.text(3), q.text(4)};
    return hasil;
}

QList<QStringList> bacaRetur(const QString &syarat, const QVariantList &nilai, const QSqlDatabase &db)
{
    db::Query q(db, QStringLiteral("SELECT NoRetur, Faktur, Tanggal, PelangganKode, PelangganNama, TotalNilaiRetur, "
                                   "TotalDibayar, TotalMengurangiPiutang, Operator FROM ReturJualGlobal")
                        + syarat);
    for (const QVariant &v : nilai)
        q.bind(v);
    q.run();
    QList<QStringList> hasil;
    while (q.next())
        hasil << QStringList{QString::number(hasil.size() + 1),
                             q.text(0),
                             q.text(1),
                             Format::tanggalPendek(Tanggal::bacaTanggal(q.value(2))),
                             q.text(3),
                             q.text(4),
                             q.text(5),
                             q.text(6),
                             q.text(7),
                             q.text(8)};
    return hasil;
}

QString pola(const QString &teks)
{
    return u'%' + Teks::polaLike(teks) + u'%';
}

} // namespace

QList<QStringList> penjualan(const QSqlDatabase &db)
{
    return bacaPenjualan(QString(), {}, db);
}

QList<QStringList> cariPenjualan(const QString &teks, const QSqlDatabase &db)
{
    return bacaPenjualan(QStringLiteral(" WHERE (ifnull(Faktur, '') || ifnull(PelangganKode, '') || "
                                        "ifnull(PelangganNama, '') || ifnull(TunaiKredit, '')) LIKE ? ESCAPE '\\'"),
                         {pola(teks)}, db);
}

QList<QStringList> retur(const QDate &dari, const QDate &sampai, const QSqlDatabase &db)
{
    // Both days whole: from the first midnight to the midnight after the last day.
    return bacaRetur(QStringLiteral(" WHERE Tanggal >= ? AND Tanggal < ?"), {dari, sampai.addDays(1)}, db);
}

QList<QStringList> cariRetur(const QString &teks, const QSqlDatabase &db)
{
    return bacaRetur(QStringLiteral(" WHERE (ifnull(NoRetur, '') || ifnull(Faktur, '') || ifnull(PelangganKode, '') "
                                    "|| ifnull(PelangganNama, '')) LIKE ? ESCAPE '\\'"),
                     {pola(teks)}, db);
}

Total total(const QList<QStringList> &baris)
{
    double nilai = 0, dibayar = 0, piutang = 0;
    for (const QStringList &b : baris) {
        nilai += Angka::baca(b.value(6));
        dibayar += Angka::baca(b.value(7));
        piutang += Angka::baca(b.value(8));
    }
    return {Format::ribuan(nilai), Format::ribuan(dibayar), Format::ribuan(piutang)};
}

} // namespace DaftarReturJual
