#include "DaftarStokOpname.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "db/Sql.h"
#include "core/DataOperator.h"

namespace DaftarStokOpname {

namespace {

const QString Pilih = QStringLiteral("SELECT Id, Kode, Nama, Satuan, HargaBeli, StokKomputer, StokNyata, Selisih, "
                                     "TotalSelisih, Alasan, Tanggal, Operator FROM StokOpname");

QList<QStringList> baca(db::Query &q)
{
    QList<QStringList> hasil;
    while (q.next()) {
        QStringList sel;
        sel.reserve(JumlahKolom);
        sel << QString::number(hasil.size() + 1);
        for (int k = 0; k < KolTanggal - 1; ++k)
            sel << q.text(k);
        sel << Format::tanggalPendek(Tanggal::baca(q.value(KolTanggal - 1)));
        sel << q.text(KolOperator - 1);
        hasil << sel;
    }
    return hasil;
}

} // namespace

QList<QStringList> isi(const Filter &f)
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

QList<QStringList> cari(const QString &diketik)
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
