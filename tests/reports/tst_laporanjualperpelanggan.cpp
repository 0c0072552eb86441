// The sales per customer report's rules: the sales of a period by terms and customer, the cells
// as stored with the columns the table lacks empty, the seven totals, the title, the plain
// printout and the seven amount printouts around their page limits.
#include "LaporanUji.h"
#include "db/Sql.h"
#include "reports/sales/LaporanJualPerPelanggan.h"
#include "support/TestSupport.h"

#include <QtTest>

namespace L = LaporanJualPerPelanggan;

// Checks the list, its totals and two kinds of printout. isi() and total() are tested on a real
// table, once as the program creates it and once with four columns added. The printouts start from
// cetakan(), and their expected lines are put together from page builders (halamanPolos(),
// halamanJumlah()) and end-line builders (akhirPolos(), akhirJumlah()). These are separate because
// the end lines come once, either under the last row or alone on a new page. L::Jumlah picks the
// amount and doubles as an index into the totals and the label tables.
class TstLaporanJualPerPelanggan : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // No clock has to be taken back here, since none of the expected pages carries a print time.
    void init() { testing::resetGlobals(); }

    void fillCases_data();
    void fillCases();
    void cellsAndTotals();
    void columnsTheTableHas();
    void plainPrint_data();
    void plainPrint();
    void amountPrints_data();
    void amountPrints();
    void amountCells();
};

namespace {

void penjualan()
{
    uji::tambahJual({.faktur = "F1", .tanggal = "2024-03-05 00:00:00", .tunaiKredit = "TUNAI", .pelangganKode = "P1"});
    uji::tambahJual({.faktur = "F2", .tanggal = "2024-03-05 00:00:00", .tunaiKredit = "1 Minggu", .pelangganKode = "P2"});
    uji::tambahJual({.faktur = "F3", .tanggal = "2024-03-06 00:00:00", .tunaiKredit = "Custom", .pelangganKode = "P1"});
    // A sale without a customer: listed under SEMUA, and the only one an empty customer text
    // finds.
    uji::tambahJual({.faktur = "F4", .tanggal = "2024-03-06 00:00:00", .tunaiKredit = "TUNAI"});
    // The customer code is the word SEMUA itself, which tells apart SEMUA as "no filter" and SEMUA
    // as a code.
    uji::tambahJual({.faktur = "F5", .tanggal = "2024-03-06 00:00:00", .tunaiKredit = "1 Minggu", .pelangganKode = "SEMUA"});
    uji::tambahJual({.faktur = "F6", .tanggal = "2024-03-07 00:00:00", .tunaiKredit = "TUNAI", .pelangganKode = "P1"});
}

QStringList faktur(const QList<QStringList> &b)
{
    QStringList f;
    for (const QStringList &r : b)
        f << r.value(L::KolFaktur);
    return f;
}

} // namespace

