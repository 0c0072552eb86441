/*
 * Keeps one operator's cart as rows of TempKasir and turns entries into new or merged lines. Each
 * operation that touches the table first takes the operator's till through KunciKasir. A write
 * then checks the number texts and the quantity, looks up the code inside a transaction, works out
 * the line's figures and inserts or updates the row; a refusal returns before anything is written.
 * Deletions open their own transaction or join one already running, which lets ganti empty and
 * refill the cart as a single step.
 */
#include "Keranjang.h"

#include "EntriKode.h"
#include "HitungJual.h"
#include "KunciKasir.h"
#include "common/Angka.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"

#include <cmath>
#include <optional>

// The order after the number must stay that of the struct's fields, because dariSel reads the
// cells back by position.
QStringList BarisKeranjang::sel(int nomor) const
{
    return {QString::number(nomor), kode, nama, jumlah, satuan, hargaBeli, hargaJual, diskon, hargaBersih,
            total, laba, level, labaPerUnit};
}

BarisKeranjang BarisKeranjang::dariSel(const QStringList &sel)
{
    // Cell 0, the running number, is dropped. A row with too few cells gives empty texts for the
    // rest instead of reading past the end of the list.
    auto at = [&](int i) { return i < sel.size() ? sel.at(i) : QString(); };
    return {at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9), at(10), at(11), at(12)};
}

namespace {
// Columns a to l of a cart row, the first twelve of the query.
BarisKeranjang barisDari(const db::Query &q)
{
    // Filled by position, so a query used here must select a to l first and in this order. The
    // queries below put Waktu at 12 and rowid at 13 behind them.
    return {q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5),
            q.text(6), q.text(7), q.text(8), q.text(9), q.text(10), q.text(11)};
}
} // namespace

// An item's identity is its exact code (the item table compares its scrambled codes exactly),
// so two codes that differ only in letter case stay two lines.
std::optional<Keranjang::Kotak> Keranjang::angkaDitolak(const MasukanKeranjang &m)
{
    if (!EntriKode::JumlahTerbaca(m.entri))
        return Kotak::Entri;
    // The pairs refer to the texts in m without copying them. Their order decides which box is
    // named when several numbers are refused.
    const std::pair<const QString &, Kotak> angka[] = {
        {m.hargaJual, Kotak::HargaJual}, {m.diskonPersen, Kotak::DiskonPersen}, {m.hargaBeli, Kotak::HargaBeli},
        {m.diskonRp, Kotak::DiskonRp},   {m.hargaBersih, Kotak::HargaBersih},   {m.laba, Kotak::Laba},
    };
    for (const auto &[teks, kotak] : angka)
        if (Angka::periksaKetikan(teks) != Angka::Ketikan::Sah)
            return kotak;
    return std::nullopt;
}

QString Keranjang::namaKotak(Kotak kotak)
{
    switch (kotak) {
    case Kotak::Entri:
        return EntriKode::NamaKotak;
    case Kotak::HargaBeli:
        return QStringLiteral("Harga Beli");
    case Kotak::HargaJual:
        return QStringLiteral("Harga Jual");
    case Kotak::DiskonPersen:
        return QStringLiteral("Disc");
    case Kotak::DiskonRp:
        return QStringLiteral("Disc Rp");
    case Kotak::HargaBersih:
        return QStringLiteral("HargaBersih");
    case Kotak::Laba:
        return QStringLiteral("Laba");
    }
    return QString();
}

namespace {
// The line's cost, total and profit at a quantity; nullopt, with `meluap` naming the figure, when
// a figure of the line leaves a double's range: first the figures per unit the till works out
// from the entry's prices and percent (a text the entry brings for one beyond the range says
// nothing: it has none), then the cost, total and profit at the quantity.
struct Hitungan
{
    double e, i, j;
};
// Used for a new line with the entered quantity and for a merge with the summed one.
std::optional<Hitungan> hitung(const MasukanKeranjang &m, double q, double hargaBeli, double hargaBersih,
                               double laba, QString *meluap)
{
    // This recalculation serves only the range check. The stored figures come from the products
    // below, which use the cost, net price and profit passed in.
    std::optional<QString> nama = HitungJual::angkaMeluap(
        HitungJual::hitungBaris(Angka::baca(m.hargaJual), hargaBeli, Angka::baca(m.diskonPersen), q));
    // The products are not rounded: 0.5 at a net price of 1313 gives a total of 656.5. Finite
    // factors can still overflow, as 2 x 1e308 does, so each product is checked in turn.
    const Hitungan h{q * hargaBeli, q * hargaBersih, q * laba};
    if (!nama && !std::isfinite(h.e))
        nama = Keranjang::namaKotak(Keranjang::Kotak::HargaBeli);
    if (!nama && !std::isfinite(h.i))
        nama = Keranjang::namaMeluap();
    if (!nama && !std::isfinite(h.j))
        nama = Keranjang::namaKotak(Keranjang::Kotak::Laba);
    if (!nama)
        return h;
    // Written only on a refusal; after a success the caller's text is unchanged.
    if (meluap)
        *meluap = *nama;
    return std::nullopt;
}
} // namespace

