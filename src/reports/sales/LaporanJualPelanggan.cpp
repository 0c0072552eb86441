/*
 * Lists the saved sales of PenjualanGlobal by period, payment terms and customer, with a sum of
 * grand totals and one of profits, and lays them out for print. isiDaftar builds the conditions,
 * reads the rows and sums them in the same pass; isi keeps just the rows, and total gets the two
 * sums from rows already listed. The terms text is sorted by Saringan::jenisBayar for both the
 * conditions and the title, so the two agree on what a text means. susunCetak prints the rows and
 * totals it is given.
 */
#include "LaporanJualPelanggan.h"

#include "common/Tanggal.h"
#include "common/Teks.h"
#include "core/DaftarDokumen.h"
#include "core/Saringan.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "reports/BingkaiLaporan.h"

namespace LaporanJualPelanggan {

using Jenis = Saringan::JenisBayar;

// In the order of Kolom, which the cells in isiDaftar follow as well.
const QList<JudulKolom> &kolom()
{
    static const QList<JudulKolom> semua = {
        {QStringLiteral("No"), 600},           {QStringLiteral("Faktur"), 1500},     {QStringLiteral("Tanggal"), 1500},
        {QStringLiteral("Tunai/Kredit"), 1500}, {QStringLiteral("JatuhTempo"), 1500}, {QStringLiteral("GrandTotal"), 1500},
        {QStringLiteral("Laba"), 1500},        {QStringLiteral("Kode Pel"), 1500},   {QStringLiteral("Nama Pelanggan"), 3000},
    };
    return semua;
}

QList<QStringList> isi(const Filter &f, const QSqlDatabase &db)
{
    return isiDaftar(f, db).baris.toList();
}

// The terms decide first, because they also decide how the customer text is read. The table and
// column names are fixed text; the filter values are bound.
HasilDaftar isiDaftar(const Filter &f, const QSqlDatabase &db)
{
    Saringan::Syarat s;
    s.hari("Tanggal", f.mulai, f.sampai);
    const QString tunai = QStringLiteral("TUNAI");
    switch (Saringan::jenisBayar(f.tunaiKredit)) {
    case Jenis::Semua:
        break;
    case Jenis::Tunai:
        s.tambah(QStringLiteral("TunaiKredit = ?"), {tunai});
        break;
    // Credit is whatever is not "TUNAI", so a sale stored with some other terms text is listed
    // here too.
    case Jenis::Kredit:
        s.tambah(QStringLiteral("TunaiKredit <> ?"), {tunai});
        break;
    case Jenis::Lain:
        // A terms text outside the list selects its own terms and takes the customer text as a
        // code, "SEMUA" included.
        s.tambah(QStringLiteral("TunaiKredit = ?"), {Teks::trim(f.tunaiKredit)});
        // Terms "GIRO" with customer "SEMUA" therefore look for a customer whose code is SEMUA,
        // not for all customers.
        s.tambah(QStringLiteral("PelangganKode = ?"), {Teks::trim(f.pelangganKode)});
        break;
    }
    // Lain has added its customer condition above and must not get a second one. For the other
    // kinds "semua" adds none, and a code is trimmed before it is compared.
    if (Saringan::jenisBayar(f.tunaiKredit) != Jenis::Lain)
        s.sama("PelangganKode", f.pelangganKode, Saringan::Bentuk::Dipangkas);
    // There is no ORDER BY, so the numbers in the first cell follow whatever order the database
    // returns.
    db::Query q = BingkaiLaporan::baca(
        QStringLiteral(
            "SELECT Faktur, Tanggal, TunaiKredit, JatuhTempo, GrandTotal, Laba, PelangganKode, PelangganNama "
            "FROM PenjualanGlobal")
            + s.where(),
        s.nilai(), db);
    HasilDaftar h;
    // A reference into h, so the rows are already in place when h is returned.
    platform::ListRows &baris = h.baris;
    double grandTotal = 0, laba = 0;
    while (q.next()) {
        baris.addNumber(baris.size() + 1);
        baris.addUtf8(q.textUtf8(0));
        BingkaiLaporan::tambahTanggal(baris, q, 1);
        baris.addUtf8(q.textUtf8(2));
        BingkaiLaporan::tambahTanggal(baris, q, 3);
        // Adds the rounded value that went into the cell, not the stored one, which keeps the sums
        // equal to what total() finds in the same rows.
        grandTotal += BingkaiLaporan::tambahAngkaBulat(baris, q, 4);
        laba += BingkaiLaporan::tambahAngkaBulat(baris, q, 5);
        baris.addUtf8(q.textUtf8(6));
        baris.addUtf8(q.textUtf8(7));
        baris.endRow();
    }
    q.selesaiBaca();
    // Without rows both totals keep their initial empty text.
    if (!baris.isEmpty())
        h.total = {DaftarDokumen::teksTotal(grandTotal), DaftarDokumen::teksTotal(laba)};
    return h;
}

// An empty list gives two empty texts, the same as isiDaftar; otherwise index 0 is the grand total
// and index 1 the profit.
std::array<QString, 2> total(const QList<QStringList> &baris)
{
    if (baris.isEmpty())
        return {};
    return {DaftarDokumen::teksTotal(BingkaiLaporan::jumlah(baris, KolGrandTotal)),
            DaftarDokumen::teksTotal(BingkaiLaporan::jumlah(baris, KolLaba))};
}

QString judul(const QString &tunaiKredit)
{
    switch (Saringan::jenisBayar(tunaiKredit)) {
    case Jenis::Semua:
        return QStringLiteral("LAPORAN PENJUALAN PER PELANGGAN");
    case Jenis::Tunai:
        return QStringLiteral("LAPORAN PENJUALAN TUNAI");
    case Jenis::Kredit:
        return QStringLiteral("LAPORAN PENJUALAN KREDIT");
    case Jenis::Lain:
        break;
    }
    return QString();
}

// The callbacks use c and garis by reference, and susun runs them before this call ends.
CetakLaporan::Cetakan susunCetak(const Cetak &c)
{
    const QString garis = CetakLaporan::garis(u'_', 137);
    CetakLaporan::Bingkai b;
    b.huruf = QStringLiteral("Verdana");
    b.ukuran = 7;
    b.perHalaman = 60;
    b.ambang = 50;
    b.kepala = [&](NaskahCetak &n, int) {
        // The top of the page comes from the shared head, given just the shop's lines and the
        // title; the column heads between two rules are added here.
        CetakLaporan::kepala(n, {.toko = c.toko, .judul = c.judul.toUpper()});
        n.diTab(5, garis);
        const std::pair<int, const char *> judulKolom[] = {{5, "No."},           {15, "Faktur"},     {35, "Tanggal"},
                                                           {55, "Tunai/Kredit"}, {75, "Jth. Tempo"}, {95, "GrandTotal"},
                                                           {110, "Laba"},        {130, "Kode Pel"},  {145, "Nama Pel"}};
        for (const auto &[k, teks] : judulKolom)
            n.diTab(k, QLatin1String(teks));
        n.diTab(5, garis);
    };
    b.baris = [](NaskahCetak &n, int nomor, const QStringList &sel) {
        n.diTab(5, platform::Printer::asNumber(QString::number(nomor)));
        // Cell KolFaktur + i goes to column i of this list, from the invoice at 15 to the
        // customer's name at 145. The columns match those of the heads above, so both change
        // together.
        const int kolomCetak[] = {15, 35, 55, 75, 95, 110, 130, 145};
        for (int i = 0; i < 8; ++i)
            n.diTab(kolomCetak[i], sel.value(KolFaktur + i));
        n.barisBaru();
    };
    // Two blocks share the lines: period and customer at columns 5 and 30, totals at 100 and 120.
    // Each line must be written from left to right, since a tab to a column already passed moves
    // to the next line. The totals are those of the whole list, repeated on each page, not sums of
    // the page.
    b.kaki = [&](NaskahCetak &n, int) {
        n.diTab(5, garis);
        n.diTab(5, QStringLiteral("MULAI TANGGAL"));
        n.diTab(30, c.tgl1);
        n.diTab(5, QStringLiteral("S/D TANGGAL"));
        n.diTab(30, c.tgl2);
        n.diTab(100, QStringLiteral("Total GrandTotal"));
        n.diTab(120, c.total[0]);
        n.diTab(5, QStringLiteral("PelangganKode"));
        n.diTab(30, c.pelangganTeks);
        n.diTab(100, QStringLiteral("Total Laba"));
        n.diTab(120, c.total[1]);
        n.diTab(5, garis);
        n.diTab(5, CetakLaporan::teksCetak(Tanggal::sekarang(), c.namaOperator));
        n.barisBaru();
        CetakLaporan::barisKosong(n);
    };
    return CetakLaporan::susun(b, c.baris);
}

} // namespace LaporanJualPelanggan
