// The stock-movement report's rules: which movements a period and its filters list, the cells
// of a row, the item labels, the totals, the title by the direction, and the three printouts
// page by page.
#include "LaporanUji.h"
#include "StokUji.h"
#include "common/Tanggal.h"
#include "db/Sql.h"
#include "reports/stock/LaporanKeluarMasuk.h"
#include "support/TestSupport.h"

#include <QtTest>

namespace KM = LaporanKeluarMasuk;

// Runs the report's functions on small known inputs and compares the exact texts they return. The
// reading tests create a TestDatabase first, write movements or items through the uji helpers and
// then call isi, barang or kodeBarang, while total and judul are called with plain values. The
// printing tests need no database: laporan builds the input, susunCetak lays it out, uji::rekam
// turns that into lines, and these are compared with the lines kepala, baris and kaki compose. The
// foot of a page shows the current time, so tests that print rows and compare whole pages pin the
// clock first, and cleanup hands it back.
class TstLaporanKeluarMasuk : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls init and cleanup around each test function and around each row of a data-driven
    // one, so no case sees globals left by the case before it.
    void init() { testing::resetGlobals(); }
    // Runs after a failed test too; a null date-time replaces the pinned one, so a fixed time does
    // not reach the next test.
    void cleanup() { Tanggal::aturSekarangUntukUji(QDateTime()); }

    // QtTest pairs a function with the one of the same name ending in _data and runs it once for
    // each row made there, so the two names must change together.
    void fillCases_data();
    void fillCases();
    void cellsAndEmptyValues();
    void totals();
    void itemLabelsUseTheCodeAsTyped();
    void itemCodeEntriesAreDecoded();
    void titleAndButtonByDirection_data();
    void titleAndButtonByDirection();
    void failedReadThrows();

    void printedPages_data();
    void printedPages();
    void printedCellsAreCut();
    void printedEmptyList();
    void printedWithoutHeaderRow();
};

namespace {

// Movements of 4 to 7 March 2024; the period 5 to 6 March holds F1, F2 and F5.
void gerakan()
{
    // Exactly midnight of the first day, so the period's lower end must be inclusive.
    uji::tambahGerak({.faktur = "F1", .tanggal = "2024-03-05 00:00:00", .kode = "K1", .nama = "Sabun", .masuk = "10",
                      .operatorNama = "kasir", .status = "Masuk"});
    // Late on the last day: comparing against 6 March at midnight would lose this row, so the
    // whole last day has to count.
    uji::tambahGerak({.faktur = "F2", .tanggal = "2024-03-06 23:59:00", .kode = "K2", .nama = "Sikat",
                      .keluar = "2.5", .operatorNama = "Budi", .status = "Keluar", .keterangan = "Penjualan"});
    // Midnight after the last day, the first moment that must be left out.
    uji::tambahGerak({.faktur = "F3", .tanggal = "2024-03-07 00:00:00", .kode = "K1", .nama = "Sabun", .masuk = "7"});
    // One second before the period begins. F3 and F0 both carry K1, so a wrong period end would
    // also show in the cases that filter on that item.
    uji::tambahGerak({.faktur = "F0", .tanggal = "2024-03-04 23:59:59", .kode = "K1", .nama = "Sabun", .masuk = "7"});
    // Shares its item with F1 and its direction with F2, so a filter on either one alone cannot
    // single it out.
    uji::tambahGerak({.faktur = "F5", .tanggal = "2024-03-05 10:00:00", .kode = "K1", .nama = "Sabun", .keluar = "1",
                      .operatorNama = "O'Brien", .status = "Keluar", .keterangan = "Penjualan"});
}

// Reduces the listed rows to their invoice numbers, in the order the rows came.
QStringList faktur(const QList<QStringList> &baris)
{
    QStringList f;
    for (const QStringList &b : baris)
        f << b.value(KM::KolFaktur);
    return f;
}

} // namespace

