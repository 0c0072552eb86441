// The sales detail report's rules: which sold lines a period and its filters list, the
// seventeen cells, the title, and the printed report page by page.
#include "LaporanUji.h"
#include "common/Tanggal.h"
#include "reports/sales/LaporanJual.h"
#include "reports/sales/LaporanJualDetail.h"
#include "support/TestSupport.h"

#include <QtTest>

using LaporanJualDetail::Filter;

// Tests reading and printing apart: isi() reads a database filled by baris(), while susunCetak()
// gets rows made by laporan(), so a failing query cannot upset the page checks. A test that reads
// needs its TestDatabase in place before baris() writes. A test that checks the foot of a page
// fixes the clock first, because the last line carries the print time. Expected pages come from
// halaman() and are compared line by line with what uji::rekam() recorded.
class TstLaporanJualDetail : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    // Runs after each data row, also after a failed check, so the time fixed for a printout does
    // not stay on for the next row.
    void cleanup() { Tanggal::aturSekarangUntukUji(QDateTime()); }

    void fillCases_data();
    void fillCases();
    void periodAndCells();
    void failedReadThrows();
    void printedPages_data();
    void printedPages();
    void printedWithoutHeaderRow();
};

namespace {

// Sold lines of 4 to 7 March 2024; the period 5 to 6 March holds the lines of D1, D2, D3, D6.
void baris()
{
    // Insertion order differs from the expected D1, D1, D2, D3, D6. Within D1 the line inserted
    // first, B2, is expected as row 1.
    uji::tambahDetail({.faktur = "D3", .tanggal = "2024-03-06 00:00:00", .tunaiKredit = "Custom",
                       .operatorNama = "kasir", .salesKode = "S2", .pelangganKode = "P1"});
    uji::tambahDetail({.faktur = "D1", .tanggal = "2024-03-05 00:00:00", .kode = "B2", .tunaiKredit = "TUNAI",
                       .operatorNama = "kasir", .salesKode = "S1", .pelangganKode = "P1"});
    uji::tambahDetail({.faktur = "D1", .tanggal = "2024-03-05 00:00:00", .tunaiKredit = "TUNAI",
                       .operatorNama = "kasir", .salesKode = "S1", .pelangganKode = "P1"});
    uji::tambahDetail({.faktur = "D2", .tanggal = "2024-03-05 00:00:00", .tunaiKredit = "1 Minggu",
                       .operatorNama = "Budi", .pelangganKode = "P2"});
    uji::tambahDetail({.faktur = "D4", .tanggal = "2024-03-04 00:00:00"});
    uji::tambahDetail({.faktur = "D5", .tanggal = "2024-03-07 00:00:00"});
    // Small-letter terms make this line cash only where case is ignored. It has S1 but no
    // customer, so it drops out once P1 is asked for as well.
    uji::tambahDetail({.faktur = "D6", .tanggal = "2024-03-06 00:00:00", .tunaiKredit = "tunai",
                       .operatorNama = "Budi ", .salesKode = "S1"});
}

// Keeps one entry per sold line, so an invoice with two lines stays twice. value() gives an empty
// string for a row that is too short, which fails the comparison instead of stopping the program.
QStringList faktur(const QList<QStringList> &b)
{
    QStringList f;
    for (const QStringList &r : b)
        f << r.value(LaporanJualDetail::KolFaktur);
    return f;
}

} // namespace

void TstLaporanJualDetail::fillCases_data()
{
    QTest::addColumn<QString>("tunaiKredit");
    QTest::addColumn<QString>("operatorNama");
    QTest::addColumn<QString>("sales");
    QTest::addColumn<QString>("pelanggan");
    QTest::addColumn<QStringList>("faktur");
    QTest::addColumn<QString>("judul");
    const QString S = QStringLiteral("SEMUA");
    const QString J = QStringLiteral("LAPORAN PENJUALAN DETAIL");
    const QStringList semua{"D1", "D1", "D2", "D3", "D6"};
    QTest::newRow("no filter") << S << S << S << S << semua << J;
    QTest::newRow("semua small with blanks") << QStringLiteral("  semua ") << QStringLiteral("Semua") << S << S
                                             << semua << J;
    QTest::newRow("cash, any case") << QStringLiteral("TUNAI") << S << S << S << QStringList{"D1", "D1", "D6"}
                                    << J + " TUNAI";
    // The cash text is compared as it stands: with a blank it matches no stored terms.
    QTest::newRow("cash with a blank") << QStringLiteral("TUNAI ") << S << S << S << QStringList{} << J + " TUNAI";
    // Credit is whatever is not cash: D2 has "1 Minggu" and D3 "Custom", neither spelled KREDIT.
    QTest::newRow("credit") << QStringLiteral("KREDIT") << S << S << S << QStringList{"D2", "D3"} << J + " KREDIT";
    QTest::newRow("other terms text acts as credit") << QStringLiteral("") << S << S << S << QStringList{"D2", "D3"}
                                                     << QString();
    QTest::newRow("operator as typed, case ignored") << S << QStringLiteral("BUDI") << S << S << QStringList{"D2"}
                                                     << J;
    // The blank is part of the name: "BUDI" finds D2 and not D6, "Budi " finds D6 and not D2.
    QTest::newRow("operator blank kept") << S << QStringLiteral("Budi ") << S << S << QStringList{"D6"} << J;
    QTest::newRow("sales person") << S << S << QStringLiteral("S1") << S << QStringList{"D1", "D1", "D6"} << J;
    QTest::newRow("sales and customer") << S << S << QStringLiteral("s1") << QStringLiteral("P1")
                                        << QStringList{"D1", "D1"} << J;
    QTest::newRow("code nobody has") << S << S << QStringLiteral("S9") << S << QStringList{} << J;
    // A quote that broke the SQL would make isi() throw, as failedReadThrows() shows for a failed
    // read; an empty list means it was compared as text.
    QTest::newRow("an apostrophe is a plain character") << S << S << S << QStringLiteral("P'1") << QStringList{} << J;
}