void TstLaporanJualPerPelanggan::fillCases_data()
{
    QTest::addColumn<QString>("tunaiKredit");
    QTest::addColumn<QString>("pelanggan");
    QTest::addColumn<QStringList>("faktur");
    QTest::addColumn<QString>("judul");
    const QString S = QStringLiteral("SEMUA");
    const QString semua = QStringLiteral("LAPORAN PENJUALAN PER-PELANGGAN");
    QTest::newRow("both SEMUA") << S << S << QStringList{"F1", "F2", "F3", "F4", "F5"} << semua;
    // Empty is a filter of its own and not another way to say SEMUA.
    QTest::newRow("empty customer: the sales without one") << S << QString() << QStringList{"F4"} << semua;
    QTest::newRow("a customer, typed small with blanks") << QStringLiteral(" semua ") << QStringLiteral(" p1 ")
                                                         << QStringList{"F1", "F3"} << semua;
    QTest::newRow("cash") << QStringLiteral("TUNAI") << S << QStringList{"F1", "F4"}
                          << "LAPORAN PENJUALAN TUNAI PER-PELANGGAN";
    QTest::newRow("cash of a customer") << QStringLiteral("tunai") << QStringLiteral("P1") << QStringList{"F1"}
                                        << "LAPORAN PENJUALAN TUNAI PER-PELANGGAN";
    // Credit means any terms but cash, so "1 Minggu" and "Custom" are both listed.
    QTest::newRow("credit") << QStringLiteral("kredit") << S << QStringList{"F2", "F3", "F5"}
                            << "LAPORAN PENJUALAN KREDIT PER-PELANGGAN";
    QTest::newRow("credit of a customer") << QStringLiteral("KREDIT") << QStringLiteral("P1") << QStringList{"F3"}
                                          << "LAPORAN PENJUALAN KREDIT PER-PELANGGAN";
    // A text that is none of SEMUA, TUNAI and KREDIT is matched against the stored terms, ignoring
    // case, and has an empty title.
    QTest::newRow("a term, a customer") << QStringLiteral("1 minggu") << QStringLiteral("P2") << QStringList{"F2"}
                                        << QString();
    // Beside a term the customer's SEMUA is a code.
    QTest::newRow("a term, SEMUA as a code") << QStringLiteral("1 Minggu") << S << QStringList{"F5"} << QString();
    QTest::newRow("an apostrophe is a plain character") << S << QStringLiteral("P'1") << QStringList{} << semua;
}

void TstLaporanJualPerPelanggan::fillCases()
{
    QFETCH(QString, tunaiKredit);
    QFETCH(QString, pelanggan);
    QFETCH(QStringList, faktur);
    QFETCH(QString, judul);
    testing::TestDatabase base;
    penjualan();
    // The local faktur hides the helper, which is therefore called with "::".
    QCOMPARE(::faktur(L::isi({QDate(2024, 3, 5), QDate(2024, 3, 6), tunaiKredit, pelanggan})), faktur);
    QCOMPARE(L::judul(tunaiKredit), judul);
    // A period that ends before it begins lists nothing.
    QVERIFY(L::isi({QDate(2024, 3, 6), QDate(2024, 3, 5), tunaiKredit, pelanggan}).isEmpty());
}

void TstLaporanJualPerPelanggan::cellsAndTotals()
{
    testing::TestDatabase base;
    // The time of day lies after midnight of the period's last day; the sale must still be listed
    // when the period is that one day.
    uji::tambahJual({.faktur = "F1", .tanggal = "2024-03-05 14:05:33", .tunaiKredit = "1 Minggu",
                     .jatuhTempo = "2024-03-12 00:00:00", .grandTotal = "1500.5", .laba = "100", .pelangganKode = "P1"});
    uji::tambahJual({.faktur = "F2", .tanggal = "2024-03-05 00:00:00", .grandTotal = "1000", .laba = "-2.5",
                     .pelangganKode = "P1"});
    // The cost is written after the insert and for F1 alone; F2 keeps none and shows an empty cell
    // below.
    db::execute(QStringLiteral("UPDATE PenjualanGlobal SET HPP = '99.5' WHERE Faktur = 'F1'"));
    QList<QStringList> b = L::isi({QDate(2024, 3, 5), QDate(2024, 3, 5), "SEMUA", "P1"});
    // No order is asked for: the rows as the database gives them, numbered in that order.
    QCOMPARE(b.size(), 2);
    QCOMPARE(b.at(0).value(L::KolNo), QStringLiteral("1"));
    // Puts F1 first whichever way the rows came, so that the checks below can use fixed positions.
    if (b.at(0).value(L::KolFaktur) != QLatin1String("F1"))
        b.swapItemsAt(0, 1);
    // After a swap this row would still carry number 2; setting it makes the full-row comparison
    // independent of the order.
    b[0][L::KolNo] = QStringLiteral("1");
    // Dates in the short form, the time of day after a date that has one; amounts as stored;
    // the columns the program's table lacks (tax, discounts, prescription fee) are empty.
    QCOMPARE(b.at(0), (QStringList{"1", "F1", "3/5/2024 2:05:33 PM", "1 Minggu", "3/12/2024", "99.5", "", "100", "", "",
                                   "", "1500.5", "kasir"}));
    // A sale at midnight shows its date alone, without "12:00:00 AM".
    QCOMPARE(b.at(1).mid(L::KolTanggal, 2), (QStringList{"3/5/2024", "TUNAI"}));
    QCOMPARE(b.at(1).value(L::KolHPP), QString());
    // Sums of the stored amounts, rounded once: 99.5 -> 100 (half to even), 97.5 -> 98.
    QCOMPARE(L::total(b), (L::Total{"100", "0", "98", "0", "0", "0", "2,500"}));
    // No rows give seven empty strings, unlike a column without amounts, which gives "0".
    QCOMPARE(L::total({}), L::Total{});
}

