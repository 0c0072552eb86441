// The purchase report's rules: which purchases a period, the terms and the operator list, the
// cells as stored, the total of the grand totals rounded once, the title, the printout page by
// page, and the report over purchases saved by the purchase entry's own posting.
#include "LaporanUji.h"
#include "../purchasing/DataBeli.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "purchasing/PembelianKasir.h"
#include "reports/purchases/LaporanBeli.h"
#include "support/TestSupport.h"

#include <QtTest>

using LaporanBeli::Filter;

// Stores purchases in a test database, lists them with LaporanBeli::isi and compares the cells,
// the total and the title. savedPurchases goes the longer way: it posts two purchases through
// PembelianKasir::simpan and checks that the report, the cash book and the payables show the same
// amounts. The print tests take hand-made rows from laporan, pass them through susunCetak and
// uji::rekam, and compare them with pages put together from kepala, baris and kaki. Posting and
// print stamp depend on the clock, so those tests set it before they call either.
class TstLaporanBeli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    // savedPurchases and the print tests set the clock. QtTest runs this even after a failed
    // check, so their time does not carry over.
    void cleanup() { Tanggal::aturSekarangUntukUji(QDateTime()); }

    void fillCases_data();
    void fillCases();
    void periodBounds();
    void cellsAsStored();
    void totalRoundsTheSumOnce();
    void caseIgnoredWhateverTheColumnsCollation();
    void failedReadThrows();
    void savedPurchases();

    void printedPages_data();
    void printedPages();
    void printedSupplierAndWrappedInvoice();
    void printedEmptyListAndNoHeaderRow();
};

