// The open purchase's figures: the recalculation as the 200 ms timer runs it (entry row, subtotal,
// the invoice discount and its modulo rule, grand total, change, the empty list), a new
// purchase's proposed number, and the slip model.
#include "DataBeli.h"
#include "platform/SettingsStore.h"
#include "purchasing/Pembelian.h"
#include "purchasing/StrukBeli.h"
#include "support/TestSupport.h"

#include <QtTest>

namespace {

// A line with nothing but its total set. That is enough for the invoice figures, which the tests
// below expect from the totals alone.
BarisBeli baris(const QString &total)
{
    BarisBeli b;
    b.total = total;
    return b;
}

} // namespace

// Feeds typed text into HitungBeli::AturHitungan and compares the text of the copy it returns, so
// an empty field and "0" count as different results. The entry row, the invoice figures and the
// empty list are each tested apart. The last two tests stand alone: the defaults of a new purchase
// for a given time, and the slip model on its way through the settings store.
class TstHitungBeli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void barisEntri_data();
    void barisEntri();
    void jumlah_data();
    void jumlah();
    void daftarKosong();
    void pembelianBaru();
    void modelStruk();
};

void TstHitungBeli::barisEntri_data()
{
    QTest::addColumn<QString>("jumlah");
    QTest::addColumn<QString>("nama");
    QTest::addColumn<QString>("harga");
    QTest::addColumn<QString>("total");
    QTest::newRow("priced") << "3" << "Sabun" << "1500" << "4500";
    QTest::newRow("fraction, not rounded") << "2.5" << "Sabun" << "1001" << "2502.5";
    // Reading stops at the comma, so the quantity is 2 and the total 2 x 1500 = 3000; only a point
    // starts a fraction.
    QTest::newRow("2,5 counts as 2") << "2,5" << "Sabun" << "1500" << "3000";
    // A missing price counts as 0 and still gives a total of "0", while a quantity of 0 or a
    // missing name, as below, leaves the total empty.
    QTest::newRow("no price") << "3" << "Sabun" << "" << "0";
    QTest::newRow("zero quantity") << "0" << "Sabun" << "1500" << "";
    QTest::newRow("letters") << "abc" << "Sabun" << "1500" << "";
    QTest::newRow("no item found") << "3" << "" << "1500" << "";
}

void TstHitungBeli::barisEntri()
{
    DataPembelian p;
    QFETCH(QString, jumlah);
    QFETCH(QString, nama);
    QFETCH(QString, harga);
    p.entri.jumlah = jumlah;
    p.entri.nama = nama;
    p.entri.hargaBeli = harga;
    p.entri.total = QStringLiteral("999"); // a typed total is overwritten
    const DataPembelian h = HitungBeli::AturHitungan(p);
    QTEST(h.entri.total, "total");
    // An empty total marks a row that was not priced, and then the discount and the net price must
    // be empty with it.
    if (!h.entri.total.isEmpty()) {
        // The line discount percent is never filled: no discount, the net price is the price.
        QCOMPARE(h.entri.disk, QStringLiteral("0"));
        QCOMPARE(h.entri.hargaBersih, harga.isEmpty() ? QStringLiteral("0") : harga);
    } else {
        QVERIFY(h.entri.disk.isEmpty() && h.entri.hargaBersih.isEmpty());
    }
}

void TstHitungBeli::jumlah_data()
{
    QTest::addColumn<QStringList>("total");
    QTest::addColumn<QString>("diskon");
    QTest::addColumn<QString>("tunai");
    QTest::addColumn<QString>("subTotal");
    QTest::addColumn<QString>("diskonJadi");
    QTest::addColumn<QString>("diskonRp");
    QTest::addColumn<QString>("grandTotal");
    QTest::addColumn<QString>("kembali");
    // 10% of 4000 is 400, which leaves 3600 to pay, and 5000 - 3600 = 1400 goes back.
    QTest::newRow("discount and change") << QStringList{"1000", "3000"} << "10" << "5000" << "4000" << "10" << "400"
                                         << "3600" << "1400";
    // An empty discount stays empty in its box while its amount becomes "0". Change may go below
    // zero, which shows how much cash is lacking.
    QTest::newRow("no discount, cash short") << QStringList{"12000"} << "" << "10000" << "12000" << "" << "0"
                                             << "12000" << "-2000";
    QTest::newRow("not rounded") << QStringList{"11110.5"} << "" << "11110.5" << "11110.5" << "" << "0" << "11110.5"
                                 << "0";
    // A percentage above 100 is replaced by its remainder after division by 100, so 150 and 250
    // both become 50. The box itself then holds 50, and a second pass leaves it alone.
    QTest::newRow("150 becomes 50") << QStringList{"1000"} << "150" << "" << "1000" << "50" << "500" << "500" << "-500";
    QTest::newRow("250 becomes 50") << QStringList{"1000"} << "250" << "" << "1000" << "50" << "500" << "500" << "-500";
    QTest::newRow("200 becomes 0") << QStringList{"1000"} << "200" << "" << "1000" << "0" << "0" << "1000" << "-1000";
    // The remainder works on whole numbers: 100.5 ends as 0, not as 0.5.
    QTest::newRow("100.5 becomes 0") << QStringList{"1000"} << "100.5" << "" << "1000" << "0" << "0" << "1000"
                                     << "-1000";
    // Exactly 100 is outside the modulo rule, which would turn it into 0; here the grand total
    // drops to 0.
    QTest::newRow("100 stays") << QStringList{"1000"} << "100" << "" << "1000" << "100" << "1000" << "0" << "0";
    QTest::newRow("fractional discount") << QStringList{"333"} << "12.5" << "" << "333" << "12.5" << "41.625"
                                         << "291.375" << "-291.375";
    // Totals that are empty or not numeric add 0, so the sum is the 500 of the last line.
    QTest::newRow("a line without a total") << QStringList{"", "abc", "500"} << "" << "" << "500" << "" << "0" << "500"
                                            << "-500";
}

