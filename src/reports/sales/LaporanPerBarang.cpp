/*
 * Lists the sale or purchase lines of a period, for one item or for all, with column totals, a
 * printout and a spreadsheet. Jenis picks the table, the stored columns, the captions, the
 * totalled cells and the print layout. The same Jenis has to be passed along with the rows it
 * produced, because a sale row has 13 cells and a purchase row 7. isi and ekspor share the
 * conditions built by syarat, so list and sheet cover the same selection.
 */
#include "LaporanPerBarang.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "core/DaftarDokumen.h"
#include "core/EksporTabel.h"
#include "core/Saringan.h"
#include "db/Sql.h"
#include "masters/items/DataBarang.h"
#include "platform/Printer.h"
#include "reports/BingkaiLaporan.h"

namespace LaporanPerBarang {

namespace {

// One of two fixed names, so it can be joined into the SQL text as it stands. ekspor also passes
// it on with the finished workbook.
const char *tabel(Jenis jenis)
{
    return jenis == Jenis::Jual ? "PenjualanDetail" : "PembelianDetail";
}

// The stored column of each cell after No; null: a cell that is always empty.
QList<const char *> sumber(Jenis jenis)
{
    // The null entry is field 10 and so cell 11. It keeps Total at cell 12, where kolomTotal and
    // susunCetak look for it; taking it out would shift Total to 11.
    if (jenis == Jenis::Jual)
        return {"Faktur", "Tanggal", "Kode", "Nama", "Jumlah", "Satuan", "HPP", "PPN", "margin", "Diskon", nullptr,
                "Total"};
    return {"Faktur", "Tanggal", "Kode", "Nama", "Jumlah", "TotalISI"};
}

// The day range is set in every case, the item condition only when the text counts as a filter.
// The code is trimmed, bound as a value and compared whole without ASCII letter case, so " ab1 "
// finds AB1 but not AB12.
Saringan::Syarat syarat(const Filter &f)
{
    Saringan::Syarat s;
    s.hari("Tanggal", f.mulai, f.sampai);
    if (!Teks::tanpaFilter(f.barangKode))
        s.tambah(QStringLiteral("Kode = ? COLLATE NOCASE"), {Teks::trim(f.barangKode)});
    return s;
}

} // namespace

QList<JudulKolom> kolom(Jenis jenis)
{
    QList<JudulKolom> k{{QStringLiteral("No"), 600},   {QStringLiteral("Faktur"), 1900}, {QStringLiteral("Tanggal"), 1300},
                        {QStringLiteral("Kode"), 1800}, {QStringLiteral("Nama"), 3000},   {QStringLiteral("Jumlah"), 1300}};
    // Caption i + 1 heads the column named by entry i of sumber. The captionless column of width 0
    // is the partner of the null entry there, so the two must be changed together.
    if (jenis == Jenis::Jual)
        k << JudulKolom{QStringLiteral("Satuan"), 1300} << JudulKolom{QStringLiteral("T.HPP"), 1300}
          << JudulKolom{QStringLiteral("T.PPN"), 1300} << JudulKolom{QStringLiteral("T.Margin"), 1300}
          << JudulKolom{QStringLiteral("T.Diskon"), 1300} << JudulKolom{QString(), 0}
          << JudulKolom{QStringLiteral("Total"), 1300};
    else
        k << JudulKolom{QStringLiteral("TotalIsi"), 1300};
    return k;
}

QList<QStringList> isi(Jenis jenis, const Filter &f, const QSqlDatabase &db)
{
    // A column the table lacks (the sale lines have no HPP, PPN or margin, the purchase lines no
    // TotalISI) is read as no value.
    const QStringList ada = BingkaiLaporan::kolomTabel(tabel(jenis), db);
    QStringList pilih;
    // The null test has to come first, as the name is used as text right after it. A NULL in the
    // SELECT keeps the later fields in their places.
    for (const char *k : sumber(jenis))
        pilih << (k && ada.contains(QLatin1String(k), Qt::CaseInsensitive) ? QLatin1String(k) : QStringLiteral("NULL"));
    const Saringan::Syarat s = syarat(f);
    db::Query q = BingkaiLaporan::baca(QStringLiteral("SELECT ") + pilih.join(QStringLiteral(", "))
                                           + QStringLiteral(" FROM ") + QLatin1String(tabel(jenis)) + s.where(),
                                       s.nilai(), db);
    QList<QStringList> baris;
    const int n = int(pilih.size());
    while (q.next()) {
        // The row number is not in the query, so field i becomes cell i + 1. The twelve sale
        // fields make 13 cells, the six purchase fields 7.
        QStringList r{QString::number(baris.size() + 1)};
        for (int i = 0; i < n; ++i) {
            // Null is dealt with before the date case, so a line without a date gets an empty cell
            // and never reaches Tanggal::baca.
            const QVariant v = q.value(i);
            if (v.isNull())
                r << QString();
            else if (i == KolTanggal - 1)
                r << Format::tanggalPendek(Tanggal::baca(v));
            else
                r << v.toString();
        }
        baris << r;
    }
    q.selesaiBaca();
    return baris;
}

// For sales, 7 to 10 are T.HPP, T.PPN, T.Margin and T.Diskon, and 12 is Total; 11 is the empty
// column. The foot in susunCetak picks the totals by their place in this list, so its order
// matters.
QList<int> kolomTotal(Jenis jenis)
{
    if (jenis == Jenis::Jual)
        return {KolJumlah, 7, 8, 9, 10, 12};
    return {KolJumlah, KolIsi};
}

// An empty list still gives one empty text for each totalled column, six for sales and two for
// purchases, so the positions hold.
QStringList total(Jenis jenis, const QList<QStringList> &baris)
{
    QStringList t;
    for (int k : kolomTotal(jenis))
        t << (baris.isEmpty() ? QString() : DaftarDokumen::teksTotal(BingkaiLaporan::jumlah(baris, k)));
    return t;
}

QString judul(Jenis jenis)
{
    return jenis == Jenis::Jual ? QStringLiteral("LAPORAN PENJUALAN PER-OBAT") : QStringLiteral("LAPORAN PEMBELIAN PER-OBAT");
}

// When no item is found the caller gets no card at all, which it can tell apart from an item whose
// name or category is empty.
std::optional<Kartu> kartu(const QString &teks)
{
    const std::optional<Barang> b = DataBarang::bacaPersis(teks);
    if (!b)
        return std::nullopt;
    return Kartu{b->kode, b->nama, b->kategori};
}

QStringList kodeBarang()
{
    return DataBarang::semuaKode();
}

// One layout serves both kinds, with jual switching the ruler's width, the extra columns and the
// foot. The callbacks hold jual, garis, angka and c by reference, so they must not be called after
// this function has returned.
CetakLaporan::Cetakan susunCetak(Jenis jenis, const Cetak &c)
{
    const bool jual = jenis == Jenis::Jual;
    const QString garis = CetakLaporan::garis(u'_', jual ? 125 : 90);
    const auto angka = [](const QString &sel) -> QString { return DaftarDokumen::teksTotal(Angka::baca(sel)); };
    CetakLaporan::Bingkai b;
    b.ukuran = 7;
    b.kertas = 9;
    b.perHalaman = 60;
    b.ambang = 50;
    b.kepala = [&](NaskahCetak &n, int) {
        CetakLaporan::kepala(n, {.toko = c.toko, .judul = c.judul.toUpper()});
        const std::pair<const char *, QString> label[] = {{"Periode", c.tgl1 + QStringLiteral(" - ") + c.tgl2},
                                                          {"Kode", c.barangKode},
                                                          {"Nama", c.barangNama},
                                                          {"Kategori", c.kategori}};
        for (const auto &[l, nilai] : label) {
            n.diTab(5, QLatin1String(l));
            n.diTab(24, QStringLiteral(":"));
            n.diTab(26, nilai);
        }
        n.diTab(5, garis);
        // The positions are repeated in the row callback below; a heading moved here has to be
        // moved there too.
        QList<std::pair<int, const char *>> judulKolom{{5, "No."},  {13, "Faktur"}, {37, "Tanggal"},
                                                       {53, "Kode"}, {70, "Nama"},   {90, "Jumlah"}};
        if (jual)
            judulKolom << std::pair{100, "Satuan"} << std::pair{110, "T.HPP"} << std::pair{120, "T.PPN"}
                       << std::pair{130, "T.LABA"} << std::pair{140, "T.DISK"} << std::pair{150, "TOTAL"};
        else
            judulKolom << std::pair{100, "TotalIsi"};
        for (const auto &[k, teks] : judulKolom)
            n.diTab(k, QLatin1String(teks));
        n.diTab(5, garis);
    };
    b.baris = [&](NaskahCetak &n, int nomor, const QStringList &sel) {
        n.diTab(5, platform::Printer::asNumber(QString::number(nomor)));
        n.diTab(13, sel.value(KolFaktur));
        n.diTab(37, sel.value(KolTanggal));
        // Code and name are cut to 15 characters to stay clear of the next column, which starts 17
        // and 20 positions further on. "Paracetamol 500mg" prints as "Paracetamol 500".
        n.diTab(53, sel.value(KolKode).left(15));
        n.diTab(70, sel.value(KolNama).left(15));
        n.diTab(90, angka(sel.value(KolJumlah)));
        if (jual) {
            n.diTab(100, sel.value(KolSatuan).left(6));
            const int kolomCetak[] = {110, 120, 130, 140};
            // Cells 7 to 10 go to positions 110 to 140. Cell 11 is always empty and is passed
            // over; Total comes from cell 12.
            for (int i = 0; i < 4; ++i)
                n.diTab(kolomCetak[i], angka(sel.value(7 + i)));
            n.diTab(150, angka(sel.value(12)));
            n.cetak(QStringLiteral(" "));
        } else {
            n.diTab(100, sel.value(KolIsi).left(6));
        }
        n.barisBaru();
    };
    b.kaki = [&](NaskahCetak &n, int halaman) {
        // The count and totals belong to the whole list, not to the page, so each foot repeats
        // them.
        const QString rekaman = QString::number(c.baris.size()) + QStringLiteral(" record");
        n.diTab(5, garis);
        QList<std::pair<QString, QString>> baris;
        if (jual) {
            // The places follow kolomTotal: value(1) is T.HPP, value(3) T.Margin and value(5)
            // Total. value() gives an empty text where c.total is too short. With 12 rows the HPP
            // line is 9 + 34 + 9 + 32 = 84 characters before its amount.
            baris = {{QStringLiteral("Total Unit Jumlah Barang Terjual") + QString(51, u'-'), c.total.value(0)},
                     {QStringLiteral("Total HPP") + QString(34, u'-') + rekaman + QString(32, u'-'), c.total.value(1)},
                     {QStringLiteral("Total PPN") + QString(77, u'-'), c.total.value(2)},
                     {QStringLiteral("Total Laba") + QString(76, u'-'), c.total.value(3)},
                     {QStringLiteral("Total Disk Item") + QString(71, u'-'), c.total.value(4)},
                     {QStringLiteral("Total total") + QString(76, u'-'), c.total.value(5)}};
        } else {
            baris = {{QStringLiteral("Total Unit Jumlah Barang Terbeli") + QString(51, u'-'), c.total.value(0)},
                     {QStringLiteral("Total Isi") + QString(35, u'-') + rekaman + QString(33, u'-'), c.total.value(1)}};
        }
        for (const auto &[teks, nilai] : baris) {
            n.diTab(5, teks);
            n.diTab(90, nilai);
        }
        n.diTab(5, garis);
        n.miring(true);
        n.diTab(5, QStringLiteral("Halaman--") + QString::number(halaman));
        // Ends the italic of the page label, so that the next page does not start in it.
        n.miring(false);
        n.barisBaru();
        CetakLaporan::barisKosong(n);
    };
    return CetakLaporan::susun(b, c.baris);
}

// Passes on the table name, conditions and values, not the listed rows. The sheet therefore comes
// from a reading of its own and can differ from a list loaded earlier if the table has changed
// since.
platform::SpreadsheetResult ekspor(Jenis jenis, const Filter &f)
{
    platform::Workbook book;
    const Saringan::Syarat s = syarat(f);
    EksporTabel::isiSyarat(book, QLatin1String(tabel(jenis)), s.where(), s.nilai(), QString());
    return platform::handOver(book, QLatin1String(tabel(jenis)));
}

} // namespace LaporanPerBarang