void TstLaporanJualPerPelanggan::columnsTheTableHas()
{
    // A database whose sales table has the tax, discounts and fee shows them.
    testing::TestDatabase base;
    // Column names cannot be bound as parameters, so they are put into the statement; they come
    // from this fixed list. The columns are added before isi() runs, which then has to find them.
    for (const char *k : {"PPN", "DiskonItem", "DiskonFaktur", "BiayaResep"})
        db::execute(QStringLiteral("ALTER TABLE PenjualanGlobal ADD COLUMN %1 TEXT").arg(QLatin1String(k)));
    uji::tambahJual({.faktur = "F1", .tanggal = "2024-03-05 00:00:00", .grandTotal = "10", .pelangganKode = "P1"});
    db::execute(QStringLiteral("UPDATE PenjualanGlobal SET PPN = '1.5', DiskonItem = '2', DiskonFaktur = 'x', "
                               "BiayaResep = '-4'"));
    const QList<QStringList> b = L::isi({QDate(2024, 3, 5), QDate(2024, 3, 5), "SEMUA", "SEMUA"});
    // The five cells from the tax on: tax, profit, item discount, invoice discount, fee. Profit is
    // empty because the sale was added without one, and text that is no number is shown as stored.
    QCOMPARE(b.at(0).mid(L::KolPPN, 5), (QStringList{"1.5", "", "2", "x", "-4"}));
    // In the sums 1.5 becomes 2, the even neighbour, and "x" counts as 0.
    QCOMPARE(L::total(b), (L::Total{"0", "2", "0", "2", "0", "-4", "10"}));
}

namespace {

// Already includes the position prefix "5:", so the page builders append it as a whole line.
const QString Garis = "5:" + QString(119, u'_');

// Builds a printout of equal rows that differ only in number and invoice. The amounts cover a
// fraction, an empty cell, a negative, both signs of a half, a text and a number with thousands.
// toko = false leaves the shop data unset.
L::Cetak cetakan(int baris, bool toko = true)
{
    L::Cetak c;
    for (int i = 1; i <= baris; ++i)
        c.baris << QStringList{QString::number(i), QStringLiteral("F%1").arg(i), "3/5/2024", "1 Minggu", "3/12/2024",
                               "1500.6", "", "-300", "2.5", "-2.5", "abc", "1234567.5", "kasir"};
    c.tgl1 = QStringLiteral("05 March 2024");
    c.tgl2 = QStringLiteral("06 March 2024");
    c.judul = QStringLiteral("Laporan Penjualan Kredit Per-Pelanggan");
    c.tunaiKredit = QStringLiteral("kredit");
    c.pelangganKode = QStringLiteral("P1");
    c.pelangganNama = QStringLiteral("Ani");
    c.alamat = QStringLiteral("Jl. Mawar");
    c.telpon = QStringLiteral("0812");
    // One row's amounts rounded, whatever the row count: the printouts show the totals they are
    // given and do not add up the rows.
    c.total = {"1,501", "0", "-300", "3", "-3", "0", "1,234,568"};
    if (toko)
        c.toko = std::array<QString, 3>{QStringLiteral("TOKO MAJU"), QStringLiteral("Jl. Raya 1"), QStringLiteral("0812")};
    return c;
}

// The title is at index 7 with shop data and at index 4 without; missing shop lines are left out
// and not replaced by blanks.
QStringList kepala(bool toko, const QString &judul)
{
    QStringList h{"1: ", "1: ", "1: "};
    if (toko)
        h << "5:TOKO MAJU" << "5:Jl. Raya 1" << "5:0812";
    h << "1: " << "5:" + judul;
    return h;
}

// The plain printout's pages of rows `dari` to `sampai`.
QStringList halamanPolos(int dari, int sampai, bool toko = true)
{
    QStringList h = kepala(toko, "LAPORAN PENJUALAN KREDIT PER-PELANGGAN");
    // In "24::" the first colon ends the position and the second is the printed text. The heading
    // of the amount column is the literal "apalah", and the grand total stands under it.
    h << "5:Periode | 24:: | 26:05 March 2024 - 06 March 2024" << "5:TunaiKredit | 24:: | 26:kredit"
      << "5:PelangganKode | 24:: | 26:P1" << Garis
      << "5:No. | 13:Faktur | 37:Tanggal | 53:Tunai/Kredit | 70:JatuhTempo | 90:apalah" << Garis;
    // The grand total 1234567.5 is printed as 1,234,568, while the stored cell stays unrounded.
    for (int i = dari; i <= sampai; ++i)
        h << QStringLiteral("5: %1  | 13:F%1 | 37:3/5/2024 | 53:1 Minggu | 70:3/12/2024 | 90:1,234,568 | +").arg(i);
    h << Garis << "1: ";
    return h;
}

QStringList akhirPolos(int n)
{
    // The first arg() fills both %1 with 34 dashes, the second puts the row count at %2.
    return {QStringLiteral("5:Total%1%2 record%1 | 90:1,234,568").arg(QString(34, u'-')).arg(n), Garis};
}

} // namespace

