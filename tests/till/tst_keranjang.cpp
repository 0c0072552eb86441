// The item lookup and stock check, and the open cart in TempKasir: new lines, merges with the
// exact summed quantity, the bounds of a line, deletions, the order of the list and the
// separation of operators.
#include "DataUji.h"
#include "common/Tanggal.h"
#include "db/Sql.h"
#include "support/TestSupport.h"
#include "common/Angka.h"
#include "till/BarangKasir.h"
#include "till/Keranjang.h"

#include <QtTest>
#include <algorithm>

namespace {

// Builds one entry as the cart receives it, with figures as text through Angka::tulis. The net
// price is worked out here as sale price less discount, but the profit is not: a caller who
// changes a price or the discount must pass a matching laba, as barisBaru does with 1500 - 37.5 -
// 1000 = 462.5.
MasukanKeranjang masukan(const QString &entri, double hargaJual = 1500, double hargaBeli = 1000, double diskonRp = 0,
                         double laba = 500)
{
    MasukanKeranjang m;
    m.entri = entri;
    m.nama = QStringLiteral("Sabun Mandi");
    // The spaces around the unit and the level are deliberate: barisBaru expects both to be stored
    // without them.
    m.satuan = QStringLiteral(" PCS ");
    m.hargaBeli = Angka::tulis(hargaBeli);
    m.hargaJual = Angka::tulis(hargaJual);
    m.diskonRp = Angka::tulis(diskonRp);
    m.hargaBersih = Angka::tulis(hargaJual - diskonRp);
    m.laba = Angka::tulis(laba);
    m.level = QStringLiteral(" GOLD ");
    return m;
}

// Moves the fixed clock to 14:05:00 plus the given seconds, so that stored times can be compared
// exactly and a test can choose which writes share a second.
void jamUji(int detik)
{
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 5, 0)).addSecs(detik));
}

} // namespace

// Each test opens its own database and its own cart, so the tests depend on no order among
// themselves. A slot ending in _data supplies the rows for the slot of the same name, which then
// runs once per row.
class TstKeranjang : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test and every data row. The clock starts at second 0, the time barisBaru
    // expects in the Waktu column.
    void init()
    {
        testing::resetGlobals();
        jamUji(0);
    }
    // Runs after a failed check too, so a time set by one test does not stay behind for the next.
    void cleanup() { Tanggal::aturSekarangUntukUji(QDateTime()); }

    void cariBarang();
    void barangTidakAda();
    void cukup_data();
    void cukup();

    void barisBaru();
    void gabung_data();
    void gabung();
    void gabungMemakaiKotakBaru();
    void gabungPindahKeAkhir();
    void diluarBatas();
    void hitunganMeluap();
    void barisMeluap_data();
    void barisMeluap();
    void kodeBedaHurufBarisBerbeda();
    void operatorTerpisah();
    void hapusItem();
    void tulisGagalKeranjangTetap();
};

void TstKeranjang::cariBarang()
{
    testing::TestDatabase base;
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), QStringLiteral("1000"), QStringLiteral("1500"),
                      QStringLiteral("12"), QStringLiteral("2.5"), QStringLiteral("  PCS "));
    const auto d = BarangKasir::cari(QStringLiteral("ABC"));
    QVERIFY(d);
    QCOMPARE(d->nama, QStringLiteral("Sabun Mandi"));
    // The unit was stored with spaces around it; the lookup hands it back trimmed.
    QCOMPARE(d->satuan, QStringLiteral("PCS"));
    QCOMPARE(d->hargaBeli, 1000.0);
    QCOMPARE(d->hargaJual, 1500.0);
    QCOMPARE(d->diskonPersen, 2.5);
    QCOMPARE(d->jumlah, 12.0);
    // Empty stored values read as 0 and as empty texts.
    uji::tambahBarang(QStringLiteral("KOSONG"), QString(), QVariant(), QVariant(), QVariant(), QVariant(), QString());
    const auto k = BarangKasir::cari(QStringLiteral("KOSONG"));
    QVERIFY(k);
    QVERIFY(k->nama.isEmpty() && k->satuan.isEmpty());
    QCOMPARE(k->hargaJual, 0.0);
}