Keranjang::Hasil Keranjang::tulis(const MasukanKeranjang &m, BarisTertulis *tertulis, QString *meluap)
{
    KunciKasir::ambil(m_operator);
    // Must come before the numbers are read, since reading alone would turn a refused text into
    // some value and carry on.
    if (angkaDitolak(m))
        return Hasil::AngkaDitolak;
    const QString kode = EntriKode::LihatKodeBarang(m.entri);
    const double q = EntriKode::LihatJumlahBeli(m.entri);
    // Also stops an infinite quantity, so the calculations below start from a finite one.
    if (!EntriKode::JumlahDalamBatas(q))
        return Hasil::DiluarBatas;
    const double hargaBeli = Angka::baca(m.hargaBeli);
    const double hargaJual = Angka::baca(m.hargaJual);
    const double diskonRp = Angka::baca(m.diskonRp);
    const double hargaBersih = Angka::baca(m.hargaBersih);
    const double laba = Angka::baca(m.laba);

    // Immediate takes the write lock before the search, so no other connection can add or change
    // the line between looking it up and writing it. The refusals below leave the transaction
    // uncommitted with nothing written.
    db::Transaksi trx(db::Transaksi::Immediate, ModVariableGlobal::Koneksi(), db::Transaksi::Coretan);
    // Should a code have several rows, the lowest rowid is taken, the same row that hapusItem
    // would delete.
    const QString sqlCari = QStringLiteral("SELECT a, b, c, d, e, f, g, h, i, j, k, l, Waktu, rowid FROM TempKasir "
                                           "WHERE a = ? COLLATE BINARY AND Operator = ? ORDER BY rowid LIMIT 1");
    db::Query cari = db::Query::siap(sqlCari);
    // The line as stored, read back in the same transaction.
    auto bacaKembali = [&] {
        if (!tertulis)
            return;
        // Runs the search statement a second time, which is why both paths call selesai() on it
        // before they write. For a new line this is also how its rowid is learned.
        cari.bind(kode).bind(m_operator).run();
        if (cari.next())
            *tertulis = {barisDari(cari), {cari.text(12), cari.value(13).toLongLong()}};
        cari.selesai();
    };
    cari.bind(kode).bind(m_operator).run();
    const QString waktu = Tanggal::simpan(Tanggal::sekarang());
    if (!cari.next()) {
        cari.selesai();
        const std::optional<Hitungan> h = hitung(m, q, hargaBeli, hargaBersih, laba, meluap);
        if (!h)
            return Hasil::Meluap;
        // Columns f, g, h and l hold figures per unit, while e, i and j hold them for the whole
        // quantity. A merge therefore has to replace only the latter three along with c.
        posting::tambah(QStringLiteral("TempKasir"), {
                                                    {QStringLiteral("a"), kode},
                                                    {QStringLiteral("b"), m.nama},
                                                    {QStringLiteral("c"), q},
                                                    {QStringLiteral("d"), Teks::trim(m.satuan)},
                                                    {QStringLiteral("e"), h->e},
                                                    {QStringLiteral("f"), hargaJual},
                                                    {QStringLiteral("g"), diskonRp},
                                                    {QStringLiteral("h"), hargaBersih},
                                                    {QStringLiteral("i"), h->i},
                                                    {QStringLiteral("j"), h->j},
                                                    {QStringLiteral("k"), Teks::trim(m.level)},
                                                    {QStringLiteral("l"), laba},
                                                    {QStringLiteral("Waktu"), waktu},
                                                    {QStringLiteral("Operator"), m_operator},
                                                });
        bacaKembali();
        trx.commit();
        return Hasil::Ditambah;
    }
    // The rowid and the stored quantity must be taken before selesai() ends the query.
    const qint64 rowid = cari.value(13).toLongLong();
    // The exact sum: 0.5 and then 1 make 1.5. Stored as text, so 0.1 + 0.2 is kept as 0.3.
    const double n = Angka::tersimpan(cari.number(2) + q);
    cari.selesai();
    // Two valid quantities can add up to an invalid one: 32000 in the cart and 1000 entered make
    // 33000, which is refused, and the line keeps its 32000. A negative entry reduces the line; a
    // sum of 0 is within the limits, so the line stays with quantity 0.
    if (!EntriKode::JumlahDalamBatas(n))
        return Hasil::DiluarBatas;
    // Works on the whole merged quantity at the entry's unit figures rather than adding to the
    // stored totals: 2 in the cart and 1 entered at a net price of 900 give a total of 3 x 900 =
    // 2700.
    const std::optional<Hitungan> h = hitung(m, n, hargaBeli, hargaBersih, laba, meluap);
    if (!h)
        return Hasil::Meluap;
    // The new Waktu moves a merged line behind those written earlier, since baca sorts by it.
    posting::ubah(QStringLiteral("TempKasir"),
               {
                   {QStringLiteral("c"), n},
                   {QStringLiteral("e"), h->e},
                   {QStringLiteral("i"), h->i},
                   {QStringLiteral("j"), h->j},
                   {QStringLiteral("Waktu"), waktu},
                   {QStringLiteral("Operator"), m_operator},
               },
               QStringLiteral("rowid = ?"), {rowid});
    // Read before the commit, so the caller gets the line exactly as this write left it.
    bacaKembali();
    trx.commit();
    return Hasil::Digabung;
}

