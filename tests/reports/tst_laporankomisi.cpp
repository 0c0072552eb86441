// The commission report's rules: the rows of the two customer kinds of a period, the profit sums
// and the shares worked out from them, a database without the customer kinds, the printout.
#include "LaporanUji.h"
#include "db/Sql.h"
#include "reports/sales/LaporanKomisi.h"
#include "support/TestSupport.h"

#include <QtTest>

class TstLaporanKomisi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }

    void rowsOfTheTwoKinds();
    void withoutTheCustomerKinds();
    void figures_data();
    void figures();
    void printedReport_data();
    void printedReport();
    void aLongListIsOnePass();
};

namespace {

void jual(const QString &faktur, const QString &tanggal, const QVariant &hpp, const QVariant &laba,
          const QVariant &jenis)
{
    posting::tambah(QStringLiteral("PenjualanGlobal"), {{QStringLiteral("Faktur"), faktur},
                                                        {QStringLiteral("Tanggal"), tanggal},
                                                        {QStringLiteral("HPP"), hpp},
                                                        {QStringLiteral("Laba"), laba},
                                                        {QStringLiteral("PelangganJenis"), jenis}});
}

void denganJenis()
{
    db::execute(QStringLiteral("ALTER TABLE PenjualanGlobal ADD COLUMN PelangganJenis TEXT"));
}

} // namespace

