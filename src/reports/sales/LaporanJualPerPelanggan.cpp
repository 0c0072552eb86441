/*
 * Reads a period's sales from PenjualanGlobal into rows of thirteen cells, totals the seven amount
 * columns and lays out two kinds of printout. The Kolom positions tie it together: captions,
 * selected columns, totals and printed columns all rest on them, so a column moved in one place
 * has to be moved in the others. The layout functions work from a filled Cetak alone. They hand
 * callbacks for head, row, foot and end line to CetakLaporan::susun, and neither query the
 * database nor add anything up.
 */
#include "LaporanJualPerPelanggan.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "common/Teks.h"
#include "core/DaftarDokumen.h"
#include "core/Saringan.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "reports/BingkaiLaporan.h"

namespace LaporanJualPerPelanggan {

namespace {

// The stored columns of the cells from Faktur on, in cell order.
const char *const Sumber[] = {"Faktur",   "Tanggal",    "TunaiKredit",  "JatuhTempo", "HPP",        "PPN",
                              "Laba",     "DiskonItem", "DiskonFaktur", "BiayaResep", "GrandTotal", "Operator"};

} // namespace

const QList<JudulKolom> &kolom()
{
    // Built on the first call and shared afterwards. The captions must stay in step with Sumber:
    // caption i + 1 heads the cell read from Sumber[i], as caption 5 and Sumber[4] are both HPP.
    static const QList<JudulKolom> semua = [] {
        QList<JudulKolom> k{{QStringLiteral("No"), 600}, {QStringLiteral("Faktur"), 2000}};
        // These are captions, not column names: "Tanggal " carries a trailing space and would not
        // match the table's column.
        const char *const lain[] = {"Tanggal ", "TunaiKredit", "JatuhTempo", "HPP",        "PPN",        "Laba",
                                    "DiskonItem", "DiskonFaktur", "BiayaResep", "GrandTotal", "Operator"};
        for (const char *j : lain)
            k << JudulKolom{QLatin1String(j), 1300};
        return k;
    }();
    return semua;
}

// Converts what isiDaftar has read, so both forms of the list come from one query and one way of
// writing the cells.
QList<QStringList> isi(const Filter &f, const QSqlDatabase &db)
{
    return isiDaftar(f, db).toList();
}

platform::ListRows isiDaftar(const Filter &f, const QSqlDatabase &db)
{
    // A column the table lacks is read as no value; the conditions name only columns of the
    // program's tables, unquoted, so a missing one fails the read.
    const QStringList ada = BingkaiLaporan::kolomTabel("PenjualanGlobal", db);
    // Each stored column keeps its place in the SELECT, with NULL put in for a missing one. On a
    // table without HPP the list still has PPN as field 5 of the query and cell 6 of the row.
    QStringList pilih;
    for (const char *k : Sumber)
        pilih << (ada.contains(QLatin1String(k), Qt::CaseInsensitive) ? QLatin1String(k) : QStringLiteral("NULL"));

    Saringan::Syarat s;
    s.hari("Tanggal", f.mulai, f.sampai);
    s.bayarPihak("TunaiKredit", f.tunaiKredit, "PelangganKode", f.pelangganKode);
    // No ORDER BY is given, so the row numbers below follow whatever order the database returns.
    // The condition text and its values must come from the same finished s.
    db::Query q = BingkaiLaporan::baca(QStringLiteral("SELECT ") + pilih.join(QStringLiteral(", "))
                                           + QStringLiteral(" FROM PenjualanGlobal") + s.where(),
                                       s.nilai(), db);
    platform::ListRows baris;
    DaftarDokumen::PenulisWaktu waktu;
    while (q.next()) {
        // The number is taken before endRow closes the row: with two finished rows this one is
        // numbered 3.
        baris.addNumber(baris.size() + 1);
        // The query has twelve fields for thirteen cells, as No is not stored, so field i fills
        // cell i + 1. That is why the date columns are compared less one: Tanggal is cell 2 and
        // field 1, JatuhTempo cell 4 and field 3.
        for (int i = 0; i < JumlahKolom - 1; ++i) {
            if (i == KolTanggal - 1 || i == KolJatuhTempo - 1) {
                waktu.tambah(baris, q, i);
            } else {
                baris.addUtf8(q.textUtf8(i));
            }
        }
        baris.endRow();
    }
    q.selesaiBaca();
    return baris;
}

// Total i sums column KolHPP + i, so i = 0 takes cell 5 (HPP) and i = 6 takes cell 11
// (GrandTotal). This holds only while the seven amounts stand side by side in Kolom.
Total totalDaftar(const platform::ListRows &baris)
{
    Total t;
    if (baris.isEmpty())
        return t;
    for (int i = 0; i < JumlahTotal; ++i)
        t[i] = DaftarDokumen::teksTotal(BingkaiLaporan::jumlah(baris, KolHPP + i));
    return t;
}

// The same rule as totalDaftar for rows held as string lists. A change to one has to be made in
// the other, or the two forms of one list will show different totals.
Total total(const QList<QStringList> &baris)
{
    Total t;
    if (baris.isEmpty())
        return t;
    for (int i = 0; i < JumlahTotal; ++i)
        t[i] = DaftarDokumen::teksTotal(BingkaiLaporan::jumlah(baris, KolHPP + i));
    return t;
}

QString judul(const QString &tunaiKredit)
{
    // There is no default case, so a compiler can point out a kind added later. Lain leaves the
    // switch and gets the empty title.
    switch (Saringan::jenisBayar(tunaiKredit)) {
    case Saringan::JenisBayar::Semua:
        return QStringLiteral("LAPORAN PENJUALAN PER-PELANGGAN");
    case Saringan::JenisBayar::Tunai:
        return QStringLiteral("LAPORAN PENJUALAN TUNAI PER-PELANGGAN");
    case Saringan::JenisBayar::Kredit:
        return QStringLiteral("LAPORAN PENJUALAN KREDIT PER-PELANGGAN");
    case Saringan::JenisBayar::Lain:
        break;
    }
    return QString();
}

namespace {

// Built once and used by the head, foot and end line of both printouts, which keeps their rulers
// the same width.
const QString &garis()
{
    static const QString g = CetakLaporan::garis(u'_', 119);
    return g;
}

// Fixed positions for label, colon and value keep the colons of the head lines in one column.
void labelKepala(NaskahCetak &n, const QString &label, const QString &nilai)
{
    n.diTab(5, label);
    n.diTab(24, QStringLiteral(":"));
    n.diTab(26, nilai);
}

// The row's number and its first four cells.
void awalBaris(NaskahCetak &n, int nomor, const QStringList &sel)
{
    n.diTab(5, platform::Printer::asNumber(QString::number(nomor)));
    // These positions repeat the ones in kepalaKolom; move both together. Cell KolFaktur + i goes
    // to kolomCetak[i], so Tanggal (i = 1) prints at 37.
    const int kolomCetak[] = {13, 37, 53, 70};
    for (int i = 0; i < 4; ++i)
        n.diTab(kolomCetak[i], sel.value(KolFaktur + i));
}

// Sets the opening ruler and the five headings both printouts share. The caller adds its amount
// headings from position 90 on and then the closing ruler.
void kepalaKolom(NaskahCetak &n)
{
    n.diTab(5, garis());
    const std::pair<int, const char *> judulKolom[] = {
        {5, "No."}, {13, "Faktur"}, {37, "Tanggal"}, {53, "Tunai/Kredit"}, {70, "JatuhTempo"}};
    for (const auto &[k, teks] : judulKolom)
        n.diTab(k, QLatin1String(teks));
}

// The hyphen counts are fixed, so the text grows with the digits of the count. With 12 rows,
// "Total", 34 hyphens, "12 record" and 34 hyphens make 82 characters.
QString garisTotal(const QString &label, int sebelum, int jumlah, int sesudah)
{
    return label + QString(sebelum, u'-') + QString::number(jumlah) + QStringLiteral(" record") + QString(sesudah, u'-');
}

} // namespace

// Fills a Bingkai with callbacks and lets susun run them over the rows. The head and end callbacks
// hold c by reference, so c must stay alive for as long as they can be called.
CetakLaporan::Cetakan susunCetak(const Cetak &c)
{
    CetakLaporan::Bingkai b;
    b.ukuran = 7;
    b.perHalaman = 60;
    b.ambang = 50;
    b.akhirTanpaBaris = true;
    b.kepala = [&](NaskahCetak &n, int) {
        CetakLaporan::kepala(n, {.toko = c.toko, .judul = c.judul.toUpper()});
        labelKepala(n, QStringLiteral("Periode"), c.tgl1 + QStringLiteral(" - ") + c.tgl2);
        labelKepala(n, QStringLiteral("TunaiKredit"), c.tunaiKredit);
        labelKepala(n, QStringLiteral("PelangganKode"), c.pelangganKode);
        kepalaKolom(n);
        n.diTab(90, QStringLiteral("apalah"));
        n.diTab(5, garis());
    };
    // The amount column carries each row's grand total, the figure its end line totals.
    b.baris = [](NaskahCetak &n, int nomor, const QStringList &sel) {
        awalBaris(n, nomor, sel);
        n.diTab(90, DaftarDokumen::teksTotal(Angka::baca(sel.value(KolGrandTotal))));
        n.cetak(QStringLiteral(" "));
        n.barisBaru();
    };
    b.kaki = [](NaskahCetak &n, int) {
        n.diTab(5, garis());
        n.barisBaru();
        CetakLaporan::barisKosong(n);
    };
    b.akhir = [&](NaskahCetak &n) {
        n.diTab(5, garisTotal(QStringLiteral("Total"), 34, int(c.baris.size()), 34));
        // KolGrandTotal - KolHPP is 11 - 5 = 6, the last of the seven totals. The text is printed
        // as c holds it, with no new sum made here.
        n.diTab(90, c.total[KolGrandTotal - KolHPP]);
        n.diTab(5, garis());
    };
    return CetakLaporan::susun(b, c.baris);
}

// The value of jumlah is an index used three times: into satu, into c.total and, added to KolHPP,
// into the cells. Laba is 2, so it takes satu[2], c.total[2] and cell 7. The enum, satu,
// kepalaSemua and Total therefore have to keep one order.
CetakLaporan::Cetakan susunCetakJumlah(const Cetak &c, Jumlah jumlah)
{
    struct Satu
    {
        const char *akhiran, *kepala;
    };
    static const Satu satu[] = {{"- TOTAL HPP", "HPP"},
                                {"- TOTAL PPN", "PPN"},
                                {"- TOTAL LABA", "Laba"},
                                {"- TOTAL DISKON ITEM", "Disk Item"},
                                {"- TOTAL DISKON FAKTUR", "DiskonFaktur"},
                                {"- TOTAL BIAYA RESEP", "Biaya Resep"}};
    static const char *const kepalaSemua[] = {"HPP", "PPN", "Laba", "DiskItem", "DiskF", "BiayaRsp", "GrandT"};
    const bool semua = jumlah == Jumlah::Semua;
    // For Semua this is 6, one past the end of satu, so satu[pilihan] may be read only when semua
    // is false.
    const int pilihan = int(jumlah);
    CetakLaporan::Bingkai b;
    b.ukuran = 7;
    b.kertas = 9;
    b.perHalaman = 60;
    b.ambang = 50;
    b.akhirTanpaBaris = true;
    b.kepala = [&](NaskahCetak &n, int) {
        const QString judul = c.judul.toUpper() + (semua ? QString() : QLatin1String(satu[pilihan].akhiran));
        CetakLaporan::kepala(n, {.toko = c.toko, .judul = judul});
        labelKepala(n, QStringLiteral("Periode"), c.tgl1 + QStringLiteral(" - ") + c.tgl2);
        labelKepala(n, QStringLiteral("TunaiKredit"), c.tunaiKredit);
        labelKepala(n, QStringLiteral("Kode Pelanggan"), c.pelangganKode);
        labelKepala(n, QStringLiteral("Nama Pelanggan"), c.pelangganNama);
        labelKepala(n, QStringLiteral("Alamat Pelanggan"), c.alamat);
        labelKepala(n, QStringLiteral("Telp. Pelanggan"), c.telpon);
        kepalaKolom(n);
        if (semua) {
            // Seven headings ten positions apart, from HPP at 90 to GrandT at 150; the row
            // callback uses the same formula.
            for (int i = 0; i < JumlahTotal; ++i)
                n.diTab(90 + 10 * i, QLatin1String(kepalaSemua[i]));
        } else {
            n.diTab(90, QLatin1String(satu[pilihan].kepala));
        }
        n.diTab(5, garis());
    };
    // Amounts rounded half away from zero, grouped.
    b.baris = [&](NaskahCetak &n, int nomor, const QStringList &sel) {
        awalBaris(n, nomor, sel);
        // Runs over all seven amounts for Semua and exactly once otherwise. The rounding is not
        // that of the totals: an amount of 2.5 prints as 3 in its row, while a total of 2.5 reads
        // 2.
        for (int i = semua ? 0 : pilihan; i < (semua ? JumlahTotal : pilihan + 1); ++i)
            n.diTab(semua ? 90 + 10 * i : 90, Format::ribuanJauhNol(Angka::baca(sel.value(KolHPP + i))));
        n.barisBaru();
    };
    b.kaki = [](NaskahCetak &n, int) {
        n.diTab(5, garis());
        n.barisBaru();
        CetakLaporan::barisKosong(n);
    };
    b.akhir = [&](NaskahCetak &n) {
        const int jumlahBaris = int(c.baris.size());
        if (!semua) {
            n.diTab(5, garisTotal(QStringLiteral("Total"), 34, jumlahBaris, 34));
            n.diTab(90, c.total[pilihan]);
        } else {
            n.diTab(5, garisTotal(QStringLiteral("Total HPP"), 34, jumlahBaris, 33));
            n.diTab(90, c.total[0]);
            // The HPP line above is the one that carries the record count. Longer captions take
            // fewer hyphens so that the lines end close together: "Total PPN" is 9 + 77 = 86
            // characters, "Total Disk Item" 15 + 71 = 86.
            const std::pair<const char *, int> lain[] = {{"Total PPN", 77},         {"Total Laba", 76},
                                                         {"Total Disk Item", 71},   {"Total Disk Faktur", 69},
                                                         {"Total Biaya Resep", 68}, {"Total GrandTotal", 69}};
            // The table leaves out HPP, so entry i belongs to total i + 1: "Total PPN" at 0 takes
            // c.total[1], "Total GrandTotal" at 5 takes c.total[6].
            for (int i = 0; i < 6; ++i) {
                n.diTab(5, QLatin1String(lain[i].first) + QString(lain[i].second, u'-'));
                n.diTab(90, c.total[i + 1]);
            }
        }
        n.diTab(5, garis());
    };
    return CetakLaporan::susun(b, c.baris);
}

} // namespace LaporanJualPerPelanggan
