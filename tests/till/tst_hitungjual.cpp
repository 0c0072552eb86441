// The sale arithmetic: line discount, net price, total and unit profit; the rounding to the shop's
// unit; the sums of the cart; grand total and change; the big display and the status frames.
#include "common/Angka.h"
#include "till/HitungJual.h"

#include <QtTest>

using namespace HitungJual;

namespace {
// Fills the three amounts that the cart sums add up and leaves the other fields at their defaults.
// The amounts are passed as text, the form in which the calculation takes them.
BarisKeranjang barisCart(const QString &hargaBeli, const QString &total, const QString &laba)
{
    BarisKeranjang b;
    b.hargaBeli = hargaBeli;
    b.total = total;
    b.laba = laba;
    return b;
}
} // namespace

// Apart from the display cases, the slots drive the calculation through hitung, which takes the
// boxes' texts and a callable that supplies the rounding unit. Passing the unit as a callable lets
// a case choose it freely and count how often it is read.
class TstHitungJual : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void baris_data();
    void baris();
    void barisMeluap_data();
    void barisMeluap();
    void pembulatan_data();
    void pembulatan();
    void total_data();
    void total();
    void satuanDibacaHanyaSaatSubTotalBerubah();
    void keranjangKosong();
    void layar_data();
    void layar();
};

void TstHitungJual::baris_data()
{
    QTest::addColumn<QString>("harga");
    QTest::addColumn<QString>("beli");
    QTest::addColumn<QString>("persen");
    QTest::addColumn<QString>("jumlah");
    QTest::addColumn<QString>("diskonRp");
    QTest::addColumn<QString>("laba");
    QTest::addColumn<QString>("bersih");
    QTest::addColumn<QString>("total");
    // The discount is 308.625, written 308.62, and the profit 12345 - 308.625 - 10000 = 2036.375,
    // written 2036.38. The net price 12036.375 is rounded to 12036 before it is multiplied by 3,
    // hence 36108; the unrounded price would have led to 36109.
    QTest::newRow("2.5 percent of 12345") << "12345" << "10000" << "2.5" << "3" << "308.62" << "2036.38" << "12036" << "36108";
    // Half of 1001 leaves 500.5, which rounds to the even 500 as the net price. The profit is
    // taken from the unrounded price and stays 500.5.
    QTest::newRow("net price half to even") << "1001" << "0" << "50" << "1" << "500.5" << "500.5" << "500" << "500";
    QTest::newRow("no discount") << "1500" << "1000" << "0" << "3" << "0" << "500" << "1500" << "4500";
    // Empty boxes count as 0, and the results are written as "0" rather than left empty.
    QTest::newRow("empty boxes") << "" << "" << "" << "" << "0" << "0" << "0" << "0";
    // The quantity is used with its fraction: 5 times 0.5 is 2.5, and only the product is rounded,
    // to the even 2.
    QTest::newRow("total half to even") << "5" << "0" << "" << "0.5" << "0" << "5" << "5" << "2";
    QTest::newRow("comma ends the price") << "10,000" << "" << "" << "1" << "0" << "10" << "10" << "10";
    // Discount, profit and net price are per unit, so the sign of the quantity shows up in the
    // total alone: 900 times -2.
    QTest::newRow("negative quantity") << "1000" << "600" << "10" << "-2" << "100" << "300" << "900" << "-1800";
}

void TstHitungJual::baris()
{
    QFETCH(QString, harga);
    QFETCH(QString, beli);
    QFETCH(QString, persen);
    QFETCH(QString, jumlah);
    // The fields are filled by position: sale price, cost, percent and quantity come first, and
    // the rest stay empty. Reordering the struct would silently shift these values, since they are
    // all texts.
    Masukan m{harga, beli, persen, jumlah, {}, {}, {}, {}, {}, {}};
    // The unit returned here has no bearing on the four line figures checked below.
    const Hasil h = hitung(m, [] { return 0.0; });
    // QTEST compares with the value of the named column in the current row, so the expected
    // results need no QFETCH.
    QTEST(h.diskonRpBaris, "diskonRp");
    QTEST(h.laba, "laba");
    QTEST(h.hargaBersih, "bersih");
    QTEST(h.total, "total");
}

