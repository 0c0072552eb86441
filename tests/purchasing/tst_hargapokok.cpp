// The cost-price rules: the moving average with its mend for a stock that the line brings to zero
// or below, the proposed sale price that keeps the old markup, and the direction the price log
// records.
#include "purchasing/HargaPokok.h"

#include <QtTest>

// Runs HargaPokok over tables of plain numbers, with no database behind it. Each _data slot fills
// the rows, and Qt Test runs the slot of the same name once per row. The first pair checks the
// rounded cost and sale price of a proposal and that rataRata gives the same unrounded cost; the
// second checks the direction word that naikTurun picks.
class TstHargaPokok : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void usul_data();
    void usul();
    void naikTurun_data();
    void naikTurun();
};

void TstHargaPokok::usul_data()
{
    QTest::addColumn<double>("stok");
    QTest::addColumn<double>("pokok");
    QTest::addColumn<double>("jual");
    QTest::addColumn<double>("jumlah");
    QTest::addColumn<double>("harga");
    QTest::addColumn<double>("pokokBaru");
    QTest::addColumn<double>("jualBaru");
    // (10 x 1000 + 10 x 1200) / 20 = 1100, and the sale price keeps its ratio to the cost: 1500 x
    // 1100 / 1000 = 1650.
    QTest::newRow("average, markup kept") << 10.0 << 1000.0 << 1500.0 << 10.0 << 1200.0 << 1100.0 << 1650.0;
    // A half goes to the even neighbour, so 1000.5 goes down here and 1001.5 goes up in the next
    // row.
    QTest::newRow("1000.5 shows 1000") << 1.0 << 1000.0 << 1000.0 << 1.0 << 1001.0 << 1000.0 << 1000.0;
    QTest::newRow("1001.5 shows 1002") << 1.0 << 1000.0 << 1000.0 << 1.0 << 1003.0 << 1002.0 << 1002.0;
    QTest::newRow("new item: the price paid") << 0.0 << 0.0 << 0.0 << 5.0 << 800.0 << 800.0 << 800.0;
    // An old cost of 0 gives no markup to keep, so the 2000 is dropped and the proposal equals the
    // cost.
    QTest::newRow("no cost yet, a sale price") << 0.0 << 0.0 << 2000.0 << 5.0 << 800.0 << 800.0 << 800.0;
    QTest::newRow("old cost 0 on stock") << 5.0 << 0.0 << 0.0 << 5.0 << 800.0 << 400.0 << 400.0;
    QTest::newRow("negative stock averages") << -5.0 << 1000.0 << 1500.0 << 10.0 << 1200.0 << 1400.0 << 2100.0;
    QTest::newRow("stock brought to zero: price paid, markup kept") << -10.0 << 1000.0 << 1500.0 << 10.0 << 1200.0
                                                                     << 1200.0 << 1800.0;
    // Averaging would give (-20000 + 12000) / -10 = 800, so the price paid stands in for it.
    QTest::newRow("stock left below zero") << -20.0 << 1000.0 << 1250.0 << 10.0 << 1200.0 << 1200.0 << 1500.0;
    QTest::newRow("fractional quantity") << 10.0 << 1000.0 << 1500.0 << 2.5 << 1200.0 << 1040.0 << 1560.0;
    QTest::newRow("a sale price below cost keeps its loss") << 10.0 << 1000.0 << 900.0 << 10.0 << 1200.0 << 1100.0
                                                            << 990.0;
}

void TstHargaPokok::usul()
{
    QFETCH(double, stok);
    QFETCH(double, pokok);
    QFETCH(double, jual);
    QFETCH(double, jumlah);
    QFETCH(double, harga);
    const HargaPokok::Usulan u = HargaPokok::usul(stok, pokok, jual, jumlah, harga);
    QTEST(u.pokokBulat(), "pokokBaru");
    QTEST(u.hargaJualBulat(), "jualBaru");
    // The save's average is the window's, unrounded.
    QCOMPARE(HargaPokok::rataRata(stok, pokok, jumlah, harga), u.pokok);
}

void TstHargaPokok::naikTurun_data()
{
    QTest::addColumn<double>("rata");
    QTest::addColumn<double>("pokok");
    QTest::addColumn<QString>("arah");
    QTest::newRow("up") << 1100.0 << 1000.0 << "NAIK";
    QTest::newRow("down") << 900.0 << 1000.0 << "TURUN";
    QTest::newRow("same") << 1000.0 << 1000.0 << "TETAP";
    QTest::newRow("half up is up") << 1234.5 << 1234.0 << "NAIK";
    // The two doubles differ in their last bit, so a plain comparison would answer NAIK.
    QTest::newRow("beyond 15 digits is the same") << 1000.0000000000001 << 1000.0 << "TETAP";
    QTest::newRow("from nothing") << 400.0 << 0.0 << "NAIK";
}

void TstHargaPokok::naikTurun()
{
    QFETCH(double, rata);
    QFETCH(double, pokok);
    QTEST(HargaPokok::naikTurun(rata, pokok), "arah");
}

QTEST_MAIN(TstHargaPokok)
#include "tst_hargapokok.moc"