namespace {

// One purchase as the raw texts to store, given in braces in the order of the fields. The amount
// is a text too, so that "1,500" or "abc" can be stored as they are. The struct holds plain
// pointers, so it is meant for string literals.
struct Beli
{
    const char *faktur, *tanggal, *tunaiKredit, *grandTotal, *operatorNama;
};

// Adds one purchase header. The due date is set to the purchase date; a test that needs another
// one, or a missing value, changes the row with an UPDATE afterwards.
void tambahBeli(const Beli &b, const QString &kode = QStringLiteral("S01"), const QString &nama = QStringLiteral("Toko Maju"))
{
    posting::tambah(QStringLiteral("PembelianGlobal"),
                    {{QStringLiteral("Faktur"), QString::fromUtf8(b.faktur)},
                     {QStringLiteral("Tanggal"), QString::fromUtf8(b.tanggal)},
                     {QStringLiteral("TunaiKredit"), QString::fromUtf8(b.tunaiKredit)},
                     {QStringLiteral("JatuhTempo"), QString::fromUtf8(b.tanggal)},
                     {QStringLiteral("SuplierKode"), kode},
                     {QStringLiteral("SuplierNama"), nama},
                     {QStringLiteral("GrandTotal"), QString::fromUtf8(b.grandTotal)},
                     {QStringLiteral("Operator"), QString::fromUtf8(b.operatorNama)}});
}

// Six purchases of 4 to 7 March 2024; the period 5 to 6 March holds B1, B2, B3 and B6 (dated on
// the last day with a time of day).
void enamPembelian()
{
    tambahBeli({"B1", "2024-03-05 00:00:00", "TUNAI", "2500", "kasir"});
    // A credit purchase, as is B3 with "Custom": the stored terms never contain the word KREDIT.
    tambahBeli({"B2", "2024-03-05 00:00:00", "1 Minggu", "1500", "Budi"});
    tambahBeli({"B3", "2024-03-06 00:00:00", "Custom", "700", "kasir"});
    // One day before the period, as B5 is one day after it. Either one in a list means that a
    // bound is off by a day.
    tambahBeli({"B4", "2024-03-04 00:00:00", "TUNAI", "9", "kasir"});
    tambahBeli({"B5", "2024-03-07 00:00:00", "TUNAI", "9", "kasir"});
    // Terms and operator are written in small letters here, while B1 has "TUNAI" and B2 has
    // "Budi", so filters on them must ignore case to find both.
    tambahBeli({"B6", "2024-03-06 18:30:00", "tunai", "100", "budi"});
}

// Keeps the rows in listed order without sorting, so the comparisons in this test also fix the
// order of the listing.
QStringList faktur(const QList<QStringList> &baris)
{
    QStringList f;
    for (const QStringList &b : baris)
        f << b.value(LaporanBeli::KolFaktur);
    return f;
}

// The two-day period of enamPembelian(). Without arguments both filters are SEMUA and all
// purchases of those days are listed.
Filter periode(const QString &tk = QStringLiteral("SEMUA"), const QString &op = QStringLiteral("SEMUA"))
{
    return {QDate(2024, 3, 5), QDate(2024, 3, 6), tk, op};
}

// Makes n printable rows of nine cells; only number and invoice differ from row to row.
LaporanBeli::Cetak laporan(int n)
{
    LaporanBeli::Cetak c;
    for (int i = 1; i <= n; ++i)
        c.baris << QStringList{QString::number(i), QStringLiteral("B%1").arg(i, 4, 10, QLatin1Char('0')),
                               QStringLiteral("05-03-2024"), QStringLiteral("1 Minggu"), QStringLiteral("12-03-2024"),
                               QStringLiteral("S01"), QStringLiteral("Toko Maju"), QStringLiteral("2500.5"),
                               QStringLiteral("kasir")};
    c.tgl1 = QStringLiteral("05 March 2024");
    c.tgl2 = QStringLiteral("06 March 2024");
    c.operatorTeks = QStringLiteral("SEMUA");
    // Typed small on purpose for the print check: the head shows it in capitals.
    c.judul = QStringLiteral("laporan pembelian kredit");
    // A fixed text that the foot prints as given for any n; the printout does not add up the rows.
    // It matches 61 rows: 61 x 2500.5 = 152530.5, rounded to 152,531.
    c.total = QStringLiteral("152,531");
    c.toko = std::array<QString, 3>{QStringLiteral("TOKO MAJU"), QStringLiteral("Jl. Raya 1"), QStringLiteral("0812")};
    c.namaOperator = QStringLiteral("budi");
    return c;
}

const QString Garis = QString(119, u'_');
const QString Kosong = QStringLiteral("1: ");

// The head has 11 lines, so the first row of a page has index 11; printedSupplierAndWrappedInvoice
// counts on that.
QStringList kepala()
{
    return {Kosong, Kosong, Kosong,
            QStringLiteral("5:TOKO MAJU"), QStringLiteral("5:Jl. Raya 1"), QStringLiteral("5:0812"),
            Kosong, QStringLiteral("5:LAPORAN PEMBELIAN KREDIT"), QStringLiteral("5:") + Garis,
            QStringLiteral("5:No. | 15:Faktur | 35:Tanggal | 55:Tunai/Kredit | 75:Jth. Tempo | 95:Suplier | "
                           "125:GrandTotal | 145:Operator"),
            QStringLiteral("5:") + Garis};
}

// The supplier column joins the code, a slash and the beginning of the name: S01 and "Toko Maju"
// print as S01/Toko. The amount keeps its decimals.
QString baris(int i)
{
    return QStringLiteral("5: %1  | 15:B%2 | 35:05-03-2024 | 55:1 Minggu | 75:12-03-2024 | 95:S01/Toko | 125:2500.5 | "
                          "145:kasir | +")
        .arg(i)
        .arg(i, 4, 10, QLatin1Char('0'));
}

// The foot expected under every page. It repeats the total of the whole report, not a sum for the
// page, and its stamp requires the clock to stand at 12 March 2024, 09:05.
QStringList kaki()
{
    return {QStringLiteral("5:") + Garis,
            QStringLiteral("5:MULAI TANGGAL | 30:05 March 2024"),
            QStringLiteral("5:S/D TANGGAL | 30:06 March 2024 | 95:Total GrandTotal | 120:152,531"),
            QStringLiteral("5:Operator | 30:SEMUA"),
            QStringLiteral("5:") + Garis,
            QStringLiteral("5:Cetak: 12-03-2024 09:05  Oleh: budi | +"),
            Kosong};
}

// A page is the full head, the rows dari to sampai and the full foot.
QStringList halaman(int dari, int sampai)
{
    QStringList h = kepala();
    for (int i = dari; i <= sampai; ++i)
        h << baris(i);
    return h + kaki();
}

} // namespace