void TstKeranjang::barangTidakAda()
{
    testing::TestDatabase base;
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun"), 1000, 1500, 5);
    QVERIFY(!BarangKasir::cari(QStringLiteral("abc"))); // the stored code compares exactly
    QVERIFY(!BarangKasir::cari(QStringLiteral("AB")));
    // An empty code finds no item, although the table holds one.
    QVERIFY(!BarangKasir::cari(QString()));
    // The code has to be compared as plain text: were it pasted into the SQL, the OR 1=1 would
    // match the ABC row.
    QVERIFY(!BarangKasir::cari(QStringLiteral("' OR 1=1 --")));
}

// The rule behind the rows is quantity <= stock, with a missing item counted as stock 0. It holds
// below zero as well: -1 <= -1 passes, while -1 <= -2 fails.
void TstKeranjang::cukup_data()
{
    QTest::addColumn<QString>("kode");
    QTest::addColumn<double>("jumlah");
    QTest::addColumn<bool>("hasil");
    QTest::newRow("as much as in stock") << "ABC" << 5.0 << true;
    QTest::newRow("one more") << "ABC" << 6.0 << false;
    QTest::newRow("zero") << "ABC" << 0.0 << true;
    QTest::newRow("missing item, quantity 0") << "XYZ" << 0.0 << true;
    QTest::newRow("missing item counts as stock 0") << "XYZ" << 1.0 << false;
    QTest::newRow("negative stock, -1 passes at -1") << "MINUS" << -1.0 << true;
    QTest::newRow("negative stock, -1 fails at -2") << "MINUS2" << -1.0 << false;
}

// XYZ is left out of the stock on purpose, for the rows about a missing item.
void TstKeranjang::cukup()
{
    testing::TestDatabase base;
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun"), 1000, 1500, 5);
    uji::tambahBarang(QStringLiteral("MINUS"), QStringLiteral("Minus"), 1000, 1500, -1);
    uji::tambahBarang(QStringLiteral("MINUS2"), QStringLiteral("Minus"), 1000, 1500, -2);
    QFETCH(QString, kode);
    QFETCH(double, jumlah);
    QTEST(BarangKasir::cukup(kode, jumlah), "hasil");
}

void TstKeranjang::barisBaru()
{
    testing::TestDatabase base;
    Keranjang k(QStringLiteral("kasir"));
    // The number before the star is the quantity, and the spaces around the entry are dropped.
    // With 3 pieces the cost is 3 * 1000 = 3000, the net price 1500 - 37.5 = 1462.5, the total 3 *
    // 1462.5 = 4387.5 and the profit 3 * 462.5 = 1387.5.
    QCOMPARE(k.tulis(masukan(QStringLiteral(" 3*ABC "), 1500, 1000, 37.5, 462.5)), Keranjang::Hasil::Ditambah);
    db::Query q(QStringLiteral("SELECT a,b,c,d,e,f,g,h,i,j,k,l,m,n,Waktu,Operator FROM TempKasir"));
    q.run();
    QVERIFY(q.next());
    const QStringList kolom = {q.text(0), q.text(1), q.text(2),  q.text(3),  q.text(4),  q.text(5),  q.text(6), q.text(7),
                               q.text(8), q.text(9), q.text(10), q.text(11), q.text(12), q.text(13), q.text(14), q.text(15)};
    // The expected texts follow the order of the SELECT. The two empty ones are columns the cart
    // gives no value, and the time is the one set in init.
    QCOMPARE(kolom, (QStringList{"ABC", "Sabun Mandi", "3", "PCS", "3000", "1500", "37.5", "1462.5", "4387.5", "1387.5",
                                 "GOLD", "462.5", "", "", "2023-08-24 14:05:00", "kasir"}));
    QVERIFY(!q.next());
    const QList<BarisKeranjang> baris = k.baca();
    QCOMPARE(baris.size(), 1);
    // sel puts the line number it is given in front of the line's own cells; the time and the
    // operator are not among them.
    QCOMPARE(baris.first().sel(1), (QStringList{"1", "ABC", "Sabun Mandi", "3", "PCS", "3000", "1500", "37.5", "1462.5",
                                               "4387.5", "1387.5", "GOLD", "462.5"}));
}

