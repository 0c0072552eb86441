// The sale's parties and terms as the till looks them up: customers by their trimmed code, the
// sales persons' and doctors' code lists and lookups, what each term text sets, the due date
// shown, and the receipt choice kept in the settings store.
#include "DataUji.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "platform/SettingsStore.h"
#include "support/TestSupport.h"
#include "till/PihakKasir.h"

#include <QtTest>

class TstPihakKasir : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        testing::resetGlobals();
        m_db = new testing::TestDatabase;
    }
    void cleanup()
    {
        delete m_db;
        m_db = nullptr;
    }

    void pelanggan();
    void salesDanDokter();
    void termin_data();
    void termin();
    void jatuhTempo();
    void pilihanStruk();

private:
    testing::TestDatabase *m_db = nullptr;
};

void TstPihakKasir::pelanggan()
{
    uji::tambahPelanggan(QStringLiteral("PLG0000007"), QStringLiteral("Budi"), QStringLiteral("Jl. Mawar"),
                         QStringLiteral("0812"), QStringLiteral("GOLD"));
    posting::tambah(QStringLiteral("MASTERPELANGGAN"), {{QStringLiteral("Kode"), QStringLiteral("TANPA")},
                                                   {QStringLiteral("Nama"), QStringLiteral("Sari")}});
    const auto budi = PihakKasir::cariPelanggan(QStringLiteral("  PLG0000007 "));
    QVERIFY(budi);
    QCOMPARE(budi->nama, QStringLiteral("Budi"));
    QCOMPARE(budi->alamat, QStringLiteral("Jl. Mawar"));
    QCOMPARE(budi->telpon, QStringLiteral("0812"));
    QCOMPARE(budi->level, QStringLiteral("GOLD"));
    // Columns without a value read as empty texts.
    const auto sari = PihakKasir::cariPelanggan(QStringLiteral("TANPA"));
    QVERIFY(sari);
    QVERIFY(sari->alamat.isEmpty() && sari->telpon.isEmpty() && sari->level.isEmpty());
    // A partly typed code, an empty box and a typed pattern character find nobody.
    for (const char *kode : {"PLG000000", "", "PLG000000%", "PLG00000_7"})
        QVERIFY2(!PihakKasir::cariPelanggan(QLatin1String(kode)), kode);
    // A query that cannot run reports its failure instead of "nobody".
    db::execute(QStringLiteral("DROP TABLE MASTERPELANGGAN"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, PihakKasir::cariPelanggan(QStringLiteral("PLG0000007")));
}

void TstPihakKasir::salesDanDokter()
{
    for (const char *kode : {"S3", "S1", "S2"})
        posting::tambah(QStringLiteral("MASTERSALES"), {{QStringLiteral("Kode"), QString::fromLatin1(kode)},
                                                   {QStringLiteral("Nama"), QString(QStringLiteral("Sales ") + QString::fromLatin1(kode))}});
    posting::tambah(QStringLiteral("MASTERDOKTER"), {{QStringLiteral("Kode"), QStringLiteral("D1")},
                                                {QStringLiteral("Nama"), QStringLiteral("dr. Ani")},
                                                {QStringLiteral("Alamat"), QStringLiteral("Klinik")},
                                                {QStringLiteral("Telpon"), QStringLiteral("021")}});
    QCOMPARE(PihakKasir::kode(PihakKasir::Daftar::Sales), (QStringList{"S1", "S2", "S3"}));
    QCOMPARE(PihakKasir::kode(PihakKasir::Daftar::Dokter), QStringList{"D1"});
    const auto dokter = PihakKasir::cari(PihakKasir::Daftar::Dokter, QStringLiteral(" D1 "));
    QVERIFY(dokter);
    QCOMPARE(dokter->nama, QStringLiteral("dr. Ani"));
    QCOMPARE(dokter->alamat, QStringLiteral("Klinik"));
    QCOMPARE(dokter->telpon, QStringLiteral("021"));
    const auto sales = PihakKasir::cari(PihakKasir::Daftar::Sales, QStringLiteral("S2"));
    QVERIFY(sales);
    QCOMPARE(sales->nama, QStringLiteral("Sales S2"));
    QVERIFY(sales->alamat.isEmpty());
    // A doctor's code is no sales person's.
    QVERIFY(!PihakKasir::cari(PihakKasir::Daftar::Sales, QStringLiteral("D1")));
}

void TstPihakKasir::termin_data()
{
    QTest::addColumn<QString>("teks");
    QTest::addColumn<bool>("tunai");
    QTest::addColumn<QString>("hari");
    QTest::addColumn<bool>("diketik");
    QTest::newRow("TUNAI") << "TUNAI" << true << "0" << false;
    QTest::newRow("lower case cash") << "tunai" << true << "0" << false;
    QTest::newRow("leading blank") << " TUNAI" << false << "" << true;
    QTest::newRow("1 Minggu") << "1 Minggu" << false << "7" << false;
    QTest::newRow("2 minggu") << "2 minggu" << false << "14" << false;
    QTest::newRow("3 Minggu") << "3 Minggu" << false << "21" << false;
    QTest::newRow("4 Minggu") << "4 Minggu" << false << "28" << false;
    QTest::newRow("1 Bulan") << "1 Bulan" << false << "30" << false;
    QTest::newRow("Custom") << "Custom" << false << "" << true;
    QTest::newRow("partly typed") << "2 Min" << false << "" << true;
    QTest::newRow("empty") << "" << false << "" << true;
}

void TstPihakKasir::termin()
{
    QFETCH(QString, teks);
    const PihakKasir::Termin t = PihakKasir::termin(teks);
    QTEST(t.tunai, "tunai");
    QTEST(t.hari, "hari");
    QTEST(t.hariDiketik, "diketik");
}

void TstPihakKasir::jatuhTempo()
{
    const QDate tanggal(2023, 9, 7);
    QCOMPARE(PihakKasir::tampilJatuhTempo(tanggal, QStringLiteral("7")), QStringLiteral("14-September-2023"));
    QCOMPARE(PihakKasir::tampilJatuhTempo(tanggal, QStringLiteral("45")), QStringLiteral("22-October-2023"));
    QCOMPARE(PihakKasir::tampilJatuhTempo(tanggal, QStringLiteral("abc")), QStringLiteral("07-September-2023"));
}

void TstPihakKasir::pilihanStruk()
{
    // Nothing stored: the defaults.
    QCOMPARE(PihakKasir::bacaStruk().varian, QStringLiteral("KECIL"));
    QCOMPARE(PihakKasir::bacaStruk().ukuran, QStringLiteral("7"));
    QVERIFY(PihakKasir::simpanStruk({QStringLiteral(" sedang2 "), QStringLiteral(" 10 ")}));
    QCOMPARE(platform::getSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Jual")),
             QStringLiteral("SEDANG2"));
    QCOMPARE(platform::getSetting(QStringLiteral("Struk"), QStringLiteral("FontSize"), QStringLiteral("Jual")),
             QStringLiteral("10"));
    // Read back trimmed, also what another window stored with blanks.
    platform::saveSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Jual"),
                          QStringLiteral("  BESAR "));
    QCOMPARE(PihakKasir::bacaStruk().varian, QStringLiteral("BESAR"));
    QCOMPARE(PihakKasir::bacaStruk().ukuran, QStringLiteral("10"));
}

QTEST_GUILESS_MAIN(TstPihakKasir)
#include "tst_pihakkasir.moc"