// A figure of the line beyond a double's range has no text (never the "0" it is not) and the
// first is named for the refusal.
void TstHitungJual::barisMeluap_data()
{
    QTest::addColumn<QString>("harga");
    QTest::addColumn<QString>("beli");
    QTest::addColumn<QString>("persen");
    QTest::addColumn<QString>("jumlah");
    QTest::addColumn<QStringList>("teks"); // discount, profit, net price, total
    QTest::addColumn<QString>("meluap");   // empty: every figure a number
    // The product 1500 times 1e306 leaves the range before the division by 100 can bring it back.
    // The other three figures derive from the discount, so they have no text either, and the
    // discount is the one named.
    QTest::newRow("discount percent 1e306 on 1500") << "1500" << "1000" << "1e306" << "2" << QStringList{"", "", "", ""}
                                                    << "Disc Rp";
    // Minus one percent adds 1.78e306 to the price, and 1.7978e308 is just above the largest
    // double. The profit overflows as well, yet the net price is named, so it comes before the
    // profit in the order of naming.
    QTest::newRow("sale price less a negative percent")
        << "1.78e308" << "1000" << "-1" << "1" << QStringList{Angka::tulis(-1.78e306), "", "", ""} << "HargaBersih";
    // Figures that still fit keep their text when a later one overflows: only 1e308 times 2 is
    // lost here. Subtracting a cost of 1000 is far below the precision of 1e308, so the profit
    // equals the price.
    QTest::newRow("price times quantity") << "1e308" << "1000" << "0" << "2"
                                          << QStringList{"0", Angka::tulis(1e308), Angka::tulis(1e308), ""} << "Total";
    // Subtracting a cost of -1e308 doubles the figure to 2e308. Net price and total do not depend
    // on the profit, so they keep their texts.
    QTest::newRow("profit alone, over a negative cost")
        << "1e308" << "-1e308" << "0" << "1" << QStringList{"0", "", Angka::tulis(1e308), Angka::tulis(1e308)} << "Laba";
    QTest::newRow("every figure a number") << "1500" << "1000" << "10" << "2" << QStringList{"150", "350", "1350", "2700"}
                                           << "";
}

void TstHitungJual::barisMeluap()
{
    QFETCH(QString, harga);
    QFETCH(QString, beli);
    QFETCH(QString, persen);
    QFETCH(QString, jumlah);
    QFETCH(QStringList, teks);
    QFETCH(QString, meluap);
    const TeksBaris t = hitungTeksBaris(harga, beli, persen, jumlah);
    QCOMPARE((QStringList{t.diskonRp, t.laba, t.hargaBersih, t.total}), teks);
    // The overflow name is optional; value_or turns its absence into the empty text the table uses
    // for a line without overflow.
    QCOMPARE(t.meluap.value_or(QString()), meluap);
    // The recalculation writes the same texts into the line's boxes.
    const Hasil h = hitung(Masukan{harga, beli, persen, jumlah, {}, {}, {}, {}, {}, {}}, [] { return 0.0; });
    // Both routes must agree, otherwise a line could show one figure in its boxes and carry
    // another into the cart.
    QCOMPARE((QStringList{h.diskonRpBaris, h.laba, h.hargaBersih, h.total}), teks);
}