// Both entries use the default price of 1500 without discount, so each total is the summed
// quantity times 1500: 2 + 3 = 5 gives 7500. A code without a star counts as 1, and a star with
// nothing before it as 0.
void TstKeranjang::gabung_data()
{
    QTest::addColumn<QString>("pertama");
    QTest::addColumn<QString>("kedua");
    QTest::addColumn<QString>("jumlah");
    QTest::addColumn<QString>("total");
    QTest::newRow("twice the same code") << "ABC" << "ABC" << "2" << "3000";
    QTest::newRow("2 then 3") << "2*ABC" << "3*ABC" << "5" << "7500";
    QTest::newRow("half then one: exact sum") << "0.5*ABC" << "ABC" << "1.5" << "2250";
    QTest::newRow("1.5 then one") << "1.5*ABC" << "ABC" << "2.5" << "3750";
    // Adding 0.1 and 0.2 as doubles gives 0.30000000000000004. The quantity is compared as text,
    // so a plain double sum written out in full would fail here.
    QTest::newRow("tenths add up exactly") << "0.1*ABC" << "0.2*ABC" << "0.3" << "450";
    QTest::newRow("a negative entry lowers the line to 0, which stays") << "ABC" << "-1*ABC" << "0" << "0";
    QTest::newRow("zero quantity merges") << "ABC" << "*ABC" << "1" << "1500";
}

void TstKeranjang::gabung()
{
    testing::TestDatabase base;
    QFETCH(QString, pertama);
    QFETCH(QString, kedua);
    Keranjang k(QStringLiteral("kasir"));
    QCOMPARE(k.tulis(masukan(pertama)), Keranjang::Hasil::Ditambah);
    // The second write must report a merge, and the cart must still hold a single line, even where
    // the quantity comes down to 0.
    QCOMPARE(k.tulis(masukan(kedua)), Keranjang::Hasil::Digabung);
    const QList<BarisKeranjang> baris = k.baca();
    QCOMPARE(baris.size(), 1);
    QTEST(baris.first().jumlah, "jumlah");
    QTEST(baris.first().total, "total");
}

void TstKeranjang::gabungMemakaiKotakBaru()
{
    testing::TestDatabase base;
    Keranjang k(QStringLiteral("kasir"));
    k.tulis(masukan(QStringLiteral("ABC"), 1500, 1000, 0, 500));
    // The price changed between two entries of the same code: the line keeps its first price,
    // discount and net price; cost, total and profit follow the boxes of the second entry.
    MasukanKeranjang m = masukan(QStringLiteral("2*ABC"), 2000, 1200, 100, 700);
    m.nama = QStringLiteral("Nama Lain");
    m.level = QStringLiteral("SILVER");
    // The new quantity is 1 + 2 = 3, and the second entry's figures apply to all three pieces:
    // cost 3 * 1200 = 3600, total 3 * (2000 - 100) = 5700, profit 3 * 700 = 2100.
    k.tulis(m);
    const BarisKeranjang b = k.baca().first();
    QCOMPARE(b.nama, QStringLiteral("Sabun Mandi"));
    QCOMPARE(b.jumlah, QStringLiteral("3"));
    QCOMPARE(b.hargaJual, QStringLiteral("1500"));
    QCOMPARE(b.diskon, QStringLiteral("0"));
    QCOMPARE(b.hargaBersih, QStringLiteral("1500"));
    QCOMPARE(b.level, QStringLiteral("GOLD"));
    // The stored profit per unit stays at the first entry's 500 along with the name and level, so
    // the line's profit of 2100 is not three times this figure.
    QCOMPARE(b.labaPerUnit, QStringLiteral("500"));
    QCOMPARE(b.hargaBeli, QStringLiteral("3600"));
    QCOMPARE(b.total, QStringLiteral("5700"));
    QCOMPARE(b.laba, QStringLiteral("2100"));
}

