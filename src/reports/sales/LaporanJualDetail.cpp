/*
 * Lists the sold lines of PenjualanDetail for a period and its filters, one row for each line, and
 * lays them out as a printed report. isiDaftar builds the conditions, reads the records and writes
 * the cells; isi gives the same rows as string lists. Nothing is summed here, neither for the list
 * nor for the print. susunCetak works from the rows and texts in Cetak and borrows teksPihak from
 * LaporanJual for one footer line.
 */
#include "LaporanJualDetail.h"

#include "common/Tanggal.h"
#include "common/Teks.h"
#include "core/Saringan.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "reports/BingkaiLaporan.h"
#include "reports/sales/LaporanJual.h"

namespace LaporanJualDetail {

namespace {

// isiDaftar reads these by position. The row's number shifts them by one cell and the arrow by one
// more: Total is column 7 and cell 8, SalesKode is column 8 and cell 10.
const char *const KolomBaca = "Faktur, Tanggal, Kode, Nama, Jumlah, Satuan, HargaBersih, Total, SalesKode, SalesNama, "
                              "SalesTelpon, PelangganKode, PelangganNama, PelangganAlamat, PelangganTelpon";

QString panah()
{
    return QStringLiteral("  =>");
}

} // namespace

// The order is that of Kolom and of the cells written in isiDaftar; a new column needs its place
// in all three.
const QList<JudulKolom> &kolom()
{
    static const QList<JudulKolom> semua = {
        {QStringLiteral("No"), 600},
        {QStringLiteral("Faktur"), 1800},
        {QStringLiteral("Tanggal"), 1500},
        {QStringLiteral("Kode"), 1500},
        {QStringLiteral("Nama"), 1500},
        {QStringLiteral("Jumlah"), 1500},
        {QStringLiteral("Satuan"), 1500},
        {QStringLiteral("HargaBersih"), 1500},
        {QStringLiteral("Total"), 1500},
        {panah(), 550},
        {QStringLiteral("Sales Kode"), 1500},
        {QStringLiteral("Sales Nama"), 1500},
        {QStringLiteral("Sales Telpon"), 1500},
        {QStringLiteral("Pelanggan Kode"), 1500},
        {QStringLiteral("Pelanggan Nama"), 1500},
        {QStringLiteral("Pelanggan Alamat"), 1500},
        {QStringLiteral("Pelanggan Telpon"), 1500},
    };
    return semua;
}

QList<QStringList> isi(const Filter &f, const QSqlDatabase &db)
{
    return isiDaftar(f, db).toList();
}

// TunaiKredit and Operator take part in the conditions but are not selected, so a row doesn't show
// which terms or operator it matched. Rows are sorted by Faktur alone; the order of lines within
// one invoice is left to the database.
platform::ListRows isiDaftar(const Filter &f, const QSqlDatabase &db)
{
    Saringan::Syarat s;
    s.hari("Tanggal", f.mulai, f.sampai);
    s.tunaiKredit("TunaiKredit", f.tunaiKredit);
    s.sama("Operator", f.operatorNama);
    s.sama("SalesKode", f.salesKode);
    s.sama("PelangganKode", f.pelangganKode);
    db::Query q = BingkaiLaporan::baca(QStringLiteral("SELECT ") + QLatin1String(KolomBaca)
                                           + QStringLiteral(" FROM PenjualanDetail") + s.where()
                                           + QStringLiteral(" ORDER BY Faktur"),
                                       s.nilai(), db);
    platform::ListRows baris;
    const QString arah = panah();
    while (q.next()) {
        baris.addNumber(baris.size() + 1);
        baris.addUtf8(q.textUtf8(0));
        baris.addCell(BingkaiLaporan::tanggal(q.value(1)));
        // Kode to Total are copied as the query's text. Quantity, price and total get no rounding
        // or formatting here, unlike the amounts in LaporanJual.
        for (int i = 2; i <= 7; ++i)
            baris.addUtf8(q.textUtf8(i));
        baris.addCell(arah);
        for (int i = 8; i <= 14; ++i)
            baris.addUtf8(q.textUtf8(i));
        baris.endRow();
    }
    q.selesaiBaca();
    return baris;
}

// The terms text is sorted into a kind by Saringan::jenisBayar. Lain leaves the switch and ends at
// the empty title below.
QString judul(const QString &tunaiKredit)
{
    switch (Saringan::jenisBayar(tunaiKredit)) {
    case Saringan::JenisBayar::Semua:
        return QStringLiteral("LAPORAN PENJUALAN DETAIL");
    case Saringan::JenisBayar::Tunai:
        return QStringLiteral("LAPORAN PENJUALAN DETAIL TUNAI");
    case Saringan::JenisBayar::Kredit:
        return QStringLiteral("LAPORAN PENJUALAN DETAIL KREDIT");
    case Saringan::JenisBayar::Lain:
        break;
    }
    return QString();
}

// Sets no closing block, so the print ends with the footer of its last page. The callbacks refer
// to c and garis and are used by susun before this call returns.
CetakLaporan::Cetakan susunCetak(const Cetak &c)
{
    const QString garis = CetakLaporan::garis(u'-', 185);
    CetakLaporan::Bingkai b;
    b.huruf = QStringLiteral("Verdana");
    b.ukuran = 6;
    b.perHalaman = 60;
    b.ambang = 50;
    b.kepala = [&](NaskahCetak &n, int) {
        // Two blank lines, the shop's lines one after another (an empty one leaves the next on its
        // line), a blank ending the line, and the title right under them.
        CetakLaporan::barisKosong(n);
        CetakLaporan::barisKosong(n);
        // Without shop lines the title simply moves up under the blank lines.
        if (c.toko)
            for (const QString &h : *c.toko)
                n.diTab(5, h);
        CetakLaporan::barisKosong(n);
        n.diTab(5, c.judul.toUpper());
        n.barisBaru();
        n.diTab(5, garis);
        const std::pair<int, const char *> judulKolom[] = {{5, "No."},     {15, "Faktur"},       {37, "Tanggal"},
                                                           {55, "Kode"},   {75, "Nama"},         {120, "Jumlah"},
                                                           {130, "Satuan"}, {140, "HargaBersih"}, {155, "Total"}};
        for (const auto &[k, teks] : judulKolom)
            n.diTab(k, QLatin1String(teks));
        n.diTab(5, garis);
    };
    b.baris = [](NaskahCetak &n, int nomor, const QStringList &sel) {
        n.diTab(5, platform::Printer::asNumber(QString::number(nomor)));
        // Entry i is the print column of cell KolFaktur + i: 15 for the invoice at i = 0, 155 for
        // KolTotal at i = 7. A cell inserted into Kolom before KolTotal would shift the texts
        // under the wrong heads.
        const int kolomCetak[] = {15, 37, 55, 75, 120, 130, 140, 155};
        for (int i = 0; i < 8; ++i)
            n.diTab(kolomCetak[i], sel.value(KolFaktur + i));
        n.cetak(QStringLiteral(" "));
        n.barisBaru();
    };
    b.kaki = [&](NaskahCetak &n, int) {
        n.diTab(5, garis);
        // No filter stands behind the doctor line: it gets a fixed text with empty name, address
        // and telephone, so the three separators are printed after it.
        const QString semua = LaporanJual::teksPihak(Saringan::Semua, QString(), QString(), QString());
        const std::pair<const char *, QString> kaki[] = {{"MULAI TANGGAL", c.tgl1}, {"S/D TANGGAL", c.tgl2},
                                                         {"Operator", c.operatorTeks}, {"Sales", c.sales},
                                                         {"Pelanggan", c.pelanggan}, {"Dokter", semua}};
        // Labels stand at column 5 and values at 30; the tab back to 5 opens the next line.
        for (const auto &[label, nilai] : kaki) {
            n.diTab(5, QLatin1String(label));
            n.diTab(30, nilai);
        }
        n.diTab(5, garis);
        // Stamped with the time at which this page's footer is laid out.
        n.diTab(5, CetakLaporan::teksCetak(Tanggal::sekarang(), c.namaOperator));
    };
    return CetakLaporan::susun(b, c.baris);
}

} // namespace LaporanJualDetail
