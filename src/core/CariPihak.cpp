/*
 * Reads the four partner tables through shared queries: the table's name from nama() is joined
 * into the SQL, while the typed text is bound as a value. cari() fetches one row and kartu()
 * builds on it; kode() and daftar() read a whole result into a list. Nothing is kept between
 * calls.
 */
#include "CariPihak.h"

#include "common/Teks.h"
#include "db/Sql.h"

namespace CariPihak {

namespace {

QString nama(Tabel tabel)
{
    switch (tabel) {
    case Tabel::Pelanggan:
        return QStringLiteral("MASTERPELANGGAN");
    case Tabel::Suplier:
        return QStringLiteral("MASTERSUPLIER");
    case Tabel::Sales:
        return QStringLiteral("MASTERSALES");
    case Tabel::Dokter:
        return QStringLiteral("MASTERDOKTER");
    }
    // For a value outside the enum: the empty name leaves SQL that cannot run.
    return {};
}

} // namespace

std::optional<Data> cari(Tabel tabel, const QString &kode)
{
    db::Query q = db::Query::siap(QStringLiteral("SELECT Kode, Nama, Alamat, Telpon FROM ") + nama(tabel)
                                  + QStringLiteral(" WHERE Kode = ? ORDER BY rowid LIMIT 1"));
    q.bind(Teks::trim(kode)).run();
    if (!q.next())
        return std::nullopt;
    return Data{q.text(0), q.text(1), q.text(2), q.text(3)};
}

std::array<QString, 4> kartu(Tabel tabel, const QString &kode)
{
    // The code goes in untrimmed because cari() trims it: " A1 " finds "A1", but when nothing is
    // found the card shows " A1 ".
    const std::optional<Data> d = cari(tabel, kode);
    if (!d)
        return {kode, QString(), QString(), QString()};
    return {Teks::trim(d->kode), Teks::trim(d->nama), Teks::trim(d->alamat), Teks::trim(d->telpon)};
}

QStringList kode(Tabel tabel, bool urutKode)
{
    db::Query q(QStringLiteral("SELECT Kode FROM ") + nama(tabel) + QStringLiteral(" WHERE Kode IS NOT NULL ORDER BY ")
                + (urutKode ? QStringLiteral("Kode") : QStringLiteral("rowid")));
    q.run();
    QStringList hasil;
    while (q.next())
        hasil << q.text(0);
    q.selesaiBaca();
    return hasil;
}

QList<QStringList> daftar(Tabel tabel, const QString &diketik)
{
    QString sql = QStringLiteral("SELECT Kode, Nama, Alamat FROM ") + nama(tabel);
    // Without ifnull a null Nama would make the joined text null, and the row would never match.
    // The join has no separator, so "1bu" finds Kode "A1" with Nama "Budi".
    if (!diketik.isEmpty())
        sql += QStringLiteral(" WHERE (ifnull(Kode, '') || ifnull(Nama, '')) LIKE ? ESCAPE '\\'");
    db::Query q(sql + QStringLiteral(" ORDER BY rowid"));
    // Must be the same condition as above: the placeholder exists only then.
    if (!diketik.isEmpty())
        q.bind(Teks::polaMengandung(diketik));
    q.run();
    QList<QStringList> hasil;
    while (q.next())
        hasil << QStringList{QString::number(hasil.size() + 1), q.text(0), q.text(1), q.text(2)};
    q.selesaiBaca();
    return hasil;
}

} // namespace CariPihak