void TstHitungJual::pembulatan_data()
{
    QTest::addColumn<QString>("subTotal");
    QTest::addColumn<double>("satuan");
    QTest::addColumn<QString>("tambah");
    QTest::addColumn<QString>("grandTotal");
    // The remainder of 36108 by 500 is 108, so 500 - 108 = 392 is added.
    QTest::newRow("up to the next 500") << "36108" << 500.0 << "392" << "36500";
    // A remainder of 0 adds nothing; without that case a whole extra 500 would be added.
    QTest::newRow("already a multiple") << "36500" << 500.0 << "0" << "36500";
    QTest::newRow("unit 100") << "12345" << 100.0 << "55" << "12400";
    // A unit of 0 switches rounding off, which also keeps it from being used as a divisor.
    QTest::newRow("no unit") << "36108" << 0.0 << "0" << "36108";
    // 2147483648 is one more than a signed 32-bit integer holds, and from there on nothing is
    // added, although the remainder 148 would call for 352. The next row, one lower, is still
    // rounded up by 353.
    QTest::newRow("beyond 32 bits") << "2147483648" << 500.0 << "0" << "2147483648";
    QTest::newRow("largest 32-bit subtotal") << "2147483647" << 500.0 << "353" << "2147484000";
    QTest::newRow("negative subtotal: nothing added") << "-108" << 500.0 << "0" << "-108";
    // The remainder is taken from the rounded subtotal: 100.5 becomes 100, a multiple of the unit,
    // so nothing is added. The grand total still keeps the .5.
    QTest::newRow("fractional subtotal rounds half to even") << "100.5" << 100.0 << "0" << "100.5";
    // The remainder uses the unit rounded to 100, so 120 leaves 20, but the amount added is 100.4
    // - 20 = 80.4.
    QTest::newRow("fractional unit: whole remainder, unit as read") << "120" << 100.4 << "80.4" << "200.4";
}

void TstHitungJual::pembulatan()
{
    QFETCH(QString, subTotal);
    QFETCH(double, satuan);
    Masukan m;
    // A single line whose total is the wanted subtotal makes the cart sum come out as exactly that
    // figure.
    m.baris = {barisCart("0", subTotal, "0")};
    const Hasil h = hitung(m, [&] { return satuan; });
    QCOMPARE(h.subTotal, subTotal);
    QTEST(h.pembulatan, "tambah");
    QTEST(h.grandTotal, "grandTotal");
}

void TstHitungJual::total_data()
{
    QTest::addColumn<QString>("diskonRp");
    QTest::addColumn<QString>("tunai");
    QTest::addColumn<double>("satuan");
    QTest::addColumn<QString>("pembulatan");
    QTest::addColumn<QString>("grandTotal");
    QTest::addColumn<QString>("kembali");
    // Cart: 36108 subtotal in two lines.
    QTest::newRow("rounding, no discount, no cash") << "" << "" << 500.0 << "392" << "36500" << "-36500";
    // The addition of 392 is worked out on the subtotal 36108, and the discount comes off
    // afterwards: 36108 + 392 - 1000 = 35500.
    QTest::newRow("rounding before the discount") << "1000" << "" << 500.0 << "392" << "35500" << "-35500";
    // The change is the cash less the grand total, 50000 - 36500. With an empty cash box, as in
    // the rows above, the same subtraction gives the negative of the grand total.
    QTest::newRow("cash covers, change") << "" << "50000" << 500.0 << "392" << "36500" << "13500";
    QTest::newRow("exact cash") << "" << "36500" << 500.0 << "392" << "36500" << "0";
    // The comma ends the number, so the change is 10 - 36108.
    QTest::newRow("cash typed with a comma counts as 10") << "" << "10,000" << 0.0 << "0" << "36108" << "-36098";
    QTest::newRow("discount as large as the subtotal") << "36108" << "" << 0.0 << "0" << "0" << "0";
    QTest::newRow("decimal discount") << "0.5" << "" << 0.0 << "0" << "36107.5" << "-36107.5";
}

