// The profit-and-loss statement: the four sums of a period from the sales, the expenses and the
// cash ledger, the thirteen lines with their rounding, a failed read, and the printed page.
#include "LaporanUji.h"
#include "common/Tanggal.h"
#include "reports/finance/LaporanLabaRugi.h"
#include "support/TestSupport.h"

#include <QtTest>

// Only the clock has to be put back after a test, since no window is opened here. The database
// tests go through hitung, while the rounding and print tests hand their sums straight to baris.
class TstLaporanLabaRugi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void cleanup() { Tanggal::aturSekarangUntukUji(QDateTime()); }

    void statementOfAShopsMonth();
    void otherIncome_data();
    void otherIncome();
    void roundingOnceAfterTheDifferences();
    void failedReadThrows();
    void printedPage();
};

namespace {

// The category is a QVariant so that a row can be stored without one, and the amounts are texts so
// that values such as "12abc" can reach the table. The direction is stored in the letter case
// given.
void kas(const QString &faktur, const QString &tanggal, const QVariant &kategori, const QString &masuk,
         const QString &keluar, const QString &arah)
{
    posting::tambah(QStringLiteral("Kas"), {{QStringLiteral("Faktur"), faktur},
                                            {QStringLiteral("Tanggal"), tanggal},
                                            {QStringLiteral("Kategori"), kategori},
                                            {QStringLiteral("Pemasukan"), masuk},
                                            {QStringLiteral("Pengeluaran"), keluar},
                                            {QStringLiteral("Keterangan"), QStringLiteral("x")},
                                            {QStringLiteral("Operator"), QStringLiteral("kasir")},
                                            {QStringLiteral("PemasukanPengeluaran"), arah}});
}

// Writes to the expense table only. A test that wants the matching cash row has to add it with
// kas, as the shop's month does for B1.
void biaya(const QString &tanggal, const QString &jumlah)
{
    posting::tambah(QStringLiteral("Biaya"), {{QStringLiteral("Faktur"), QStringLiteral("B1")},
                                              {QStringLiteral("Tanggal"), tanggal},
                                              {QStringLiteral("Kategori"), QStringLiteral("Listrik")},
                                              {QStringLiteral("Pengeluaran"), jumlah},
                                              {QStringLiteral("PemasukanPengeluaran"), QStringLiteral("Pengeluaran")}});
}

// The cost is written afterwards by invoice number, so each call in a test needs a number of its
// own. Without the last two arguments the sale has no return.
void jual(const QString &faktur, const QString &tanggal, const QString &grand, const QString &hpp,
          const QString &retur = {}, const QString &returLaba = {})
{
    uji::tambahJual({.faktur = faktur, .tanggal = tanggal, .grandTotal = grand, .returRp = retur,
                     .returLaba = returLaba});
    db::execute(QStringLiteral("UPDATE PenjualanGlobal SET HPP = '%1' WHERE Faktur = '%2'").arg(hpp, faktur));
}

// A row that is too short gives an empty text here instead of failing, so this list alone cannot
// show a missing cell; the row sizes are compared separately.
QStringList kolomNominal(const QList<QStringList> &b)
{
    QStringList n;
    for (const QStringList &r : b)
        n << r.value(LaporanLabaRugi::KolNominal);
    return n;
}

const QString Hari = QStringLiteral("2024-03-05 00:00:00");

} // namespace