void TstLaporanJualPerPelanggan::plainPrint_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("toko");
    QTest::addColumn<QStringList>("lines");
    const QStringList putus{QStringLiteral("<page>")};
    QTest::newRow("49 rows") << 49 << true << halamanPolos(1, 49) + akhirPolos(49);
    // A page takes 60 rows. With exactly 60 there is one break, and the new page has neither head
    // nor column titles.
    QTest::newRow("60 rows: the end lines alone on a new page")
        << 60 << true << halamanPolos(1, 60) + putus + akhirPolos(60);
    QTest::newRow("61 rows") << 61 << true << halamanPolos(1, 60) + putus + halamanPolos(61, 61) + akhirPolos(61);
    // The last page has 50 rows and pushes the end lines to a third page, whereas 49 rows, or 1,
    // leave them on the same page.
    QTest::newRow("110 rows") << 110 << true
                              << halamanPolos(1, 60) + putus + halamanPolos(61, 110) + putus + akhirPolos(110);
    QTest::newRow("no header row") << 1 << false << halamanPolos(1, 1, false) + akhirPolos(1);
}

void TstLaporanJualPerPelanggan::plainPrint()
{
    QFETCH(int, rows);
    QFETCH(bool, toko);
    QFETCH(QStringList, lines);
    const uji::Tercetak t = uji::rekam(L::susunCetak(cetakan(rows, toko)));
    QCOMPARE(t.baris, lines);
    QCOMPARE(t.kertas, 0);

    // An empty list prints its end line alone: the count 0 and the empty total.
    L::Cetak kosong = cetakan(0);
    // An empty list has no rows to take totals from, so the test clears those cetakan() sets.
    kosong.total = {};
    const QString nol = QStringLiteral("5:Total%1%2 record%1 | 90:").arg(QString(34, u'-')).arg(0);
    // Neither head nor page break is expected. This part does not depend on the data row and is
    // repeated with each.
    QCOMPARE(uji::rekam(L::susunCetak(kosong)).baris, (QStringList{nol, Garis}));
}