void TstLaporanKeluarMasuk::fillCases_data()
{
    // QFETCH looks the columns up by these names and types; a name changed here must change in
    // fillCases as well.
    QTest::addColumn<QString>("arah");
    QTest::addColumn<QString>("operatorNama");
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QStringList>("faktur");
    // The word that switches a filter off; the direction, the operator and the item code each
    // accept it.
    const QString S = QStringLiteral("SEMUA");
    const QStringList semua{"F1", "F2", "F5"};
    QTest::newRow("no filter: the period's ends at midnight") << S << S << S << semua;
    QTest::newRow("semua in other cases and blanks") << QStringLiteral(" semua ") << QStringLiteral("Semua")
                                                     << QStringLiteral("sEmUa ") << semua;
    QTest::newRow("MASUK matches the stored Masuk") << QStringLiteral("MASUK") << S << S << QStringList{"F1"};
    QTest::newRow("direction with blanks, small") << QStringLiteral(" keluar ") << S << S << QStringList{"F2", "F5"};
    // Begins with a valid direction but is not one: the whole text is compared, and an unknown
    // direction lists nothing instead of everything.
    QTest::newRow("another direction text") << QStringLiteral("KELUARAN") << S << S << QStringList{};
    QTest::newRow("operator in another case") << S << QStringLiteral("KASIR") << S << QStringList{"F1"};
    // The value must reach the query as data; an apostrophe that ended the quoted text would make
    // the read fail.
    QTest::newRow("an apostrophe is a plain character") << S << QStringLiteral("O'Brien") << S << QStringList{"F5"};
    QTest::newRow("item code, case ignored") << S << S << QStringLiteral("k1") << QStringList{"F1", "F5"};
    QTest::newRow("item code with blanks is trimmed") << S << S << QStringLiteral(" K1 ") << QStringList{"F1", "F5"};
    // An unknown code gives an empty list and does not fall back to the unfiltered one.
    QTest::newRow("code of no item still filters") << S << S << QStringLiteral("K9") << QStringList{};
    // The filters are joined with "and": KELUAR holds F2 and F5, K1 holds F1 and F5, so only F5
    // meets both.
    QTest::newRow("direction and code") << QStringLiteral("KELUAR") << S << QStringLiteral("K1") << QStringList{"F5"};
    QTest::newRow("direction and operator") << QStringLiteral("KELUAR") << QStringLiteral("budi") << S
                                            << QStringList{"F2"};
    QTest::newRow("operator and code") << S << QStringLiteral("kasir") << QStringLiteral("K1") << QStringList{"F1"};
    QTest::newRow("all three") << QStringLiteral("Keluar") << QStringLiteral("O'Brien") << QStringLiteral("K1")
                               << QStringList{"F5"};
}

void TstLaporanKeluarMasuk::fillCases()
{
    QFETCH(QString, arah);
    QFETCH(QString, operatorNama);
    QFETCH(QString, kode);
    QFETCH(QStringList, faktur);
    testing::TestDatabase base;
    // The database object must exist before the movements are written, and they must be written
    // before isi reads.
    gerakan();
    const QList<QStringList> b = KM::isi({QDate(2024, 3, 5), QDate(2024, 3, 6), arah, operatorNama, kode});
    // The fetched variable faktur hides the helper of the same name, hence the leading colons.
    QStringList f = ::faktur(b);
    f.sort(); // the log's own order is kept; the cases compare the sets
    QCOMPARE(f, faktur);
    // The number column counts the listed rows from 1 in the order returned, whatever the filters
    // left out; it is checked on b, which is not sorted.
    for (int i = 0; i < b.size(); ++i)
        QCOMPARE(b.at(i).value(KM::KolNo), QString::number(i + 1));
    // A first day after the last lists nothing.
    QVERIFY(KM::isi({QDate(2024, 3, 6), QDate(2024, 3, 5), arah, operatorNama, kode}).isEmpty());
}