// Each row gives the terms and operator as typed, the invoices expected from enamPembelian() in
// listed order, and the title that belongs to the terms.
void TstLaporanBeli::fillCases_data()
{
    QTest::addColumn<QString>("tunaiKredit");
    QTest::addColumn<QString>("operatorNama");
    QTest::addColumn<QStringList>("faktur");
    QTest::addColumn<QString>("judul");
    const QString S = QStringLiteral("SEMUA");
    const QString P = QStringLiteral("LAPORAN PEMBELIAN");
    QTest::newRow("no filter") << S << S << QStringList{"B1", "B2", "B3", "B6"} << P;
    QTest::newRow("semua in another case, with blanks") << QStringLiteral(" Semua ") << QStringLiteral("semua ")
                                                        << QStringList{"B1", "B2", "B3", "B6"} << P;
    // B1 is stored as "TUNAI" and B6 as "tunai"; both count as cash.
    QTest::newRow("cash") << QStringLiteral("TUNAI") << S << QStringList{"B1", "B6"} << P + " TUNAI";
    QTest::newRow("cash typed small, with blanks") << QStringLiteral(" tunai ") << S << QStringList{"B1", "B6"}
                                                   << P + " TUNAI";
    // Credit is found by exclusion: "1 Minggu" and "Custom" qualify because they are not cash.
    QTest::newRow("credit: every term but cash") << QStringLiteral("KREDIT") << S << QStringList{"B2", "B3"}
                                                 << P + " KREDIT";
    QTest::newRow("credit typed small") << QStringLiteral("kredit") << S << QStringList{"B2", "B3"} << P + " KREDIT";
    // For the list, an unknown text acts like KREDIT and gives every purchase that is not cash.
    // The title knows just the offered choices and stays empty.
    QTest::newRow("a text outside the list: no title") << QStringLiteral("KRE") << S << QStringList{"B2", "B3"}
                                                       << QString();
    QTest::newRow("operator in another case") << S << QStringLiteral("BUDI") << QStringList{"B2", "B6"} << P;
    QTest::newRow("operator with blanks") << S << QStringLiteral(" kasir ") << QStringList{"B1", "B3"} << P;
    // Both conditions must hold: B2 is credit but entered by Budi, and B1 is by kasir but cash.
    QTest::newRow("credit of one operator") << QStringLiteral("KREDIT") << QStringLiteral("kasir") << QStringList{"B3"}
                                            << P + " KREDIT";
    QTest::newRow("cash of one operator") << QStringLiteral("TUNAI") << QStringLiteral("Budi") << QStringList{"B6"}
                                          << P + " TUNAI";
    // An empty operator is not the same as SEMUA. It is compared like a name, and none of the six
    // purchases has an empty operator.
    QTest::newRow("an emptied operator box lists nothing") << S << QString() << QStringList{} << P;
    // The result must be an empty list and not a db::DbError, which a quote breaking the statement
    // would cause.
    QTest::newRow("an apostrophe is a plain character") << S << QStringLiteral("O'Brien") << QStringList{} << P;
}

