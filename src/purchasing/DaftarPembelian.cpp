/*
 * Reads stored purchases in three shapes: header rows for a list, the lines of one purchase, and
 * one whole purchase as a value. The fill by range and the search differ only in their WHERE
 * clause, then share one column list and one reader, which also adds up the grand totals. Their
 * text versions convert the result of the row versions, so both give the same purchases.
 */
#include "DaftarPembelian.h"

#include "common/Angka.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "core/CariPihak.h"
#include "core/EksporTabel.h"
#include "db/Sql.h"

namespace DaftarPembelian {

namespace {

// The header columns a listed row shows, in the order of its cells from KolFaktur on.
const char *const KolomBaca =
    "SELECT Faktur, Tanggal, TunaiKredit, nHari, JatuhTempo, SuplierKode, SuplierNama, GrandTotal, Operator "
    "FROM PembelianGlobal";

// Expects every placeholder bound already and the columns of KolomBaca in their order. The cells
// from the supplier code on are picked by position (5 to 8), so a column moved in the SELECT must
// be moved here and in the enum Kolom too.
HasilDaftar baca(db::Query &q)
{
    q.run();
    HasilDaftar h;
    platform::ListRows &b = h.baris;
    while (q.next()) {
        DaftarDokumen::tambahKepala(b, q);
        b.addUtf8(q.textUtf8(5));
        b.addUtf8(q.textUtf8(6));
        const QByteArrayView grand = q.textUtf8(7);
        // Summed from the very text the cell shows, so the total is ready without a second pass
        // over the rows.
        h.total += Angka::baca(grand.data(), grand.size());
        b.addUtf8(grand);
        b.addUtf8(q.textUtf8(8));
        b.endRow();
    }
    q.selesaiBaca();
    return h;
}

} // namespace

// The position of a title is its Kolom value; a column inserted here without the enum would shift
// every later cell under the wrong heading.
const QList<JudulKolom> &kolom()
{
    static const QList<JudulKolom> semua = {
        {QStringLiteral("No"), 800},          {QStringLiteral("Faktur"), 2000},      {QStringLiteral("Tanggal"), 2000},
        {QStringLiteral("TunaiKredit"), 2000}, {QStringLiteral("nHari"), 2000},       {QStringLiteral("JatuhTempo"), 2000},
        {QStringLiteral("SuplierKode"), 2000}, {QStringLiteral("SuplierNama"), 2000}, {QStringLiteral("GrandTotal"), 2000},
        {QStringLiteral("Operator"), 2000},
    };
    return semua;
}

Hasil isi(const Filter &filter, const QSqlDatabase &database)
{
    return DaftarDokumen::sebagaiTeks(isiDaftar(filter, database));
}

Hasil cari(const QString &teks, const QSqlDatabase &database)
{
    return DaftarDokumen::sebagaiTeks(cariDaftar(teks, database));
}

HasilDaftar isiDaftar(const Filter &filter, const QSqlDatabase &database)
{
    if (!filter.mulai.isValid() || !filter.sampai.isValid())
        return {};
    // The upper bound is exclusive, so a purchase stored with a time of day on the last day still
    // falls in the range. The placeholders are filled in order: the two bounds first, then the
    // operator if there is one.
    QString sql = QLatin1String(KolomBaca) + QStringLiteral(" WHERE Tanggal >= ? AND Tanggal < ?");
    QVariantList nilai = DaftarDokumen::batasHari(filter.mulai, filter.sampai);
    if (!Teks::tanpaFilter(filter.operatorNama)) {
        sql += QStringLiteral(" AND Operator = ?");
        nilai << filter.operatorNama;
    }
    db::Query q = db::Query::siap(sql, database);
    q.bindAll(nilai);
    return baca(q);
}

HasilDaftar cariDaftar(const QString &teks, const QSqlDatabase &database)
{
    // Joining a NULL with || gives NULL in SQLite and would drop the whole row from the search,
    // hence ifnull on each field. Since the fields are joined without a separator, a match may run
    // across two of them: "1TU" finds number "A1" with terms "TUNAI".
    db::Query q = db::Query::siap(QLatin1String(KolomBaca)
                                      + QStringLiteral(" WHERE ifnull(Faktur, '') || ifnull(TunaiKredit, '') || "
                                                       "ifnull(SuplierKode, '') || ifnull(SuplierNama, '') LIKE ? "
                                                       "ESCAPE '\\'"),
                                  database);
    q.bind(Teks::polaMengandung(teks));
    return baca(q);
}

double total(const QList<QStringList> &baris)
{
    double jumlah = 0;
    // value() gives an empty text for a row too short to have the cell, where at() would go out of
    // bounds.
    for (const QStringList &b : baris)
        jumlah += Angka::baca(b.value(KolGrandTotal));
    return jumlah;
}

const QList<JudulKolom> &kolomDetail()
{
    // The untitled column of width 0 holds the place of the discount, so Total keeps its index in
    // the row.
    static const QList<JudulKolom> semua = {
        {QStringLiteral("No"), 800},     {QStringLiteral("Faktur"), 2400}, {QStringLiteral("Kode"), 2000},
        {QStringLiteral("Nama"), 3000},  {QStringLiteral("Jumlah"), 1000}, {QStringLiteral("Satuan"), 1000},
        {QStringLiteral("Harga"), 1200}, {QString(), 0},                   {QStringLiteral("Total"), 1200},
    };
    return semua;
}

QList<QStringList> detail(const QString &faktur, const QSqlDatabase &database)
{
    return DaftarDokumen::barisDetail(QStringLiteral("PembelianDetail"), QStringLiteral("HargaBeli"), faktur, database);
}

platform::SpreadsheetResult eksporDetail(const QString &faktur)
{
    return EksporTabel::eksporBaris(QStringLiteral("PembelianDetail"), QStringLiteral("Faktur"), faktur,
                                    QStringLiteral("PembelianDetail"));
}

// Starts from a new purchase and overwrites what the tables hold, so anything not found keeps its
// starting value. The lines are read before the header and do not depend on it.
DataPembelian tersimpan(const QString &faktur, const QDateTime &waktu)
{
    DataPembelian p = PembelianBaru::buat(waktu);
    {
        db::Query q = db::Query::siap(QStringLiteral("SELECT Kode, Nama, Jumlah, Satuan, HargaBeli, Total, HargaJual "
                                                     "FROM PembelianDetail WHERE Faktur = ? ORDER BY rowid"));
        q.bind(faktur).run();
        while (q.next()) {
            BarisBeli b;
            // The size is taken before the line is appended, so the first line gets "1".
            b.nomor = QString::number(p.baris.size() + 1);
            b.kode = q.text(0);
            b.nama = q.text(1);
            b.jumlah = q.text(2);
            b.satuan = q.text(3);
            b.hargaBeli = q.text(4);
            b.hppBaru = q.text(4);
            b.total = q.text(5);
            b.hargaJual = q.text(6);
            p.baris << b;
        }
        q.selesaiBaca();
    }
    db::Query q = db::Query::siap(QStringLiteral("SELECT Faktur, Tanggal, TunaiKredit, nHari, SuplierKode, SuplierNama, "
                                                 "DiskonFakturPersen, GrandTotal, Tunai FROM PembelianGlobal "
                                                 "WHERE Faktur = ? ORDER BY rowid LIMIT 1"));
    q.bind(faktur).run();
    if (q.next()) {
        p.faktur = q.text(0);
        // A stored date that cannot be read leaves the date of `waktu` in place, so the purchase
        // never carries an invalid one.
        if (const QDate d = Tanggal::bacaTanggal(q.value(1)); d.isValid())
            p.tanggal = d;
        p.tunaiKredit = q.text(2);
        p.hari = q.text(3);
        p.suplierKode = q.text(4);
        // The remaining columns are copied out before the query is closed, because the supplier
        // lookup below runs on the same connection and the row can no longer be read after that.
        const QString nama = q.text(5);
        const QString diskon = Angka::tulis(q.number(6));
        const QString grand = Angka::tulis(q.number(7));
        const QString tunai = Angka::tulis(q.number(8));
        q.selesai();
        if (const std::optional<CariPihak::Data> s = CariPihak::cari(CariPihak::Tabel::Suplier, p.suplierKode))
            p.suplier = SuplierBeli{s->nama, s->alamat, s->telpon};
        // Set after the lookup on purpose: the lookup fills in today's name, and a supplier
        // renamed since must still appear under the name stored with the purchase.
        p.suplier.nama = nama;
        p.diskonPersen = diskon;
        p.grandTotal = grand;
        p.tunai = tunai;
    }
    p.tersimpan = true;
    return p;
}

} // namespace DaftarPembelian