void TstKeranjang::gabungPindahKeAkhir()
{
    testing::TestDatabase base;
    Keranjang k(QStringLiteral("kasir"));
    // Each write hands back the line as stored and where it stands; the cart lists the lines
    // in that order.
    QList<BarisTertulis> tertulis(4);
    k.tulis(masukan(QStringLiteral("A")), &tertulis[0]);
    jamUji(1);
    k.tulis(masukan(QStringLiteral("B")), &tertulis[1]);
    // Written within the same second: the order of entry.
    k.tulis(masukan(QStringLiteral("C")), &tertulis[2]);
    jamUji(2);
    // The merge gives A's line the later time, which moves it from first place to last: A, B, C
    // becomes B, C, A.
    k.tulis(masukan(QStringLiteral("A")), &tertulis[3]);
    QList<UrutanKeranjang> urutan;
    const QList<BarisKeranjang> baris = k.baca(&urutan);
    QStringList kode;
    for (const BarisKeranjang &b : baris)
        kode << b.kode;
    QCOMPARE(kode, (QStringList{"B", "C", "A"}));
    // The line handed back by each write must equal the one read from the table. The first write
    // of A is left out, since the merge replaced what it returned.
    QCOMPARE(baris, (QList<BarisKeranjang>{tertulis[1].baris, tertulis[2].baris, tertulis[3].baris}));
    QCOMPARE(urutan, (QList<UrutanKeranjang>{tertulis[1].urutan, tertulis[2].urutan, tertulis[3].urutan}));
    QVERIFY(std::is_sorted(urutan.begin(), urutan.end()));
    // A keeps its rowid and still moves to the end, so the rowid alone cannot decide the order.
    QCOMPARE(tertulis[3].urutan.rowid, tertulis[0].urutan.rowid); // the merge kept A's row
    QCOMPARE(tertulis[3].baris.jumlah, QStringLiteral("2"));
    QVERIFY(tertulis[0].urutan < tertulis[1].urutan && tertulis[1].urutan < tertulis[2].urutan);
    QCOMPARE(k.jumlahBaris(), 3);
}

void TstKeranjang::diluarBatas()
{
    testing::TestDatabase base;
    Keranjang k(QStringLiteral("kasir"));
    // A line may hold at most 32767. The bound applies to a new line here and to the summed
    // quantity of a merge below, where 32767 + 1 is refused.
    QCOMPARE(k.tulis(masukan(QStringLiteral("40000*ABC"))), Keranjang::Hasil::DiluarBatas);
    // Too large to read is refused as a number, not a line of 0.
    for (const char *entri : {"1e309*ABC", "9d999*ABC", "-1e309*ABC"})
        QCOMPARE(k.tulis(masukan(QLatin1String(entri))), Keranjang::Hasil::AngkaDitolak);
    // None of the four refused entries may leave a row behind.
    QCOMPARE(uji::jumlahBaris(QStringLiteral("TempKasir")), 0);
    QCOMPARE(k.tulis(masukan(QStringLiteral("32767*ABC"))), Keranjang::Hasil::Ditambah);
    QCOMPARE(k.tulis(masukan(QStringLiteral("ABC"))), Keranjang::Hasil::DiluarBatas);
    QCOMPARE(k.baca().first().jumlah, QStringLiteral("32767"));
    // A full line can still be lowered: the sum, 32766, is what has to lie within the bound.
    QCOMPARE(k.tulis(masukan(QStringLiteral("-1*ABC"))), Keranjang::Hasil::Digabung);
    QCOMPARE(k.baca().first().jumlah, QStringLiteral("32766"));
}