void TstLaporanBeli::fillCases()
{
    QFETCH(QString, tunaiKredit);
    QFETCH(QString, operatorNama);
    QFETCH(QStringList, faktur);
    QFETCH(QString, judul);
    testing::TestDatabase base;
    enamPembelian();
    const QList<QStringList> b = LaporanBeli::isi(periode(tunaiKredit, operatorNama));
    QCOMPARE(::faktur(b), faktur);
    // The title depends on the terms alone, so it is right even for the cases that list nothing.
    QCOMPARE(LaporanBeli::judul(tunaiKredit), judul);
    // The numbers run from 1 over the listed rows, not over the stored ones.
    for (int i = 0; i < b.size(); ++i)
        QCOMPARE(b.at(i).value(LaporanBeli::KolNo), QString::number(i + 1));
}

// Leaves terms and operator at the defaults of Filter, so the dates alone decide what is listed.
void TstLaporanBeli::periodBounds()
{
    testing::TestDatabase base;
    enamPembelian();
    // Today to today (the window's default): that day's purchases, a time of day included.
    QCOMPARE(faktur(LaporanBeli::isi({QDate(2024, 3, 6), QDate(2024, 3, 6)})), (QStringList{"B3", "B6"}));
    // A first day after the last: nothing and no total; the title still follows the terms.
    const QList<QStringList> kosong = LaporanBeli::isi({QDate(2024, 3, 6), QDate(2024, 3, 5)});
    QVERIFY(kosong.isEmpty());
    QCOMPARE(LaporanBeli::total(kosong), QString());
    // A missing first day does not mean "from the beginning": the list is empty.
    QVERIFY(LaporanBeli::isi({QDate(), QDate(2024, 3, 6)}).isEmpty());
}

// Listed cells must show what is stored, without rounding; only the dates are rewritten, day
// first.
void TstLaporanBeli::cellsAsStored()
{
    testing::TestDatabase base;
    tambahBeli({"INV/77", "2024-03-05 00:00:00", "1 Minggu", "12500.75", "Budi"}, QStringLiteral("S01"),
               QStringLiteral("Toko Maju"));
    // Has no WHERE and so changes every row. It must run while INV/77 is still the only purchase.
    db::execute(QStringLiteral("UPDATE PembelianGlobal SET JatuhTempo = '2024-03-12 00:00:00'"));
    tambahBeli({"INV/78", "2024-03-05 00:00:00", "TUNAI", "", "kasir"}, QString(), QString());
    // tambahBeli writes texts, so the real NULLs are set afterwards, restricted to the second
    // purchase.
    db::execute(QStringLiteral("UPDATE PembelianGlobal SET JatuhTempo = NULL, GrandTotal = NULL, SuplierNama = NULL "
                               "WHERE Faktur = 'INV/78'"));
    const QList<QStringList> b = LaporanBeli::isi({QDate(2024, 3, 5), QDate(2024, 3, 5)});
    QCOMPARE(b.size(), 2);
    QCOMPARE(b.at(0), (QStringList{"1", "INV/77", "05-03-2024", "1 Minggu", "12-03-2024", "S01", "Toko Maju",
                                   "12500.75", "Budi"}));
    // Missing values leave their cells empty; the missing total counts 0.
    QCOMPARE(b.at(1), (QStringList{"2", "INV/78", "05-03-2024", "TUNAI", "", "", "", "", "kasir"}));
    // 12500.75 plus 0 for the missing amount, rounded to 12,501.
    QCOMPARE(LaporanBeli::total(b), QStringLiteral("12,501"));
}