void TstHitungBeli::jumlah()
{
    QFETCH(QStringList, total);
    QFETCH(QString, diskon);
    QFETCH(QString, tunai);
    DataPembelian p;
    for (const QString &t : total)
        p.baris << baris(t);
    p.diskonPersen = diskon;
    p.tunai = tunai;
    const DataPembelian h = HitungBeli::AturHitungan(p);
    QTEST(h.subTotal, "subTotal");
    QTEST(h.diskonPersen, "diskonJadi");
    QTEST(h.diskonRp, "diskonRp");
    QTEST(h.grandTotal, "grandTotal");
    QTEST(h.kembali, "kembali");
    // A second pass changes nothing more.
    QCOMPARE(HitungBeli::AturHitungan(h), h);
}

void TstHitungBeli::daftarKosong()
{
    // With no line the figures go, and so does a discount typed before the first line.
    DataPembelian p;
    // The figures are filled in beforehand, so that the test sees them cleared and not merely left
    // at their empty defaults.
    p.subTotal = QStringLiteral("4000");
    p.diskonPersen = QStringLiteral("10");
    p.diskonRp = QStringLiteral("400");
    p.grandTotal = QStringLiteral("3600");
    p.tunai = QStringLiteral("5000");
    p.kembali = QStringLiteral("1400");
    const DataPembelian h = HitungBeli::AturHitungan(p);
    for (const QString &t : {h.subTotal, h.diskonPersen, h.diskonRp, h.grandTotal, h.kembali})
        QVERIFY(t.isEmpty());
    // The cash typed is the one input that outlives an empty list.
    QCOMPARE(h.tunai, QStringLiteral("5000"));
}

void TstHitungBeli::pembelianBaru()
{
    const DataPembelian p = PembelianBaru::buat(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)));
    QCOMPARE(p.faktur, QStringLiteral("20240305-143015-"));
    QCOMPARE(p.tanggal, QDate(2024, 3, 5));
    QCOMPARE(p.tunaiKredit, QStringLiteral("TUNAI"));
    QCOMPARE(p.hari, QStringLiteral("0"));
    QVERIFY(p.baris.isEmpty() && !p.tersimpan && p.suplierKode.isEmpty());
    QVERIFY(HitungBeli::tunai(p));
    // A cash purchase with 0 days falls due on its own date.
    QCOMPARE(HitungBeli::jatuhTempo(p), QDate(2024, 3, 5));
    // After midnight the hour is two digits of 24.
    QCOMPARE(PembelianBaru::usulanFaktur(QDateTime(QDate(2024, 12, 31), QTime(0, 5, 9))), QStringLiteral("20241231-000509-"));
}

void TstHitungBeli::modelStruk()
{
    testing::TempProgramFolder folder;
    // With nothing stored the answer is the default "Model 1" in mixed case; a stored model comes
    // back trimmed and in capitals, as simpanModel wrote it.
    QCOMPARE(StrukBeli::bacaModel(), QStringLiteral("Model 1"));
    QVERIFY(StrukBeli::simpanModel(QStringLiteral(" Model 2 ")));
    QCOMPARE(platform::getSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Beli")),
             QStringLiteral("MODEL 2"));
    QCOMPARE(StrukBeli::bacaModel(), QStringLiteral("MODEL 2"));
    QCOMPARE(StrukBeli::pilih(StrukBeli::bacaModel()), StrukBeli::Model::Model2);
    // Each of these falls back to Model1. The leading blank in the last one is enough to miss
    // Model2, because pilih does not trim; simpanModel has done that before a value is stored.
    for (const char *lain : {"Model 1", "MODEL 3", "", " Model 2"})
        QCOMPARE(StrukBeli::pilih(QLatin1String(lain)), StrukBeli::Model::Model1);
}

QTEST_MAIN(TstHitungBeli)
#include "tst_hitungbeli.moc"