QList<BarisKeranjang> Keranjang::baca(QList<UrutanKeranjang> *urutan) const
{
    KunciKasir::ambil(m_operator);
    // This is the order UrutanKeranjang's operator< defines, so a caller can place a single
    // written line without reading the cart again. The rowid decides between lines written in the
    // same second.
    db::Query q = db::Query::siap(QStringLiteral("SELECT a, b, c, d, e, f, g, h, i, j, k, l, Waktu, rowid FROM TempKasir "
                                                 "WHERE Operator = ? ORDER BY Waktu, rowid"));
    q.bind(m_operator).run();
    QList<BarisKeranjang> hasil;
    // Cleared first so that each position matches the line at the same index in the result.
    if (urutan)
        urutan->clear();
    while (q.next()) {
        hasil.append(barisDari(q));
        if (urutan)
            urutan->append({q.text(12), q.value(13).toLongLong()});
    }
    q.selesaiBaca();
    return hasil;
}

int Keranjang::jumlahBaris() const
{
    KunciKasir::ambil(m_operator);
    db::Query q = db::Query::siap(QStringLiteral("SELECT count(*) FROM TempKasir WHERE Operator = ?"));
    q.bind(m_operator).run();
    return q.next() ? q.value(0).toInt() : 0;
}

namespace {
// A scratch write of its own, or a part of the posting that runs it.
template <class Fn>
void tulisCoretan(Fn &&fn)
{
    std::optional<db::Transaksi> trx;
    // With a transaction already running, the write joins it and is committed or undone with it.
    // Otherwise it gets its own; if fn throws, the commit is not reached.
    if (!db::Transaksi::berjalan())
        trx.emplace(db::Transaksi::Immediate, ModVariableGlobal::Koneksi(), db::Transaksi::Coretan);
    fn();
    if (trx)
        trx->commit();
}
} // namespace

void Keranjang::hapusItem(const QString &kode)
{
    KunciKasir::ambil(m_operator);
    tulisCoretan([&] {
        // The subquery limits the deletion to one row. For a code not in the cart it yields NULL,
        // which matches no rowid, so nothing is deleted and no error arises.
        db::execute(QStringLiteral("DELETE FROM TempKasir WHERE rowid = (SELECT rowid FROM TempKasir "
                                   "WHERE a = ? COLLATE BINARY AND Operator = ? ORDER BY rowid LIMIT 1)"),
                    {kode, m_operator});
    });
}

void Keranjang::kosongkan()
{
    KunciKasir::ambil(m_operator);
    tulisCoretan([&] { db::execute(QStringLiteral("DELETE FROM TempKasir WHERE Operator = ?"), {m_operator}); });
}

void Keranjang::ganti(const QList<BarisKeranjang> &baris)
{
    KunciKasir::ambil(m_operator);
    // Opened before kosongkan, which then joins it. Otherwise the deletion would be committed on
    // its own, and a failed insert would leave the operator with an empty or partly filled cart.
    db::Transaksi trx;
    kosongkan();
    // One moment for every line: the cart keeps them in the order written.
    const QString waktu = Tanggal::simpan(Tanggal::sekarang());
    // Each row's values are matched to these columns by position, so the two lists must change
    // together.
    posting::PenulisBaris tulis(QStringLiteral("TempKasir"),
                                {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                                 QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g"), QStringLiteral("h"),
                                 QStringLiteral("i"), QStringLiteral("j"), QStringLiteral("k"), QStringLiteral("l"),
                                 QStringLiteral("Waktu"), QStringLiteral("Operator")});
    // The stored texts go in as they are, with no merging, recalculation or quantity check: two
    // lines of the same code stay two rows.
    for (const BarisKeranjang &b : baris)
        tulis.tulis({b.kode, b.nama, b.jumlah, b.satuan, b.hargaBeli, b.hargaJual, b.diskon, b.hargaBersih, b.total,
                     b.laba, b.level, b.labaPerUnit, waktu, m_operator});
    trx.commit();
}