// A line whose cost, total or profit leaves a double's range is refused, new or merged, and the
// cart keeps what it held: it would be stored as 0.
void TstKeranjang::hitunganMeluap()
{
    testing::TestDatabase base;
    Keranjang k(QStringLiteral("kasir"));
    // A double ends near 1.8e308. The total here would be 30000 * 1e305 = 3e309, while the
    // quantity itself is within its bound.
    QCOMPARE(k.tulis(masukan(QStringLiteral("30000*ABC"), 1e305, 0, 0, 0)), Keranjang::Hasil::Meluap);
    // The profit overflows on the negative side: 2 * -1e308 = -2e308.
    QCOMPARE(k.tulis(masukan(QStringLiteral("2*ABC"), 1000, 1000, 0, -1e308)), Keranjang::Hasil::Meluap);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("TempKasir")), 0);
    QCOMPARE(k.tulis(masukan(QStringLiteral("1*ABC"), 1e305, 0, 0, 0)), Keranjang::Hasil::Ditambah);
    // The merged quantity of 30001 is allowed, so the refusal comes from the total alone. The line
    // already in the cart must keep its quantity of 1 and its total.
    QCOMPARE(k.tulis(masukan(QStringLiteral("30000*ABC"), 1e305, 0, 0, 0)), Keranjang::Hasil::Meluap);
    const BarisKeranjang b = k.baca().first();
    QCOMPARE(b.jumlah, QStringLiteral("1"));
    QCOMPARE(Angka::baca(b.total), 1e305);
}

// A line with a figure per unit beyond the range, handed over with the "0" a recalculation
// would write for it (or any text): the cart works the figures out again from the prices and the
// percent, refuses the line naming the figure and stores nothing.
void TstKeranjang::barisMeluap_data()
{
    QTest::addColumn<QString>("entri");
    QTest::addColumn<QString>("hargaJual");
    QTest::addColumn<QString>("persen");
    QTest::addColumn<QStringList>("dibawa"); // discount, net price, profit per unit as handed over
    QTest::addColumn<QString>("angka");
    // The discount itself, 1500 * 1e306 / 100 = 1.5e307, would fit a double, but the product
    // before the division, 1.5e309, does not. The row expects a refusal all the same.
    QTest::newRow("discount 1e306") << "2*ABC" << "1500" << "1e306" << QStringList{"0", "0", "0"} << "Disc Rp";
    // Here even the finished discount, 1.5e309, is out of range.
    QTest::newRow("discount 1e308") << "2*ABC" << "1500" << "1e308" << QStringList{"0", "0", "0"} << "Disc Rp";
    // A discount of -1 percent raises the price: 1.78e308 + 1.78e306 = 1.7978e308, just above the
    // largest double, about 1.79769e308. The discount still fits, so the net price is the figure
    // named.
    QTest::newRow("sale price with a negative discount")
        << "1*ABC" << "1.78e308" << "-1" << QStringList{Angka::tulis(-1.78e306), "0", "0"} << "HargaBersih";
    // Every figure per unit fits; only 2 * 1e308 goes beyond the range, so the total is named.
    QTest::newRow("huge price times quantity")
        << "2*ABC" << "1e308" << "0" << QStringList{"0", Angka::tulis(1e308), Angka::tulis(1e308)} << "Total";
}

void TstKeranjang::barisMeluap()
{
    QFETCH(QString, entri);
    QFETCH(QString, hargaJual);
    QFETCH(QString, persen);
    QFETCH(QStringList, dibawa);
    testing::TestDatabase base;
    // The purchase price stays at the default 1000. The other figures are replaced as text, so the
    // test can hand over values that do not agree with each other.
    MasukanKeranjang m = masukan(entri);
    m.hargaJual = hargaJual;
    m.diskonPersen = persen;
    m.diskonRp = dibawa.at(0);
    m.hargaBersih = dibawa.at(1);
    m.laba = dibawa.at(2);
    Keranjang k(QStringLiteral("kasir"));
    QString meluap;
    // The stored line is not wanted, hence the nullptr; the third argument receives the name of
    // the figure that overflowed.
    QCOMPARE(k.tulis(m, nullptr, &meluap), Keranjang::Hasil::Meluap);
    QTEST(meluap, "angka");
    QCOMPARE(uji::jumlahBaris(QStringLiteral("TempKasir")), 0);
}

