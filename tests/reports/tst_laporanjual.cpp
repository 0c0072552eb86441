// The sales report's rules: which sales a period and its filters list, the sixteen cells, the
// totals of the rounded cells, the title, and the printed report page by page.
#include "LaporanUji.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "reports/sales/LaporanJual.h"
#include "support/TestSupport.h"

#include <QtTest>

using LaporanJual::Filter;

class TstLaporanJual : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void cleanup() { Tanggal::aturSekarangUntukUji(QDateTime()); }

    void fillCases_data();
    void fillCases();
    void periodBounds();
    void cellsOfARow();
    void totalsAddTheRoundedCells();
    void totalsAfterReturns();
    void failedReadThrows();

    void printedPages_data();
    void printedPages();
    void printedEmptyList();
    void printedWithoutHeaderRow();
    void wrappedRowsCountTheirLines();
    void printedColumnsHoldTheirTexts();
};

namespace {

// Five sales of 4 to 7 March 2024; the period 5 to 6 March holds F1, F2, F3 (and F6, dated on
// the last day with a time of day).
void limaPenjualan()
{
    uji::tambahJual({.faktur = "F3", .tanggal = "2024-03-06 00:00:00", .tunaiKredit = "Custom", .grandTotal = "3.5",
                     .operatorNama = "kasir", .salesKode = "S2", .pelangganKode = "P1"});
    uji::tambahJual({.faktur = "F1", .tanggal = "2024-03-05 00:00:00", .tunaiKredit = "TUNAI", .grandTotal = "2.5",
                     .operatorNama = "kasir", .salesKode = "S1", .pelangganKode = "P1"});
    uji::tambahJual({.faktur = "F2", .tanggal = "2024-03-05 00:00:00", .tunaiKredit = "1 Minggu", .grandTotal = "2.5",
                     .operatorNama = "Budi", .pelangganKode = "P2"});
    uji::tambahJual({.faktur = "F4", .tanggal = "2024-03-04 00:00:00", .tunaiKredit = "tunai", .grandTotal = "9",
                     .operatorNama = "kasir"});
    uji::tambahJual({.faktur = "F5", .tanggal = "2024-03-07 00:00:00", .tunaiKredit = "TUNAI", .grandTotal = "9",
                     .operatorNama = "kasir"});
    uji::tambahJual({.faktur = "F6", .tanggal = "2024-03-06 18:30:00", .tunaiKredit = "tunai", .grandTotal = "1",
                     .operatorNama = "Budi", .salesKode = "S1"});
}

QStringList faktur(const QList<QStringList> &baris)
{
    QStringList f;
    for (const QStringList &b : baris)
        f << b.value(LaporanJual::KolFaktur);
    return f;
}

Filter periode(const QString &tk = QStringLiteral("SEMUA"), const QString &op = QStringLiteral("SEMUA"),
               const QString &sales = QStringLiteral("SEMUA"), const QString &pel = QStringLiteral("SEMUA"))
{
    return {QDate(2024, 3, 5), QDate(2024, 3, 6), tk, op, sales, pel};
}

// A printable report of `n` rows with the shop's three lines.
LaporanJual::Cetak laporan(int n)
{
    LaporanJual::Cetak c;
    for (int i = 1; i <= n; ++i)
        c.baris << QStringList{QString::number(i), QStringLiteral("F%1").arg(i, 4, 10, QLatin1Char('0')),
                               QStringLiteral("05-03-2024"), QStringLiteral("TUNAI"), QStringLiteral("05-03-2024"),
                               QStringLiteral("1234567"), QStringLiteral("-2500"), QStringLiteral("0"), QString(),
                               QStringLiteral("5"), QStringLiteral("100"), QStringLiteral("kasir"),
                               QStringLiteral("  =>"), QStringLiteral("    "), QStringLiteral("      "), QString()};
    c.tgl1 = QStringLiteral("05 March 2024");
    c.tgl2 = QStringLiteral("06 March 2024");
    c.operatorTeks = QStringLiteral("SEMUA");
    c.sales = LaporanJual::teksPihak(QStringLiteral("S1"), QStringLiteral("Andi"), QStringLiteral("Jl. A"),
                                     QStringLiteral("0813"));
    c.pelanggan = LaporanJual::teksPihak(QStringLiteral("SEMUA"), QString(), QString(), QString());
    c.judul = QStringLiteral("LAPORAN PENJUALAN TUNAI");
    c.total = {QStringLiteral("1,250,000"), QStringLiteral("2,500"), QStringLiteral("150,000"), QStringLiteral("500"),
               QStringLiteral("1,100,000"), QStringLiteral("2,000"), QStringLiteral("300"), QStringLiteral("1,000")};
    c.toko = std::array<QString, 3>{QStringLiteral("TOKO MAJU"), QStringLiteral("Jl. Raya 1"), QStringLiteral("0812")};
    c.namaOperator = QStringLiteral("budi");
    return c;
}

const QString Garis = QString(183, u'-');

// The head of a page as the report prints it, with the shop's three lines.
QStringList kepala()
{
    return {QStringLiteral("55:LAPORAN PENJUALAN"),
            QStringLiteral("1:TOKO MAJU"),
            QStringLiteral("1:Jl. Raya 1"),
            QStringLiteral("1:0812 | +"),
            QStringLiteral("1:MULAI TANGGAL | 25:05 March 2024"),
            QStringLiteral("1:S/D TANGGAL | 25:06 March 2024"),
            QStringLiteral("1:Operator | 25:SEMUA"),
            QStringLiteral("1:Sales | 25:S1 - Andi - Jl. A - 0813"),
            QStringLiteral("1:Pelanggan | 25:SEMUA -  -  - "),
            QStringLiteral("1:Cetak: 12-03-2024 09:05  Oleh: budi"),
            QStringLiteral("1:") + Garis,
            QStringLiteral("1:LAPORAN PENJUALAN TUNAI"),
            QStringLiteral("1:") + Garis,
            QStringLiteral("1:No. | 10:Faktur | 32:Tanggal | 48:Tunai/Kredit | 65:Jth.Tempo | 80:GrandTotal | 95:Laba | "
                           "110:ReturRp. | 125:ReturLaba | 140:Pembulatan | 155:DiskonRp"),
            QStringLiteral("1:") + Garis};
}

QString baris(int i)
{
    return QStringLiteral("1: %1  | 10:F%2 | 32:05-03-2024 | 50:TUNAI | 63:05-03-2024 | 80:1.234.567 | 95:-2.500 | "
                          "110:0 | 125:0 | 140:5 | 155:100 | +")
        .arg(i)
        .arg(i, 4, 10, QLatin1Char('0'));
}

QStringList totalBlok()
{
    return {QStringLiteral("1:Sebelum Retur | 35:Retur | 70:Setelah Retur | 105:Pembulatan & Diskon"),
            QStringLiteral("1:") + Garis,
            QStringLiteral("1:GrandTotal:  1,250,000 | 35:Total Retur Rp:  150,000 | 70:GrandTotal:  1,100,000 | "
                           "105:Pembulatan:  300"),
            QStringLiteral("1:Laba:         2,500 | 35:Laba Retur:    500 | 70:Laba:        2,000 | "
                           "105:DiskonRp:        1,000"),
            QStringLiteral("1:") + Garis};
}

// A page: the head, rows `dari` to `sampai` and the closing rule.
QStringList halaman(int dari, int sampai)
{
    QStringList h = kepala();
    for (int i = dari; i <= sampai; ++i)
        h << baris(i);
    h << QStringLiteral("1:") + Garis;
    return h;
}

} // namespace

