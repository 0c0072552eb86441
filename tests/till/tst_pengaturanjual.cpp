// The shop settings the till reads: the three sale-side permissions, the rounding unit and the
// backdrop's header caption.
#include "DataUji.h"
#include "db/Sql.h"
#include "support/TestSupport.h"
#include "till/PengaturanJual.h"

#include <QtTest>

// Runs each PengaturanJual reader against a fresh TestDatabase: a test writes rows to the
// Pengaturan table, calls the reader and compares what comes back. izin and pembulatan take their
// texts and expected results from their _data functions, one run per row, while the other tests
// build a single case by hand. init resets the program's globals before every run, so a run
// depends only on the rows it writes.
class TstPengaturanJual : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void izin_data();
    void izin();
    void izinTanpaBaris();
    void izinBarisPertama();
    void pembulatan_data();
    void pembulatan();
    void judulLatar();
};

void TstPengaturanJual::izin_data()
{
    QTest::addColumn<QString>("tanggal");
    QTest::addColumn<QString>("harga");
    QTest::addColumn<QString>("diskon");
    QTest::addColumn<bool>("bolehTanggal");
    QTest::addColumn<bool>("bolehHarga");
    QTest::addColumn<bool>("bolehDiskon");
    QTest::newRow("all granted") << "TANGGAL PENJUALAN BISA DIRUBAH" << "HARGA PENJUALAN BISA DIRUBAH"
                                 << "DAPAT MEMBERI DISKON PENJUALAN PERFAKTUR" << true << true << true;
    // The denying texts contain the words of the granting ones: "TIDAK DAPAT MEMBERI DISKON..."
    // ends in the whole granting text. A search for the words inside the value would therefore
    // grant here.
    QTest::newRow("all denied") << "TANGGAL PENJUALAN TIDAK BISA DIRUBAH" << "HARGA PENJUALAN TIDAK BISA DIRUBAH"
                                << "TIDAK DAPAT MEMBERI DISKON PENJUALAN PERFAKTUR" << false << false << false;
    QTest::newRow("lower case and blanks around still grant")
        << "  tanggal penjualan bisa dirubah " << "Harga Penjualan Bisa Dirubah" << " dapat memberi diskon penjualan perfaktur"
        << true << true << true;
    QTest::newRow("empty denies") << "" << "" << "" << false << false << false;
    // These differ from the granting texts only in PEMBELIAN for PENJUALAN, so a match on the
    // ending "BISA DIRUBAH" is not enough.
    QTest::newRow("purchase texts do not grant the sale")
        << "TANGGAL PEMBELIAN BISA DIRUBAH" << "HARGA PEMBELIAN BISA DIRUBAH" << "DAPAT MEMBERI DISKON PEMBELIAN PERFAKTUR"
        << false << false << false;
    // One unknown text denies its own permission and leaves the other two as they are.
    QTest::newRow("mixed") << "TANGGAL PENJUALAN BISA DIRUBAH" << "x" << "DAPAT MEMBERI DISKON PENJUALAN PERFAKTUR" << true
                           << false << true;
}

void TstPengaturanJual::izin()
{
    testing::TestDatabase base;
    QFETCH(QString, tanggal);
    QFETCH(QString, harga);
    QFETCH(QString, diskon);
    uji::aturIzin(tanggal, harga, diskon);
    const PengaturanJual::Izin izin = PengaturanJual::bacaIzin();
    QTEST(izin.tanggal, "bolehTanggal");
    QTEST(izin.harga, "bolehHarga");
    QTEST(izin.diskon, "bolehDiskon");
}

void TstPengaturanJual::izinTanpaBaris()
{
    testing::TestDatabase base;
    PengaturanJual::Izin izin = PengaturanJual::bacaIzin();
    QVERIFY(!izin.tanggal && !izin.harga && !izin.diskon);
    // A database that cannot be read denies as well.
    db::execute(QStringLiteral("DROP TABLE Pengaturan"));
    izin = PengaturanJual::bacaIzin();
    QVERIFY(!izin.tanggal && !izin.harga && !izin.diskon);
    // With the table gone, the rounding unit falls back to 0 and no exception reaches the caller.
    QCOMPARE(PengaturanJual::satuanPembulatan(), 0.0);
}

void TstPengaturanJual::izinBarisPertama()
{
    testing::TestDatabase base;
    uji::aturIzin(QStringLiteral("TANGGAL PENJUALAN BISA DIRUBAH"), QString(), QString());
    // A second, later row that denies the date; the grant written before it must still win.
    db::insert(QStringLiteral("Pengaturan"), {{QStringLiteral("Jenis"), QStringLiteral("RubahTanggalHarga")},
                                              {QStringLiteral("Nilai04"), QStringLiteral("TANGGAL PENJUALAN TIDAK BISA DIRUBAH")}});
    QVERIFY(PengaturanJual::bacaIzin().tanggal);
}

void TstPengaturanJual::pembulatan_data()
{
    QTest::addColumn<QString>("nilai");
    QTest::addColumn<double>("satuan");
    QTest::newRow("500") << "500" << 500.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("text") << "lima ratus" << 0.0;
    // The number at the start counts and the rest is dropped, while "lima ratus" has no leading
    // number and gives 0.
    QTest::newRow("leading number") << "100 rupiah" << 100.0;
}

void TstPengaturanJual::pembulatan()
{
    testing::TestDatabase base;
    QFETCH(QString, nilai);
    uji::aturPembulatan(nilai);
    QTEST(PengaturanJual::satuanPembulatan(), "satuan");
}

void TstPengaturanJual::judulLatar()
{
    testing::TestDatabase base;
    // Without a Header row the result is empty, so a caller has to test it before dereferencing.
    QVERIFY(!PengaturanJual::judulLatar());
    db::insert(QStringLiteral("Pengaturan"), {{QStringLiteral("Jenis"), QStringLiteral("Header")},
                                              {QStringLiteral("Nilai01"), QStringLiteral("TOKO MAJU")},
                                              {QStringLiteral("Nilai03"), QStringLiteral("Telp 123")}});
    // Nilai01 and Nilai03 are joined by four blanks.
    QCOMPARE(*PengaturanJual::judulLatar(), QStringLiteral("TOKO MAJU    Telp 123"));
}

QTEST_GUILESS_MAIN(TstPengaturanJual)
#include "tst_pengaturanjual.moc"