void TstLaporanJualDetail::fillCases()
{
    QFETCH(QString, tunaiKredit);
    QFETCH(QString, operatorNama);
    QFETCH(QString, sales);
    QFETCH(QString, pelanggan);
    QFETCH(QStringList, faktur);
    QFETCH(QString, judul);
    testing::TestDatabase base;
    baris();
    const QList<QStringList> b =
        LaporanJualDetail::isi({QDate(2024, 3, 5), QDate(2024, 3, 6), tunaiKredit, operatorNama, sales, pelanggan});
    // The fetched column faktur hides the helper of the same name, hence the leading "::".
    QCOMPARE(::faktur(b), faktur);
    QCOMPARE(LaporanJualDetail::judul(tunaiKredit), judul);
}

void TstLaporanJualDetail::periodAndCells()
{
    testing::TestDatabase base;
    baris();
    // Both bounds belong to the period, so one day lists that day's lines. The filters left out
    // keep their defaults, which hold nothing back here. The extra parentheses keep the commas in
    // the braces from splitting the macro's arguments.
    QCOMPARE(faktur(LaporanJualDetail::isi({QDate(2024, 3, 6), QDate(2024, 3, 6)})), (QStringList{"D3", "D6"}));
    QVERIFY(LaporanJualDetail::isi({QDate(2024, 3, 6), QDate(2024, 3, 5)}).isEmpty());
    const QList<QStringList> b = LaporanJualDetail::isi({QDate(2024, 3, 5), QDate(2024, 3, 5)});
    // Amounts as stored (1500.5 is not rounded), the divider, the seven party copies.
    QCOMPARE(b.at(0), (QStringList{"1", "D1", "05-03-2024", "B2", "Sabun", "2", "PCS", "1500.5", "3001", "  =>", "S1",
                                   "Andi", "0813", "P1", "Ani", "Jl. Mawar", "0812"}));
    // Numbering runs over lines, not invoices, so D2 is row 3. Without a sales person the three
    // sales cells are empty while the four customer cells stay filled.
    QCOMPARE(b.at(2), (QStringList{"3", "D2", "05-03-2024", "B1", "Sabun", "2", "PCS", "1500.5", "3001", "  =>", "", "",
                                   "", "P2", "Ani", "Jl. Mawar", "0812"}));
}

