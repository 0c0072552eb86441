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

// Each test, and each data row, runs on a new database with the globals reset. The tests fill the
// master tables themselves and then ask PihakKasir. The test of the day bounds also asks
// PenjualanKasir, so that the till's check and the lookups are held to the same limits.
class TstPihakKasir : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        testing::resetGlobals();
        m_db = new testing::TestDatabase;
    }
    // The pointer is cleared after the delete, so it never points to a database that is gone.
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
    void batasHari_data();
    void batasHari();
    void pilihanStruk();

private:
    // Owned by the test object from init to cleanup. It is not read in between; it is kept because
    // the tests need the database to exist.
    testing::TestDatabase *m_db = nullptr;
};

void TstPihakKasir::pelanggan()
{
    uji::tambahPelanggan(QStringLiteral("PLG0000007"), QStringLiteral("Budi"), QStringLiteral("Jl. Mawar"),
                         QStringLiteral("0812"), QStringLiteral("GOLD"));
    // Only code and name are given, so the other columns of this customer have no value in the
    // table.
    posting::tambah(QStringLiteral("MASTERPELANGGAN"), {{QStringLiteral("Kode"), QStringLiteral("TANPA")},
                                                   {QStringLiteral("Nama"), QStringLiteral("Sari")}});
    // The blanks around the typed code are dropped before the comparison, after which the code has
    // to match whole. With LIKE, "PLG000000%" would find Budi.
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
    // This comes last because the table is gone for the rest of the test. An empty result means
    // that the customer doesn't exist, so a failed query has to throw to be told apart from it.
    QVERIFY_THROWS_EXCEPTION(db::DbError, PihakKasir::cariPelanggan(QStringLiteral("PLG0000007")));
}

void TstPihakKasir::salesDanDokter()
{
    // The codes go in out of order, so the sorted list expected below can't come from the order of
    // insertion.
    for (const char *kode : {"S3", "S1", "S2"})
        posting::tambah(QStringLiteral("MASTERSALES"), {{QStringLiteral("Kode"), QString::fromLatin1(kode)},
                                                   {QStringLiteral("Nama"), QString(QStringLiteral("Sales ") + QString::fromLatin1(kode))}});
    posting::tambah(QStringLiteral("MASTERDOKTER"), {{QStringLiteral("Kode"), QStringLiteral("D1")},
                                                {QStringLiteral("Nama"), QStringLiteral("dr. Ani")},
                                                {QStringLiteral("Alamat"), QStringLiteral("Klinik")},
                                                {QStringLiteral("Telpon"), QStringLiteral("021")}});
    QCOMPARE(PihakKasir::kode(PihakKasir::Daftar::Sales), (QStringList{"S1", "S2", "S3"}));
    QCOMPARE(PihakKasir::kode(PihakKasir::Daftar::Dokter), QStringList{"D1"});
    // The lookup trims the code like the one for customers, and the list given as first argument
    // decides which table is searched.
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

// Weeks give 7 days each and "1 Bulan" a fixed 30, whatever the calendar month. Letter case is
// ignored, but blanks are not trimmed: " TUNAI" is no cash sale. A text that matches no term
// counts as credit with no days set, and the days are left to be typed.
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
    // The three results belong together: a cash sale has "0" days, a known term has its number,
    // and typed days start out empty.
    QTEST(t.tunai, "tunai");
    QTEST(t.hari, "hari");
    QTEST(t.hariDiketik, "diketik");
}

void TstPihakKasir::jatuhTempo()
{
    const QDate tanggal(2023, 9, 7);
    // 7 September plus 45 days passes the end of the month: 23 days reach 30 September and the
    // other 22 give 22 October. Text that is no number counts as 0 days, so the date itself is
    // shown.
    QCOMPARE(PihakKasir::tampilJatuhTempo(tanggal, QStringLiteral("7")), QStringLiteral("14-September-2023"));
    QCOMPARE(PihakKasir::tampilJatuhTempo(tanggal, QStringLiteral("45")), QStringLiteral("22-October-2023"));
    QCOMPARE(PihakKasir::tampilJatuhTempo(tanggal, QStringLiteral("abc")), QStringLiteral("07-September-2023"));
}