void TstLaporanJual::fillCases_data()
{
    QTest::addColumn<QString>("tunaiKredit");
    QTest::addColumn<QString>("operatorNama");
    QTest::addColumn<QString>("sales");
    QTest::addColumn<QString>("pelanggan");
    QTest::addColumn<QStringList>("faktur");
    QTest::addColumn<QString>("judul");
    const QString S = QStringLiteral("SEMUA");
    const QString P = QStringLiteral("LAPORAN PENJUALAN");
    QTest::newRow("no filter") << S << S << S << S << QStringList{"F1", "F2", "F3", "F6"} << P;
    QTest::newRow("semua in another case") << QStringLiteral(" Semua ") << QStringLiteral("semua") << S << S
                                           << QStringList{"F1", "F2", "F3", "F6"} << P;
    QTest::newRow("cash") << QStringLiteral("TUNAI") << S << S << S << QStringList{"F1", "F6"} << P + " TUNAI";
    QTest::newRow("cash typed small") << QStringLiteral("tunai") << S << S << S << QStringList{"F1", "F6"} << P + " TUNAI";
    QTest::newRow("credit: every term but cash") << QStringLiteral("KREDIT") << S << S << S << QStringList{"F2", "F3"}
                                                 << P + " KREDIT";
    QTest::newRow("credit typed with a blank") << QStringLiteral("Kredit ") << S << S << S << QStringList{"F2", "F3"}
                                               << P + " KREDIT";
    QTest::newRow("partial terms text") << QStringLiteral("KRE") << S << S << S << QStringList{"F2", "F3"} << QString();
    QTest::newRow("operator in another case") << S << QStringLiteral("KASIR") << S << S << QStringList{"F1", "F3"} << P;
    QTest::newRow("sales person") << S << S << QStringLiteral("s1") << S << QStringList{"F1", "F6"} << P;
    QTest::newRow("customer") << S << S << S << QStringLiteral("P1") << QStringList{"F1", "F3"} << P;
    QTest::newRow("partly typed customer") << S << S << S << QStringLiteral("P") << QStringList{} << P;
    QTest::newRow("all together") << QStringLiteral("KREDIT") << QStringLiteral("kasir") << QStringLiteral("S2")
                                  << QStringLiteral("P1") << QStringList{"F3"} << P + " KREDIT";
    QTest::newRow("together, cash") << QStringLiteral("TUNAI") << QStringLiteral("Budi") << QStringLiteral("S1") << S
                                    << QStringList{"F6"} << P + " TUNAI";
    QTest::newRow("an apostrophe is a plain character") << S << QStringLiteral("O'Brien") << S << S << QStringList{}
                                                        << P;
}