void TstHitungJual::total()
{
    QFETCH(QString, diskonRp);
    QFETCH(QString, tunai);
    QFETCH(double, satuan);
    Masukan m;
    // The line amounts are added as they stand, with no quantity applied again: 24072 + 12036,
    // 20000 + 9000 and 4072.76 + 2036.38.
    m.baris = {barisCart("20000", "24072", "4072.76"), barisCart("9000", "12036", "2036.38")};
    m.diskonRp = diskonRp;
    m.tunai = tunai;
    const Hasil h = hitung(m, [&] { return satuan; });
    QCOMPARE(h.subTotal, QStringLiteral("36108"));
    QCOMPARE(h.totalHargaBeli, QStringLiteral("29000"));
    // The profit is the lines' profit: neither the discount nor the rounding enters it.
    QCOMPARE(h.totalLaba, QStringLiteral("6109.14"));
    // The input carries no earlier subtotal, so the computed 36108 counts as a change and the
    // rounding is worked out.
    QVERIFY(h.subTotalBerubah);
    QTEST(h.pembulatan, "pembulatan");
    // With lines in the cart the discount box comes back as typed, not reformatted.
    QCOMPARE(h.diskonRp, diskonRp);
    QTEST(h.grandTotal, "grandTotal");
    QTEST(h.kembali, "kembali");
}

void TstHitungJual::satuanDibacaHanyaSaatSubTotalBerubah()
{
    Masukan m;
    m.baris = {barisCart("0", "36108", "0")};
    // Counts the calls of the unit callable, which makes an extra read visible even when it would
    // not alter a figure.
    int dibaca = 0;
    auto satuan = [&] {
        ++dibaca;
        return 500.0;
    };
    Hasil h = hitung(m, satuan);
    QCOMPARE(dibaca, 1);
    // The next tick with the same subtotal keeps the rounding box as it stands.
    m.subTotal = h.subTotal;
    // 7 is not what rounding 36108 to 500 would give, so a recalculation would replace it with 392
    // and be noticed. Kept as it stands, it leads to 36108 + 7 = 36115.
    m.pembulatan = QStringLiteral("7");
    h = hitung(m, satuan);
    QCOMPARE(dibaca, 1);
    QVERIFY(!h.subTotalBerubah);
    QCOMPARE(h.pembulatan, QStringLiteral("7"));
    QCOMPARE(h.grandTotal, QStringLiteral("36115"));
}

void TstHitungJual::keranjangKosong()
{
    Masukan m;
    // The boxes start with the figures of a filled cart, so an empty result shows that they were
    // cleared and not merely never set.
    m.subTotal = QStringLiteral("36108");
    m.pembulatan = QStringLiteral("392");
    m.diskonRp = QStringLiteral("1000");
    m.tunai = QStringLiteral("50000");
    m.totalLaba = QStringLiteral("6109.14");
    const Hasil h = hitung(m, [] { return 500.0; });
    QVERIFY(h.subTotal.isEmpty());
    QVERIFY(h.pembulatan.isEmpty());
    QVERIFY(h.diskonRp.isEmpty()); // a discount can only be typed once the cart has a line
    QVERIFY(h.grandTotal.isEmpty());
    QVERIFY(h.kembali.isEmpty());
    QVERIFY(h.totalHargaBeli.isEmpty());
    // The total profit is the exception: with no lines it passes through from the input unchanged.
    QCOMPARE(h.totalLaba, QStringLiteral("6109.14"));
}