void TstLaporanKeluarMasuk::cellsAndEmptyValues()
{
    testing::TestDatabase base;
    // One cell for each kind of value: 1.50 loses its trailing zero, abc becomes 0, and the empty
    // new stock stays empty instead of turning into 0.
    uji::tambahGerak({.faktur = "B-1", .tanggal = "2024-03-05 08:30:00", .kode = "K1", .nama = "Sabun Mandi",
                      .stokLama = "3", .masuk = "1.50", .keluar = "abc", .stokBaru = "", .operatorNama = "Budi",
                      .status = "Masuk", .keterangan = "Retur Penjualan"});
    uji::tambahGerak({.faktur = "B-2", .tanggal = "2024-03-05 00:00:00", .kode = "K2", .nama = "X",
                      .stokLama = "1e16", .masuk = "0.00002", .keluar = " 1 500", .stokBaru = "-4"});
    // Only the two dates are given; the filters left at their defaults let both rows through,
    // although B-2 has no operator and no direction.
    const QList<QStringList> b = KM::isi({QDate(2024, 3, 5), QDate(2024, 3, 5)});
    QCOMPARE(b.size(), 2);
    // The rows come in the log's order: find each by its number.
    const auto baris = [&b](const char *faktur) {
        // The number cell is dropped because it depends on the log's order. Every remaining cell
        // therefore sits one place lower than its column constant, which is why the stock columns
        // are read from KolStokLama - 1 below.
        for (const QStringList &r : b)
            if (r.value(KM::KolFaktur) == QLatin1String(faktur))
                return r.mid(1);
        // An unknown invoice number gives an empty list, so the comparison fails with a readable
        // difference.
        return QStringList();
    };
    // Numbers in their plain form, a text without a number 0, no value an empty cell.
    QCOMPARE(baris("B-1"), (QStringList{"B-1", "05-03-2024", "K1", "Sabun Mandi", "3", "1.5", "0", "", "Budi", "Masuk",
                                        "Retur Penjualan"}));
    // The exponent form from 10^15 and below 10^-4; blanks inside a number are skipped.
    QCOMPARE(baris("B-2").mid(KM::KolStokLama - 1, 4), (QStringList{"1E+16", "2E-05", "1500", "-4"}));
}

void TstLaporanKeluarMasuk::totals()
{
    // Sums of the listed cells, rounded half away from zero once; an empty cell adds nothing.
    const auto baris = [](const QString &masuk, const QString &keluar) {
        // A full-width row of empty cells, so that each column constant is a valid index.
        QStringList b(KM::JumlahKolom);
        b[KM::KolMasuk] = masuk;
        b[KM::KolKeluar] = keluar;
        return b;
    };
    // Both sums end in exactly one half. Incoming is 1000.25 + 234.25 = 1234.5 and gives 1,235;
    // rounding each cell first would give 1,234. Outgoing is 0.5 + 2 = 2.5 and gives 3, where
    // rounding half to even would give 2.
    const KM::Total t = KM::total({baris("1000.25", "0.5"), baris("234.25", ""), baris("", "2")});
    QCOMPARE(t.masuk, QStringLiteral("1,235")); // 1234.5
    QCOMPARE(t.keluar, QStringLiteral("3"));    // 2.5
    // With no rows the totals are empty texts, not "0".
    const KM::Total kosong = KM::total({});
    QVERIFY(kosong.masuk.isEmpty() && kosong.keluar.isEmpty());
}

