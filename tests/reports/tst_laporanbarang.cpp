// The stock and stock-value report's rules: which items the two filters list, the cells with
// the stock's values, the totals rounded once, the category list, and the four printouts of the
// list (stock list, the two count sheets, the price catalogue) page by page.
#include "LaporanUji.h"
#include "StokUji.h"
#include "common/Tanggal.h"
#include "db/Sql.h"
#include "reports/stock/LaporanBarang.h"
#include "support/TestSupport.h"

#include <QtTest>

namespace BR = LaporanBarang;

// Stores a few items in a test database, lists them with BR::isi and checks the text cells, which
// are also the input of BR::total. The print checks need no database: laporan builds the rows by
// hand, BR::susunCetak lays them out, uji::rekam turns the result into text lines, and halaman
// supplies the lines expected. A slot ending in _data fills a table whose rows QtTest feeds one by
// one to the slot of the same name. The clock is shared state: printedPages sets it before
// printing, and cleanup hands it a null time afterwards.
class TstLaporanBarang : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    // QtTest calls this after every data row, also after a failed one, so the time set in
    // printedPages does not stay for the next test.
    void cleanup() { Tanggal::aturSekarangUntukUji(QDateTime()); }

    void fillCases_data();
    void fillCases();
    void cellsAndMissingValues();
    void totalsRoundOnce();
    void progressNamesEveryRow();
    void categoryEntries();
    void failedReadThrows();

    void printedPages_data();
    void printedPages();
    void printedEmptyList();
};

namespace {

// The stock shared by the filter, progress and category tests; a TestDatabase must exist before
// the call. The expected lists elsewhere depend on these four rows, so a changed code, category or
// supplier changes them too.
void barang()
{
    uji::tambahBarang({.kode = "K1", .nama = "Sabun", .kategori = "SABUN", .hargaBeli = "1500.5", .hargaJual = "2000",
                       .jumlah = "3", .suplierKode = "S1"});
    uji::tambahBarang({.kode = "K2", .nama = "Sikat", .kategori = "SIKAT", .hargaBeli = "0.25", .hargaJual = "1",
                       .jumlah = "2", .suplierKode = "S2"});
    // Has neither category nor quantity. Its supplier is stored as "s1" where K1 has "S1", so a
    // supplier filter that ignores case must find both.
    uji::tambahBarang({.kode = "K3", .nama = "Odol", .hargaBeli = "100", .hargaJual = "200", .suplierKode = "s1"});
    // The apostrophes in category and supplier would end a quoted SQL text early if a filter were
    // pasted into the statement.
    uji::tambahBarang({.kode = "K4", .nama = "Kopi", .kategori = "O'Kopi", .hargaBeli = "10", .hargaJual = "12",
                       .jumlah = "-2", .suplierKode = "S'3"});
}

// Takes the code cell of each row and sorts the result, so a comparison checks which items are
// listed and not their order.
QStringList kode(const QList<QStringList> &baris)
{
    QStringList k;
    for (const QStringList &b : baris)
        k << b.value(BR::KolKode);
    k.sort();
    return k;
}

} // namespace

// Each row holds the two filter texts and the sorted codes they must list from the stock of
// barang().
void TstLaporanBarang::fillCases_data()
{
    QTest::addColumn<QString>("kategori");
    QTest::addColumn<QString>("suplier");
    QTest::addColumn<QStringList>("kode");
    const QString S = QStringLiteral("SEMUA");
    const QStringList semua{"K1", "K2", "K3", "K4"};
    QTest::newRow("no filter") << S << S << semua;
    QTest::newRow("semua small, with blanks") << QStringLiteral(" semua ") << QStringLiteral("Semua") << semua;
    QTest::newRow("category, case ignored") << QStringLiteral("sabun") << S << QStringList{"K1"};
    QTest::newRow("category with blanks is trimmed") << QStringLiteral(" SABUN ") << S << QStringList{"K1"};
    // Finds K1, stored with "S1", and K3, stored with "s1".
    QTest::newRow("supplier code typed") << S << QStringLiteral("S1") << QStringList{"K1", "K3"};
    QTest::newRow("both") << QStringLiteral("SABUN") << QStringLiteral("s1") << QStringList{"K1"};
    // K1 has the category and K2 the supplier. The two filters must hold for the same item, so
    // neither is listed; joined by "or" they would give both.
    QTest::newRow("both, no item has them") << QStringLiteral("SABUN") << QStringLiteral("S2") << QStringList{};
    QTest::newRow("an apostrophe in the category") << QStringLiteral("O'Kopi") << S << QStringList{"K4"};
    QTest::newRow("an apostrophe in the supplier") << S << QStringLiteral("S'3") << QStringList{"K4"};
    // The filter compares the whole category: "SAB" must not find "SABUN".
    QTest::newRow("a partial text") << QStringLiteral("SAB") << S << QStringList{};
}

