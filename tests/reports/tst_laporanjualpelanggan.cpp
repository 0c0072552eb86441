// The per-customer sales report's rules: the sales a period, the terms and a customer list, the
// rounded cells and their totals (returns not deducted), the title, the printed pages.
#include "LaporanUji.h"
#include "common/Angka.h"
#include "common/Tanggal.h"
#include "db/Sql.h"
#include "reports/BingkaiLaporan.h"
#include "reports/sales/LaporanJualPelanggan.h"
#include "support/TestSupport.h"

#include <QtTest>

// Follows a sale from the database to paper in separate steps: isi() picks and rounds the rows,
// total() adds the rounded cells, and susunCetak() lays out what it is given. The first two run on
// the sales of penjualan(); the page tests fill a Cetak by hand and open no database. The last
// test compares two ways of rounding with each other instead of with fixed results. Page tests
// depend on the fixed clock, which cleanup() takes back.
class TstLaporanJualPelanggan : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void cleanup() { Tanggal::aturSekarangUntukUji(QDateTime()); }

    void fillCases_data();
    void fillCases();
    void cellsAndTotals();
    void printedPages_data();
    void printedPages();
    void roundedAmountsAsTheirCells();
};

namespace {

void penjualan()
{
    // The return tells whether amounts are net: deducted, this sale would show 1000 and 50 instead
    // of the expected 1500 and 100.
    uji::tambahJual({.faktur = "F1", .tanggal = "2024-03-05 00:00:00", .tunaiKredit = "TUNAI", .grandTotal = "1500.5",
                     .laba = "100", .returRp = "500", .returLaba = "50", .pelangganKode = "P1"});
    uji::tambahJual({.faktur = "F2", .tanggal = "2024-03-05 00:00:00", .tunaiKredit = "1 Minggu",
                     .grandTotal = "1501.5", .laba = "-2.5", .pelangganKode = "P2"});
    uji::tambahJual({.faktur = "F3", .tanggal = "2024-03-06 00:00:00", .tunaiKredit = "Custom", .grandTotal = "10",
                     .laba = "1", .pelangganKode = "P1"});
    // Cash and of customer P1, but a day after the period, so a wrong upper bound would add it to
    // the "all", "cash" and "a customer" cases.
    uji::tambahJual({.faktur = "F4", .tanggal = "2024-03-07 00:00:00", .tunaiKredit = "TUNAI", .grandTotal = "9",
                     .pelangganKode = "P1"});
}

QStringList faktur(const QList<QStringList> &b)
{
    QStringList f;
    for (const QStringList &r : b)
        f << r.value(LaporanJualPelanggan::KolFaktur);
    return f;
}

} // namespace

void TstLaporanJualPelanggan::fillCases_data()
{
    QTest::addColumn<QString>("tunaiKredit");
    QTest::addColumn<QString>("pelanggan");
    QTest::addColumn<QStringList>("faktur");
    QTest::addColumn<QString>("judul");
    const QString S = QStringLiteral("SEMUA");
    QTest::newRow("all") << S << S << QStringList{"F1", "F2", "F3"} << "LAPORAN PENJUALAN PER PELANGGAN";
    // Blanks and case of the code are ignored: "p1 " finds both sales of P1, cash and credit
    // alike.
    QTest::newRow("a customer, typed small") << S << QStringLiteral("p1 ") << QStringList{"F1", "F3"}
                                             << "LAPORAN PENJUALAN PER PELANGGAN";
    QTest::newRow("cash") << QStringLiteral(" tunai ") << S << QStringList{"F1"} << "LAPORAN PENJUALAN TUNAI";
    QTest::newRow("credit") << QStringLiteral("KREDIT") << S << QStringList{"F2", "F3"} << "LAPORAN PENJUALAN KREDIT";
    // Both conditions must hold: F1 is of P1 but cash, F2 is credit but of P2, which leaves F3.
    // The customer does not change the title.
    QTest::newRow("credit of a customer") << QStringLiteral("kredit") << QStringLiteral("P1") << QStringList{"F3"}
                                          << "LAPORAN PENJUALAN KREDIT";
    // A terms text outside the list selects those terms and the customer text as a code, even
    // "SEMUA".
    QTest::newRow("other terms, customer SEMUA") << QStringLiteral("Custom") << S << QStringList{} << QString();
    // The leading blank is dropped before the terms are compared, so " Custom" still finds F3.
    // Terms outside the list have an empty title.
    QTest::newRow("other terms, a customer") << QStringLiteral(" Custom") << QStringLiteral("P1") << QStringList{"F3"}
                                             << QString();
    QTest::newRow("an apostrophe is a plain character") << S << QStringLiteral("P'1") << QStringList{}
                                                        << "LAPORAN PENJUALAN PER PELANGGAN";
}