// The days are bounded so that a due date keeps a four-digit year; beyond that, and for a typed
// number the codec refuses, there is no due date, the till and the purchase entry refuse to save
// and show none.
void TstPihakKasir::batasHari_data()
{
    // A null QDate in the column "jatuh" stands for "no due date"; batasHari reads it both as a
    // value and as the sign that the days are refused.
    QTest::addColumn<QDate>("tanggal");
    QTest::addColumn<QString>("hari");
    QTest::addColumn<QDate>("jatuh");
    const QDate t(2023, 9, 7);
    QTest::newRow("a week") << t << "7" << QDate(2023, 9, 14);
    // 2.5 becomes 2 and gives 9 September. Rounding halves up would give 3 days and 10 September.
    QTest::newRow("a half goes to even") << t << "2.5" << QDate(2023, 9, 9);
    // The number of days is computed from t, so this row stays exactly on the bound if the date
    // above is changed. The next row is one day more, 1 January 10000.
    QTest::newRow("the last day of 9999") << t << QString::number(t.daysTo(QDate(9999, 12, 31)))
                                          << QDate(9999, 12, 31);
    QTest::newRow("a day past 9999") << t << QString::number(t.daysTo(QDate(9999, 12, 31)) + 1) << QDate();
    QTest::newRow("99,999,999 days: a six-digit year") << t << "99999999" << QDate();
    // 1e300 is a finite double but far beyond any day count. It has to be refused before it is
    // turned into an integer, because C++ leaves such a conversion undefined.
    QTest::newRow("1e300 days") << t << "1e300" << QDate();
    QTest::newRow("too large for a double") << t << "1e400" << QDate();
    // Comparisons with NaN are false, so a check that only asks whether the number is too large or
    // too small would let it through.
    QTest::newRow("NaN") << t << "nan" << QDate();
    QTest::newRow("hexadecimal") << t << "0x10" << QDate();
    // Negative days are allowed as long as the due date stays in year 1 or later. The next row
    // goes one day further back and is refused.
    QTest::newRow("back to the first year") << t << QString::number(t.daysTo(QDate(1, 1, 1))) << QDate(1, 1, 1);
    QTest::newRow("before the first year") << t << QString::number(t.daysTo(QDate(1, 1, 1)) - 1) << QDate();
    // Plain text counts as 0 days and is accepted, unlike "0x10" above, which is refused. The two
    // cases must not be merged.
    QTest::newRow("no number: the date itself") << t << "abc" << t;
}

void TstPihakKasir::batasHari()
{
    QFETCH(QDate, tanggal);
    QFETCH(QString, hari);
    QFETCH(QDate, jatuh);
    // The lookup returns an optional, and value_or turns its empty state into the null date of the
    // table. PenjualanKasir::jatuhTempo further down gives the null date itself.
    QCOMPARE(PihakKasir::jatuhTempo(tanggal, hari).value_or(QDate()), jatuh);
    QCOMPARE(PihakKasir::hariSah(tanggal, hari), jatuh.isValid());
    QCOMPARE(PihakKasir::tampilJatuhTempo(tanggal, hari).isEmpty(), !jatuh.isValid());
    QCOMPARE(PenjualanKasir::jatuhTempo(tanggal, hari), jatuh);

    // The till's check refuses a credit sale whose days leave the bound, with the message.
    DataPenjualan d;
    // A line, a credit term and a customer's name are filled in so that the days are what decides
    // about the refusal.
    d.baris << BarisKeranjang{};
    d.tunaiKredit = QStringLiteral("Custom");
    d.pelangganNama = QStringLiteral("Budi");
    d.tanggal = tanggal;
    d.hari = hari;
    const PenjualanKasir::Penolakan p = PenjualanKasir::periksa(d);
    // Only this one refusal is tied to the days. For valid days the check may return any other
    // value and the row still passes.
    QCOMPARE(p == PenjualanKasir::Penolakan::HariTidakSah, !jatuh.isValid());
    if (!jatuh.isValid())
        QCOMPARE(PenjualanKasir::pesan(p).teks, PihakKasir::pesanHari());
}

void TstPihakKasir::pilihanStruk()
{
    // Nothing stored: the defaults.
    QCOMPARE(PihakKasir::bacaStruk().varian, QStringLiteral("KECIL"));
    QCOMPARE(PihakKasir::bacaStruk().ukuran, QStringLiteral("7"));
    // Both texts are stored trimmed, and the variant in capitals as well.
    QVERIFY(PihakKasir::simpanStruk({QStringLiteral(" sedang2 "), QStringLiteral(" 10 ")}));
    // The names cross over: the variant is kept under "Ukuran", while the field ukuran is kept
    // under "FontSize". Swapping the two would exchange the choices without any error.
    QCOMPARE(platform::getSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Jual")),
             QStringLiteral("SEDANG2"));
    QCOMPARE(platform::getSetting(QStringLiteral("Struk"), QStringLiteral("FontSize"), QStringLiteral("Jual")),
             QStringLiteral("10"));
    // Read back trimmed, also what another window stored with blanks.
    platform::saveSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Jual"),
                          QStringLiteral("  BESAR "));
    // The value was written past simpanStruk, so the trimming seen here is done by the read
    // itself.
    QCOMPARE(PihakKasir::bacaStruk().varian, QStringLiteral("BESAR"));
    // The size is still the 10 saved before: writing one of the two settings leaves the other
    // alone.
    QCOMPARE(PihakKasir::bacaStruk().ukuran, QStringLiteral("10"));
}

// The test runs with a QCoreApplication and needs no display. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TstPihakKasir)
#include "tst_pihakkasir.moc"