void TstLaporanJual::fillCases()
{
    QFETCH(QString, tunaiKredit);
    QFETCH(QString, operatorNama);
    QFETCH(QString, sales);
    QFETCH(QString, pelanggan);
    QFETCH(QStringList, faktur);
    QFETCH(QString, judul);
    testing::TestDatabase base;
    limaPenjualan();
    const LaporanJual::Hasil h = LaporanJual::isiDenganTotal(periode(tunaiKredit, operatorNama, sales, pelanggan));
    const QList<QStringList> &b = h.baris;
    QCOMPARE(::faktur(b), faktur);
    // The totals of the fill's own pass are those of the listed cells.
    QCOMPARE(h.total, LaporanJual::total(b));
    QCOMPARE(LaporanJual::judul(tunaiKredit), judul);
    // Rows are numbered from 1 in the listed order.
    for (int i = 0; i < b.size(); ++i)
        QCOMPARE(b.at(i).value(LaporanJual::KolNo), QString::number(i + 1));
}

void TstLaporanJual::periodBounds()
{
    testing::TestDatabase base;
    limaPenjualan();
    // One day: that day's sales, a time of day on it included.
    QCOMPARE(faktur(LaporanJual::isi({QDate(2024, 3, 6), QDate(2024, 3, 6)})), (QStringList{"F3", "F6"}));
    // A first day after the last: nothing, and no totals; the title still follows the terms.
    const QList<QStringList> kosong = LaporanJual::isi({QDate(2024, 3, 6), QDate(2024, 3, 5)});
    QVERIFY(kosong.isEmpty());
    for (const QString &t : LaporanJual::total(kosong))
        QVERIFY(t.isEmpty());
    // A day that is no date lists nothing.
    QVERIFY(LaporanJual::isi({QDate(), QDate(2024, 3, 6)}).isEmpty());
}

