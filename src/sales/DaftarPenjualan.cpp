/*
 * Builds and runs the two queries behind the sales list, the filtered fill and the free-text
 * search, and reads one stored sale back for viewing. Both queries share KolomBaca and go through
 * jalankan to baca, which writes the cells and adds up the grand totals in one pass. The column
 * positions in baca, the order of KolomBaca and the headings in kolom() depend on each other and
 * have to change together. isi and cari return the same results as isiDaftar and cariDaftar,
 * turned into text rows.
 */
#include "DaftarPenjualan.h"

#include "common/Angka.h"
#include "common/Teks.h"
#include "core/Saringan.h"
#include "db/Sql.h"
#include "till/PenjualanKasir.h"

namespace DaftarPenjualan {

namespace {

// The header columns a listed row shows, in the order of the row's cells from KolFaktur on
// (the divider has none); the search reads Keterangan behind them.
const char *const KolomBaca = "Faktur, Tanggal, TunaiKredit, nHari, JatuhTempo, GrandTotal, ReturRp, Operator, "
                              "SalesKode, SalesNama, SalesTelpon, PelangganKode, PelangganNama, PelangganAlamat, "
                              "PelangganTelpon";

// The returned value as a plain number; no value (no return yet): empty. Plain digits are
// their own plain form (Angka::polosUtf8), anything else goes through the codec's text.
void tambahReturRp(platform::ListRows &baris, const db::Query &q, int kolom, QByteArray &sementara)
{
    const QByteArrayView b = q.textUtf8(kolom);
    // The empty cell still has to be added: cells are placed by order, so leaving it out would
    // shift Operator and everything after it one column to the left.
    if (b.isEmpty()) {
        baris.addUtf8({});
        return;
    }
    const QByteArrayView polos = Angka::polosUtf8(b, sementara);
    if (!polos.isNull())
        baris.addUtf8(polos);
    else
        baris.addCell(Angka::polos(Teks::dari(q.value(kolom))));
}

// Query columns count from 0, so 5 is GrandTotal, 6 ReturRp, 7 Operator and 8 to 14 the sales
// person and customer fields. tambahKepala covers the headings before GrandTotal. The divider has
// no query column, which is why cells after it sit one place further on than their column number
// suggests.
HasilDaftar baca(db::Query &q, bool keterangan)
{
    q.run();
    HasilDaftar h;
    const QByteArray panah = pemisah().toUtf8();
    QByteArray sementara;
    while (q.next()) {
        platform::ListRows &b = h.baris;
        DaftarDokumen::tambahKepala(b, q);
        // The total is summed from the same bytes that go into the cell, so it matches the listed
        // rows: 15000 and 2500 give 17500.
        const QByteArrayView grand = q.textUtf8(5);
        h.total += Angka::baca(grand.data(), grand.size());
        b.addUtf8(grand);
        tambahReturRp(b, q, 6, sementara);
        b.addUtf8(q.textUtf8(7));
        b.addUtf8(panah);
        for (int i = 8; i <= 14; ++i)
            b.addUtf8(q.textUtf8(i));
        // Column 15 exists only in the search statement. The fill writes an empty cell instead, so
        // that rows of both kinds have the same number of cells.
        if (keterangan)
            b.addUtf8(q.textUtf8(15));
        else
            b.addUtf8({});
        b.endRow();
    }
    q.selesaiBaca();
    return h;
}

// keterangan must agree with the statement: true only if p.sql selects Keterangan as its last
// column.
HasilDaftar jalankan(const Pernyataan &p, bool keterangan, const QSqlDatabase &db)
{
    db::Query q = db::Query::siap(p.sql, db);
    q.bindAll(p.nilai);
    return baca(q, keterangan);
}

} // namespace

// Eighteen headings in the order baca writes the cells. The divider stands here as a column of its
// own, with its text as the heading.
const QList<JudulKolom> &kolom()
{
    static const QList<JudulKolom> semua = {
        {QStringLiteral("No"), 800},
        {QStringLiteral("Faktur"), 2500},
        {QStringLiteral("Tanggal"), 2000},
        {QStringLiteral("TunaiKredit"), 2000},
        {QStringLiteral("nHari"), 1500},
        {QStringLiteral("JatuhTempo"), 1500},
        {QStringLiteral("GrandTotal"), 1500},
        {QStringLiteral("ReturRp"), 1500},
        {QStringLiteral("Operator"), 1500},
        {pemisah(), 550},
        {QStringLiteral("Sales Kode"), 1500},
        {QStringLiteral("Sales Nama"), 1500},
        {QStringLiteral("Sales Telpon"), 1500},
        {QStringLiteral("Pelanggan Kode"), 1500},
        {QStringLiteral("Pelanggan Nama"), 1500},
        {QStringLiteral("Pelanggan Alamat"), 1500},
        {QStringLiteral("Pelanggan Telpon"), 1500},
        {QStringLiteral("Keterangan"), 1500},
    };
    return semua;
}

QString pemisah()
{
    return QStringLiteral("  =>");
}

// The conditions and their values come from the same Syarat object, so the placeholders in the
// statement and the bound values stay in step. A new filter needs one more line here and a field
// in Filter.
Pernyataan pernyataanIsi(const Filter &filter)
{
    Saringan::Syarat s;
    s.hari("Tanggal", filter.mulai, filter.sampai);
    s.tunaiKredit("TunaiKredit", filter.tunaiKredit);
    s.sama("Operator", filter.operatorNama);
    s.sama("SalesKode", filter.salesKode);
    s.sama("PelangganKode", filter.pelangganKode);
    s.sama("DokterKode", filter.dokterKode);
    return {QStringLiteral("SELECT ") + QLatin1String(KolomBaca) + QStringLiteral(" FROM PenjualanGlobal") + s.where()
                + QStringLiteral(" ORDER BY Faktur"),
            s.nilai()};
}

// In SQL, joining text with NULL gives NULL, which LIKE never matches; without ifnull a sale with
// no customer name could not be found even by its number. The four fields form one string, so a
// single pattern and a single bound value search them all.
Pernyataan pernyataanCari(const QString &teks)
{
    Pernyataan p;
    p.sql = QStringLiteral("SELECT ") + QLatin1String(KolomBaca)
        + QStringLiteral(", Keterangan FROM PenjualanGlobal WHERE ifnull(Faktur, '') || ifnull(TunaiKredit, '') || "
                         "ifnull(PelangganKode, '') || ifnull(PelangganNama, '') LIKE ?");
    p.nilai << Teks::polaMengandung(teks, Teks::KarakterPola::Wildcard);
    return p;
}

Hasil isi(const Filter &filter, const QSqlDatabase &db)
{
    return DaftarDokumen::sebagaiTeks(isiDaftar(filter, db));
}

Hasil cari(const QString &teks, const QSqlDatabase &db)
{
    return DaftarDokumen::sebagaiTeks(cariDaftar(teks, db));
}

HasilDaftar isiDaftar(const Filter &filter, const QSqlDatabase &db)
{
    // A day that is no date (an empty picker) lists nothing.
    if (!filter.mulai.isValid() || !filter.sampai.isValid())
        return {};
    return jalankan(pernyataanIsi(filter), false, db);
}

HasilDaftar cariDaftar(const QString &teks, const QSqlDatabase &db)
{
    return jalankan(pernyataanCari(teks), true, db);
}

// Adds up rows already turned into text, so it needs no database. A row too short to have the
// column contributes an empty string.
double total(const QList<QStringList> &baris)
{
    double jumlah = 0;
    for (const QStringList &b : baris)
        jumlah += Angka::baca(b.value(KolGrandTotal));
    return jumlah;
}

// Works on a copy, so the stored sale stays unchanged. The header is the stored one, or dasar if
// there is none, but the lines are always the stored ones. Profit per unit is blanked on each
// line, the operator name is that of dasar and not of the stored sale, and tersimpan marks the
// result as a saved sale.
DataPenjualan Tersimpan::untukDilihat(const DataPenjualan &dasar) const
{
    DataPenjualan p = kepala ? *kepala : dasar;
    p.baris = baris;
    for (BarisKeranjang &b : p.baris)
        b.labaPerUnit.clear();
    p.namaOperator = dasar.namaOperator;
    p.tersimpan = true;
    return p;
}

// Lines and header are read separately, so lines can come back without a header; untukDilihat then
// falls back to its base sale. A database error is not caught here but left to the caller, as
// LIHAT does with its message.
Tersimpan bacaTersimpan(const QString &faktur, const QSqlDatabase &db)
{
    Tersimpan t;
    t.baris = PenjualanKasir::bacaDetail(PenjualanKasir::TabelPenjualan, faktur, db);
    t.kepala = PenjualanKasir::bacaKepala(PenjualanKasir::TabelPenjualan, faktur, db);
    return t;
}

} // namespace DaftarPenjualan