void TstLaporanKeluarMasuk::itemLabelsUseTheCodeAsTyped()
{
    testing::TestDatabase base;
    // The category is stored with blanks on both sides and is expected back without them.
    uji::tambahBarang({.kode = "K1", .nama = "Sabun Mandi", .kategori = "  SABUN  "});
    const std::optional<KM::Barang> b = KM::barang(QStringLiteral("K1"));
    QVERIFY(b);
    QCOMPARE(b->kode, QStringLiteral("K1"));
    QCOMPARE(b->nama, QStringLiteral("Sabun Mandi"));
    QCOMPARE(b->kategori, QStringLiteral("SABUN"));
    // The labels look the text up with its blanks (the list filters on it trimmed).
    QVERIFY(!KM::barang(QStringLiteral(" K1")));
    // The word that means no filter in the list is an ordinary code here, and no item has it.
    QVERIFY(!KM::barang(QStringLiteral("SEMUA")));
    // A code with an apostrophe that no item has must come back as no value, not as a database
    // error.
    QVERIFY(!KM::barang(QStringLiteral("O'Brien")));
}

void TstLaporanKeluarMasuk::itemCodeEntriesAreDecoded()
{
    testing::TestDatabase base;
    uji::tambahBarang({.kode = "K1", .nama = "Sabun"});
    // The apostrophe must come back as a single plain character, since the entry is used again as
    // the code to look up and filter on.
    uji::tambahBarang({.kode = "A'2", .nama = "Sikat"});
    QStringList k = KM::kodeBarang();
    // The order of the entries is not part of this check.
    k.sort();
    QCOMPARE(k, (QStringList{"A'2", "K1"}));
}

void TstLaporanKeluarMasuk::titleAndButtonByDirection_data()
{
    QTest::addColumn<QString>("arah");
    QTest::addColumn<QString>("judul");
    QTest::addColumn<int>("tombol");
    QTest::newRow("SEMUA") << "SEMUA" << "LAPORAN BARANG KELUAR-MASUK" << int(KM::Tombol::Semua);
    QTest::newRow("masuk typed small") << "masuk" << "LAPORAN BARANG MASUK" << int(KM::Tombol::Masuk);
    QTest::newRow("keluar with blanks") << " Keluar " << "LAPORAN BARANG KELUAR" << int(KM::Tombol::Keluar);
    // The start of a direction is not enough: the title is then empty and the button value is
    // Tetap, different from the three directions.
    QTest::newRow("other text") << "MAS" << "" << int(KM::Tombol::Tetap);
}

void TstLaporanKeluarMasuk::titleAndButtonByDirection()
{
    QFETCH(QString, arah);
    QFETCH(QString, judul);
    QFETCH(int, tombol);
    const KM::Judul j = KM::judul(arah);
    QCOMPARE(j.teks, judul);
    // The enum is compared as an int because the data column holds an int, which spares
    // registering the type with QtTest.
    QCOMPARE(int(j.tombol), tombol);
}

