#include "KodeBarangOtomatis.h"

#include "common/Angka.h"
#include "db/Sql.h"

namespace KodeBarangOtomatis {

namespace {
const QString Jenis = QStringLiteral("KodeBarang");
}

QString kode(qint64 nomor)
{
    return QStringLiteral("BRG") + QStringLiteral("%1").arg(nomor, 4, 10, QLatin1Char('0'));
}

qint64 nomorDari(const QString &nilai)
{
    const double n = Angka::baca(nilai.mid(3));
    if (!(n >= 1))
        return 0;
    return Angka::keInt64(n);
}

QString ambil(const QSqlDatabase &database)
{
    db::Transaksi trx(db::Transaksi::Immediate, database);
    db::Query baca(database, QStringLiteral("SELECT Nilai FROM KodeAuto WHERE Jenis = ? ORDER BY rowid LIMIT 1"));
    baca.bind(Jenis).run();
    const bool adaBaris = baca.next();
    const qint64 terakhir = adaBaris ? nomorDari(baca.text(0)) : 0;
    baca.raw().finish();
    const QString baru = kode(terakhir + 1);
    if (adaBaris)
        db::update(QStringLiteral("KodeAuto"), {{QStringLiteral("Nilai"), baru}}, QStringLiteral("Jenis = ?"), {Jenis},
                   database);
    else
        db::insert(QStringLiteral("KodeAuto"), {{QStringLiteral("Jenis"), Jenis}, {QStringLiteral("Nilai"), baru}},
                   database);
    trx.commit();
    return baru;
}

} // namespace KodeBarangOtomatis
