// The daily chart's rules: the kind a text names, the days a typed month and year form, the 31
// day values of each kind, and the title.
#include "LaporanUji.h"
#include "reports/finance/GrafikHarian.h"
#include "support/TestSupport.h"

#include <QtTest>

using GrafikHarian::Jenis;

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data, so each such pair must keep matching names. The kind, date and title rules are
// checked without opening a test database; only valuesOfEachKind and failedReadThrows open one.
class TstGrafikHarian : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function and again before each data row, so no row inherits globals
    // changed by the one before.
    void init() { testing::resetGlobals(); }

    void kindOfText_data();
    void kindOfText();
    void daysOfATypedMonth_data();
    void daysOfATypedMonth();
    void valuesOfEachKind();
    void titles();
    void failedReadThrows();
};

void TstGrafikHarian::kindOfText_data()
{
    QTest::addColumn<QString>("teks");
    // The kind travels as an int and kindOfText casts its result the same way, so both sides
    // compare as plain numbers.
    QTest::addColumn<int>("jenis");
    QTest::newRow("turnover") << "OMZET PENJUALAN" << int(Jenis::Omzet);
    // Letter case and surrounding blanks do not count.
    QTest::newRow("profit, small, blanks") << "  laba penjualan " << int(Jenis::Laba);
    QTest::newRow("count") << "JUMLAH TANSAKSI PENJUALAN" << int(Jenis::JumlahTransaksi);
    QTest::newRow("purchases") << "Total Nilai Pembelian" << int(Jenis::TotalPembelian);
    QTest::newRow("empty box: turnover") << "" << int(Jenis::Omzet);
    // Only a whole kind name matches. A beginning such as "LABA" falls back to turnover, as the
    // empty box does, so an unknown text still yields a usable kind.
    QTest::newRow("partly typed: turnover") << "LABA" << int(Jenis::Omzet);
}

void TstGrafikHarian::kindOfText()
{
    QFETCH(QString, teks);
    QFETCH(int, jenis);
    QCOMPARE(int(GrafikHarian::jenisDari(teks).jenis), jenis);
}

void TstGrafikHarian::daysOfATypedMonth_data()
{
    QTest::addColumn<int>("hari");
    QTest::addColumn<QString>("bulan");
    QTest::addColumn<QString>("tahun");
    QTest::addColumn<QDate>("tanggal");
    QTest::newRow("7 March 2024") << 7 << "March" << "2024" << QDate(2024, 3, 7);
    QTest::newRow("29 February of a leap year") << 29 << "February" << "2024" << QDate(2024, 2, 29);
    // The invalid QDate() is the answer for a day the month lacks; it must not roll over to 1
    // March.
    QTest::newRow("29 February otherwise") << 29 << "February" << "2023" << QDate();
    QTest::newRow("30 February") << 30 << "February" << "2024" << QDate();
    QTest::newRow("31 April") << 31 << "April" << "2024" << QDate();
    // Month names are matched in English only, though in any letter case, as the next row shows.
    QTest::newRow("a month in Indonesian") << 1 << "Februari" << "2024" << QDate();
    QTest::newRow("a month in small letters") << 1 << "march" << "2024" << QDate(2024, 3, 1);
    QTest::newRow("a year outside the list") << 15 << "June" << "1999" << QDate(1999, 6, 15);
    // Two digits land in the 2000s: "24" gives 2024.
    QTest::newRow("a two-digit year") << 1 << "May" << "24" << QDate(2024, 5, 1);
    QTest::newRow("a year that is no number") << 1 << "May" << "20x4" << QDate();
    QTest::newRow("an empty year") << 1 << "May" << "" << QDate();
}

void TstGrafikHarian::daysOfATypedMonth()
{
    QFETCH(int, hari);
    QFETCH(QString, bulan);
    QFETCH(QString, tahun);
    QFETCH(QDate, tanggal);
    QCOMPARE(GrafikHarian::tanggal(hari, bulan, tahun), tanggal);
}

