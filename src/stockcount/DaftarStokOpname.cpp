#include "DaftarStokOpname.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "db/SelDaftar.h"
#include "db/Sql.h"
#include "core/DataOperator.h"

namespace DaftarStokOpname {

namespace {

const QString Pilih = QStringLiteral("SELECT Id, Kode, Nama, Satuan, HargaBeli, StokKomputer, StokNyata, Selisih, "
                                     "TotalSelisih, Alasan, Tanggal, Operator FROM StokOpname");

platform::ListRows baca(db::Query &q)
{
    platform::ListRows baris;
    while (q.next()) {
        baris.addNumber(baris.size() + 1);
        for (int k = 0; k < KolTanggal - 1; ++k)
            baris.addUtf8(q.textUtf8(k));
        SelDaftar::tambahWaktuPendek(baris, q, KolTanggal - 1);
        baris.addUtf8(q.textUtf8(KolOperator - 1));
        baris.endRow();
    }
    q.selesai();
    return baris;
}

} // namespace

QList<QStringList> isi(const Filter &f)
{
    return isiDaftar(f).toList();
}

QList<QStringList> cari(const QString &diketik)
{
    return cariDaftar(diketik).toList();
}

platform::ListRows isiDaftar(const Filter &f)
{
    if (!f.mulai.isValid() || !f.sampai.isValid() || f.mulai > f.sampai)
        return {};
    QString sql = Pilih + QStringLiteral(" WHERE Tanggal >= ? AND Tanggal < ?");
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

platform::ListRows cariDaftar(const QString &diketik)
{
    db::Query q = db::Query::siap(Pilih + QStringLiteral(" WHERE (ifnull(Alasan, '') || ifnull(Kode, '') || "
                                                         "ifnull(Nama, '')) LIKE ? ORDER BY rowid"));
    q.bind(QString(u'%' + diketik + u'%')).run();
    return baca(q);
}

QString total(const QList<QStringList> &baris)
{
    double jumlah = 0;
    for (const QStringList &sel : baris)
        if (KolTotalSelisih < sel.size())
            jumlah += Angka::baca(sel.at(KolTotalSelisih));
    return Format::ribuan(jumlah);
}

QString totalDaftar(const platform::ListRows &baris)
{
    double jumlah = 0;
    for (qsizetype i = 0; i < baris.size(); ++i) {
        const QByteArrayView b = baris.utf8(i, KolTotalSelisih);
        jumlah += Angka::baca(b.data(), b.size());
    }
    return Format::ribuan(jumlah);
}

QStringList pilihanOperator()
{
    const std::optional<QList<DataOperator::Baris>> operators = DataOperator::daftar();
    if (!operators)
        throw db::DbError(QStringLiteral("the operator table cannot be read"));
    QStringList hasil{QStringLiteral("SEMUA")};
    for (const DataOperator::Baris &b : *operators)
        hasil << b.nama;
    return hasil;
}

} // namespace DaftarStokOpname