void TstLaporanJualPelanggan::fillCases()
{
    QFETCH(QString, tunaiKredit);
    QFETCH(QString, pelanggan);
    QFETCH(QStringList, faktur);
    QFETCH(QString, judul);
    testing::TestDatabase base;
    penjualan();
    // "::" reaches the helper, which the fetched column faktur hides in this function.
    QCOMPARE(::faktur(LaporanJualPelanggan::isi({QDate(2024, 3, 5), QDate(2024, 3, 6), tunaiKredit, pelanggan})),
             faktur);
    QCOMPARE(LaporanJualPelanggan::judul(tunaiKredit), judul);
}

void TstLaporanJualPelanggan::cellsAndTotals()
{
    testing::TestDatabase base;
    penjualan();
    // A single day leaves F1 and F2, whose amounts end in a half on both sides of an even number.
    const QList<QStringList> b = LaporanJualPelanggan::isi({QDate(2024, 3, 5), QDate(2024, 3, 5)});
    // The sale's own amounts, rounded half to even; its return is not deducted.
    QCOMPARE(b.at(0), (QStringList{"1", "F1", "05-03-2024", "TUNAI", "05-03-2024", "1500", "100", "P1", "Ani"}));
    // Cells 5 and 6 are the grand total and the profit: 1501.5 goes up to the even 1502, and -2.5
    // goes to the even -2, not to -3.
    QCOMPARE(b.at(1).mid(5, 2), (QStringList{"1502", "-2"}));
    // The totals add the listed whole numbers: 1500 + 1502, 100 - 2.
    QCOMPARE(LaporanJualPelanggan::total(b), (std::array<QString, 2>{"3,002", "98"}));
    // Without rows both totals are empty strings, not "0".
    QCOMPARE(LaporanJualPelanggan::total({}), (std::array<QString, 2>{}));
}

namespace {

const QString Garis = QString(137, u'_');

QStringList halaman(int dari, int sampai)
{
    QStringList h{"1: ", "1: ", "1: ", "5:TOKO MAJU", "5:Jl. Raya 1", "5:0812", "1: ", "5:LAPORAN PENJUALAN KREDIT",
                  "5:" + Garis,
                  "5:No. | 15:Faktur | 35:Tanggal | 55:Tunai/Kredit | 75:Jth. Tempo | 95:GrandTotal | 110:Laba | "
                  "130:Kode Pel | 145:Nama Pel",
                  "5:" + Garis};
    // Both %1 take the row number, so row 61 reads "5: 61  | 15:F61 | ...".
    for (int i = dari; i <= sampai; ++i)
        h << QStringLiteral("5: %1  | 15:F%1 | 35:05-03-2024 | 55:1 Minggu | 75:12-03-2024 | 95:1500 | 110:-2 | "
                            "130:P1 | 145:Ani")
                 .arg(i);
    // The totals stand in the foot of each page and cover the whole list: with 61 rows, 61 x 1500
    // = 91,500 and 61 x -2 = -122, on page 1 as well as on page 2.
    h << "5:" + Garis << "5:MULAI TANGGAL | 30:05 March 2024"
      << "5:S/D TANGGAL | 30:06 March 2024 | 100:Total GrandTotal | 120:91,500"
      << "5:PelangganKode | 30:P1 | 100:Total Laba | 120:-122" << "5:" + Garis
      << "5:Cetak: 12-03-2024 09:05  Oleh: budi" << "1: ";
    return h;
}

} // namespace