void TstLaporanJual::cellsOfARow()
{
    testing::TestDatabase base;
    uji::tambahJual({.faktur = "PJL1", .tanggal = "2024-03-05 00:00:00", .tunaiKredit = "1 Minggu",
                     .jatuhTempo = "2024-03-12 00:00:00", .grandTotal = "12500.5", .laba = "-2.5", .returRp = "abc",
                     .returLaba = "3.5", .pembulatan = "", .diskon = "100", .operatorNama = "Budi",
                     .salesKode = "S1", .pelangganKode = "P1", .keterangan = "catatan"});
    uji::tambahJual({.faktur = "PJL2", .tanggal = "2024-03-05 00:00:00", .jatuhTempo = "", .grandTotal = "1"});
    db::execute(QStringLiteral("UPDATE PenjualanGlobal SET JatuhTempo = NULL WHERE Faktur = 'PJL2'"));
    const QList<QStringList> b = LaporanJual::isi({QDate(2024, 3, 5), QDate(2024, 3, 5)});
    QCOMPARE(b.size(), 2);
    QCOMPARE(b.at(0), (QStringList{"1", "PJL1", "05-03-2024", "1 Minggu", "12-03-2024", "12500", "-2", "0", "4", "",
                                   "100", "Budi", "  =>", "S1  Andi  0813", "P1  Ani  Jl. Mawar  0812", "catatan"}));
    // Without a sales person or customer only the separating blanks stay; a missing due date
    // and missing amounts leave their cells empty.
    QCOMPARE(b.at(1), (QStringList{"2", "PJL2", "05-03-2024", "TUNAI", "", "1", "", "", "", "", "", "kasir", "  =>",
                                   "    ", "      ", ""}));
}

void TstLaporanJual::totalsAddTheRoundedCells()
{
    testing::TestDatabase base;
    limaPenjualan();
    const QList<QStringList> b = LaporanJual::isi(periode());
    QCOMPARE(b.at(0).value(LaporanJual::KolGrandTotal), QStringLiteral("2"));
    QCOMPARE(b.at(1).value(LaporanJual::KolGrandTotal), QStringLiteral("2"));
    QCOMPARE(b.at(2).value(LaporanJual::KolGrandTotal), QStringLiteral("4"));
    // 2.5 + 2.5 listed as 2 and 2 add to 4 (not 5); with 3.5 (4) and 1: 9.
    QCOMPARE(LaporanJual::total(b.mid(0, 2))[LaporanJual::TotalGrandTotal], QStringLiteral("4"));
    QCOMPARE(LaporanJual::total(b)[LaporanJual::TotalGrandTotal], QStringLiteral("9"));
    // Missing amounts count 0.
    QCOMPARE(LaporanJual::total(b)[LaporanJual::TotalPembulatan], QStringLiteral("0"));
}

void TstLaporanJual::totalsAfterReturns()
{
    testing::TestDatabase base;
    uji::tambahJual({.faktur = "A", .tanggal = "2024-03-05 00:00:00", .grandTotal = "600000", .laba = "90000",
                     .returRp = "150000", .returLaba = "20000", .pembulatan = "300", .diskon = "2500"});
    uji::tambahJual({.faktur = "B", .tanggal = "2024-03-05 00:00:00", .grandTotal = "400000", .laba = "60000",
                     .returRp = "0", .returLaba = "0", .pembulatan = "-100", .diskon = "500"});
    const auto t = LaporanJual::total(LaporanJual::isi(periode()));
    QCOMPARE(LaporanJual::isiDenganTotal(periode()).total, t);
    const std::array<QString, 8> diharap = {"1,000,000", "150,000", "150,000", "20,000",
                                            "850,000",   "130,000", "200",     "3,000"};
    QCOMPARE(t, diharap);
}