void TstLaporanLabaRugi::statementOfAShopsMonth()
{
    testing::TestDatabase base;
    // A cash sale, later partly returned (20,000 back, of which 6,000 was profit).
    jual("F1", Hari, "100000", "70000", "20000", "6000");
    // The cash sale stands in both the sales table and the ledger. Its category keeps the ledger
    // row out of the other income, or the 100,000 would count twice.
    kas("F1", Hari, "Penjualan", "100000", "0", "Pemasukan");
    kas("R1", Hari, "Retur Penjualan", "0", "20000", "Pengeluaran");
    // A credit sale, paid later by an instalment.
    jual("F2", "2024-03-06 00:00:00", "200000", "150000");
    // The three income rows spell the direction in three ways, so matching it must not depend on
    // letter case. The instalment is left out because the credit sale F2 already counts in full,
    // 200,000, on its own date.
    kas("BP1", "2024-03-20 00:00:00", "Bayar Piutang", "50000", "0", "pemasukan");
    // A purchase return refunded in cash, an expense with its cash row, a manual income.
    kas("RB1", Hari, "Retur Pembelian", "30000", "0", "PEMASUKAN");
    biaya(Hari, "15000");
    // The expense likewise has two rows, and the statement takes the 15,000 once, from the expense
    // table; this ledger row is money going out and adds nothing to the income.
    kas("B1", Hari, "Listrik", "0", "15000", "Pengeluaran");
    kas("M1", Hari, "Lain-lain", "5000", "0", "Pemasukan");
    // Outside the period.
    jual("F0", "2024-02-29 00:00:00", "999", "1");
    biaya("2024-04-01 00:00:00", "999");
    kas("M0", "2024-04-01 00:00:00", "Lain-lain", "999", "0", "Pemasukan");

    const LaporanLabaRugi::Jumlah j = LaporanLabaRugi::hitung(QDate(2024, 3, 1), QDate(2024, 3, 31));
    QCOMPARE(j.penjualan, 280000.0); // 300,000 less the 20,000 returned
    // The returned cost is the refund less its profit share, 20,000 - 6,000 = 14,000. Leaving it
    // in would make the goods taken back look sold.
    QCOMPARE(j.hpp, 206000.0);       // 220,000 less the returned cost 14,000
    QCOMPARE(j.biaya, 15000.0);
    QCOMPARE(j.pemasukan, 5000.0);   // neither the instalment nor the purchase return's refund
    const QList<QStringList> b = LaporanLabaRugi::baris(j);
    // Joins label and currency cell of each row, so a lone "|" stands for a row where both are
    // empty: a spacer or a separator.
    const QStringList label = [&] {
        QStringList l;
        for (const QStringList &r : b)
            l << r.value(LaporanLabaRugi::KolKeterangan) + u'|' + r.value(LaporanLabaRugi::KolRp);
        return l;
    }();
    QCOMPARE(label, (QStringList{"|", "  Pendapatan dari penjualan|Rp", "  Harga pokok penjualan|Rp", "|",
                                 "  Laba kotor|Rp", "|", "  Pengeluaran Biaya|Rp", "|", "  Laba Usaha|Rp", "|",
                                 "  Pemasukan (Pendapatan selain penjualan)|Rp", "|",
                                 "  Laba Bersih (*Mengabaikan unsur pajak)|Rp"}));
    // Each result builds on the one before: 280000 - 206000 = 74000, less 15000 is 59000, plus
    // 5000 is 64000. The sign in brackets on the separator names the step just taken.
    QCOMPARE(kolomNominal(b), (QStringList{"", "280000", "206000", "----------- (-)", "74000", "", "15000",
                                           "----------- (-)", "59000", "", "5000", "----------- (+)", "64000"}));
    // Checked on every row because value() returns an empty text for a cell that is not there,
    // which would pass for a blank one above.
    for (const QStringList &r : b)
        QCOMPARE(r.size(), int(LaporanLabaRugi::JumlahKolom));

    // A first day after the last: a statement of zeros.
    QCOMPARE(kolomNominal(LaporanLabaRugi::baris(LaporanLabaRugi::hitung(QDate(2024, 3, 31), QDate(2024, 3, 1))))
                 .mid(1, 2),
             (QStringList{"0", "0"}));
}

void TstLaporanLabaRugi::otherIncome_data()
{
    QTest::addColumn<QVariant>("kategori");
    QTest::addColumn<QString>("arah");
    QTest::addColumn<QString>("masuk");
    QTest::addColumn<double>("k");
    // The first two rows differ only in letter case and count the same; the next three are left
    // out by category, also in any case, since those sums belong to sales, debts and purchases.
    QTest::newRow("manual income") << QVariant("Sewa") << "pemasukan" << "1000" << 1000.0;
    QTest::newRow("direction in capitals") << QVariant("Sewa") << "PEMASUKAN" << "1000" << 1000.0;
    QTest::newRow("a sale in capitals") << QVariant("PENJUALAN") << "pemasukan" << "1000" << 0.0;
    QTest::newRow("an instalment received") << QVariant("bayar piutang") << "Pemasukan" << "1000" << 0.0;
    QTest::newRow("a purchase return's refund") << QVariant("Retur Pembelian") << "Pemasukan" << "1000" << 0.0;
    QTest::newRow("money out") << QVariant("Sewa") << "Pengeluaran" << "1000" << 0.0;
    // A row with no category counts as nothing even though it is money in, so an income must carry
    // a category to reach the statement.
    QTest::newRow("no category") << QVariant() << "Pemasukan" << "1000" << 0.0;
    // The amount is read from its leading digits: "12abc" counts as 12 and "abc" as 0, and neither
    // makes the report fail.
    QTest::newRow("letters after the digits") << QVariant("Sewa") << "Pemasukan" << "12abc" << 12.0;
    QTest::newRow("no leading number") << QVariant("Sewa") << "Pemasukan" << "abc" << 0.0;
}

void TstLaporanLabaRugi::otherIncome()
{
    QFETCH(QVariant, kategori);
    QFETCH(QString, arah);
    QFETCH(QString, masuk);
    QFETCH(double, k);
    testing::TestDatabase base;
    // The amount always goes into the income column, even for the "money out" row, so the 0
    // expected there can only come from the direction. First and last day are the same, so both
    // ends of the period are included.
    kas("M1", Hari, kategori, masuk, "0", arah);
    QCOMPARE(LaporanLabaRugi::hitung(QDate(2024, 3, 5), QDate(2024, 3, 5)).pemasukan, k);
}

