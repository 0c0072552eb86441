/*
 * Turns the saved sales of a period into rows of ready-made cell text, sums their amounts and lays
 * both out as a printed report. pernyataan builds the select from the filter, and isiDaftar runs
 * it and fills rows and sums in one pass; isi and isiDenganTotal pass that result on as string
 * lists. total works from rows that are already listed, and both ways end in teksTotal, which
 * turns six sums into eight texts. The column numbers in isiDaftar follow KolomBaca and its cells
 * follow Kolom, so a column must be added or moved in these and in kolom() together. susunCetak
 * reads no database: it prints what Cetak carries.
 */
#include "LaporanJual.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "core/DaftarDokumen.h"
#include "core/Saringan.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "reports/BingkaiLaporan.h"

namespace LaporanJual {

namespace {

// The header columns a row shows, in the order of its cells.
const char *const KolomBaca = "Faktur, Tanggal, TunaiKredit, JatuhTempo, GrandTotal, Laba, ReturRp, ReturLaba, "
                              "Pembulatan, DiskonRp, Operator, SalesKode, SalesNama, SalesTelpon, PelangganKode, "
                              "PelangganNama, PelangganAlamat, PelangganTelpon, Keterangan";

// One text for two uses: the heading of the arrow column in kolom() and the cell isiDaftar writes
// under it in each row.
QString panah()
{
    return QStringLiteral("  =>");
}

} // namespace

// Built on the first call and returned by reference afterwards. The position in the list is the
// Kolom value: entry 5 is KolGrandTotal, entry 12 the arrow.
const QList<JudulKolom> &kolom()
{
    static const QList<JudulKolom> semua = {
        {QStringLiteral("No"), 600},          {QStringLiteral("Faktur"), 1800},
        {QStringLiteral("Tanggal"), 1500},    {QStringLiteral("Tunai/Kredit"), 1500},
        {QStringLiteral("JatuhTempo"), 1500}, {QStringLiteral("GrandTotal"), 1500},
        {QStringLiteral("Laba"), 1500},       {QStringLiteral("ReturRp"), 1500},
        {QStringLiteral("ReturLaba"), 1500},  {QStringLiteral("Pembulatan"), 1500},
        {QStringLiteral("Diskon"), 1500},     {QStringLiteral("Operator"), 1500},
        {panah(), 550},                       {QStringLiteral("Sales"), 1500},
        {QStringLiteral("Pelanggan"), 1500},  {QStringLiteral("Keterangan"), 1500},
    };
    return semua;
}

// Column names are written into the text while the filter values travel separately as bound
// values. where() and nilai() must come from the same s, so that markers and values match. With
// terms "TUNAI" and the other boxes at "SEMUA", the conditions left are those on Tanggal and
// TunaiKredit.
Pernyataan pernyataan(const Filter &f)
{
    Saringan::Syarat s;
    s.hari("Tanggal", f.mulai, f.sampai);
    s.tunaiKredit("TunaiKredit", f.tunaiKredit);
    s.sama("Operator", f.operatorNama);
    s.sama("SalesKode", f.salesKode);
    s.sama("PelangganKode", f.pelangganKode);
    return {QStringLiteral("SELECT ") + QLatin1String(KolomBaca) + QStringLiteral(" FROM PenjualanGlobal") + s.where()
                + QStringLiteral(" ORDER BY Faktur"),
            s.nilai()};
}

namespace {

// The six amount columns' sums (grand total, profit, returns, returned profit, rounding,
// discount) as the eight total labels show them; all empty without rows.
std::array<QString, JumlahTotal> teksTotal(const std::array<double, 6> &j, bool adaBaris)
{
    std::array<QString, JumlahTotal> t;
    // The strings of a fresh array are empty, so a list without rows shows blank labels instead of
    // zeros.
    if (!adaBaris)
        return t;
    t[TotalGrandTotal] = DaftarDokumen::teksTotal(j[0]);
    t[TotalLaba] = DaftarDokumen::teksTotal(j[1]);
    t[TotalReturRp] = DaftarDokumen::teksTotal(j[2]);
    t[TotalReturLaba] = DaftarDokumen::teksTotal(j[3]);
    // The two figures after returns are derived here and not read: a grand total of 100000 with
    // 15000 returned gives 85000. The profit below is reduced by the returned profit in the same
    // way.
    t[TotalSetelahRetur] = DaftarDokumen::teksTotal(j[0] - j[2]);
    t[TotalLabaSetelahRetur] = DaftarDokumen::teksTotal(j[1] - j[3]);
    t[TotalPembulatan] = DaftarDokumen::teksTotal(j[4]);
    t[TotalDiskon] = DaftarDokumen::teksTotal(j[5]);
    return t;
}

} // namespace

QList<QStringList> isi(const Filter &f, const QSqlDatabase &db)
{
    return isiDaftar(f, db).baris.toList();
}

Hasil isiDenganTotal(const Filter &f, const QSqlDatabase &db)
{
    HasilDaftar h = isiDaftar(f, db);
    return {h.baris.toList(), h.total};
}

// Reads each record once and writes its cells from left to right, summing the amounts on the way.
// Cells carry no column number, so the order of the add calls alone decides which column a text
// lands in.
HasilDaftar isiDaftar(const Filter &f, const QSqlDatabase &db)
{
    const Pernyataan p = pernyataan(f);
    db::Query q = BingkaiLaporan::baca(p.sql, p.nilai, db);
    platform::ListRows baris;
    std::array<double, 6> jumlah{};
    const QLatin1StringView dua("  ");
    const QByteArray arah = panah().toUtf8();
    while (q.next()) {
        // Taken before endRow closes the row, so the first row is numbered 1.
        baris.addNumber(baris.size() + 1);
        baris.addUtf8(q.textUtf8(0));
        BingkaiLaporan::tambahTanggal(baris, q, 1);
        baris.addUtf8(q.textUtf8(2));
        BingkaiLaporan::tambahTanggal(baris, q, 3);
        // Columns 4 to 9 are GrandTotal to DiskonRp and go to sums 0 to 5, the order teksTotal
        // expects. The sum takes the value tambahAngkaBulat returns, the rounded one, so it agrees
        // with the cells.
        for (int i = 4; i <= 9; ++i)
            jumlah[std::size_t(i - 4)] += BingkaiLaporan::tambahAngkaBulat(baris, q, i);
        baris.addUtf8(q.textUtf8(10));
        baris.addUtf8(arah);
        // Code, name and telephone share one cell, held open by the append calls until endCell.
        // The two blanks are written before the second and third part even when a part is empty:
        // S01, Budi and 0812 give "S01  Budi  0812".
        for (int i = 11; i <= 13; ++i) {
            if (i > 11)
                baris.appendLatin1(dua);
            baris.appendUtf8(q.textUtf8(i));
        }
        baris.endCell();
        // The customer cell is built the same way from four columns: code, name, address and
        // telephone.
        for (int i = 14; i <= 17; ++i) {
            if (i > 14)
                baris.appendLatin1(dua);
            baris.appendUtf8(q.textUtf8(i));
        }
        baris.endCell();
        baris.addUtf8(q.textUtf8(18));
        baris.endRow();
    }
    q.selesaiBaca();
    // Emptiness and totals are settled before the return moves baris away; after the move its
    // content can no longer be relied on.
    const bool ada = !baris.isEmpty();
    std::array<QString, JumlahTotal> total = teksTotal(jumlah, ada);
    return {std::move(baris), std::move(total)};
}

// The order of kolom[] is the order of the sums in teksTotal: k = 1 sums KolLaba into j[1], which
// becomes TotalLaba. Swapping two entries would put the amounts under the wrong labels.
std::array<QString, JumlahTotal> total(const QList<QStringList> &baris)
{
    std::array<double, 6> j{};
    const int kolom[] = {KolGrandTotal, KolLaba, KolReturRp, KolReturLaba, KolPembulatan, KolDiskon};
    for (std::size_t k = 0; k < j.size(); ++k)
        j[k] = BingkaiLaporan::jumlah(baris, kolom[k]);
    return teksTotal(j, !baris.isEmpty());
}

// Blanks and letter case are dropped before comparing, so " Tunai " still gets the cash title.
QString judul(const QString &tunaiKredit)
{
    const QString t = Teks::trim(tunaiKredit).toLower();
    if (t == QLatin1String("semua"))
        return QStringLiteral("LAPORAN PENJUALAN");
    if (t == QLatin1String("tunai"))
        return QStringLiteral("LAPORAN PENJUALAN TUNAI");
    if (t == QLatin1String("kredit"))
        return QStringLiteral("LAPORAN PENJUALAN KREDIT");
    return QString();
}

// The separators stay when a part is empty: "SEMUA" with three empty texts gives "SEMUA -  -  - ".
QString teksPihak(const QString &kode, const QString &nama, const QString &alamat, const QString &telpon)
{
    const QString pisah = QStringLiteral(" - ");
    return kode + pisah + nama + pisah + alamat + pisah + telpon;
}

// Fills a frame of callbacks and lets CetakLaporan::susun drive them over the rows. The callbacks
// hold c and garis by reference, so they may run only while this call lasts.
CetakLaporan::Cetakan susunCetak(const Cetak &c)
{
    const QString garis = CetakLaporan::garis(u'-', 183);
    CetakLaporan::Bingkai b;
    b.huruf = QStringLiteral("Verdana");
    b.ukuran = 7;
    b.perHalaman = 60;
    b.ambang = 50;
    // Lets the closing totals print for an empty list too.
    b.akhirTanpaBaris = true;
    b.kepala = [&](NaskahCetak &n, int) {
        n.tebal(true);
        n.diTab(55, QStringLiteral("LAPORAN PENJUALAN"));
        // The shop's lines are optional; without them the head goes on directly after the title.
        if (c.toko)
            for (const QString &h : *c.toko)
                n.diTab(1, h);
        n.tebal(false);
        n.cetak(QStringLiteral(" "));
        n.barisBaru();
        const std::pair<const char *, QString> kepala[] = {{"MULAI TANGGAL", c.tgl1},
                                                           {"S/D TANGGAL", c.tgl2},
                                                           {"Operator", c.operatorTeks},
                                                           {"Sales", c.sales},
                                                           {"Pelanggan", c.pelanggan}};
        // A tab back to column 1 starts a new line, so each label and its value at column 25 take
        // one line without a barisBaru.
        for (const auto &[label, nilai] : kepala) {
            n.diTab(1, QLatin1String(label));
            n.diTab(25, nilai);
        }
        // The clock is read whenever a head is printed, so the stamp can differ between pages of
        // one report.
        n.diTab(1, CetakLaporan::teksCetak(Tanggal::sekarang(), c.namaOperator));
        n.diTab(1, garis);
        n.diTab(1, c.judul.toUpper());
        n.barisBaru();
        n.diTab(1, garis);
        // The cells in b.baris use these same columns except for two: Tunai/Kredit is printed at
        // 50 and the due date at 63. A change of layout has to touch both places.
        const std::pair<int, const char *> judulKolom[] = {
            {1, "No."},         {10, "Faktur"},      {32, "Tanggal"},  {48, "Tunai/Kredit"},
            {65, "Jth.Tempo"},  {80, "GrandTotal"},  {95, "Laba"},     {110, "ReturRp."},
            {125, "ReturLaba"}, {140, "Pembulatan"}, {155, "DiskonRp"}};
        for (const auto &[k, teks] : judulKolom)
            n.diTab(k, QLatin1String(teks));
        n.diTab(1, garis);
    };
    b.baris = [](NaskahCetak &n, int nomor, const QStringList &sel) {
        // The printed number is the one handed in by the layout, not the KolNo cell. value() gives
        // an empty text for a missing cell, so a short row prints blanks.
        n.diTab(1, platform::Printer::asNumber(QString::number(nomor)));
        n.diTab(10, sel.value(KolFaktur));
        n.diTab(32, sel.value(KolTanggal));
        n.diTab(50, sel.value(KolTunaiKredit));
        n.diTab(63, sel.value(KolJatuhTempo));
        // The amounts are read back from their cell text and formatted anew for print, while the
        // cells above go out as they are. Operator, sales, customer and note are not printed.
        const std::pair<int, int> angka[] = {{80, KolGrandTotal}, {95, KolLaba},         {110, KolReturRp},
                                             {125, KolReturLaba}, {140, KolPembulatan}, {155, KolDiskon}};
        for (const auto &[k, kol] : angka)
            n.diTab(k, Format::ribuanTitik(Angka::baca(sel.value(kol))));
        n.cetak(QStringLiteral(" "));
        n.barisBaru();
    };
    b.kaki = [&](NaskahCetak &n, int) { n.diTab(1, garis); };
    // Four blocks side by side at columns 1, 35, 70 and 105: headings, a rule, then a grand total
    // line and a profit line. The texts come from c.total unchanged, so they match the totals
    // handed in with the rows.
    b.akhir = [&](NaskahCetak &n) {
        const auto &t = c.total;
        n.tebal(true);
        n.diTab(1, QStringLiteral("Sebelum Retur"));
        n.diTab(35, QStringLiteral("Retur"));
        n.diTab(70, QStringLiteral("Setelah Retur"));
        n.diTab(105, QStringLiteral("Pembulatan & Diskon"));
        n.tebal(false);
        n.diTab(1, garis);
        n.tebal(true);
        n.diTab(1, QStringLiteral("GrandTotal:  ") + t[TotalGrandTotal]);
        n.diTab(35, QStringLiteral("Total Retur Rp:  ") + t[TotalReturRp]);
        n.diTab(70, QStringLiteral("GrandTotal:  ") + t[TotalSetelahRetur]);
        n.diTab(105, QStringLiteral("Pembulatan:  ") + t[TotalPembulatan]);
        n.diTab(1, QStringLiteral("Laba:         ") + t[TotalLaba]);
        n.diTab(35, QStringLiteral("Laba Retur:    ") + t[TotalReturLaba]);
        n.diTab(70, QStringLiteral("Laba:        ") + t[TotalLabaSetelahRetur]);
        n.diTab(105, QStringLiteral("DiskonRp:        ") + t[TotalDiskon]);
        n.tebal(false);
        n.diTab(1, garis);
    };
    return CetakLaporan::susun(b, c.baris);
}

} // namespace LaporanJual