void TstLaporanKeluarMasuk::failedReadThrows()
{
    testing::TestDatabase base;
    // With the table gone the read must fail; the error has to reach the caller, as an empty list
    // would look like a period without movements.
    db::execute(QStringLiteral("DROP TABLE KeluarMasuk"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, KM::isi({QDate(2024, 3, 5), QDate(2024, 3, 6)}));
}

namespace {

// The printout of all movements has the wider ruler, as it has twelve columns against seven for a
// single direction.
const QString Garis145 = QString(145, u'_');
const QString Garis120 = QString(120, u'_');

// Builds the input for a printout of n rows. The totals are fixed texts that do not follow from
// the rows, so the tests show that they are printed as given. The item's name and category stay
// unset, which kepala expects as empty values after the colon.
KM::Cetak laporan(int n, const QString &judul = QStringLiteral("LAPORAN BARANG KELUAR-MASUK"))
{
    KM::Cetak c;
    for (int i = 1; i <= n; ++i)
        c.baris << QStringList{QString::number(i), QStringLiteral("F%1").arg(i), QStringLiteral("05-03-2024"),
                               QStringLiteral("K1"), QStringLiteral("Sabun"), QStringLiteral("3"), QStringLiteral("1.5"),
                               QStringLiteral("0"), QStringLiteral("4.5"), QStringLiteral("kasir"),
                               QStringLiteral("Masuk"), QStringLiteral("Pembelian")};
    c.judul = judul;
    c.tgl1 = QStringLiteral("05 March 2024");
    c.tgl2 = QStringLiteral("06 March 2024");
    c.kode = QStringLiteral("SEMUA");
    c.operatorTeks = QStringLiteral("SEMUA");
    c.masuk = QStringLiteral("1,250");
    c.keluar = QStringLiteral("0");
    c.toko = std::array<QString, 3>{QStringLiteral("TOKO MAJU"), QStringLiteral("Jl. Raya 1"), QStringLiteral("0812")};
    c.namaOperator = QStringLiteral("budi");
    return c;
}

// The lines expected above the rows of each page. In a recorded line every piece is written as its
// column, a colon and its text, with bars between the pieces; "1: " is a blank line.
QStringList kepala(KM::Jenis j, const QString &judul)
{
    const QString garis = QStringLiteral("5:") + (j == KM::Jenis::Semua ? Garis145 : Garis120);
    QStringList h{"1: ", "1: ", "1: ", "5:TOKO MAJU", "5:Jl. Raya 1", "5:0812", "1: ", "5:" + judul,
                  "5:Periode | 24:: | 26:05 March 2024 - 06 March 2024", "5:Kode Barang | 24:: | 26:SEMUA",
                  "5:Nama Barang | 24:: | 26:", "5:Kategori | 24:: | 26:", "5:Operator | 24:: | 26:SEMUA", garis};
    // Only this printout shows both quantities, the stock before and after, the operator and the
    // status; the other two have one quantity column, headed by their direction.
    if (j == KM::Jenis::Semua)
        h << QStringLiteral("5:No. | 15:Faktur | 40:Tanggal | 55:Kode | 75:Nama | 105:StokLama | 120:Masuk | "
                            "135:Keluar | 150:StokBaru | 165:Operator | 180:Status | 195:Keterangan");
    else
        h << QStringLiteral("5:No. | 15:Faktur | 40:Tanggal | 55:Kode | 75:Nama | 105:%1 | 120:Keterangan")
                 .arg(j == KM::Jenis::Masuk ? "Masuk" : "Keluar");
    h << garis;
    return h;
}

// The expected line of row i. The position has a blank before it and two after it, and a single
// arg call fills both places marked %1, so row 7 starts with " 7  " and has invoice F7.
QString baris(KM::Jenis j, int i)
{
    if (j == KM::Jenis::Semua)
        return QStringLiteral("5: %1  | 15:F%1 | 40:05-03-2024 | 55:K1 | 75:Sabun | 105:3 | 120:1.5 | 135:0 | "
                              "150:4.5 | 165:kasir | 180:Masuk | 195:Pembelian")
            .arg(i);
    // The second arg call fills %2 with the one quantity this printout shows: 1.5 for incoming, 0
    // for outgoing.
    return QStringLiteral("5: %1  | 15:F%1 | 40:05-03-2024 | 55:K1 | 75:Sabun | 105:%2 | 120:Pembelian")
        .arg(i)
        .arg(j == KM::Jenis::Masuk ? "1.5" : "0");
}

// The lines expected below the rows; n is the length of the whole list, not the number of rows on
// the page.
QStringList kaki(KM::Jenis j, int n)
{
    const QString garis = QStringLiteral("5:") + (j == KM::Jenis::Semua ? Garis145 : Garis120);
    QStringList k{garis};
    // The strip before the count is one dash longer than the one after it. For 49 rows and a strip
    // of 34 the text is "Total Masuk", 34 dashes, "49 record" and 33 dashes, with the sum at
    // column 105.
    const auto total = [n](const char *label, int strip, const char *nilai) {
        return QStringLiteral("5:%1%2%3 record%4 | 105:%5")
            .arg(QLatin1String(label), QString(strip, u'-'), QString::number(n), QString(strip - 1, u'-'),
                 QLatin1String(nilai));
    };
    if (j == KM::Jenis::Semua)
        k << total("Total Masuk", 34, "1,250") << total("Total Keluar", 34, "0");
    else if (j == KM::Jenis::Masuk)
        k << total("Total Masuk", 35, "1,250");
    else
        k << total("Total Keluar", 35, "0");
    // The pinned clock reads 09:05:40; the foot shows the minutes and drops the seconds.
    k << garis << QStringLiteral("5:Cetak: 12-03-2024 09:05  Oleh: budi");
    return k;
}

// One full page with rows dari to sampai of a list of n. Head and foot are repeated on each page.
QStringList halaman(KM::Jenis j, const QString &judul, int dari, int sampai, int n)
{
    QStringList h = kepala(j, judul);
    for (int i = dari; i <= sampai; ++i)
        h << baris(j, i);
    return h + kaki(j, n);
}

} // namespace

void TstLaporanKeluarMasuk::printedPages_data()
{
    QTest::addColumn<int>("jenis");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("pages");
    // The mark that stands between two pages in the recorded lines.
    const QStringList putus{QStringLiteral("<page>")};
    const int S = int(KM::Jenis::Semua), M = int(KM::Jenis::Masuk), K = int(KM::Jenis::Keluar);
    const QString js = QStringLiteral("LAPORAN BARANG KELUAR-MASUK");
    const QString jm = QStringLiteral("LAPORAN BARANG MASUK");
    const QString jk = QStringLiteral("LAPORAN BARANG KELUAR");
    const auto hs = [&](int a, int b, int n) { return halaman(KM::Jenis::Semua, js, a, b, n); };
    const auto hm = [&](int a, int b, int n) { return halaman(KM::Jenis::Masuk, jm, a, b, n); };
    const auto hk = [&](int a, int b, int n) { return halaman(KM::Jenis::Keluar, jk, a, b, n); };
    // All movements: R = 80, T = 50. A page of T rows or more ends with a break; before the end
    // of the document it gives no sheet, so T - 1 and T rows print alike.
    QTest::newRow("all, T-1 = 49 rows") << S << 49 << hs(1, 49, 49) << 1;
    QTest::newRow("all, T = 50 rows") << S << 50 << hs(1, 50, 50) << 1;
    // Exactly R rows fill the page, and no second sheet with only a head and a foot may follow.
    QTest::newRow("all, R = 80 rows") << S << 80 << hs(1, 80, 80) << 1;
    // One row too many: page one holds rows 1 to 80, page two holds row 81 with its own head, and
    // both feet count 81 records.
    QTest::newRow("all, R+1 = 81 rows") << S << 81 << (hs(1, 80, 81) + putus + hs(81, 81, 81)) << 2;
    // Incoming and outgoing: R = 60, T = 50.
    QTest::newRow("in, T-1 = 49 rows") << M << 49 << hm(1, 49, 49) << 1;
    QTest::newRow("in, T = 50 rows") << M << 50 << hm(1, 50, 50) << 1;
    QTest::newRow("out, R = 60 rows") << K << 60 << hk(1, 60, 60) << 1;
    QTest::newRow("out, R+1 = 61 rows") << K << 61 << (hk(1, 60, 61) + putus + hk(61, 61, 61)) << 2;
}

void TstLaporanKeluarMasuk::printedPages()
{
    QFETCH(int, jenis);
    QFETCH(int, rows);
    QFETCH(QStringList, lines);
    QFETCH(int, pages);
    // Must come before the pages are laid out and recorded, because the foot expects this date and
    // time.
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    const auto j = KM::Jenis(jenis);
    // The first title is given in mixed case while the expected lines have it in capitals, so the
    // printout itself has to convert it.
    const QString judul = j == KM::Jenis::Semua   ? QStringLiteral("Laporan Barang Keluar-Masuk")
                          : j == KM::Jenis::Masuk ? QStringLiteral("LAPORAN BARANG MASUK")
                                                  : QStringLiteral("LAPORAN BARANG KELUAR");
    const uji::Tercetak t = uji::rekam(KM::susunCetak(laporan(rows, judul), j), QSizeF(11906, 16838));
    QCOMPARE(t.baris, lines);
    QCOMPARE(t.halaman, pages);
    // However many pages there are, they belong to one print job.
    QCOMPARE(t.dokumen, 1);
    QCOMPARE(t.kertas, 9); // A4
}

void TstLaporanKeluarMasuk::printedCellsAreCut()
{
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    KM::Cetak c = laporan(1);
    // The name is cut to 20 characters, "Sabun Mandi Wangi Se", and in the printout of all
    // movements the new stock and the kind are cut to 10. The cut is made without a mark, so the
    // stock 123456789012 prints as 1234567890.
    c.baris[0][KM::KolNama] = QStringLiteral("Sabun Mandi Wangi Segar 500 ml");
    c.baris[0][KM::KolStokBaru] = QStringLiteral("123456789012");
    c.baris[0][KM::KolKeterangan] = QStringLiteral("Hapus Penjualan (Cancel Transaksi Penjualan)");
    const QSizeF a4(11906, 16838);
    const QStringList semua = uji::rekam(KM::susunCetak(c, KM::Jenis::Semua), a4).baris;
    QVERIFY2(semua.contains(QStringLiteral("5: 1  | 15:F1 | 40:05-03-2024 | 55:K1 | 75:Sabun Mandi Wangi Se | 105:3 | "
                                           "120:1.5 | 135:0 | 150:1234567890 | 165:kasir | 180:Masuk | 195:Hapus Penj")),
             qPrintable(semua.join('\n')));
    // The outgoing printout keeps the kind whole.
    const QStringList keluar = uji::rekam(KM::susunCetak(c, KM::Jenis::Keluar), a4).baris;
    QVERIFY2(keluar.contains(QStringLiteral("5: 1  | 15:F1 | 40:05-03-2024 | 55:K1 | 75:Sabun Mandi Wangi Se | 105:0 | "
                                            "120:Hapus Penjualan (Cancel Transaksi Penjualan)")),
             qPrintable(keluar.join('\n')));
}

void TstLaporanKeluarMasuk::printedEmptyList()
{
    // With no rows nothing is printed at all, not even a head or a foot, in any of the three
    // printouts; the clock therefore needs no pinning here.
    for (KM::Jenis j : {KM::Jenis::Semua, KM::Jenis::Masuk, KM::Jenis::Keluar}) {
        const CetakLaporan::Cetakan c = KM::susunCetak(laporan(0), j);
        QVERIFY(!c.adaIsi());
        const uji::Tercetak t = uji::rekam(c);
        QVERIFY(t.baris.isEmpty());
    }
}

void TstLaporanKeluarMasuk::printedWithoutHeaderRow()
{
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    KM::Cetak c = laporan(1);
    // No value at all, as opposed to empty texts: the three shop lines are left out and the title
    // moves up.
    c.toko.reset();
    // Shape A without the shop's lines: three lines shorter.
    const QStringList b = uji::rekam(KM::susunCetak(c, KM::Jenis::Semua)).baris;
    QCOMPARE(b.mid(0, 5), (QStringList{"1: ", "1: ", "1: ", "1: ", "5:LAPORAN BARANG KELUAR-MASUK"}));
    // An empty middle value leaves an empty line between the first and the third.
    c.toko = std::array<QString, 3>{QStringLiteral("TOKO MAJU"), QString(), QStringLiteral("0812")};
    const QStringList kosong = uji::rekam(KM::susunCetak(c, KM::Jenis::Semua)).baris;
    QCOMPARE(kosong.mid(3, 3), (QStringList{"5:TOKO MAJU", "5:", "5:0812"}));
}

// The test class is declared in a source file, so its generated meta-object code has to be
// included right after this line; without it the program would not link.
QTEST_MAIN(TstLaporanKeluarMasuk)
#include "tst_laporankeluarmasuk.moc"
