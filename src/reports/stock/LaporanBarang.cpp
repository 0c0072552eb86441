/*
 * Builds the item list with its stock values, the two totals and four print layouts from
 * MASTERBARANG. isiDaftar does the reading in two passes: the first copies the whole result, the
 * second decodes, numbers and computes the rows; isi gives the same list as string lists. Totals
 * and printouts work on finished rows and address cells through the Kolom enum, so the order in
 * which cells are added has to match both that enum and kolom().
 */
#include "LaporanBarang.h"

#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Format.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "core/Saringan.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "reports/BingkaiLaporan.h"

#include <array>
#include <optional>
#include <vector>

namespace LaporanBarang {

namespace {

// Multiplies only when both factors are present. A stock of 3 at 1500 gives 4500, but a stock of 3
// without a price gives no value at all, so the cell stays empty and does not read as a worth of
// zero.
std::optional<double> kali(const std::optional<double> &a, const std::optional<double> &b)
{
    if (a && b)
        return *a * *b;
    return std::nullopt;
}

} // namespace

const QList<JudulKolom> &kolom()
{
    static const QList<JudulKolom> semua = {
        {QStringLiteral("No"), 600},          {QStringLiteral("Kode"), 1500},
        {QStringLiteral("Nama"), 2500},       {QStringLiteral("Kategori"), 1500},
        {QStringLiteral("Jumlah"), 1100},     {QStringLiteral("Satuan"), 1100},
        {QStringLiteral("HargaBeli"), 1100},  {QStringLiteral("HargaJual"), 1100},
        {QStringLiteral("Total Nilai Beli"), 1500}, {QStringLiteral("Total Nilai Jual"), 1500},
    };
    return semua;
}

QList<QStringList> isi(const Filter &f, const BingkaiLaporan::Kemajuan &kemajuan, const QSqlDatabase &db)
{
    return isiDaftar(f, kemajuan, db).toList();
}

platform::ListRows isiDaftar(const Filter &f, const BingkaiLaporan::Kemajuan &kemajuan, const QSqlDatabase &db)
{
    // Both filters end up in one condition object, which supplies the WHERE text and the bound
    // values together, so placeholders and values stay in the same order.
    Saringan::Syarat s;
    s.sama("Kategori", f.kategori, Saringan::Bentuk::Dipangkas);
    s.sama("SuplierKode", f.suplier, Saringan::Bentuk::Dipangkas);
    db::Query q = BingkaiLaporan::baca(
        QStringLiteral("SELECT Kode, Nama, Kategori, Jumlah, Satuan, HargaBeli, HargaJual FROM MASTERBARANG")
            + s.where(),
        s.nilai(), db);
    // The whole result first, so the progress knows the count: the text columns as their
    // stored bytes, the numbers as read.
    platform::ListRows mentah;
    // Runs parallel to mentah: each record adds one row there and one triple here (stock, cost,
    // sale price), so index i means the same item in both. The raw row holds only code, name,
    // category and unit, at 0 to 3, which is why the unit is query column 4 but raw column 3.
    std::vector<std::array<std::optional<double>, 3>> nilai;
    while (q.next()) {
        mentah.addUtf8(q.textUtf8(0));
        mentah.addUtf8(q.textUtf8(1));
        mentah.addUtf8(Teks::trimUtf8(q.textUtf8(2)));
        mentah.addUtf8(Teks::trimUtf8(q.textUtf8(4)));
        mentah.endRow();
        nilai.push_back({q.angka(3), q.angka(5), q.angka(6)});
    }
    q.selesaiBaca();

    platform::ListRows baris;
    baris.reserve(qsizetype(nilai.size()));
    const int n = int(nilai.size());
    QByteArray nama;
    QByteArray kode;
    for (int i = 0; i < n; ++i) {
        // The two buffers are reused for all rows; emptying them with resize(0) keeps their
        // memory, so decoding does not allocate afresh for each item.
        nama.resize(0);
        EnkripsiNamaBarang::DekripsiUtf8(mentah.utf8(i, 1), nama);
        // The name is handed over as a function, so the conversion to QString is paid only if the
        // receiver asks for it. The function refers to the shared buffer and is valid only during
        // the call, since the next row overwrites it.
        if (kemajuan)
            kemajuan(i + 1, n, [&nama] { return QString::fromUtf8(nama); });
        const auto &[jumlah, beli, jual] = nilai[size_t(i)];
        kode.resize(0);
        EnkripsiNamaBarang::DekripsiUtf8(mentah.utf8(i, 0), kode);
        // From here the cells must follow the order of Kolom: number, code, name, category, stock,
        // unit, the two prices, then the two products.
        baris.addNumber(i + 1);
        baris.addUtf8(kode);
        baris.addUtf8(nama);
        baris.addUtf8(mentah.utf8(i, 2));
        BingkaiLaporan::tambahAngkaSel(baris, jumlah);
        baris.addUtf8(mentah.utf8(i, 3));
        BingkaiLaporan::tambahAngkaSel(baris, beli);
        BingkaiLaporan::tambahAngkaSel(baris, jual);
        BingkaiLaporan::tambahAngkaSel(baris, kali(jumlah, beli));
        BingkaiLaporan::tambahAngkaSel(baris, kali(jumlah, jual));
        baris.endRow();
    }
    return baris;
}

QStringList kategori(const QSqlDatabase &db)
{
    db::Query q(db, QStringLiteral("SELECT DISTINCT Kategori FROM MASTERBARANG"));
    q.run();
    QStringList k;
    while (q.next())
        if (!q.value(0).isNull())
            k << q.text(0);
    q.selesaiBaca();
    return k;
}

QStringList suplier(const QSqlDatabase &db)
{
    QStringList k = BingkaiLaporan::pilihan("MASTERSUPLIER", "Kode", db);
    // removeFirst needs a non-empty list, so this relies on pilihan putting that entry first even
    // when there are no suppliers.
    k.removeFirst(); // "SEMUA"
    return k;
}

// Sums the value cells of the finished rows without querying again. total() applies the same rule
// to string lists, so a change to one belongs in the other too.
Total totalDaftar(const platform::ListRows &baris)
{
    if (baris.isEmpty())
        return {};
    return {QStringLiteral("Total Nilai Beli : ") + Format::ribuanJauhNol(BingkaiLaporan::jumlah(baris, KolNilaiBeli)),
            QStringLiteral("Total Nilai Jual : ") + Format::ribuanJauhNol(BingkaiLaporan::jumlah(baris, KolNilaiJual))};
}

Total total(const QList<QStringList> &baris)
{
    if (baris.isEmpty())
        return {};
    return {QStringLiteral("Total Nilai Beli : ") + Format::ribuanJauhNol(BingkaiLaporan::jumlah(baris, KolNilaiBeli)),
            QStringLiteral("Total Nilai Jual : ") + Format::ribuanJauhNol(BingkaiLaporan::jumlah(baris, KolNilaiJual))};
}

QString judul()
{
    return QStringLiteral("LAPORAN DATA BARANG");
}

// Lays the same rows out in one of four ways. The first switch fixes font size, page limits, rule
// and headings; the callbacks then add the head, the rows and the foot. They capture locals by
// reference, which holds because susun runs before this function returns.
CetakLaporan::Cetakan susunCetak(const Cetak &c, Jenis jenis)
{
    const bool opname = jenis == Jenis::Opname || jenis == Jenis::Opname2;
    const int k0 = opname ? 1 : 5; // the start column
    CetakLaporan::Bingkai b;
    b.huruf = QStringLiteral("Arial");
    b.hitungBarisTercetak = false;
    QString garis;
    QString judulCetak;
    CetakLaporan::Bentuk bentuk = CetakLaporan::Bentuk::B;
    QList<std::pair<int, const char *>> judulKolom;
    switch (jenis) {
    case Jenis::Daftar:
        b.ukuran = 5;
        b.perHalaman = 80;
        b.ambang = 50;
        garis = CetakLaporan::garis(u'-', 330);
        judulCetak = c.judul.toUpper();
        judulKolom = {{5, "No."},     {15, "Kode"},     {35, "Nama"},       {75, "Kategori"},
                      {95, "Jumlah"}, {104, "Satuan"}, {115, "HargaBeli"}, {130, "Harga JUAL"}};
        break;
    case Jenis::Opname:
    case Jenis::Opname2:
        b.ukuran = 10;
        // The second count sheet prints a dashed line under each item and so uses two lines per
        // item: 25 items fill the 50 lines that the plain sheet gives to 50 items.
        b.perHalaman = jenis == Jenis::Opname ? 50 : 25;
        b.ambang = jenis == Jenis::Opname ? 30 : 20;
        garis = CetakLaporan::garis(u'_', 110);
        judulCetak = QStringLiteral("STOK OPNAME");
        bentuk = CetakLaporan::Bentuk::D;
        judulKolom = {{1, "No."},         {10, "Kode"},    {30, "Nama"},   {65, "Stok Komputer"},
                      {85, "Stok Nyata"}, {100, "Selisih"}, {115, "Satuan"}};
        break;
    case Jenis::Katalog:
        b.ukuran = 6;
        b.perHalaman = 80;
        b.ambang = 50;
        garis = CetakLaporan::garis(u'-', 290);
        judulCetak = QStringLiteral("KATALOG HARGA");
        judulKolom = {{5, "No."}, {15, "Kode"}, {35, "Nama"}, {75, "Kategori"}, {100, "Hrga Jual"}};
        break;
    }
    b.kepala = [&](NaskahCetak &n, int) {
        CetakLaporan::kepala(n, {.bentuk = bentuk, .kolom = k0, .toko = c.toko, .judul = judulCetak});
        CetakLaporan::kepalaKolom(n, k0, garis, judulKolom);
    };
    const QString garisBaris = CetakLaporan::garis(u'-', 200);
    b.baris = [&](NaskahCetak &n, int nomor, const QStringList &s) {
        n.diTab(k0, platform::Printer::asNumber(QString::number(nomor)));
        switch (jenis) {
        case Jenis::Daftar:
            CetakLaporan::selBaris(n, s, {{15, KolKode}, {35, KolNama}, {75, KolKategori}, {95, KolJumlah},
                                          {103, KolSatuan}, {115, KolHargaBeli}, {130, KolHargaJual}});
            n.cetak(QStringLiteral(" "));
            n.barisBaru();
            break;
        case Jenis::Opname:
        case Jenis::Opname2:
            CetakLaporan::selBaris(n, s, {{10, KolKode}, {30, KolNama}, {70, KolJumlah}});
            // The counted stock and the difference are printed as empty brackets to be filled in
            // by hand; only the computer's stock comes from the row.
            n.diTab(85, QStringLiteral("(             )"));
            n.diTab(100, QStringLiteral("(        )"));
            n.diTab(115, s.value(KolSatuan));
            n.barisBaru();
            if (jenis == Jenis::Opname2) {
                n.diTab(1, garisBaris);
                n.barisBaru();
            }
            break;
        case Jenis::Katalog:
            // The catalogue shows the sale price alone, leaving out cost and stock.
            CetakLaporan::selBaris(n, s, {{15, KolKode}, {35, KolNama}, {75, KolKategori}, {100, KolHargaJual}});
            n.barisBaru();
            break;
        }
    };
    b.kaki = [&](NaskahCetak &n, int) { CetakLaporan::stempel(n, k0, garis, c.namaOperator); };
    return CetakLaporan::susun(b, c.baris);
}

} // namespace LaporanBarang