// Here the cells keep their decimals and the sum is rounded, unlike the instalment history, where
// the total adds cells that are already rounded.
void TstLaporanBeli::totalRoundsTheSumOnce()
{
    testing::TestDatabase base;
    // Two halves: listed as stored, summed, then rounded once (2.5 + 2.5 = 5, where rounding each
    // cell first would give 4); a stored "1,500" is read by its leading number, 1.
    tambahBeli({"H1", "2024-03-05 00:00:00", "TUNAI", "2.5", "kasir"});
    tambahBeli({"H2", "2024-03-05 00:00:00", "TUNAI", "2.5", "kasir"});
    QList<QStringList> b = LaporanBeli::isi(periode());
    QCOMPARE(b.at(0).value(LaporanBeli::KolGrandTotal), QStringLiteral("2.5"));
    QCOMPARE(LaporanBeli::total(b), QStringLiteral("5"));
    tambahBeli({"H3", "2024-03-05 00:00:00", "TUNAI", "1,500", "kasir"});
    // A text without a leading number counts 0 and must not make the total fail.
    tambahBeli({"H4", "2024-03-05 00:00:00", "TUNAI", "abc", "kasir"});
    tambahBeli({"H5", "2024-03-05 00:00:00", "TUNAI", "1234567", "kasir"});
    b = LaporanBeli::isi(periode());
    // The cell still shows the stored "1,500" although the total counts it as 1.
    QCOMPARE(b.at(2).value(LaporanBeli::KolGrandTotal), QStringLiteral("1,500"));
    // 2.5 + 2.5 + 1 + 0 + 1234567 = 1234573.
    QCOMPARE(LaporanBeli::total(b), QStringLiteral("1,234,573"));
    // The fill's own pass gives the same total as the listed cells.
    QCOMPARE(LaporanBeli::isiDenganTotal(periode()).total, QStringLiteral("1,234,573"));
    // A day without purchases gives an empty total, not 0.
    QCOMPARE(LaporanBeli::isiDenganTotal({QDate(2024, 3, 7), QDate(2024, 3, 7)}).total, QString());
    // The example of two whole amounts.
    QCOMPARE(LaporanBeli::total({{"1", "a", "", "", "", "", "", "2500", ""}, {"2", "b", "", "", "", "", "", "1500", ""}}),
             QStringLiteral("4,000"));
}

// If the conditions relied on the table to ignore case, they would work on one database and fail
// on another.
void TstLaporanBeli::caseIgnoredWhateverTheColumnsCollation()
{
    testing::TestDatabase base;
    // A table made elsewhere whose columns compare letter case: the conditions still ignore it.
    db::execute(QStringLiteral("DROP TABLE PembelianGlobal"));
    // COLLATE BINARY makes a plain comparison of these columns sensitive to case. The table has
    // just the eight columns that tambahBeli fills.
    db::execute(QStringLiteral("CREATE TABLE PembelianGlobal (Faktur TEXT COLLATE BINARY, Tanggal TEXT COLLATE BINARY, "
                               "TunaiKredit TEXT COLLATE BINARY, JatuhTempo TEXT, SuplierKode TEXT, SuplierNama TEXT, "
                               "GrandTotal TEXT, Operator TEXT COLLATE BINARY)"));
    tambahBeli({"B1", "2024-03-05 00:00:00", "Tunai", "1", "Kasir"});
    tambahBeli({"B2", "2024-03-05 00:00:00", "tunai", "1", "KASIR"});
    tambahBeli({"B3", "2024-03-05 00:00:00", "1 Minggu", "1", "kasir"});
    QCOMPARE(faktur(LaporanBeli::isi(periode(QStringLiteral("TUNAI"), QStringLiteral("kasir")))),
             (QStringList{"B1", "B2"}));
    // The telling case: compared with case, "Tunai" and "tunai" would differ from "TUNAI", and
    // both cash purchases would be listed as credit.
    QCOMPARE(faktur(LaporanBeli::isi(periode(QStringLiteral("KREDIT")))), (QStringList{"B3"}));
}