void TstLaporanBarang::fillCases()
{
    QFETCH(QString, kategori);
    QFETCH(QString, suplier);
    QFETCH(QStringList, kode);
    testing::TestDatabase base;
    barang();
    const QList<QStringList> b = BR::isi({kategori, suplier});
    // QFETCH has declared a local variable named kode, which hides the helper function; the
    // leading :: reaches the function.
    QCOMPARE(::kode(b), kode);
    // The number column counts the listed rows from 1 without gaps, whatever the filter left out.
    // It is checked on the unsorted rows, because the helper sorted only its own copy of the
    // codes.
    for (int i = 0; i < b.size(); ++i)
        QCOMPARE(b.at(i).value(BR::KolNo), QString::number(i + 1));
}

// Compares whole rows by position, so it also relies on K1, K2 and K3 being listed in that order.
// The last two cells are quantity times cost price and quantity times selling price.
void TstLaporanBarang::cellsAndMissingValues()
{
    testing::TestDatabase base;
    // Category and unit are stored with blanks around them and must be listed trimmed. The values
    // are 3 x 1500.5 = 4501.5 and 3 x 2000 = 6000.
    uji::tambahBarang({.kode = "K1", .nama = "Sabun Mandi", .kategori = " SABUN ", .satuan = " PCS ",
                       .hargaBeli = "1500.5", .hargaJual = "2000", .jumlah = "3"});
    // The unit is emptied explicitly: K3 names no unit, and its expected row still shows PCS.
    uji::tambahBarang({.kode = "K2", .nama = "Odol", .satuan = "", .hargaBeli = "", .hargaJual = "7", .jumlah = ""});
    // "abc" reads 0 and "10 pcs" reads 10, so the cost value is 0 x 10 = 0, a real zero and not an
    // empty cell. The selling value is 10 x 1e14 = 1E+15.
    uji::tambahBarang({.kode = "K3", .nama = "Kopi", .hargaBeli = "abc", .hargaJual = "1e14", .jumlah = "10 pcs"});
    const QList<QStringList> b = BR::isi({});
    QCOMPARE(b.size(), 3);
    QCOMPARE(b.at(0), (QStringList{"1", "K1", "Sabun Mandi", "SABUN", "3", "PCS", "1500.5", "2000", "4501.5", "6000"}));
    // No stock: its cell and both values empty; no cost price: its cell and the cost value.
    QCOMPARE(b.at(1), (QStringList{"2", "K2", "Odol", "", "", "", "", "7", "", ""}));
    // The leading number of a text; a text without one reads 0; 10^15 and more in exponent form.
    QCOMPARE(b.at(2), (QStringList{"3", "K3", "Kopi", "", "10", "PCS", "0", "100000000000000", "0", "1E+15"}));
}