void TstLaporanJualDetail::failedReadThrows()
{
    testing::TestDatabase base;
    // The period is a valid one, so the dropped table is what fails. The error has to reach the
    // caller, since an empty list would read as a period without sales.
    db::execute(QStringLiteral("DROP TABLE PenjualanDetail"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, LaporanJualDetail::isi({QDate(2024, 3, 5), QDate(2024, 3, 6)}));
}

namespace {

const QString Garis = QString(185, u'-');

LaporanJualDetail::Cetak laporan(int n)
{
    // Rows have all seventeen cells, of which the page shows the first nine. The title is set in
    // mixed case and expected in capitals, so susunCetak() has to convert it.
    LaporanJualDetail::Cetak c;
    for (int i = 1; i <= n; ++i)
        c.baris << QStringList{QString::number(i), QStringLiteral("F%1").arg(i), "05-03-2024", "B1", "Sabun", "2",
                               "PCS", "1500.5", "3001", "  =>", "S1", "Andi", "0813", "P1", "Ani", "Jl. Mawar", "0812"};
    c.tgl1 = QStringLiteral("05 March 2024");
    c.tgl2 = QStringLiteral("06 March 2024");
    c.operatorTeks = QStringLiteral("SEMUA");
    c.sales = LaporanJual::teksPihak("S1", "Andi", "Jl. A", "0813");
    c.pelanggan = LaporanJual::teksPihak("SEMUA", "", "", "");
    c.judul = QStringLiteral("Laporan Penjualan Detail");
    c.toko = std::array<QString, 3>{QStringLiteral("TOKO MAJU"), QStringLiteral("Jl. Raya 1"), QStringLiteral("0812")};
    c.namaOperator = QStringLiteral("budi");
    return c;
}

QStringList halaman(int dari, int sampai)
{
    QStringList h{"1: ", "1: ", "5:TOKO MAJU", "5:Jl. Raya 1", "5:0812 | +", "5:LAPORAN PENJUALAN DETAIL",
                  "5:" + Garis,
                  "5:No. | 15:Faktur | 37:Tanggal | 55:Kode | 75:Nama | 120:Jumlah | 130:Satuan | 140:HargaBersih | "
                  "155:Total",
                  "5:" + Garis};
    // arg() replaces both %1 at once: i = 7 gives "5: 7  | 15:F7 | ...".
    for (int i = dari; i <= sampai; ++i)
        h << QStringLiteral("5: %1  | 15:F%1 | 37:05-03-2024 | 55:B1 | 75:Sabun | 120:2 | 130:PCS | 140:1500.5 | "
                            "155:3001 | +")
                 .arg(i);
    h << "5:" + Garis << "5:MULAI TANGGAL | 30:05 March 2024" << "5:S/D TANGGAL | 30:06 March 2024"
      << "5:Operator | 30:SEMUA" << "5:Sales | 30:S1 - Andi - Jl. A - 0813" << "5:Pelanggan | 30:SEMUA -  -  - "
      << "5:Dokter | 30:SEMUA -  -  - " << "5:" + Garis << "5:Cetak: 12-03-2024 09:05  Oleh: budi";
    return h;
}

} // namespace

void TstLaporanJualDetail::printedPages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("pages");
    const QStringList putus{QStringLiteral("<page>")};
    QTest::newRow("49 rows: one page") << 49 << halaman(1, 49) << 1;
    // 50 rows end the page with a break that nothing follows: still one sheet.
    QTest::newRow("50 rows: no empty second page") << 50 << halaman(1, 50) << 1;
    // A page takes 60 rows; row 61 opens a second one with the whole head and foot again.
    QTest::newRow("61 rows: 60 and 1") << 61 << (halaman(1, 60) + putus + halaman(61, 61)) << 2;
    QTest::newRow("empty list prints nothing") << 0 << QStringList{} << 0;
}

void TstLaporanJualDetail::printedPages()
{
    QFETCH(int, rows);
    QFETCH(QStringList, lines);
    QFETCH(int, pages);
    // The 40 seconds show that the print time is cut to 09:05 and not rounded up to 09:06.
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    const LaporanJualDetail::Cetak c = laporan(rows);
    const CetakLaporan::Cetakan cetakan = LaporanJualDetail::susunCetak(c);
    QCOMPARE(cetakan.adaIsi(), rows > 0);
    // For the empty list adaIsi() is the whole check; its lines and pages columns are not
    // compared.
    if (!rows)
        return;
    const uji::Tercetak t = uji::rekam(cetakan);
    QCOMPARE(t.baris, lines);
    QCOMPARE(t.halaman, pages);
    QCOMPARE(t.kertas, 0);
}

void TstLaporanJualDetail::printedWithoutHeaderRow()
{
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    LaporanJualDetail::Cetak c = laporan(1);
    // One blank line then stands for the three shop lines, which moves the title from index 5 to
    // index 3.
    c.toko.reset();
    c.namaOperator.clear();
    const QStringList b = uji::rekam(LaporanJualDetail::susunCetak(c)).baris;
    // Three lines of a blank, then the title.
    QCOMPARE(b.mid(0, 4), (QStringList{"1: ", "1: ", "1: ", "5:LAPORAN PENJUALAN DETAIL"}));
    QCOMPARE(b.last(), QStringLiteral("5:Cetak: 12-03-2024 09:05  Oleh: "));
    // An empty first line leaves the second on the first shop line.
    c.toko = std::array<QString, 3>{QString(), QStringLiteral("Jl. Raya 1"), QStringLiteral("0812")};
    // The first shop line now has two cells at position 5, and the phone number moves up from
    // index 4 to index 3.
    const QStringList d = uji::rekam(LaporanJualDetail::susunCetak(c)).baris;
    QCOMPARE(d.mid(2, 2), (QStringList{"5: | 5:Jl. Raya 1", "5:0812 | +"}));
}

// Q_OBJECT stands in a .cpp file here, so the generated .moc has to be included after the class;
// without it the test does not link.
QTEST_MAIN(TstLaporanJualDetail)
#include "tst_laporanjualdetail.moc"