void TstLaporanLabaRugi::roundingOnceAfterTheDifferences()
{
    // P 2.5 shows 2; H 1 (P − H = 1.5 shows 2, not 2 − 1); B 3.5 shows 4; P − H − B = −2 shows −2;
    // K 0.5 shows 0; the net −1.5 shows −2.
    const QList<QStringList> b = LaporanLabaRugi::baris({2.5, 1, 3.5, 0.5});
    // The net comes from the unrounded sums: 2.5 - 1 - 3.5 + 0.5 = -1.5, shown as -2. Adding up
    // the rounded figures, 2 - 1 - 4 + 0, would give -3. The printed lines may therefore differ by
    // one from what a reader adds up.
    QCOMPARE(kolomNominal(b), (QStringList{"", "2", "1", "----------- (-)", "2", "", "4", "----------- (-)", "-2", "",
                                           "0", "----------- (+)", "-2"}));
    // Expenses without sales: a loss with its minus.
    QCOMPARE(kolomNominal(LaporanLabaRugi::baris({0, 0, 2.5, 0})).at(8), QStringLiteral("-2"));
}

void TstLaporanLabaRugi::failedReadThrows()
{
    // Every pass builds a fresh database and drops one table, so each of the three reads is shown
    // to fail by itself. The error must reach the caller, because a statement of zeros is a valid
    // result and could not be told from a failed read.
    for (const char *tabel : {"PenjualanGlobal", "Biaya", "Kas"}) {
        testing::TestDatabase base;
        db::execute(QStringLiteral("DROP TABLE ") + QLatin1String(tabel));
        QVERIFY_THROWS_EXCEPTION(db::DbError, LaporanLabaRugi::hitung(QDate(2024, 3, 1), QDate(2024, 3, 31)));
    }
}

void TstLaporanLabaRugi::printedPage()
{
    // The foot prints the moment of printing, so the clock has to stand still. The 40 seconds are
    // cut off, not rounded up: 09:05:40 is printed as 09:05.
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    LaporanLabaRugi::Cetak c;
    // These are the sums of the shop's month given directly, so the printed results are again
    // 74000, 59000 and 64000, without a database.
    c.baris = LaporanLabaRugi::baris({280000, 206000, 15000, 5000});
    c.tgl1 = QStringLiteral("01 March 2024");
    c.tgl2 = QStringLiteral("31 March 2024");
    c.judul = QStringLiteral("LAPORAN LABA RUGI");
    c.toko = std::array<QString, 3>{QStringLiteral("TOKO MAJU"), QStringLiteral("Jl. Raya 1"), QStringLiteral("0812")};
    c.namaOperator = QStringLiteral("budi");
    const QString g = QString(80, u'_');
    const QString kosong = QStringLiteral("5: | 80: | 90: | 100: | +");
    // Builds the expected line of a row with an amount. The amounts are printed as baris gives
    // them, without grouping, and the empty last column still takes its place at 100.
    const auto r = [](const char *l, const char *v) {
        return QStringLiteral("5:%1 | 80:Rp | 90:%2 | 100: | +").arg(QLatin1String(l), QLatin1String(v));
    };
    // A separator runs past column 100, so the empty last column and the closing blank take a
    // line of their own.
    const auto s = [](const char *m) {
        return QStringList{QStringLiteral("5: | 80: | 90:%1").arg(QLatin1String(m)), QStringLiteral("100: | +")};
    };
    // The page in printing order: shop, title, period, table and foot. Each separator row adds two
    // lines through s, so the thirteen rows of the statement make sixteen printed lines.
    const QStringList diharap = QStringList{"1: ", "5:TOKO MAJU", "5:Jl. Raya 1", "5:0812 | +", "5:LAPORAN LABA RUGI", "1: ",
                              "5:MULAI TANGGAL | 30:01 March 2024", "5:S/D TANGGAL | 30:31 March 2024", "5:" + g,
                              "5: | 5:" + g, kosong, r("  Pendapatan dari penjualan", "280000"),
                              r("  Harga pokok penjualan", "206000")}
                                 + s("----------- (-)") + QStringList{r("  Laba kotor", "74000"), kosong,
                                                                       r("  Pengeluaran Biaya", "15000")}
                                 + s("----------- (-)") + QStringList{r("  Laba Usaha", "59000"), kosong,
                                                                       r("  Pemasukan (Pendapatan selain penjualan)", "5000")}
                                 + s("----------- (+)")
                                 + QStringList{r("  Laba Bersih (*Mengabaikan unsur pajak)", "64000"), "5:" + g,
                                               "5:Cetak: 12-03-2024 09:05  Oleh: budi"};
    const uji::Tercetak t = uji::rekam(LaporanLabaRugi::susunCetak(c));
    QCOMPARE(t.baris, diharap);
    QCOMPARE(t.halaman, 1);
    // Without the header row only the shop's lines go.
    c.toko.reset();
    const QStringList tanpa = uji::rekam(LaporanLabaRugi::susunCetak(c)).baris;
    // With the shop lines the title is the fifth line; without them it is the third, after two
    // blank ones. The print must cope with an unset toko, which is an optional.
    QCOMPARE(tanpa.mid(0, 3), (QStringList{"1: ", "1: ", "5:LAPORAN LABA RUGI"}));
}

QTEST_MAIN(TstLaporanLabaRugi)
#include "tst_laporanlabarugi.moc"