void TstLaporanJual::failedReadThrows()
{
    testing::TestDatabase base;
    db::execute(QStringLiteral("DROP TABLE PenjualanGlobal"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, LaporanJual::isi(periode()));
}

void TstLaporanJual::printedPages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("pages");
    const QString putus = QStringLiteral("<page>");
    // Up to 49 rows: one page, the totals under the closing rule.
    QTest::newRow("49 rows") << 49 << (halaman(1, 49) + totalBlok()) << 1;
    // 50 to 60 rows: the totals alone on a second page, without a head.
    QTest::newRow("50 rows") << 50 << (halaman(1, 50) + QStringList{putus} + totalBlok()) << 2;
    QTest::newRow("60 rows") << 60 << (halaman(1, 60) + QStringList{putus} + totalBlok()) << 2;
    // 61 rows: 60 on the first page, the head again, row 61 (numbered on) and the totals.
    QTest::newRow("61 rows") << 61 << (halaman(1, 60) + QStringList{putus} + halaman(61, 61) + totalBlok()) << 2;
    QTest::newRow("110 rows") << 110
                              << (halaman(1, 60) + QStringList{putus} + halaman(61, 110) + QStringList{putus} + totalBlok())
                              << 3;
}

void TstLaporanJual::printedPages()
{
    QFETCH(int, rows);
    QFETCH(QStringList, lines);
    QFETCH(int, pages);
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    const uji::Tercetak t = uji::rekam(LaporanJual::susunCetak(laporan(rows)));
    QCOMPARE(t.baris, lines);
    QCOMPARE(t.halaman, pages);
    QCOMPARE(t.dokumen, 1);
    QCOMPARE(t.kertas, 0); // the printer's own paper
}

void TstLaporanJual::printedEmptyList()
{
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    LaporanJual::Cetak c = laporan(0);
    c.total = {};
    const uji::Tercetak t = uji::rekam(LaporanJual::susunCetak(c));
    // No head at all: one page with the totals block from its top, the labels as they stand.
    QCOMPARE(t.baris, (QStringList{"1:Sebelum Retur | 35:Retur | 70:Setelah Retur | 105:Pembulatan & Diskon",
                                   "1:" + Garis,
                                   "1:GrandTotal:   | 35:Total Retur Rp:   | 70:GrandTotal:   | 105:Pembulatan:  ",
                                   "1:Laba:          | 35:Laba Retur:     | 70:Laba:         | 105:DiskonRp:        ",
                                   "1:" + Garis}));
    QCOMPARE(t.halaman, 1);
}

void TstLaporanJual::printedWithoutHeaderRow()
{
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    LaporanJual::Cetak c = laporan(1);
    c.toko.reset();
    c.namaOperator.clear(); // the first run
    const QStringList b = uji::rekam(LaporanJual::susunCetak(c)).baris;
    // The blank that ends the shop lines ends the title line; the period follows on line 2.
    QCOMPARE(b.at(0), QStringLiteral("55:LAPORAN PENJUALAN | +"));
    QCOMPARE(b.at(1), QStringLiteral("1:MULAI TANGGAL | 25:05 March 2024"));
    QCOMPARE(b.at(6), QStringLiteral("1:Cetak: 12-03-2024 09:05  Oleh: "));

    // Empty first and second lines take no line; an empty third leaves an empty line (its
    // blank) before the period.
    c.toko = std::array<QString, 3>{QString(), QString(), QString()};
    const QStringList kosong = uji::rekam(LaporanJual::susunCetak(c)).baris;
    QCOMPARE(kosong.at(0), QStringLiteral("55:LAPORAN PENJUALAN"));
    QCOMPARE(kosong.at(1), QStringLiteral("1: | 1: | 1: | +"));
    QCOMPARE(kosong.at(2), QStringLiteral("1:MULAI TANGGAL | 25:05 March 2024"));
}