namespace {

// Builds the rows of one page for a single amount or for all seven. A single amount stands at
// position 90; all of them stand ten apart from 90 to 150. With Laba, index 2, a row ends in
// "90:-300"; with Semua the same value is at 90 + 10 x 2 = 110.
QStringList halamanJumlah(L::Jumlah j, int dari, int sampai)
{
    const bool semua = j == L::Jumlah::Semua;
    // Six entries in the order of L::Jumlah. Semua has no entry here or in the next table, so it
    // must be tested before either is indexed.
    static const char *const akhiran[] = {"- TOTAL HPP",          "- TOTAL PPN",         "- TOTAL LABA",
                                          "- TOTAL DISKON ITEM", "- TOTAL DISKON FAKTUR", "- TOTAL BIAYA RESEP"};
    static const char *const kepalaSatu[] = {"HPP", "PPN", "Laba", "Disk Item", "DiskonFaktur", "Biaya Resep"};
    // 1500.6, empty, -300, 2.5, -2.5, abc, 1234567.5 rounded half away from zero.
    static const char *const nilai[] = {"1,501", "0", "-300", "3", "-3", "0", "1,234,568"};
    QStringList h = kepala(true, "LAPORAN PENJUALAN KREDIT PER-PELANGGAN" + QString(semua ? "" : akhiran[int(j)]));
    h << "5:Periode | 24:: | 26:05 March 2024 - 06 March 2024" << "5:TunaiKredit | 24:: | 26:kredit"
      << "5:Kode Pelanggan | 24:: | 26:P1" << "5:Nama Pelanggan | 24:: | 26:Ani"
      << "5:Alamat Pelanggan | 24:: | 26:Jl. Mawar" << "5:Telp. Pelanggan | 24:: | 26:0812" << Garis;
    QString kepalaKolom = QStringLiteral("5:No. | 13:Faktur | 37:Tanggal | 53:Tunai/Kredit | 70:JatuhTempo");
    if (semua)
        kepalaKolom += " | 90:HPP | 100:PPN | 110:Laba | 120:DiskItem | 130:DiskF | 140:BiayaRsp | 150:GrandT";
    else
        kepalaKolom += QStringLiteral(" | 90:") + kepalaSatu[int(j)];
    h << kepalaKolom << Garis;
    for (int i = dari; i <= sampai; ++i) {
        QString r = QStringLiteral("5: %1  | 13:F%1 | 37:3/5/2024 | 53:1 Minggu | 70:3/12/2024").arg(i);
        // Runs over all seven values for Semua and exactly once, with k = int(j), for a single
        // amount.
        for (int k = semua ? 0 : int(j); k < (semua ? 7 : int(j) + 1); ++k)
            r += QStringLiteral(" | %1:%2").arg(semua ? 90 + 10 * k : 90).arg(nilai[k]);
        h << r;
    }
    h << Garis << "1: ";
    return h;
}

// The count n is that of the whole list, not of the last page. A single amount ends in one total
// line, Semua in seven of which only the first carries the count; a rule closes both.
QStringList akhirJumlah(L::Jumlah j, int n, const L::Total &t)
{
    const QString d34(34, u'-');
    if (j != L::Jumlah::Semua)
        return {QStringLiteral("5:Total%1%2 record%1 | 90:%3").arg(d34).arg(n).arg(t[int(j)]), Garis};
    // The dash counts are written out because they follow no single width: "Total PPN" with 77 and
    // "Total Disk Faktur" with 69 make 86 characters, "Total Biaya Resep" with 68 and "Total
    // GrandTotal" with 69 make 85.
    return {QStringLiteral("5:Total HPP%1%2 record%3 | 90:%4").arg(d34).arg(n).arg(QString(33, u'-'), t[0]),
            "5:Total PPN" + QString(77, u'-') + " | 90:" + t[1],
            "5:Total Laba" + QString(76, u'-') + " | 90:" + t[2],
            "5:Total Disk Item" + QString(71, u'-') + " | 90:" + t[3],
            "5:Total Disk Faktur" + QString(69, u'-') + " | 90:" + t[4],
            "5:Total Biaya Resep" + QString(68, u'-') + " | 90:" + t[5],
            "5:Total GrandTotal" + QString(69, u'-') + " | 90:" + t[6],
            Garis};
}

} // namespace