void TstLaporanKomisi::rowsOfTheTwoKinds()
{
    testing::TestDatabase base;
    denganJenis();
    // Written out of order; the RS rows first, a kind in small letters, kinds that are neither,
    // a day outside the period, a day with its time.
    jual("F5", "2024-03-06 00:00:00", "100", "1.25", "RS");
    jual("F3", "2024-03-05 00:00:00", "15000.0", "2500.50", "UMUM");
    jual("F1", "2024-03-05 00:00:00", QVariant(), QVariant(), "umum");
    jual("F4", "2024-03-07 18:30:00", "abc", "-3", "RS");
    jual("F2", "2024-03-06 00:00:00", "7", "10", "UMUM");
    jual("F6", "2024-03-06 00:00:00", "7", "99", "");
    jual("F7", "2024-03-06 00:00:00", "7", "99", "UMUM RS");
    jual("F8", "2024-03-06 00:00:00", "7", "99", QVariant());
    jual("F0", "2024-03-04 00:00:00", "7", "99", "UMUM");
    const LaporanKomisi::Hasil h = LaporanKomisi::isi(QDate(2024, 3, 5), QDate(2024, 3, 7));
    const QList<QStringList> harap = {
        {"1", "F1", "05-03-2024", "", "", "umum"},
        {"2", "F2", "06-03-2024", "7", "10", "UMUM"},
        {"3", "F3", "05-03-2024", "15000", "2500.50", "UMUM"},
        {"1", "F4", "07-03-2024", "0", "-3", "RS"},
        {"2", "F5", "06-03-2024", "100", "1.25", "RS"},
    };
    QCOMPARE(h.baris, harap);
    QCOMPARE(h.umum, 2510.5);
    QCOMPARE(h.rs, -1.75);
    QVERIFY(h.gagal.isEmpty());

    // A start after the end lists nothing.
    const LaporanKomisi::Hasil kosong = LaporanKomisi::isi(QDate(2024, 3, 7), QDate(2024, 3, 5));
    QVERIFY(kosong.baris.isEmpty());
    QCOMPARE(LaporanKomisi::angka(kosong.umum, kosong.rs), (std::array<QString, LaporanKomisi::JumlahAngka>{
                                                               "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
}

void TstLaporanKomisi::withoutTheCustomerKinds()
{
    // The program's own tables have no customer kind: no kind can be read, nothing is listed,
    // every figure is 0, and the reason is kept for the log.
    testing::TestDatabase base;
    uji::tambahJual({.faktur = "F1", .tanggal = "2024-03-05 00:00:00", .laba = "100"});
    const LaporanKomisi::Hasil h = LaporanKomisi::isi(QDate(2024, 3, 5), QDate(2024, 3, 5));
    QVERIFY(h.baris.isEmpty());
    QCOMPARE(h.umum, 0.0);
    QCOMPARE(h.rs, 0.0);
    QCOMPARE(h.gagal.size(), 2);
    QVERIFY(h.gagal.at(0).startsWith(QStringLiteral("UMUM: ")));
    QVERIFY(h.gagal.at(0).contains(QStringLiteral("PelangganJenis")));
}

void TstLaporanKomisi::figures_data()
{
    QTest::addColumn<double>("umum");
    QTest::addColumn<double>("rs");
    // UMUM total, doctor, RS, ward, non-medical, pharmacy, director; RS total, RS, pharmacy.
    QTest::addColumn<QStringList>("angka");
    QTest::newRow("U 1000, R 7") << 1000.0 << 7.0 << QStringList{"1000", "219", "125", "219", "62", "206", "31", "7", "4", "4"};
    QTest::newRow("U 16, R 5") << 16.0 << 5.0 << QStringList{"16", "4", "2", "4", "1", "3", "0", "5", "2", "2"};
    QTest::newRow("R 3: 1.5 to 2") << 0.0 << 3.0 << QStringList{"0", "0", "0", "0", "0", "0", "0", "3", "2", "2"};
    // The shares come from the unrounded sum: 2.5 shows 2, the doctor's 0.546875 shows 1.
    QTest::newRow("U 2.5") << 2.5 << 0.0 << QStringList{"2", "1", "0", "1", "0", "1", "0", "0", "0", "0"};
    QTest::newRow("negative") << -16.0 << -3.5 << QStringList{"-16", "-4", "-2", "-4", "-1", "-3", "0", "-4", "-2", "-2"};
    // The sum is taken at 15 significant digits before anything else: 17.4999999999999982 is
    // 17.5, which goes to the even 18.
    QTest::newRow("15 digits") << 17.4999999999999982 << 0.0
                               << QStringList{"18", "4", "2", "4", "1", "4", "1", "0", "0", "0"};
}

void TstLaporanKomisi::figures()
{
    QFETCH(double, umum);
    QFETCH(double, rs);
    QFETCH(QStringList, angka);
    const std::array<QString, LaporanKomisi::JumlahAngka> a = LaporanKomisi::angka(umum, rs);
    QCOMPARE(QStringList(a.begin(), a.end()), angka);
}

namespace {

LaporanKomisi::Cetak cetakan(int baris)
{
    LaporanKomisi::Cetak c;
    for (int i = 1; i <= baris; ++i)
        c.baris << QStringList{QString::number(i <= 3 ? i : i - 3), QStringLiteral("F%1").arg(i), "05-03-2024", "15000",
                               "2500.50", i <= 3 ? "UMUM" : "RS"};
    c.tgl1 = QStringLiteral("05 March 2024");
    c.tgl2 = QStringLiteral("06 March 2024");
    c.judul = QStringLiteral("Laporan Komisi-Komisi");
    c.angka = {"1234567", "219", "12500", "219", "62", "-300", "31", "7", "3000", "4"};
    return c;
}

QStringList kepala(bool toko)
{
    QStringList h{"1: ", "1: "};
    if (toko)
        h << "3:TOKO MAJU" << "3:" << "3:0812"; // an empty line keeps its place
    h << "1: " << "3:LAPORAN KOMISI-KOMISI" << "3:Periode | 47:: | 50:05 March 2024 - 06 March 2024"
      << "3:Total Laba dari Pelanggan UMUM (16%) | 47:: | 50:Rp. 1,234,567"
      << "3:Total Laba dari Krywn RS (5%) | 47:: | 50:Rp. 7" << "1: "
      << "3:KomisiRS (2%Umum + 2.5%RS) | 47:: | 50:12,500+3,000 = Rp. 15,500"
      << "3:Kywn Farmasi (3.29%Umum + 2.5%RS) | 47:: | 50:-300+4 = Rp. -296"
      << "3:KomisiDokter (3.5%Umum) | 47:: | 50:Rp. 219" << "3:KomisiRuangan (3.5%Umum) | 47:: | 50:Rp. 219"
      << "3:KomisiKaryawanNonMedis (1%Umum) | 47:: | 50:Rp. 62" << "3:KomisiDirekturRS (0.5%Umum) | 47:: | 50:Rp. 31"
      << "1: " << "5:" + QString(119, u'_')
      << "5:No. | 15:Faktur | 40:Tanggal | 60:HPP | 80:Laba | 100:Jenis Pel" << "5:" + QString(119, u'_');
    return h;
}

QString baris(int i)
{
    return QStringLiteral("5: %1  | 15:F%1 | 40:05-03-2024 | 60:15000 | 80:2500.50 | 100:%2")
        .arg(i)
        .arg(i <= 3 ? "UMUM" : "RS");
}

} // namespace

void TstLaporanKomisi::printedReport_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("toko");
    QTest::addColumn<QStringList>("lines");
    QStringList lima = kepala(true);
    // The position runs on over both kinds: 1 to 5, where the list shows 1, 2, 3, 1, 2.
    for (int i = 1; i <= 5; ++i)
        lima << baris(i);
    lima << "5:" + QString(119, u'_');
    QTest::newRow("3 UMUM and 2 RS rows") << 5 << true << lima;
    QStringList tanpaToko = kepala(false);
    tanpaToko << baris(1) << "5:" + QString(119, u'_');
    QTest::newRow("no header row: its lines left out") << 1 << false << tanpaToko;
    QTest::newRow("an empty list prints nothing") << 0 << true << QStringList{};
}

void TstLaporanKomisi::printedReport()
{
    QFETCH(int, rows);
    QFETCH(bool, toko);
    QFETCH(QStringList, lines);
    LaporanKomisi::Cetak c = cetakan(rows);
    if (toko)
        c.toko = std::array<QString, 3>{QStringLiteral("TOKO MAJU"), QString(), QStringLiteral("0812")};
    const CetakLaporan::Cetakan susun = LaporanKomisi::susunCetak(c);
    QCOMPARE(susun.adaIsi(), rows > 0);
    QCOMPARE(uji::rekam(susun).baris, lines);
}

void TstLaporanKomisi::aLongListIsOnePass()
{
    // 3,000 rows: one head, no page break of the report's own; the print engine carries each full
    // page on to the next; the closing ruler follows the last row. A long invoice number pushes
    // the rest of its row to the next line at the same columns.
    LaporanKomisi::Cetak c = cetakan(3000);
    c.baris[1][LaporanKomisi::KolFaktur] = QString(30, u'X');
    const uji::Tercetak t = uji::rekam(LaporanKomisi::susunCetak(c));
    QCOMPARE(t.baris.count(QStringLiteral("3:LAPORAN KOMISI-KOMISI")), 1);
    QVERIFY(t.halaman > 10);
    QCOMPARE(t.dokumen, 1);
    const qsizetype kedua = t.baris.indexOf(QStringLiteral("5: 2  | 15:") + QString(30, u'X'));
    QVERIFY(kedua > 0);
    QCOMPARE(t.baris.at(kedua + 1), QStringLiteral("40:05-03-2024 | 60:15000 | 80:2500.50 | 100:UMUM"));
    QCOMPARE(t.baris.at(t.baris.size() - 2), baris(3000));
    QCOMPARE(t.baris.last(), "5:" + QString(119, u'_'));
    // Every break is the engine's at a page's bottom, never one between head and rows.
    QCOMPARE(t.baris.count(QStringLiteral("<page>")), t.halaman - 1);
}

QTEST_MAIN(TstLaporanKomisi)
#include "tst_laporankomisi.moc"