void TstGrafikHarian::valuesOfEachKind()
{
    testing::TestDatabase base;
    // Three invoices of 12,500 on 7 February, one with a return (it still counts in full), one
    // of 1,234,567 on the 28th, one of another month; a purchase on the 10th.
    for (const char *f : {"A", "B", "C"})
        uji::tambahJual({.faktur = f, .tanggal = "2023-02-07 00:00:00", .grandTotal = "12500", .laba = "2500",
                         .returRp = QStringLiteral("C") == QLatin1String(f) ? "12500" : ""});
    // The 18:30 sale must still count on the 28th, so a day covers its whole span and not just
    // midnight. The profit "abc" tests text that holds no number.
    uji::tambahJual({.faktur = "D", .tanggal = "2023-02-28 18:30:00", .grandTotal = "1234567", .laba = "abc"});
    // If March leaked into February, this sale would put 0.999 on day 1, which is checked to be 0
    // below.
    uji::tambahJual({.faktur = "E", .tanggal = "2023-03-01 00:00:00", .grandTotal = "999"});
    posting::tambah(QStringLiteral("PembelianGlobal"), {{QStringLiteral("Faktur"), QStringLiteral("PB1")},
                                                        {QStringLiteral("Tanggal"), QStringLiteral("2023-02-10 00:00:00")},
                                                        {QStringLiteral("GrandTotal"), QStringLiteral("500000")}});
    // Day d sits at index d - 1. The index is unchecked, so d must stay within 1 to 31.
    const auto hari = [](const std::array<double, 31> &v, int d) { return v[d - 1]; };
    const auto omzet = GrafikHarian::nilai(Jenis::Omzet, QStringLiteral("February"), QStringLiteral("2023"));
    // 3 x 12,500 = 37,500, charted in thousands as 37.5. Subtracting the return of invoice C would
    // give 25.
    QCOMPARE(hari(omzet, 7), 37.5);
    QCOMPARE(hari(omzet, 28), 1234.567); // not rounded
    QCOMPARE(hari(omzet, 1), 0.0);
    for (int d = 29; d <= 31; ++d) // no such days in February 2023
        QCOMPARE(hari(omzet, d), 0.0);
    const auto laba = GrafikHarian::nilai(Jenis::Laba, QStringLiteral("February"), QStringLiteral("2023"));
    // 3 x 2,500 = 7,500, so 7.5 in thousands.
    QCOMPARE(hari(laba, 7), 7.5);
    QCOMPARE(hari(laba, 28), 0.0); // no leading number
    const auto jumlah = GrafikHarian::nilai(Jenis::JumlahTransaksi, QStringLiteral("February"), QStringLiteral("2023"));
    // Counts are not divided by 1,000: three invoices stay 3.
    QCOMPARE(hari(jumlah, 7), 3.0);
    QCOMPARE(hari(jumlah, 28), 1.0);
    const auto beli = GrafikHarian::nilai(Jenis::TotalPembelian, QStringLiteral("February"), QStringLiteral("2023"));
    QCOMPARE(hari(beli, 10), 500.0);
    // Day 7 has sales but no purchase, so this shows that the purchase kind does not pick up
    // sales.
    QCOMPARE(hari(beli, 7), 0.0);
    // A month that is no month charts nothing; a typed text never reaches the statement.
    for (const QString &b : {QStringLiteral("Februari"), QStringLiteral("February'; DROP TABLE x; --")})
        for (double v : GrafikHarian::nilai(Jenis::Omzet, b, QStringLiteral("2023")))
            QCOMPARE(v, 0.0);
}

void TstGrafikHarian::titles()
{
    using GrafikHarian::jenisDari;
    QCOMPARE(GrafikHarian::judul(jenisDari("OMZET PENJUALAN"), "March", "2024"),
             QStringLiteral("GRAFIK OMZET PENJUALAN March 2024 (dalam ribuan)"));
    // A count has no "(dalam ribuan)", but the blank after the year stays and is part of the
    // expected title.
    QCOMPARE(GrafikHarian::judul(jenisDari("JUMLAH TANSAKSI PENJUALAN"), "March", "2024"),
             QStringLiteral("GRAFIK JUMLAH TANSAKSI PENJUALAN March 2024 "));
    // The texts as typed.
    QCOMPARE(GrafikHarian::judul(jenisDari("TOTAL NILAI PEMBELIAN"), " Februari", "1999"),
             QStringLiteral("GRAFIK TOTAL NILAI PEMBELIAN  Februari 1999 (dalam ribuan)"));
    QCOMPARE(jenisDari("TOTAL NILAI PEMBELIAN").warna, QColor(0, 0, 250));
    QCOMPARE(GrafikHarian::labelHari().size(), 31);
    // Labels use the same offset as the values: index 8 is day 9.
    QCOMPARE(GrafikHarian::labelHari().at(8), QStringLiteral("Tgl 9"));
}

// A failed read must surface as db::DbError. Returning 31 zeros instead would look like a month
// without purchases.
void TstGrafikHarian::failedReadThrows()
{
    testing::TestDatabase base;
    db::execute(QStringLiteral("DROP TABLE PembelianGlobal"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, GrafikHarian::nilai(Jenis::TotalPembelian, "March", "2024"));
}

// Supplies main() for this test program. The moc include after it is needed because the Q_OBJECT
// class is declared in a .cpp.
QTEST_MAIN(TstGrafikHarian)
#include "tst_grafikharian.moc"