void TstLaporanJualPerPelanggan::amountPrints_data()
{
    QTest::addColumn<int>("jumlah");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("lines");
    const QStringList putus{QStringLiteral("<page>")};
    // cetakan() sets the same totals for any number of rows, so those of an empty printout serve
    // all cases.
    const L::Total t = cetakan(0).total;
    const char *const nama[] = {"HPP", "PPN", "Laba", "DiskonItem", "DiskonFaktur", "BiayaResep", "GLOBAL"};
    // Semua has to be the last value of the enum: it ends the loop and is the index of "GLOBAL" in
    // nama.
    for (int j = 0; j <= int(L::Jumlah::Semua); ++j) {
        const auto J = L::Jumlah(j);
        QTest::addRow("%s, 49 rows", nama[j]) << j << 49 << halamanJumlah(J, 1, 49) + akhirJumlah(J, 49, t);
        // One row more than 49 moves the end lines to a new page, for the single total line just
        // as for the seven of Semua.
        QTest::addRow("%s, 50 rows", nama[j]) << j << 50 << halamanJumlah(J, 1, 50) + putus + akhirJumlah(J, 50, t);
    }
    // The longer lists and the empty one are tried with one single amount and with all amounts, as
    // these two layouts differ.
    for (const auto J : {L::Jumlah::HPP, L::Jumlah::Semua}) {
        QTest::addRow("%s, 61 rows", nama[int(J)])
            << int(J) << 61 << halamanJumlah(J, 1, 60) + putus + halamanJumlah(J, 61, 61) + akhirJumlah(J, 61, t);
        QTest::addRow("%s, 110 rows", nama[int(J)])
            << int(J) << 110
            << halamanJumlah(J, 1, 60) + putus + halamanJumlah(J, 61, 110) + putus + akhirJumlah(J, 110, t);
        // Prints the end lines without a head, with the totals as handed over although there are
        // no rows.
        QTest::addRow("%s, empty", nama[int(J)]) << int(J) << 0 << akhirJumlah(J, 0, t);
    }
}

void TstLaporanJualPerPelanggan::amountPrints()
{
    QFETCH(int, jumlah);
    QFETCH(int, rows);
    QFETCH(QStringList, lines);
    // The data column holds the enum as an int, which is turned back here.
    const uji::Tercetak t = uji::rekam(L::susunCetakJumlah(cetakan(rows), L::Jumlah(jumlah)));
    QCOMPARE(t.baris, lines);
    // The plain printout expects 0 here, so this also tells the two kinds of printout apart.
    QCOMPARE(t.kertas, 9);
}

void TstLaporanJualPerPelanggan::amountCells()
{
    // An empty title leaves the suffix alone, and the all-amounts title line empty; a long
    // invoice number pushes the rest of its row to the next line, which still counts one row.
    L::Cetak c = cetakan(1);
    c.judul.clear();
    // Thirty characters from position 13 reach position 43, past 37 where the date begins.
    c.baris[0][L::KolFaktur] = QString(30, u'X');
    const QStringList laba = uji::rekam(L::susunCetakJumlah(c, L::Jumlah::Laba)).baris;
    // Index 7 is the title line: three blanks, three shop lines and another blank come before it.
    QCOMPARE(laba.at(7), QStringLiteral("5:- TOTAL LABA"));
    const qsizetype r = laba.indexOf("5: 1  | 13:" + QString(30, u'X'));
    // indexOf() gives -1 when the row is missing; stopping here keeps the next check from reading
    // an unrelated line.
    QVERIFY(r > 0);
    // The cells that moved down keep their positions, the amount included.
    QCOMPARE(laba.at(r + 1), QStringLiteral("37:3/5/2024 | 53:1 Minggu | 70:3/12/2024 | 90:-300"));
    const QStringList semua = uji::rekam(L::susunCetakJumlah(c, L::Jumlah::Semua)).baris;
    QCOMPARE(semua.at(7), QStringLiteral("5:"));
}

QTEST_MAIN(TstLaporanJualPerPelanggan)
#include "tst_laporanjualperpelanggan.moc"
