/*
 * Rebuilds, lists, prints and exports two item rankings that differ in their tables and a few
 * captions. The run hands RatingBarang::bangun a source and a target table; the list and the
 * export later read that same target by name, so they show what the last run left there.
 * daftarBaris lays each record out in the order of the Kolom enum, and susunCetak relies on that
 * order for the rows it gets through Cetak, without a query of its own.
 */
#include "RatingJumlah.h"

#include "RatingBarang.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "core/EksporTabel.h"
#include "core/Saringan.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "reports/BingkaiLaporan.h"

namespace RatingJumlah {

namespace {

// The one place that ties a ranking to its work table. The run, the list and the export all ask
// here, so they cannot drift apart; a table name changed elsewhere would let them read a table the
// run never fills.
QString tabel(Jenis jenis)
{
    return jenis == Jenis::Terjual ? QStringLiteral("RatingBarang_Temp") : QStringLiteral("RatingBeliBarang_Temp");
}

} // namespace

void proses(Jenis jenis, const QDate &mulai, const QDate &sampai, std::optional<Hak::Kolom> hak, const QSqlDatabase &db)
{
    // The right is checked before anything is built, so a refused run throws with the work table
    // untouched. Without a right given, no check is made here.
    if (hak)
        Hak::wajib(*hak);
    RatingBarang::Bangun b;
    b.sumber = jenis == Jenis::Terjual ? QStringLiteral("RatingBarang") : QStringLiteral("RatingBeliBarang");
    b.tujuan = tabel(jenis);
    b.stokAkhir = true;
    RatingBarang::bangun(b, mulai, sampai, db);
}

// The order must stay that of the Kolom enum, because daftarBaris fills the cells by position.
// Only the quantity column depends on the ranking: its caption and its width, 2200 or 3200.
QList<JudulKolom> kolom(Jenis jenis)
{
    const bool jual = jenis == Jenis::Terjual;
    return {
        {QStringLiteral("No"), 600},
        {QStringLiteral("Kode"), 1500},
        {QStringLiteral("Nama"), 2500},
        {QStringLiteral("Kategori"), 2200},
        {QStringLiteral("SuplierKode"), 2200},
        {QStringLiteral("SuplierNama"), 2200},
        {QStringLiteral("Jumlah Transaksi"), 2200},
        {jual ? QStringLiteral("Jumlah Item Terjual") : QStringLiteral("Jumlah Item Dibeli (total isi)"), jual ? 2200 : 3200},
        {QStringLiteral("Stok Akhir"), 2200},
    };
}

// Takes its rows from daftarBaris, so filter, order and rounding are decided in one place for both
// forms.
QList<QStringList> daftar(Jenis jenis, const QString &kategori, const QString &suplier, const QSqlDatabase &db)
{
    return daftarBaris(jenis, kategori, suplier, db).toList();
}

platform::ListRows daftarBaris(Jenis jenis, const QString &kategori, const QString &suplier, const QSqlDatabase &db)
{
    Saringan::Syarat s;
    // Each filter is judged on its own, so none, one or both conditions may be added. With
    // category "semua" and supplier "A1" only the SuplierKode condition is set.
    const bool semuaKategori = Teks::tanpaFilter(kategori), semuaSuplier = Teks::tanpaFilter(suplier);
    if (!semuaKategori)
        s.tambah(QStringLiteral("Kategori = ? COLLATE NOCASE"), {Teks::trim(kategori)});
    if (!semuaSuplier)
        s.tambah(QStringLiteral("SuplierKode = ? COLLATE NOCASE"), {Teks::trim(suplier)});
    // One active filter is enough to switch from ranking order to written order. ANGKA makes the
    // ranking numeric: as text, "9" would come before "10" in a descending sort. rowid settles
    // equal quantities.
    const QString urut = semuaKategori && semuaSuplier ? QStringLiteral(" ORDER BY ANGKA(Rating2) DESC, rowid")
                                                        : QStringLiteral(" ORDER BY rowid");
    // The table name and clauses are joined into the statement, while the filter texts travel as
    // values for the ? marks, category before supplier as they were added.
    db::Query q = BingkaiLaporan::baca(
        QStringLiteral("SELECT Kode, Nama, Kategori, SuplierKode, SuplierNama, Rating1, Rating2, StokAkhir "
                       "FROM ")
            + tabel(jenis) + s.where() + urut,
        s.nilai(), db);
    platform::ListRows baris;
    while (q.next()) {
        // The number is the row's place in this result, starting at 1, and not a stored value. It
        // fills KolNo, so every query column lands one cell further right: Rating1 is query column
        // 5 and cell 6, KolTransaksi.
        baris.addNumber(baris.size() + 1);
        for (int k = 0; k < 5; ++k)
            baris.addUtf8(q.textUtf8(k));
        for (int k = 5; k < 8; ++k)
            BingkaiLaporan::tambahAngkaBulat(baris, q, k);
        baris.endRow();
    }
    q.selesaiBaca();
    return baris;
}

QString judul(Jenis jenis)
{
    return jenis == Jenis::Terjual ? QStringLiteral("LAPORAN JUMLAH OBAT TERJUAL") : QStringLiteral("LAPORAN JUMLAH OBAT DIBELI");
}

CetakLaporan::Cetakan susunCetak(Jenis jenis, const Cetak &c)
{
    const QString garis = CetakLaporan::garis(u'_', 140);
    CetakLaporan::Bingkai b;
    b.ukuran = 6;
    b.kertas = 9;
    b.perHalaman = 80;
    b.ambang = 50;
    // The head and foot capture by reference, so c, garis and jenis must still exist whenever they
    // are called.
    b.kepala = [&](NaskahCetak &n, int) {
        CetakLaporan::kepala(n, {.toko = c.toko, .judul = c.judul.toUpper()});
        n.diTab(5, QStringLiteral("Periode"));
        n.diTab(24, QStringLiteral(":"));
        n.diTab(26, c.tgl1 + QStringLiteral(" - ") + c.tgl2);
        n.diTab(5, garis);
        // These positions are repeated in the row callback below; moving a caption means moving
        // its cell there too.
        const std::pair<int, QString> judulKolom[] = {
            {5, QStringLiteral("No.")},
            {15, QStringLiteral("Kode")},
            {40, QStringLiteral("Nama")},
            {80, QStringLiteral("Kategori")},
            {100, QStringLiteral("Kode Suplier")},
            {120, QStringLiteral("Nama Suplier")},
            {145, QStringLiteral("n-Trs")},
            {155, jenis == Jenis::Terjual ? QStringLiteral("n-Terjual") : QStringLiteral("n-Dibeli")},
            {170, QStringLiteral("StokAkhir")}};
        for (const auto &[k, teks] : judulKolom)
            n.diTab(k, teks);
        n.diTab(5, garis);
    };
    // Captures nothing and works from the row alone. QStringList::value gives an empty text for a
    // missing cell, so a short row prints blanks instead of failing. The printed number is the one
    // passed in, not the KolNo cell.
    b.baris = [](NaskahCetak &n, int nomor, const QStringList &sel) {
        n.diTab(5, platform::Printer::asNumber(QString::number(nomor)));
        n.diTab(15, sel.value(KolKode));
        n.diTab(40, sel.value(KolNama).left(30));
        n.diTab(80, sel.value(KolKategori).left(15));
        n.diTab(100, sel.value(KolSuplierKode).left(15));
        n.diTab(120, sel.value(KolSuplierNama).left(20));
        n.diTab(145, sel.value(KolTransaksi));
        n.diTab(155, sel.value(KolJumlah));
        n.diTab(170, sel.value(KolStok));
        n.cetak(QStringLiteral(" "));
        n.barisBaru();
    };
    b.kaki = [&](NaskahCetak &n, int) {
        n.diTab(5, garis);
        n.diTab(5, CetakLaporan::teksCetak(Tanggal::sekarang(), c.namaOperator));
        n.barisBaru();
        CetakLaporan::barisKosong(n);
    };
    return CetakLaporan::susun(b, c.baris);
}

platform::SpreadsheetResult ekspor(Jenis jenis, std::optional<Hak::Kolom> hak)
{
    return EksporTabel::ekspor(tabel(jenis), hak);
}

} // namespace RatingJumlah