// A missing table must raise an error, because an empty list would read as a period without
// purchases.
void TstLaporanBeli::failedReadThrows()
{
    testing::TestDatabase base;
    db::execute(QStringLiteral("DROP TABLE PembelianGlobal"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, LaporanBeli::isi(periode()));
}

void TstLaporanBeli::savedPurchases()
{
    // A cash and a credit purchase saved by the purchase entry's posting.
    uji::DatabaseBeli base;
    // User and clock are set before the postings, and both show up in the expected rows as
    // operator and date.
    ModVariableGlobal::strNamaUser = uji::Pembeli;
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 5), QTime(14, 5, 33)));
    // The item bought on both invoices, and below it the supplier of the credit purchase, are
    // stored before the purchases that refer to them.
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 10);
    uji::tambahSuplier(QStringLiteral("SUP1"), QStringLiteral("PT Sumber Rejeki"));
    // 10 x 1050.5 = 10505 is the grand total expected; the 20000 passed along must not turn up in
    // the report. No supplier is given, so both supplier cells stay empty.
    DataPembelian tunai = uji::beli({uji::garis(QStringLiteral("ABC"), QStringLiteral("10"), QStringLiteral("1050.5"))},
                                    QStringLiteral("INV-001"), QStringLiteral("TUNAI"), QStringLiteral("20000"),
                                    QDate(2024, 3, 5));
    PembelianKasir::simpan(tunai, uji::Pembeli);
    DataPembelian kredit = uji::beli({uji::garis(QStringLiteral("ABC"), QStringLiteral("3"), QStringLiteral("1200"))},
                                     QStringLiteral("INV-002"), QStringLiteral("1 Minggu"), QString(), QDate(2024, 3, 5));
    // Seven days after 5 March gives the due date 12-03-2024 in the second row.
    kredit.hari = QStringLiteral("7");
    kredit.suplierKode = QStringLiteral("SUP1");
    kredit.suplier = {QStringLiteral("PT Sumber Rejeki"), QString(), QString()};
    PembelianKasir::simpan(kredit, uji::Pembeli);

    const QDate hari(2024, 3, 5);
    const QList<QStringList> semua = LaporanBeli::isi({hari, hari});
    // Whole rows are compared, so order, numbering and date format are checked together with the
    // amounts.
    QCOMPARE(semua, (QList<QStringList>{
                        {"1", "INV-001", "05-03-2024", "TUNAI", "05-03-2024", "", "", "10505", "admin"},
                        {"2", "INV-002", "05-03-2024", "1 Minggu", "12-03-2024", "SUP1", "PT Sumber Rejeki", "3600",
                         "admin"}}));
    // 10505 + 3600 = 14105.
    QCOMPARE(LaporanBeli::total(semua), QStringLiteral("14,105"));
    QCOMPARE(faktur(LaporanBeli::isi({hari, hari, QStringLiteral("TUNAI"), QStringLiteral("ADMIN")})),
             QStringList{"INV-001"});
    QCOMPARE(faktur(LaporanBeli::isi({hari, hari, QStringLiteral("KREDIT")})), QStringList{"INV-002"});
    // The report agrees with the cash book and the payables the same postings wrote.
    QCOMPARE(db::scalar(QStringLiteral("SELECT Pengeluaran FROM Kas WHERE Faktur = 'INV-001'")).toString(),
             QStringLiteral("10505"));
    // The credit purchase is looked up in the payables with its full 3 x 1200 = 3600, the cash one
    // above in the cash book.
    QCOMPARE(db::scalar(QStringLiteral("SELECT HutangAwal FROM Hutang WHERE Faktur = 'INV-002'")).toString(),
             QStringLiteral("3600"));
}

void TstLaporanBeli::printedPages_data()
{
    // The rows sit around the two limits of a page: from 50 rows on it ends with a break, and 60
    // is the most it holds.
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("pages");
    const QString putus = QStringLiteral("<page>");
    // Up to 49 rows: one page and no break after it.
    QTest::newRow("49 rows") << 49 << halaman(1, 49) << 1;
    // 50 to 60 rows: one page; the break it ends with prints no blank sheet.
    QTest::newRow("50 rows") << 50 << halaman(1, 50) << 1;
    QTest::newRow("60 rows") << 60 << halaman(1, 60) << 1;
    // 61 rows: the second page holds row 61 under the whole head and foot.
    QTest::newRow("61 rows") << 61 << (halaman(1, 60) + QStringList{putus} + halaman(61, 61)) << 2;
    // The second page ends with a break too, having 50 rows, and must not add a third page.
    QTest::newRow("110 rows") << 110 << (halaman(1, 60) + QStringList{putus} + halaman(61, 110)) << 2;
}

