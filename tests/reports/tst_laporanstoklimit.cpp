// The minimum-stock report's rules: the row test, the filters, the record positions as "No",
// and the printout page by page.
#include "LaporanUji.h"
#include "StokUji.h"
#include "common/Tanggal.h"
#include "db/Sql.h"
#include "reports/stock/LaporanStokLimit.h"
#include "support/TestSupport.h"

#include <QtTest>

namespace SL = LaporanStokLimit;

// Checks the minimum-stock report at three levels: the test of a single item, the list read from
// the database, and the printed lines. `rowTest` calls `SL::diBawahMinimum` with bare values,
// while the list tests open a `TestDatabase` and then let `barang` fill it before `SL::isi` runs.
// The print tests build their rows in `laporan` and compare the recording with `halaman` or with
// single lines. They fix the shared clock before printing, and `cleanup` resets it after every
// run.
class TstLaporanStokLimit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void cleanup() { Tanggal::aturSekarangUntukUji(QDateTime()); }

    void rowTest_data();
    void rowTest();
    void fillCases_data();
    void fillCases();
    void numberIsTheRecordPosition();
    void failedReadThrows();
    void printedPages_data();
    void printedPages();
    void printedNameIsCut();
};

// Each row holds a minimum, a stock and whether the item is listed. The values are variants
// because both can be missing or be text that is not a clean number.
void TstLaporanStokLimit::rowTest_data()
{
    QTest::addColumn<QVariant>("stokMin");
    QTest::addColumn<QVariant>("jumlah");
    QTest::addColumn<bool>("didaftar");
    const QVariant N; // no value
    QTest::newRow("equal is not below") << QVariant("5") << QVariant("5") << false;
    QTest::newRow("4.5 under 5") << QVariant("5") << QVariant("4.5") << true;
    QTest::newRow("above") << QVariant("5") << QVariant("6") << false;
    // The number 9 is below 10, whereas compared as texts "9" would sort after "10 pcs".
    QTest::newRow("a leading number: 10 pcs") << QVariant("10 pcs") << QVariant("9") << true;
    // With the comma as a decimal sign the minimum would be 1.5, and a stock of 1 would be listed.
    QTest::newRow("a comma ends the number: 1,5 reads 1") << QVariant("1,5") << QVariant("1") << false;
    QTest::newRow("stock without a value is listed") << QVariant("5") << N << true;
    // A minimum with text in it counts as 0, so -1 is below it. A blank minimum counts as none,
    // and there even -2 is not listed.
    QTest::newRow("text without a number reads 0") << QVariant("abc") << QVariant("-1") << true;
    // Items without a minimum have none to fall below.
    QTest::newRow("no minimum, negative stock") << N << QVariant("-2") << false;
    QTest::newRow("empty minimum, negative stock") << QVariant("") << QVariant("-2") << false;
    QTest::newRow("blank minimum") << QVariant("  ") << QVariant("-2") << false;
    QTest::newRow("no minimum, no stock") << N << N << false;
}

void TstLaporanStokLimit::rowTest()
{
    QFETCH(QVariant, stokMin);
    QFETCH(QVariant, jumlah);
    QFETCH(bool, didaftar);
    QCOMPARE(SL::diBawahMinimum(stokMin, jumlah), didaftar);
}

namespace {

// Four items, two of them listed: K1 with 1 under 5 and K3 with 0 under 2. K2 has enough with 9,
// and K4 has no minimum, so its stock of -3 does not list it. K3 carries apostrophes in both
// filter fields.
void barang()
{
    uji::tambahBarang({.kode = "K1", .nama = "Sabun", .kategori = "SABUN", .jumlah = "1", .suplierKode = "S1",
                       .suplierNama = "Sumber", .stokMin = "5"});
    uji::tambahBarang({.kode = "K2", .nama = "Sikat", .kategori = "SIKAT", .jumlah = "9", .suplierKode = "S1",
                       .stokMin = "5"});
    uji::tambahBarang({.kode = "K3", .nama = "Odol", .kategori = "O'dol", .jumlah = "0", .suplierKode = "S'2",
                       .stokMin = "2"});
    uji::tambahBarang({.kode = "K4", .nama = "Kopi", .kategori = "SABUN", .jumlah = "-3", .suplierKode = "S2"});
}

// Sorts the codes, so `fillCases` checks which items are listed and not in what order they are
// read.
QStringList kode(const QList<QStringList> &b)
{
    QStringList k;
    for (const QStringList &r : b)
        k << r.value(SL::KolKode);
    k.sort();
    return k;
}

} // namespace