// Codes differing only in case are separate items, both when writing and when deleting. Merging
// them would mix the quantities of two items.
void TstKeranjang::kodeBedaHurufBarisBerbeda()
{
    testing::TestDatabase base;
    Keranjang k(QStringLiteral("kasir"));
    k.tulis(masukan(QStringLiteral("abc")));
    k.tulis(masukan(QStringLiteral("ABC")));
    QCOMPARE(k.baca().size(), 2);
    k.hapusItem(QStringLiteral("ABC"));
    const QList<BarisKeranjang> sisa = k.baca();
    QCOMPARE(sisa.size(), 1);
    QCOMPARE(sisa.first().kode, QStringLiteral("abc"));
}

void TstKeranjang::operatorTerpisah()
{
    testing::TestDatabase base;
    Keranjang kasir(QStringLiteral("kasir"));
    Keranjang budi(QStringLiteral("budi"));
    kasir.tulis(masukan(QStringLiteral("ABC")));
    budi.tulis(masukan(QStringLiteral("ABC")));
    budi.tulis(masukan(QStringLiteral("XYZ")));
    QCOMPARE(kasir.baca().size(), 1);
    QCOMPARE(budi.baca().size(), 2);
    // Both operators hold a line for ABC, so a delete that looked at the code alone would take
    // budi's line as well.
    kasir.hapusItem(QStringLiteral("ABC"));
    QCOMPARE(kasir.baca().size(), 0);
    QCOMPARE(budi.baca().size(), 2);
    kasir.tulis(masukan(QStringLiteral("ABC")));
    // Emptying a cart is limited to its operator in the same way: kasir's new line must survive
    // it.
    budi.kosongkan();
    QCOMPARE(budi.baca().size(), 0);
    QCOMPARE(kasir.baca().size(), 1);
    // The operator's name compares as the operator table does, without regard to case.
    QCOMPARE(Keranjang(QStringLiteral("KASIR")).baca().size(), 1);
}

void TstKeranjang::hapusItem()
{
    testing::TestDatabase base;
    Keranjang k(QStringLiteral("kasir"));
    k.tulis(masukan(QStringLiteral("A")));
    k.tulis(masukan(QStringLiteral("B")));
    k.hapusItem(QStringLiteral("NOPE")); // deletes nothing
    QCOMPARE(k.baca().size(), 2);
    k.hapusItem(QStringLiteral("A"));
    QCOMPARE(k.baca().size(), 1);
    QCOMPARE(k.baca().first().kode, QStringLiteral("B"));
}

void TstKeranjang::tulisGagalKeranjangTetap()
{
    testing::TestDatabase base;
    Keranjang k(QStringLiteral("kasir"));
    k.tulis(masukan(QStringLiteral("ABC")));
    // The first line has to be stored before the triggers exist, as they refuse every later write.
    // Two are needed because a merge updates a row and a new code inserts one.
    db::execute(QStringLiteral("CREATE TRIGGER tolak BEFORE UPDATE ON TempKasir BEGIN SELECT RAISE(ABORT, 'no'); END"));
    db::execute(QStringLiteral("CREATE TRIGGER tolak2 BEFORE INSERT ON TempKasir BEGIN SELECT RAISE(ABORT, 'no'); END"));
    // A database failure reaches the caller as an exception and not as a Hasil value, so a caller
    // that checks only the result would miss it.
    QVERIFY_THROWS_EXCEPTION(db::DbError, k.tulis(masukan(QStringLiteral("ABC"))));
    QVERIFY_THROWS_EXCEPTION(db::DbError, k.tulis(masukan(QStringLiteral("XYZ"))));
    const QList<BarisKeranjang> baris = k.baca();
    QCOMPARE(baris.size(), 1);
    // The quantity is still 1 and not 2, so the failed merge changed nothing.
    QCOMPARE(baris.first().jumlah, QStringLiteral("1"));
}

// The lookup and the cart need no window, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(TstKeranjang)
#include "tst_keranjang.moc"