void TstLaporanJualPelanggan::printedPages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("pages");
    const QStringList putus{QStringLiteral("<page>")};
    QTest::newRow("49 rows") << 49 << halaman(1, 49) << 1;
    QTest::newRow("50 rows") << 50 << halaman(1, 50) << 1;
    // The break comes after 60 rows; the single row left over gets a full head and foot.
    QTest::newRow("61 rows") << 61 << (halaman(1, 60) + putus + halaman(61, 61)) << 2;
}

void TstLaporanJualPelanggan::printedPages()
{
    QFETCH(int, rows);
    QFETCH(QStringList, lines);
    QFETCH(int, pages);
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    LaporanJualPelanggan::Cetak c;
    for (int i = 1; i <= rows; ++i)
        c.baris << QStringList{QString::number(i), QStringLiteral("F%1").arg(i), "05-03-2024", "1 Minggu",
                               "12-03-2024", "1500", "-2", "P1", "Ani"};
    c.tgl1 = QStringLiteral("05 March 2024");
    c.tgl2 = QStringLiteral("06 March 2024");
    c.pelangganTeks = QStringLiteral("P1");
    c.judul = QStringLiteral("Laporan Penjualan Kredit");
    // Fixed for all row counts, so 49 rows print 91,500 too: susunCetak() prints the totals it is
    // handed and adds nothing up.
    c.total = {QStringLiteral("91,500"), QStringLiteral("-122")};
    c.toko = std::array<QString, 3>{QStringLiteral("TOKO MAJU"), QStringLiteral("Jl. Raya 1"), QStringLiteral("0812")};
    c.namaOperator = QStringLiteral("budi");
    const uji::Tercetak t = uji::rekam(LaporanJualPelanggan::susunCetak(c));
    QCOMPARE(t.baris, lines);
    QCOMPARE(t.halaman, pages);
}

// A rounded amount written from the stored bytes is angkaBulat()'s cell of the value, and the
// number the fill sums is the one its cell reads as.
void TstLaporanJualPelanggan::roundedAmountsAsTheirCells()
{
    testing::TestDatabase base;
    // Besides halves there are texts that are not numbers or only begin as one, blanks, an
    // exponent, signed zeros, NULL, and values too large for a double to hold exactly:
    // 9007199254740993 is 2^53 + 1. Integers and reals are bound as such, so text is not the only
    // stored type tried.
    const QVariantList nilai = {QStringLiteral("1500.5"), QStringLiteral("2.5"),  QStringLiteral("-2.5"),
                                QStringLiteral("12abc"),  QStringLiteral("abc"),  QStringLiteral(""),
                                QStringLiteral(" 7 "),    QStringLiteral("1e3"),  QStringLiteral("9007199254740993"),
                                QStringLiteral("-0.4"),   qint64(42),             1.5e20,
                                2.5,                      QVariant(),             QStringLiteral("0"),
                                QStringLiteral("-0"),     QStringLiteral("007"),  QStringLiteral("-15"),
                                QStringLiteral("123456789012345"),                QStringLiteral("1234567890123456"),
                                QStringLiteral("-"),      qint64(-7)};
    for (const QVariant &v : nilai) {
        // Selecting the bound value alone sends it through a real result row without needing a
        // table.
        db::Query q = BingkaiLaporan::baca(QStringLiteral("SELECT ?"), {v});
        QVERIFY(q.next());
        platform::ListRows baris;
        // Appends the rounded cell to the row being built and returns its number. The row has to
        // be ended before text() reads it back.
        const double jumlah = BingkaiLaporan::tambahAngkaBulat(baris, q, 0);
        baris.endRow();
        // Takes the other way, from the value as a QVariant, while the query still stands on its
        // row; selesai() therefore comes last.
        const QString sel = BingkaiLaporan::angkaBulat(q.value(0));
        QCOMPARE(baris.text(0, 0), sel);
        // QCOMPARE compares doubles with a small relative tolerance, whereas the cell text above
        // must match exactly.
        QCOMPARE(jumlah, Angka::baca(sel));
        q.selesai();
    }
}

QTEST_MAIN(TstLaporanJualPelanggan)
#include "tst_laporanjualpelanggan.moc"