// The total must be summed from unrounded values and rounded at the end; the amounts are chosen so
// that any other order gives a different figure.
void TstLaporanBarang::totalsRoundOnce()
{
    testing::TestDatabase base;
    // The selling value is 3 x 411.5 = 1234.5. Rounding a half away from zero gives 1,235, while
    // rounding it to the even neighbour would give 1,234.
    uji::tambahBarang({.kode = "K1", .nama = "A", .hargaBeli = "1500.5", .hargaJual = "411.5", .jumlah = "3"});
    uji::tambahBarang({.kode = "K2", .nama = "B", .hargaBeli = "0.25", .hargaJual = "0", .jumlah = "2"});
    uji::tambahBarang({.kode = "K3", .nama = "C", .hargaBeli = "5", .jumlah = "-1"});
    // 4501.5 + 0.5 - 5 = 4497 (rounding each item first would give 4498); 1234.5 shows 1,235.
    const BR::Total t = BR::total(BR::isi({}));
    QCOMPARE(t.beli, QStringLiteral("Total Nilai Beli : 4,497"));
    QCOMPARE(t.jual, QStringLiteral("Total Nilai Jual : 1,235"));
    // Only the negative item: its value lowers the total below zero, rounded away from zero.
    uji::tambahBarang({.kode = "K4", .nama = "D", .hargaBeli = "1234.5", .jumlah = "-1", .suplierKode = "X"});
    // Supplier X belongs to K4 alone, so this filter leaves the other three items out of the sum.
    QCOMPARE(BR::total(BR::isi({QStringLiteral("SEMUA"), QStringLiteral("X")})).beli,
             QStringLiteral("Total Nilai Beli : -1,235"));
    // No rows give two empty texts, not a total of 0.
    const BR::Total kosong = BR::total({});
    QVERIFY(kosong.beli.isEmpty() && kosong.jual.isEmpty());
}

// The callback gets the row number from 1, the count of rows and a function that returns the
// item's name on request. Supplier S1 matches K1 and K3, so two calls are expected.
void TstLaporanBarang::progressNamesEveryRow()
{
    testing::TestDatabase base;
    barang();
    QStringList nama;
    QList<int> nomor;
    BR::isi({QStringLiteral("SEMUA"), QStringLiteral("S1")}, [&](int i, int n, const std::function<QString()> &nm) {
        // The count must be final from the first call on. A failed QCOMPARE inside the lambda
        // leaves only the lambda, so the test would run on to the checks below.
        QCOMPARE(n, 2);
        nomor << i;
        nama << nm();
    });
    // Only the names are sorted: the row numbers must already arrive in the order 1, 2.
    nama.sort();
    QCOMPARE(nomor, (QList<int>{1, 2}));
    QCOMPARE(nama, (QStringList{"Odol", "Sabun"})); // decoded
}

void TstLaporanBarang::categoryEntries()
{
    testing::TestDatabase base;
    barang();
    // A second item in SABUN, without which a list that repeats categories would pass as well.
    uji::tambahBarang({.kode = "K5", .nama = "E", .kategori = "SABUN"});
    // Written straight to the table with an empty text as its category, a case that K3, which has
    // no category, does not cover.
    posting::tambah(QStringLiteral("MASTERBARANG"), {{QStringLiteral("Kode"), QStringLiteral("x")},
                                                     {QStringLiteral("Kode2"), QStringLiteral("x")},
                                                     {QStringLiteral("Nama"), QStringLiteral("x")},
                                                     {QStringLiteral("Nama2"), QStringLiteral("x")},
                                                     {QStringLiteral("Kategori"), QStringLiteral("")}});
    QStringList k = BR::kategori();
    k.sort();
    // Each category once; an item without one adds nothing, an empty text an empty entry.
    QCOMPARE(k, (QStringList{"", "O'Kopi", "SABUN", "SIKAT"}));
}

