/*
 * Turns cash, expense, receivable and payable entries into table rows and changes or cancels them
 * later. An automatic posting goes from the poster table through barisPoster to tulis, which lists
 * the columns for tambah; edits and cancellations go through ubah, while baca and hapus run their
 * own statements. Table names are joined into the SQL text and come from literals in this code. No
 * state is kept between calls: the functions work on the connection they are given and leave
 * beginning and committing to the caller.
 */
#include "Buku.h"

#include "PenulisBaris.h"

#include "common/Tanggal.h"
#include "common/Teks.h"
#include "db/Sql.h"

namespace posting {

// Everything other than Kas maps to Biaya, so a third book would need its own case here. The
// result is joined into SQL text and must stay a fixed name.
QString namaTabel(Buku buku)
{
    return buku == Buku::Kas ? QStringLiteral("Kas") : QStringLiteral("Biaya");
}

const BarisPoster &poster(Poster p)
{
    // The entries stand in the order of the enum Poster, because its value is the index:
    // BayarHutang is 4 and takes the fifth entry. A new poster must be added at the same place in
    // both. The table is built once, so the returned reference stays valid.
    static const BarisPoster tabel[] = {
        {KategoriKas::Penjualan, true, QStringLiteral("Pemasukan"), QStringLiteral("Pemasukan")},
        {KategoriKas::Pembelian, false, QStringLiteral("Pengeluaran"), QStringLiteral("pengeluaran")},
        {KategoriKas::ReturPenjualan, false, QStringLiteral("Pengeluaran"), QStringLiteral("pengeluaran")},
        {KategoriKas::ReturPembelian, true, QStringLiteral("Pemasukan"), QStringLiteral("Pemasukan")},
        {KategoriKas::BayarHutang, false, QStringLiteral("Pengeluaran"), QStringLiteral("Pengeluaran")},
        {KategoriKas::BayarPiutang, true, QStringLiteral("Pemasukan"), QStringLiteral("pemasukan")},
    };
    return tabel[int(p)];
}

// The table decides which side gets the amount: Pembelian with 50000 sets pengeluaran to 50000 and
// leaves pemasukan at its default 0. The amount is taken as given, sign included.
BarisKas barisPoster(Poster p, const QString &faktur, const QDate &tanggal, double jumlah, const QString &keterangan,
                     const QString &namaOperator)
{
    const BarisPoster &b = poster(p);
    BarisKas k;
    k.faktur = faktur;
    k.tanggal = tanggal;
    k.kategori = b.kategori;
    (b.masuk ? k.pemasukan : k.pengeluaran) = jumlah;
    k.keterangan = keterangan;
    k.namaOperator = namaOperator;
    k.status = b.status;
    k.arah = b.arah;
    return k;
}

namespace KeteranganKas {

QString pembelian(const QString &faktur)
{
    return QStringLiteral("Pembelian: ") + faktur;
}

// For sale F1 and return R2 the remark reads "Retur dari penjualan: F1 #No Retur=R2".
QString returPenjualan(const QString &fakturJual, const QString &noRetur)
{
    return QStringLiteral("Retur dari penjualan: ") + fakturJual + QStringLiteral(" #No Retur=") + noRetur;
}

QString returPembelian(const QString &fakturBeli, const QString &noRetur)
{
    return QStringLiteral("Retur dari Pembelian: ") + fakturBeli + QStringLiteral(" #No Retur=") + noRetur;
}

// The dash before the supplier's code has blanks around it, the one between code and name has
// none: "Bayar Hutang: H1 - S1-Toko".
QString bayarHutang(const QString &nomor, const QString &suplierKode, const QString &suplierNama)
{
    return QStringLiteral("Bayar Hutang: ") + nomor + QStringLiteral(" - ") + suplierKode + u'-' + suplierNama;
}

QString bayarPiutang(const QString &nomor, const QString &pelangganKode, const QString &pelangganNama)
{
    return QStringLiteral("Bayar Piutang: ") + nomor + QStringLiteral(" - ") + pelangganKode + u'-' + pelangganNama;
}

} // namespace KeteranganKas

namespace {

// The eight columns an entry writes and an edit rewrites, in the order of the ledger's writers.
db::Row delapanKolom(const BarisKas &k)
{
    // Status is left out, so an edit through tulisUlang ignores the status of the row it is given
    // and keeps the stored one.
    return {
        {QStringLiteral("Faktur"), k.faktur},
        {QStringLiteral("Tanggal"), k.tanggal},
        {QStringLiteral("PemasukanPengeluaran"), k.arah},
        {QStringLiteral("Kategori"), k.kategori},
        {QStringLiteral("Keterangan"), k.keterangan},
        {QStringLiteral("Pemasukan"), k.pemasukan},
        {QStringLiteral("Pengeluaran"), k.pengeluaran},
        {QStringLiteral("Operator"), k.namaOperator},
    };
}

} // namespace

void tulis(Buku buku, const BarisKas &k, const QSqlDatabase &database)
{
    db::Row row{
        {QStringLiteral("Faktur"), k.faktur},
        {QStringLiteral("Tanggal"), k.tanggal},
        {QStringLiteral("Kategori"), k.kategori},
        {QStringLiteral("Pemasukan"), k.pemasukan},
        {QStringLiteral("Pengeluaran"), k.pengeluaran},
        {QStringLiteral("Keterangan"), k.keterangan},
        {QStringLiteral("Operator"), k.namaOperator},
    };
    // Without a status the column is not named in the insert at all. An empty text is still a
    // status and is written.
    if (k.status)
        row.append({QStringLiteral("Status"), *k.status});
    row.append({QStringLiteral("PemasukanPengeluaran"), k.arah});
    tambah(namaTabel(buku), row, database);
}

void tulisKas(const BarisKas &k, const QSqlDatabase &database)
{
    tulis(Buku::Kas, k, database);
}

std::optional<BarisKas> baca(Buku buku, qint64 id, const QSqlDatabase &database)
{
    // The indexes read below follow the order of this column list, so the two must change
    // together.
    db::Query q = db::Query::siap(QStringLiteral("SELECT Faktur, Tanggal, Kategori, Pemasukan, Pengeluaran, Keterangan, "
                                                 "Operator, Status, PemasukanPengeluaran FROM ")
                                      + namaTabel(buku) + QStringLiteral(" WHERE rowid = ?"),
                                  database);
    q.bind(id).run();
    if (!q.next())
        return std::nullopt;
    BarisKas k;
    k.faktur = q.text(0);
    k.tanggal = Tanggal::bacaTanggal(q.value(1));
    k.kategori = q.text(2);
    k.pemasukan = q.number(3);
    k.pengeluaran = q.number(4);
    k.keterangan = q.text(5);
    k.namaOperator = q.text(6);
    // A NULL status stays nullopt, which keeps it apart from an empty text when the row is passed
    // on.
    if (!q.value(7).isNull())
        k.status = q.text(7);
    k.arah = q.text(8);
    return k;
}

std::optional<qint64> barisPertama(Buku buku, const QString &faktur, const QSqlDatabase &database)
{
    // This is the overload that takes a table and a column; the arguments select it, so the
    // function does not call itself.
    return posting::barisPertama(namaTabel(buku), QStringLiteral("Faktur"), faktur, database);
}

bool tulisUlang(Buku buku, qint64 id, const BarisKas &baru, const QSqlDatabase &database)
{
    return ubah(namaTabel(buku), delapanKolom(baru), QStringLiteral("rowid = ?"), {id}, database) > 0;
}

// The subquery picks a single rowid, so further rows with the same number and category stay as
// they are. When nothing matches it yields NULL, which equals no rowid, and the result is false.
// The number is passed twice because FakturPersis holds two placeholders, and the category follows
// them.
bool netralkanKas(const QString &faktur, const QString &kategori, const QSqlDatabase &database)
{
    return ubah(QStringLiteral("Kas"),
                {{QStringLiteral("Pemasukan"), 0},
                 {QStringLiteral("Pengeluaran"), 0},
                 {QStringLiteral("Keterangan"), KeteranganDibatalkan}},
                QStringLiteral("rowid = (SELECT rowid FROM Kas WHERE ") + FakturPersis
                    + QStringLiteral(" AND Kategori = ? ORDER BY rowid LIMIT 1)"),
                {faktur, faktur, kategori}, database)
        > 0;
}

namespace {

// The first row of the number in the receivables (Piutang, the customer's code) or the payables
// (Hutang, the supplier's): its remainder, the column of the table's name, becomes 0.
std::optional<SisaPiutang> netralkanSisa(const QString &tabel, const QString &kolomKode, const QString &faktur,
                                         const QSqlDatabase &database)
{
    db::Query q = db::Query::siap(QStringLiteral("SELECT rowid, ") + tabel + QStringLiteral(", ") + kolomKode
                                      + QStringLiteral(" FROM ") + tabel
                                      + QStringLiteral(" WHERE ") + FakturPersis
                                      + QStringLiteral(" ORDER BY rowid LIMIT 1"),
                                  database);
    q.bind(faktur).bind(faktur).run();
    if (!q.next())
        return std::nullopt;
    const qint64 id = q.value(0).toLongLong();
    // The code is column 2 and the remainder column 1, the reverse of the struct's order.
    const SisaPiutang s{q.text(2), q.number(1)};
    // The values are copied out before the query is ended and the row rewritten, so s keeps the
    // old remainder: a row holding 75000 returns 75000 and then stores 0. A second cancellation of
    // the same number finds the row again and returns 0.
    q.selesai();
    ubah(tabel, {{tabel, 0}, {QStringLiteral("Keterangan"), KeteranganDibatalkan}}, QStringLiteral("rowid = ?"), {id},
         database);
    return s;
}

} // namespace

std::optional<SisaPiutang> netralkanPiutang(const QString &faktur, const QSqlDatabase &database)
{
    return netralkanSisa(QStringLiteral("Piutang"), QStringLiteral("PelangganKode"), faktur, database);
}

// The result type is shared with the receivables; here kode is the supplier's code.
std::optional<SisaPiutang> netralkanHutang(const QString &faktur, const QSqlDatabase &database)
{
    return netralkanSisa(QStringLiteral("Hutang"), QStringLiteral("SuplierKode"), faktur, database);
}

bool hapus(Buku buku, qint64 id, const QSqlDatabase &database)
{
    db::Query q = db::Query::siap(QStringLiteral("DELETE FROM ") + namaTabel(buku) + QStringLiteral(" WHERE rowid = ?"),
                                  database);
    q.bind(id).run();
    return q.rowsAffected() > 0;
}

// The whole text must match: an empty direction, or the word with blanks around it, counts as
// expense.
bool arahPemasukan(const QString &arah)
{
    return arah.compare(Pemasukan, Qt::CaseInsensitive) == 0;
}

bool termTunai(const QString &tunaiKredit, SpasiTepi spasi)
{
    // " TUNAI" therefore becomes cash under Diabaikan and stays credit under Dihitung.
    const QString teks = spasi == SpasiTepi::Diabaikan ? Teks::trim(tunaiKredit) : tunaiKredit;
    return Teks::samaTanpaHuruf(teks, QStringLiteral("TUNAI"));
}

namespace {

// awalan serves twice: alone it names the column of the open remainder, and with "Awal" the column
// of the first amount, such as Piutang and PiutangAwal. Both start with the same amount;
// netralkanSisa later clears only the remainder. pihak builds the party's columns, such as
// PelangganKode and PelangganNama.
void tulisHutangPiutang(const QString &tabel, const QString &awalan, const QString &pihak,
                        const BarisHutangPiutang &h, const QSqlDatabase &database)
{
    tambah(tabel, {
                      {QStringLiteral("Faktur"), h.faktur},
                      {QStringLiteral("Tanggal"), h.tanggal},
                      {QStringLiteral("Tempo"), h.tempo},
                      {QStringLiteral("JatuhTempo"), h.jatuhTempo},
                      {pihak + QStringLiteral("Kode"), h.kode},
                      {pihak + QStringLiteral("Nama"), h.nama},
                      {awalan + QStringLiteral("Awal"), h.jumlah},
                      {awalan, h.jumlah},
                      {QStringLiteral("Keterangan"), h.keterangan},
                      {QStringLiteral("Operator"), h.namaOperator},
                      {QStringLiteral("Status"), BelumLunas},
                  },
          database);
}

} // namespace

void tulisPiutang(const BarisHutangPiutang &p, const QSqlDatabase &database)
{
    tulisHutangPiutang(QStringLiteral("Piutang"), QStringLiteral("Piutang"), QStringLiteral("Pelanggan"), p, database);
}

void tulisHutang(const BarisHutangPiutang &h, const QSqlDatabase &database)
{
    tulisHutangPiutang(QStringLiteral("Hutang"), QStringLiteral("Hutang"), QStringLiteral("Suplier"), h, database);
}

} // namespace posting