void TstLaporanJual::wrappedRowsCountTheirLines()
{
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    LaporanJual::Cetak c = laporan(60);
    // The first invoice number runs past the date's column: the rest of its row goes to the
    // next line, and the row takes two of the page's 60 lines.
    c.baris[0][LaporanJual::KolFaktur] = QString(40, u'W');
    const uji::Tercetak t = uji::rekam(LaporanJual::susunCetak(c));
    const int putus = int(t.baris.indexOf(QStringLiteral("<page>")));
    QVERIFY(putus > 0);
    const QStringList satu = t.baris.mid(0, putus);
    QCOMPARE(satu.at(15), QStringLiteral("1: 1  | 10:") + QString(40, u'W'));
    QVERIFY(satu.at(16).startsWith(QStringLiteral("32:05-03-2024")));
    // Page 1: 59 rows in 60 lines; row 60 opens page 2 under its own head.
    QCOMPARE(satu.at(satu.size() - 2), baris(59));
    QCOMPARE(satu.size(), 15 + 60 + 1);
    const QStringList dua = t.baris.mid(putus + 1);
    QCOMPARE(dua.mid(0, 16), kepala() + QStringList{baris(60)});
    QCOMPARE(dua.mid(17), totalBlok());
}

// The printed row of a sale with large amounts, in the printer's stand-in for Verdana 7 and the
// widths the engine measures: every value ends before the next column's value begins and the
// amounts share the row's line. The sale number, wider than its 22 columns in Verdana as well,
// takes the rest of its row to the next line at its date's column.
void TstLaporanJual::printedColumnsHoldTheirTexts()
{
    LaporanJual::Cetak c = laporan(0);
    c.baris << QStringList{QStringLiteral("1"), QStringLiteral("PJL20230824-0007-KAS-140533"),
                           QStringLiteral("24-08-2023"), QStringLiteral("1 Minggu"), QStringLiteral("31-08-2023"),
                           QStringLiteral("123456789"), QStringLiteral("-23456789"), QStringLiteral("12345678"),
                           QStringLiteral("-2345678"), QStringLiteral("-12345"), QStringLiteral("1234567"),
                           QStringLiteral("kasir"), QStringLiteral("  =>"), QStringLiteral("    "),
                           QStringLiteral("      "), QString()};
    platform::RecordingSink sink;
    {
        platform::Printer p(sink);
        LaporanJual::susunCetak(c).naskah.cetakKe(p);
    }
    const QList<platform::PrintedText> &teks = sink.recording().items;
    // The row's texts: from the sale number on, up to the closing rule.
    qsizetype awal = -1;
    for (qsizetype i = 0; i < teks.size() && awal < 0; ++i)
        if (teks.at(i).text == QStringLiteral("PJL20230824-0007-KAS-140533"))
            awal = i;
    QVERIFY(awal > 0);
    QList<platform::PrintedText> baris;
    for (qsizetype i = awal; i < teks.size() && teks.at(i).text != QString(183, u'-'); ++i)
        baris << teks.at(i);
    const QStringList nilai{QStringLiteral("PJL20230824-0007-KAS-140533"), QStringLiteral("24-08-2023"),
                            QStringLiteral("1 Minggu"), QStringLiteral("31-08-2023"), QStringLiteral("123.456.789"),
                            QStringLiteral("-23.456.789"), QStringLiteral("12.345.678"), QStringLiteral("-2.345.678"),
                            QStringLiteral("-12.345"), QStringLiteral("1.234.567")};
    QStringList tercetak;
    for (const platform::PrintedText &t : std::as_const(baris))
        if (!t.text.trimmed().isEmpty())
            tercetak << t.text.trimmed();
    QCOMPARE(tercetak, nilai);
    platform::RecordingSink ukur;
    platform::Printer lebar(ukur);
    for (qsizetype i = 0; i < baris.size(); ++i) {
        const platform::PrintedText &t = baris.at(i);
        lebar.setFontName(t.font.name);
        lebar.setFontSize(t.font.size);
        lebar.setBold(t.font.bold);
        if (i + 1 < baris.size() && baris.at(i + 1).y == t.y)
            QVERIFY2(t.x + lebar.textWidth(t.text) <= baris.at(i + 1).x,
                     qPrintable(t.text + QStringLiteral(" runs into ") + baris.at(i + 1).text));
    }
    // The sale number alone on the row's first line; the date and everything after it below.
    QVERIFY(baris.at(1).y > baris.at(0).y);
    for (qsizetype i = 2; i < baris.size(); ++i)
        QCOMPARE(baris.at(i).y, baris.at(1).y);
}

QTEST_MAIN(TstLaporanJual)
#include "tst_laporanjual.moc"