// A read that fails must surface as db::DbError; an empty list would look like a shop without
// stock. Renaming the table makes the query fail.
void TstLaporanBarang::failedReadThrows()
{
    testing::TestDatabase base;
    db::execute(QStringLiteral("ALTER TABLE MASTERBARANG RENAME TO MB_lama"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, BR::isi({}));
}

namespace {

// Builds n printable rows with the cells in the column order of BR::isi. They differ only in
// number and code, so a row on the wrong page shows up by its code.
BR::Cetak laporan(int n)
{
    BR::Cetak c;
    for (int i = 1; i <= n; ++i)
        c.baris << QStringList{QString::number(i), QStringLiteral("K%1").arg(i), QStringLiteral("Sabun"),
                               QStringLiteral("SABUN"), QStringLiteral("3"), QStringLiteral("PCS"),
                               QStringLiteral("1500.5"), QStringLiteral("2000"), QStringLiteral("4501.5"),
                               QStringLiteral("6000")};
    // Given in mixed case, but the stock list prints it in capitals; the count sheets and the
    // catalogue print headings of their own.
    c.judul = QStringLiteral("Laporan Data Barang");
    c.toko = std::array<QString, 3>{QStringLiteral("TOKO MAJU"), QStringLiteral("Jl. Raya 1"), QStringLiteral("0812")};
    c.namaOperator = QStringLiteral("budi");
    return c;
}

// The print stamp for the time set in printedPages and the operator of laporan(); the two must
// change together.
const QString Cap = QStringLiteral("Cetak: 12-03-2024 09:05  Oleh: budi");

// Builds the lines expected for one page holding the rows dari to sampai, with the full head and
// foot. A line is a series of "column:text" pieces joined by " | ", so "15:Kode" is the text Kode
// at column 15.
QStringList halaman(BR::Jenis j, int dari, int sampai)
{
    QStringList h;
    QString garis;
    switch (j) {
    case BR::Jenis::Daftar:
        garis = QStringLiteral("5:") + QString(330, u'-');
        h << "1: " << "1: " << "5:TOKO MAJU" << "5:Jl. Raya 1" << "5:0812" << "1: " << "5:LAPORAN DATA BARANG" << garis
          << "5:No. | 15:Kode | 35:Nama | 75:Kategori | 95:Jumlah | 104:Satuan | 115:HargaBeli | 130:Harga JUAL" << garis;
        for (int i = dari; i <= sampai; ++i)
            h << QStringLiteral("5: %1  | 15:K%1 | 35:Sabun | 75:SABUN | 95:3 | 103:PCS | 115:1500.5 | 130:2000 | +").arg(i);
        h << garis << "5:" + Cap;
        break;
    // Both count sheets share head, row and foot. Headings and cells have separate positions: Stok
    // Komputer stands at 65 and its figure at 70.
    case BR::Jenis::Opname:
    case BR::Jenis::Opname2:
        garis = QStringLiteral("1:") + QString(110, u'_');
        h << "1:TOKO MAJU" << "1:Jl. Raya 1" << "1:0812" << "1: " << "1:STOK OPNAME" << garis
          << "1:No. | 10:Kode | 30:Nama | 65:Stok Komputer | 85:Stok Nyata | 100:Selisih | 115:Satuan" << garis;
        for (int i = dari; i <= sampai; ++i) {
            h << QStringLiteral("1: %1  | 10:K%1 | 30:Sabun | 70:3 | 85:(             ) | 100:(        ) | 115:PCS").arg(i);
            // The second count sheet draws a line under each item, the last one on the page
            // included, so 25 items take 50 lines.
            if (j == BR::Jenis::Opname2)
                h << QStringLiteral("1:") + QString(200, u'-');
        }
        h << garis << "1:" + Cap;
        break;
    // The customer's list: it shows the selling price but neither quantity nor cost price.
    case BR::Jenis::Katalog:
        garis = QStringLiteral("5:") + QString(290, u'-');
        h << "1: " << "1: " << "5:TOKO MAJU" << "5:Jl. Raya 1" << "5:0812" << "1: " << "5:KATALOG HARGA" << garis
          << "5:No. | 15:Kode | 35:Nama | 75:Kategori | 100:Hrga Jual" << garis;
        for (int i = dari; i <= sampai; ++i)
            h << QStringLiteral("5: %1  | 15:K%1 | 35:Sabun | 75:SABUN | 100:2000").arg(i);
        h << garis << "5:" + Cap;
        break;
    }
    return h;
}

} // namespace

// For each printout the rows sit around two limits: T, the count from which a page ends with a
// break, and R, the most items a page holds. One item more than R must open a second page.
void TstLaporanBarang::printedPages_data()
{
    // The kind travels through the table as an int, and printedPages casts it back.
    QTest::addColumn<int>("jenis");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("pages");
    const QStringList putus{QStringLiteral("<page>")};
    const auto h = [](BR::Jenis j, int a, int b) { return halaman(j, a, b); };
    using J = BR::Jenis;
    // A page of T rows or more ends with a break, which the end of the document makes no sheet.
    QTest::newRow("list, T-1 = 49") << int(J::Daftar) << 49 << h(J::Daftar, 1, 49) << 1;
    QTest::newRow("list, T = 50") << int(J::Daftar) << 50 << h(J::Daftar, 1, 50) << 1;
    QTest::newRow("list, R = 80") << int(J::Daftar) << 80 << h(J::Daftar, 1, 80) << 1;
    // Row 81 gets a page of its own with the whole head, the rule and the stamp again.
    QTest::newRow("list, R+1 = 81") << int(J::Daftar) << 81 << (h(J::Daftar, 1, 80) + putus + h(J::Daftar, 81, 81)) << 2;
    QTest::newRow("count, T-1 = 29") << int(J::Opname) << 29 << h(J::Opname, 1, 29) << 1;
    QTest::newRow("count, T = 30") << int(J::Opname) << 30 << h(J::Opname, 1, 30) << 1;
    QTest::newRow("count, R = 50") << int(J::Opname) << 50 << h(J::Opname, 1, 50) << 1;
    QTest::newRow("count, R+1 = 51") << int(J::Opname) << 51 << (h(J::Opname, 1, 50) + putus + h(J::Opname, 51, 51)) << 2;
    // The separator lines count no rows: 25 items (50 lines) a page.
    QTest::newRow("count 2, T-1 = 19") << int(J::Opname2) << 19 << h(J::Opname2, 1, 19) << 1;
    QTest::newRow("count 2, T = 20") << int(J::Opname2) << 20 << h(J::Opname2, 1, 20) << 1;
    QTest::newRow("count 2, R = 25") << int(J::Opname2) << 25 << h(J::Opname2, 1, 25) << 1;
    QTest::newRow("count 2, R+1 = 26") << int(J::Opname2) << 26
                                       << (h(J::Opname2, 1, 25) + putus + h(J::Opname2, 26, 26)) << 2;
    QTest::newRow("catalogue, T-1 = 49") << int(J::Katalog) << 49 << h(J::Katalog, 1, 49) << 1;
    QTest::newRow("catalogue, T = 50") << int(J::Katalog) << 50 << h(J::Katalog, 1, 50) << 1;
    QTest::newRow("catalogue, R = 80") << int(J::Katalog) << 80 << h(J::Katalog, 1, 80) << 1;
    QTest::newRow("catalogue, R+1 = 81") << int(J::Katalog) << 81
                                         << (h(J::Katalog, 1, 80) + putus + h(J::Katalog, 81, 81)) << 2;
}

void TstLaporanBarang::printedPages()
{
    QFETCH(int, jenis);
    QFETCH(int, rows);
    QFETCH(QStringList, lines);
    QFETCH(int, pages);
    // Set before the layout is made, because the stamp shows the time; the 40 seconds must not
    // appear in "09:05".
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    const uji::Tercetak t = uji::rekam(BR::susunCetak(laporan(rows), BR::Jenis(jenis)), QSizeF(11906, 16838));
    QCOMPARE(t.baris, lines);
    QCOMPARE(t.halaman, pages);
    // Two pages must still arrive as one print document.
    QCOMPARE(t.dokumen, 1);
    QCOMPARE(t.kertas, 0); // the printer's own paper
}

// A list without rows must print nothing at all, not a head with an empty table, in each of the
// four kinds.
void TstLaporanBarang::printedEmptyList()
{
    for (BR::Jenis j : {BR::Jenis::Daftar, BR::Jenis::Opname, BR::Jenis::Opname2, BR::Jenis::Katalog})
        QVERIFY(uji::rekam(BR::susunCetak(laporan(0), j)).baris.isEmpty());
}

// The .moc include below belongs to this: the Q_OBJECT class is declared in a .cpp file, so its
// generated code has to be compiled in here.
QTEST_MAIN(TstLaporanBarang)
#include "tst_laporanbarang.moc"
