/*
 * Hands out running codes by reading the last code of a kind, taking the number behind its prefix,
 * adding one and storing the new code. The Jenis constants supply the row, prefix, width and
 * table; kode and nomorDari convert between number and text, and ambil joins them in one
 * transaction.
 */
#include "KodeAuto.h"

#include "PenulisBaris.h"
#include "common/Angka.h"

namespace KodeAuto {

const Jenis &pelanggan()
{
    static const Jenis jenis{QStringLiteral("KodePelanggan"), QStringLiteral("PLG"), 7};
    return jenis;
}

const Jenis &returJual()
{
    static const Jenis jenis{QStringLiteral("FakturReturJual"), QStringLiteral("RTJ"), 7,
                             QStringLiteral("FakturReturJual")};
    return jenis;
}

const Jenis &returBeli()
{
    static const Jenis jenis{QStringLiteral("FakturReturBeli"), QStringLiteral("RTB"), 7,
                             QStringLiteral("FakturReturBeli")};
    return jenis;
}

// Number 42 of the customers gives PLG0000042.
QString kode(const Jenis &jenis, qint64 nomor)
{
    return jenis.awalan + QStringLiteral("%1").arg(nomor, jenis.digit, 10, QLatin1Char('0'));
}

qint64 nomorDari(const Jenis &jenis, const QString &nilai)
{
    const double n = Angka::baca(nilai.mid(jenis.awalan.size()));
    // Written as a negation so that NaN is turned away too.
    if (!(n >= 1))
        return 0;
    return Angka::keInt64(n);
}

QString ambil(const Jenis &jenis, const QSqlDatabase &database)
{
    db::Transaksi trx(db::Transaksi::Immediate, database);
    // A table name cannot be bound as a value, so it is checked before it is joined into the SQL.
    db::requireIdentifier(jenis.tabel);
    db::Query baca(database,
                   QStringLiteral("SELECT Nilai FROM %1 WHERE Jenis = ? ORDER BY rowid LIMIT 1").arg(jenis.tabel));
    baca.bind(jenis.nama).run();
    const bool adaBaris = baca.next();
    // A missing row counts as 0, so the first code ends in 1.
    const qint64 terakhir = adaBaris ? nomorDari(jenis, baca.text(0)) : 0;
    baca.selesai();
    const QString baru = kode(jenis, terakhir + 1);
    if (adaBaris)
        posting::ubah(jenis.tabel, {{QStringLiteral("Nilai"), baru}}, QStringLiteral("Jenis = ?"),
                      {jenis.nama}, database);
    else
        posting::tambah(jenis.tabel,
                        {{QStringLiteral("Jenis"), jenis.nama}, {QStringLiteral("Nilai"), baru}}, database);
    trx.commit();
    return baru;
}

} // namespace KodeAuto
