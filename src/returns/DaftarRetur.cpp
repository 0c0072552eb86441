/*
 * Reads document and return headers for either kind of return and turns each row into a list of
 * text cells. The public queries differ only in the WHERE text and bound values they hand to
 * bacaDokumen or bacaRetur, which splice in the table and column names from the Jenis. The cell
 * order bacaRetur lays down is also what total counts on, since it picks its three amounts by
 * position.
 */
#include "DaftarRetur.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "db/Sql.h"

namespace DaftarRetur {

namespace {

// `syarat` goes onto the end of the SELECT as it stands, so it must start with a blank and hold
// one "?" for each entry of `nilai`, in the same order; an empty one lists every row. No ORDER BY
// is given, so the running number follows whatever order the database returns.
QList<QStringList> bacaDokumen(const Jenis &j, const QString &syarat, const QVariantList &nilai,
                               const QSqlDatabase &db)
{
    // Names cannot be bound like values, so each one is checked before it becomes part of the SQL
    // text.
    for (const QString &n : {j.tabelDokumen, j.pihakKode, j.pihakNama})
        db::requireIdentifier(n);
    db::Query q(db, QStringLiteral("SELECT Faktur, Tanggal, %1, %2, TunaiKredit FROM %3")
                            .arg(j.pihakKode, j.pihakNama, j.tabelDokumen)
                        + syarat);
    q.bindAll(nilai).run();
    QList<QStringList> hasil;
    while (q.next())
        hasil << QStringList{QString::number(hasil.size() + 1), q.text(0),
                             Format::tanggalPendek(Tanggal::bacaTanggal(q.value(1))), q.text(2), q.text(3), q.text(4)};
    q.selesaiBaca();
    return hasil;
}

QList<QStringList> bacaRetur(const Jenis &j, const QString &syarat, const QVariantList &nilai, const QSqlDatabase &db)
{
    for (const QString &n : {j.tabelRetur, j.pihakKode, j.pihakNama, j.kolomPotong})
        db::requireIdentifier(n);
    db::Query q(db, QStringLiteral("SELECT NoRetur, Faktur, Tanggal, %1, %2, TotalNilaiRetur, TotalDibayar, %3, "
                                   "Operator FROM %4")
                            .arg(j.pihakKode, j.pihakNama, j.kolomPotong, j.tabelRetur)
                        + syarat);
    q.bindAll(nilai).run();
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
    q.selesaiBaca();
    return hasil;
}

QString pola(const QString &teks)
{
    return Teks::polaMengandung(teks);
}

} // namespace

const Jenis &penjualan()
{
    // Filled by position in the field order of Jenis, all five being strings: a swapped pair would
    // still compile. Built on the first call and kept, so the reference stays valid.
    static const Jenis j{QStringLiteral("PenjualanGlobal"), QStringLiteral("PelangganKode"),
                         QStringLiteral("PelangganNama"), QStringLiteral("ReturJualGlobal"),
                         QStringLiteral("TotalMengurangiPiutang")};
    return j;
}

const Jenis &pembelian()
{
    static const Jenis j{QStringLiteral("PembelianGlobal"), QStringLiteral("SuplierKode"), QStringLiteral("SuplierNama"),
                         QStringLiteral("ReturBeliGlobal"), QStringLiteral("TotalMengurangiHutang")};
    return j;
}

QList<QStringList> dokumen(const Jenis &jenis, const QSqlDatabase &db)
{
    return bacaDokumen(jenis, QString(), {}, db);
}

// A NULL joined with || makes the whole text NULL, which LIKE never matches; ifnull keeps such
// rows findable. The columns are joined without a separator, so a text may match across two of
// them: "1A" finds invoice "F01" of party "A7".
QList<QStringList> cariDokumen(const Jenis &jenis, const QString &teks, const QSqlDatabase &db)
{
    return bacaDokumen(jenis,
                       QStringLiteral(" WHERE (ifnull(Faktur, '') || ifnull(%1, '') || ifnull(%2, '') || "
                                      "ifnull(TunaiKredit, '')) LIKE ? ESCAPE '\\'")
                           .arg(jenis.pihakKode, jenis.pihakNama),
                       {pola(teks)}, db);
}

// For 1 to 31 March the bounds are >= 1 March and < 1 April.
QList<QStringList> retur(const Jenis &jenis, const QDate &dari, const QDate &sampai, const QSqlDatabase &db)
{
    // Both days whole: from the first midnight to the midnight after the last day.
    return bacaRetur(jenis, QStringLiteral(" WHERE Tanggal >= ? AND Tanggal < ?"), {dari, sampai.addDays(1)}, db);
}

QList<QStringList> cariRetur(const Jenis &jenis, const QString &teks, const QSqlDatabase &db)
{
    return bacaRetur(jenis,
                     QStringLiteral(" WHERE (ifnull(NoRetur, '') || ifnull(Faktur, '') || ifnull(%1, '') "
                                    "|| ifnull(%2, '')) LIKE ? ESCAPE '\\'")
                         .arg(jenis.pihakKode, jenis.pihakNama),
                     {pola(teks)}, db);
}

// Cells 6, 7 and 8 are TotalNilaiRetur, TotalDibayar and the cut column in bacaRetur's rows;
// moving a cell there means changing the indexes here.
Total total(const QList<QStringList> &baris)
{
    double nilai = 0, dibayar = 0, potong = 0;
    for (const QStringList &b : baris) {
        nilai += Angka::baca(b.value(6));
        dibayar += Angka::baca(b.value(7));
        potong += Angka::baca(b.value(8));
    }
    return {Format::ribuan(nilai), Format::ribuan(dibayar), Format::ribuan(potong)};
}

} // namespace DaftarRetur