void TstLaporanStokLimit::fillCases_data()
{
    QTest::addColumn<QString>("kategori");
    QTest::addColumn<QString>("suplier");
    QTest::addColumn<QStringList>("kode");
    const QString S = QStringLiteral("SEMUA");
    QTest::newRow("no filter") << S << S << QStringList{"K1", "K3"};
    QTest::newRow("semua small with blanks") << QStringLiteral(" semua ") << QStringLiteral("Semua ")
                                             << QStringList{"K1", "K3"};
    // K4 is in this category too, but the filter does not bring in an item without a minimum.
    QTest::newRow("category, case ignored") << QStringLiteral("sabun") << S << QStringList{"K1"};
    QTest::newRow("supplier code") << S << QStringLiteral(" S1 ") << QStringList{"K1"};
    // K2 matches both filters and still stays out, because its stock of 9 is not below 5.
    QTest::newRow("both") << QStringLiteral("SIKAT") << QStringLiteral("S1") << QStringList{};
    QTest::newRow("apostrophes") << QStringLiteral("O'dol") << QStringLiteral("S'2") << QStringList{"K3"};
}

void TstLaporanStokLimit::fillCases()
{
    QFETCH(QString, kategori);
    QFETCH(QString, suplier);
    QFETCH(QStringList, kode);
    testing::TestDatabase base;
    barang();
    // The `::` is needed: the fetched variable `kode` hides the function of the same name.
    QCOMPARE(::kode(SL::isi({kategori, suplier})), kode);
}

void TstLaporanStokLimit::numberIsTheRecordPosition()
{
    testing::TestDatabase base;
    barang();
    int dibaca = 0;
    // The second argument is the number of records in all, 4 here, not the number listed. A failed
    // comparison inside the lambda marks the test as failed but leaves only the lambda.
    const QList<QStringList> b = SL::isi({}, [&](int, int n, const std::function<QString()> &) {
        ++dibaca;
        QCOMPARE(n, 4);
    });
    // Every record read is told, listed or not; "No" keeps its place among them, with gaps.
    QCOMPARE(dibaca, 4);
    QCOMPARE(b.size(), 2);
    // Only a rising "No" is demanded, not fixed values, so the test does not depend on the order
    // in which the database returns the items.
    QVERIFY(b.at(0).value(SL::KolNo).toInt() < b.at(1).value(SL::KolNo).toInt());
    QVERIFY(b.at(1).value(SL::KolNo).toInt() - b.at(0).value(SL::KolNo).toInt() >= 1);
    // Rows are recognised by their code for the same reason, and `mid(1)` drops the "No" cell. K3
    // was stored without a supplier name, which must come out as an empty cell.
    for (const QStringList &r : b)
        if (r.value(SL::KolKode) == QLatin1String("K1"))
            QCOMPARE(r.mid(1), (QStringList{"K1", "Sabun", "SABUN", "S1", "Sumber", "5", "1"}));
        else
            QCOMPARE(r.mid(1), (QStringList{"K3", "Odol", "O'dol", "S'2", "", "2", "0"}));
    QCOMPARE(SL::judul(), QStringLiteral("LAPORAN BARANG DI BAWAH STOK MINIMUM"));
}