void TstHitungJual::layar_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("grand");
    QTest::addColumn<double>("tunai");
    QTest::addColumn<double>("kembali");
    QTest::addColumn<double>("hari");
    QTest::addColumn<bool>("terbuka");
    QTest::addColumn<int>("isi");
    QTest::addColumn<QString>("angka");
    QTest::addColumn<QString>("keterangan");
    QTest::addColumn<bool>("cukup");
    QTest::addColumn<bool>("tersimpan");
    using I = Layar::Isi;
    // The number of lines decides this case: a grand total of 0 with a line in the cart shows "0",
    // while an empty cart shows nothing.
    QTest::newRow("empty cart") << 0 << 0.0 << 0.0 << 0.0 << 0.0 << true << int(I::Kosong) << "" << "" << false << false;
    QTest::newRow("lines, no cash") << 2 << 36500.0 << 0.0 << -36500.0 << 0.0 << true << int(I::Total) << "36,500"
                                    << "   Total" << false << false;
    QTest::newRow("cash covers") << 2 << 36500.0 << 50000.0 << 13500.0 << 0.0 << true << int(I::Tunai) << "50,000"
                                 << "   Tunai" << true << false;
    // Typed cash takes over the display even when it falls short; the shortfall shows in the flag
    // for sufficient cash, which stays false.
    QTest::newRow("cash short: no frame") << 2 << 36500.0 << 10000.0 << -26500.0 << 0.0 << true << int(I::Tunai)
                                          << "10,000" << "   Tunai" << false << false;
    // Once the sale is closed, the display moves from the cash to the change, and the saved flag
    // replaces the one for sufficient cash.
    QTest::newRow("saved cash sale") << 2 << 36500.0 << 50000.0 << 13500.0 << 0.0 << false << int(I::Kembali) << "13,500"
                                     << "   Kembali" << false << true;
    // With 14 days of credit and no cash there is no change to show. The empty texts go with the
    // unchanged state and do not ask for a blank display.
    QTest::newRow("saved credit sale keeps the total") << 2 << 36500.0 << 0.0 << -36500.0 << 14.0 << false
                                                       << int(I::TidakBerubah) << "" << "" << false << true;
    QTest::newRow("grand total 0, cash typed") << 1 << 0.0 << 5000.0 << 5000.0 << 0.0 << true << int(I::Tunai)
                                               << "5,000" << "   Tunai" << true << false;
    QTest::newRow("grand total 0, no cash") << 1 << 0.0 << 0.0 << 0.0 << 0.0 << true << int(I::Total) << "0"
                                            << "   Total" << false << false;
    // Zero days alone do not bring up the change: a closed sale without cash leaves the display as
    // it was.
    QTest::newRow("grand total 0 saved without cash") << 1 << 0.0 << 0.0 << 0.0 << 0.0 << false
                                                      << int(I::TidakBerubah) << "" << "" << false << true;
    // Below 0 (a discount above the subtotal, which the save refuses): the display shows it,
    // not the total it had before.
    QTest::newRow("grand total below 0") << 1 << -1500.0 << 0.0 << 1500.0 << 0.0 << true << int(I::Total) << "-1,500"
                                         << "   Total" << false << false;
    // Cash does not take over while the grand total is below 0, and it does not count as
    // sufficient either, even though the change is positive.
    QTest::newRow("grand total below 0, cash typed") << 1 << -1500.0 << 3000.0 << 4500.0 << 0.0 << true
                                                     << int(I::Total) << "-1,500" << "   Total" << false << false;
    // 1000.5 lies halfway and goes to the even 1000; the thousands comma is added for the display.
    QTest::newRow("fraction rounds half to even") << 1 << 1000.5 << 0.0 << 0.0 << 0.0 << true << int(I::Total)
                                                  << "1,000" << "   Total" << false << false;
}

void TstHitungJual::layar()
{
    KeadaanLayar k;
    QFETCH(int, n);
    k.jumlahBaris = n;
    QFETCH(double, grand);
    k.grandTotal = grand;
    QFETCH(double, tunai);
    k.tunai = tunai;
    QFETCH(double, kembali);
    k.kembali = kembali;
    QFETCH(double, hari);
    k.hari = hari;
    QFETCH(bool, terbuka);
    k.terbuka = terbuka;
    // The qualified name is needed because inside this slot a plain layar would find the slot
    // itself and not the function under test.
    const Layar l = HitungJual::layar(k);
    // The state is compared as an int, matching its column, so the enum needs no registration with
    // Qt's meta-type system.
    QTEST(int(l.isi), "isi");
    QTEST(l.angka, "angka");
    QTEST(l.keterangan, "keterangan");
    QTEST(l.cukup, "cukup");
    QTEST(l.tersimpan, "tersimpan");
}

// These cases need no event loop or application object, so the main function is generated without
// one. The moc include after it supplies the meta-object code for a Q_OBJECT class defined in a
// .cpp file.
QTEST_APPLESS_MAIN(TstHitungJual)
#include "tst_hitungjual.moc"
