/*
 * Reads stock counts from the StokOpname table as display rows and adds up their differences in
 * the same pass. A fill and a search each put their own WHERE clause on one shared SELECT and hand
 * the running query to a single reader, so both give the same cells. The text-list variants
 * convert those rows afterwards.
 */
#include "DaftarStokOpname.h"

#include "common/Angka.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "db/Sql.h"
#include "core/DataOperator.h"

namespace DaftarStokOpname {

namespace {

// The columns follow Kolom without its KolNo, so a cell's query index is its Kolom value minus 1;
// reordering one side alone shifts the cells.
const QString Pilih = QStringLiteral("SELECT Id, Kode, Nama, Satuan, HargaBeli, StokKomputer, StokNyata, Selisih, "
                                     "TotalSelisih, Alasan, Tanggal, Operator FROM StokOpname");

HasilDaftar baca(db::Query &q)
{
    HasilDaftar h;
    platform::ListRows &b = h.baris;
    DaftarDokumen::PenulisWaktu waktu;
    while (q.next()) {
        b.addNumber(b.size() + 1);
        // KolTanggal is 11, so this copies query columns 0 to 9, Id to Alasan; the date goes
        // through its own writer.
        for (int k = 0; k < KolTanggal - 1; ++k)
            b.addUtf8(q.textUtf8(k));
        const QByteArrayView selisih = q.textUtf8(KolTotalSelisih - 1);
        h.total += Angka::baca(selisih.data(), selisih.size());
        waktu.tambah(b, q, KolTanggal - 1);
        b.addUtf8(q.textUtf8(KolOperator - 1));
        b.endRow();
    }
    q.selesaiBaca();
    return h;
}

} // namespace

QList<QStringList> isi(const Filter &f)
{
    return isiDaftar(f).baris.toList();
}

QList<QStringList> cari(const QString &diketik)
{
    return cariDaftar(diketik).baris.toList();
}

HasilDaftar isiDaftar(const Filter &f)
{
    if (!f.mulai.isValid() || !f.sampai.isValid() || f.mulai > f.sampai)
        return {};
    QString sql = Pilih + QStringLiteral(" WHERE Tanggal >= ? AND Tanggal < ?");
    // The upper bound is exclusive: a last day of 5 March binds 6 March, which keeps the counts
    // made during 5 March.
    QVariantList nilai{f.mulai, f.sampai.addDays(1)};
    if (!Teks::tanpaFilter(f.alasan)) {
        sql += QStringLiteral(" AND Alasan = ? COLLATE NOCASE");
        nilai << Teks::trim(f.alasan);
    }
    if (!Teks::tanpaFilter(f.namaOperator)) {
        sql += QStringLiteral(" AND Operator = ? COLLATE NOCASE");
        nilai << Teks::trim(f.namaOperator);
    }
    db::Query q = db::Query::siap(sql + QStringLiteral(" ORDER BY rowid"));
    q.bindAll(nilai).run();
    return baca(q);
}

HasilDaftar cariDaftar(const QString &diketik)
{
    db::Query q = db::Query::siap(Pilih + QStringLiteral(" WHERE (ifnull(Alasan, '') || ifnull(Kode, '') || "
                                                         "ifnull(Nama, '')) LIKE ? ORDER BY rowid"));
    q.bind(Teks::polaMengandung(diketik, Teks::KarakterPola::Wildcard)).run();
    return baca(q);
}

QString total(const QList<QStringList> &baris)
{
    double jumlah = 0;
    for (const QStringList &sel : baris)
        if (KolTotalSelisih < sel.size())
            jumlah += Angka::baca(sel.at(KolTotalSelisih));
    return DaftarDokumen::teksTotal(jumlah);
}

QStringList pilihanOperator()
{
    const std::optional<QList<DataOperator::Baris>> operators = DataOperator::daftar();
    // Returning "SEMUA" alone would look like a table without operators.
    if (!operators)
        throw db::DbError(QStringLiteral("the operator table cannot be read"));
    QStringList hasil{QStringLiteral("SEMUA")};
    for (const DataOperator::Baris &b : *operators)
        hasil << b.nama;
    return hasil;
}

} // namespace DaftarStokOpname