// A read that fails must raise an error. An empty list would look as if no item were short of
// stock.
void TstLaporanStokLimit::failedReadThrows()
{
    testing::TestDatabase base;
    db::execute(QStringLiteral("ALTER TABLE MASTERBARANG RENAME TO MB_lama"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, SL::isi({}));
}

namespace {

// The "No" cell is set to twice the row's place, so the two can be told apart on paper: row 3
// holds "6" and must print 3.
SL::Cetak laporan(int n)
{
    SL::Cetak c;
    for (int i = 1; i <= n; ++i)
        c.baris << QStringList{QString::number(i * 2), QStringLiteral("K%1").arg(i), QStringLiteral("Sabun"),
                               QStringLiteral("SABUN"), QStringLiteral("S1"), QStringLiteral("Sumber"),
                               QStringLiteral("5"), QStringLiteral("1")};
    c.judul = QStringLiteral("LAPORAN BARANG DI BAWAH STOK MINIMUM");
    c.toko = std::array<QString, 3>{QStringLiteral("TOKO MAJU"), QStringLiteral("Jl. Raya 1"), QStringLiteral("0812")};
    c.namaOperator = QStringLiteral("budi");
    return c;
}

// The expected lines of one page. Seven of the eight cells are printed; the minimum, "5" in each
// row, is left out.
QStringList halaman(int dari, int sampai)
{
    const QString garis = QStringLiteral("5:") + QString(139, u'_');
    QStringList h{"1: ", "1: ", "1: ", "5:TOKO MAJU", "5:Jl. Raya 1", "5:0812", "1: ",
                  "5:LAPORAN BARANG DI BAWAH STOK MINIMUM", garis,
                  "5:No. | 15:Kode | 40:Nama | 80:Kategori | 100:Kode Suplier | 120:Nama Suplier | 160:Jumlah", garis};
    // The printed number is the row's place in the list, not its "No" cell.
    for (int i = dari; i <= sampai; ++i)
        h << QStringLiteral("5: %1  | 15:K%1 | 40:Sabun | 80:SABUN | 100:S1 | 120:Sumber | 160:1").arg(i);
    // This report has no period, so the foot is just the rule and the print line.
    h << garis << QStringLiteral("5:Cetak: 12-03-2024 09:05  Oleh: budi");
    return h;
}

} // namespace

void TstLaporanStokLimit::printedPages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("pages");
    QTest::newRow("empty: nothing") << 0 << QStringList{} << 0;
    QTest::newRow("T-1 = 49") << 49 << halaman(1, 49) << 1;
    QTest::newRow("T = 50") << 50 << halaman(1, 50) << 1;
    QTest::newRow("R = 80") << 80 << halaman(1, 80) << 1;
    // A page takes 80 rows; row 81 starts a second page with its own head and foot and keeps its
    // number.
    QTest::newRow("R+1 = 81") << 81 << (halaman(1, 80) + QStringList{"<page>"} + halaman(81, 81)) << 2;
}

void TstLaporanStokLimit::printedPages()
{
    QFETCH(int, rows);
    QFETCH(QStringList, lines);
    QFETCH(int, pages);
    // Fixed before the printout is built, because the foot shows the current time.
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    const uji::Tercetak t = uji::rekam(SL::susunCetak(laporan(rows)), QSizeF(11906, 16838));
    QCOMPARE(t.baris, lines);
    QCOMPARE(t.halaman, pages);
    // Without rows nothing is printed, so there is no paper size to compare.
    if (rows > 0)
        QCOMPARE(t.kertas, 9); // A4
}

void TstLaporanStokLimit::printedNameIsCut()
{
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    SL::Cetak c = laporan(1);
    // This name has 45 characters and the category below 19, both over their limits of 35 and 15.
    c.baris[0][SL::KolNama] = QStringLiteral("Sabun Mandi Cair Wangi Segar Isi Ulang 500 ml");
    c.baris[0][SL::KolKategori] = QStringLiteral("PERAWATAN TUBUH DAN");
    const QStringList b = uji::rekam(SL::susunCetak(c), QSizeF(11906, 16838)).baris;
    // The name cut to 35, the category to 15; a cell running past the next column moves the rest
    // of the row to the next line at its columns.
    const qsizetype i = b.indexOf(QStringLiteral("5: 1  | 15:K1 | 40:Sabun Mandi Cair Wangi Segar Isi Ul | 80:PERAWATAN TUBUH"));
    // `indexOf` gives -1 when the line is missing; the message then shows all recorded lines,
    // which tells where the layout differs.
    QVERIFY2(i > 0, qPrintable(b.join('\n')));
    // The cells that moved down keep their own columns and do not start again at the left edge.
    QCOMPARE(b.at(i + 1), QStringLiteral("100:S1 | 120:Sumber | 160:1"));
}

QTEST_MAIN(TstLaporanStokLimit)
#include "tst_laporanstoklimit.moc"