void TstLaporanBeli::printedPages()
{
    QFETCH(int, rows);
    QFETCH(QStringList, lines);
    QFETCH(int, pages);
    // Must come before the layout is made, as the foot's stamp shows this time without its
    // seconds.
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    const uji::Tercetak t = uji::rekam(LaporanBeli::susunCetak(laporan(rows)));
    QCOMPARE(t.baris, lines);
    QCOMPARE(t.halaman, pages);
    // However many pages there are, they belong to one print document.
    QCOMPARE(t.dokumen, 1);
    QCOMPARE(t.kertas, 0); // the printer's own paper
}

// Changes single cells of two ordinary rows and reads the printed lines by index, which works
// because both rows follow the 11 lines of the head.
void TstLaporanBeli::printedSupplierAndWrappedInvoice()
{
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    LaporanBeli::Cetak c = laporan(2);
    // A two-letter name prints whole; a supplier without a code still prints the "/".
    c.baris[0][LaporanBeli::KolSuplierNama] = QStringLiteral("CV");
    c.baris[1][LaporanBeli::KolSuplierKode] = QString();
    // An invoice number wider than its 20 columns moves the rest of its row to the next line.
    c.baris[1][LaporanBeli::KolFaktur] = QString(30, u'W');
    const QStringList b = uji::rekam(LaporanBeli::susunCetak(c)).baris;
    QCOMPARE(b.at(11), QStringLiteral("5: 1  | 15:B0001 | 35:05-03-2024 | 55:1 Minggu | 75:12-03-2024 | 95:S01/CV | "
                                      "125:2500.5 | 145:kasir | +"));
    QCOMPARE(b.at(12), QStringLiteral("5: 2  | 15:") + QString(30, u'W'));
    // The rest of the wrapped row keeps its own columns: it goes on with the date at 35 on the
    // next line, so one purchase takes two lines here.
    QCOMPARE(b.at(13), QStringLiteral("35:05-03-2024 | 55:1 Minggu | 75:12-03-2024 | 95:/Toko | 125:2500.5 | 145:kasir | +"));
    QCOMPARE(LaporanBeli::suplierCetak(QStringLiteral("S01"), QStringLiteral("Toko Maju")), QStringLiteral("S01/Toko"));
}

// Covers the two ends of the printout: no rows, where nothing may be printed, and a first run
// where neither shop data nor an operator name is known.
void TstLaporanBeli::printedEmptyListAndNoHeaderRow()
{
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    LaporanBeli::Cetak c = laporan(0);
    QVERIFY(!LaporanBeli::susunCetak(c).adaIsi());

    // Without the header row: three blank lines, a blank line and the title; the first run's
    // stamp ends after "Oleh: ".
    c = laporan(1);
    // The shop lines are left out completely, so the title follows as the fifth line, after the
    // four blank ones.
    c.toko.reset();
    c.namaOperator.clear();
    const QStringList b = uji::rekam(LaporanBeli::susunCetak(c)).baris;
    QCOMPARE(b.mid(0, 5), (QStringList{Kosong, Kosong, Kosong, Kosong, QStringLiteral("5:LAPORAN PEMBELIAN KREDIT")}));
    // The stamp is the last line but one, because the foot closes with an empty line.
    QCOMPARE(b.at(b.size() - 2), QStringLiteral("5:Cetak: 12-03-2024 09:05  Oleh:  | +"));
}

QTEST_MAIN(TstLaporanBeli)
#include "tst_laporanbeli.moc"
