// The purchase slips and the purchase detail listing laid out as print commands, line by line and
// column by column: Model 1 whole, what Model 2 changes, the totals that print only when they
// apply, a missing header row, the page breaks at 39, 40 and 41 lines (slips) and at 1000 and
// 1001 lines (listing), the font and the paper.
#include "platform/Printer.h"
#include "purchasing/StrukBeli.h"

#include <QtTest>

namespace {

using StrukBeli::Model;

// A recorded text reads as its column, a colon and the words, so this is a rule of 120 dashes
// starting at column 1. Model 1 uses this length and Model 2 the 170 below.
const QString Garis1 = QStringLiteral("1:") + QString(120, u'-');
const QString Garis2 = QStringLiteral("1:") + QString(170, u'-');

// Takes a zero-based index but numbers from 1: garis(0) gives number "1", code "K1" and "Barang
// 1". The total of 2000 is 2 pieces at 1000, and struk() counts on that figure for its subtotal.
BarisBeli garis(int i)
{
    BarisBeli b;
    b.nomor = QString::number(i + 1);
    b.kode = QStringLiteral("K%1").arg(i + 1);
    b.nama = QStringLiteral("Barang %1").arg(i + 1);
    b.jumlah = QStringLiteral("2");
    b.satuan = QStringLiteral("PCS");
    b.hargaBeli = QStringLiteral("1000");
    b.hppBaru = QStringLiteral("1100");
    b.total = QStringLiteral("2000");
    b.hargaJual = QStringLiteral("1500");
    return b;
}

// A cash purchase of `n` lines at 2000 each, 10% off, paid with 10000 more than its total.
StrukBeli::StrukPembelian struk(int n = 3)
{
    // The default three lines give a subtotal of 6000, a discount of 600, a grand total of 5400,
    // 15400 paid and 10000 back. Tests that spell out amounts, or replace some of them, rely on
    // these numbers.
    StrukBeli::StrukPembelian s;
    DataPembelian &p = s.beli;
    p.faktur = QStringLiteral("INV-7");
    p.suplierKode = QStringLiteral("SUP1");
    p.suplier = {QStringLiteral("PT Sumber Rejeki"), QString(), QStringLiteral("021-555")};
    for (int i = 0; i < n; ++i)
        p.baris << garis(i);
    // QString::number writes a double with six significant digits, so these amounts stay plain
    // digits for the counts used here (at most 41 lines, 82000). From 500 lines on the subtotal
    // would become "1e+06".
    const double sub = 2000.0 * n;
    p.subTotal = QString::number(sub);
    p.diskonRp = QString::number(sub / 10);
    p.grandTotal = QString::number(sub - sub / 10);
    p.tunai = QString::number(sub - sub / 10 + 10000);
    p.kembali = QStringLiteral("10000");
    // The due date is ready-made text and is expected on the slip unchanged, unlike the print time
    // below, which the slip formats itself as 24/08/2023 14:05, without the seconds.
    s.jatuhTempo = QStringLiteral("20-August-2023");
    s.namaOperator = QStringLiteral("admin");
    s.waktuCetak = QDateTime(QDate(2023, 8, 24), QTime(14, 5, 33));
    PengaturanToko::HeaderFooter h;
    // Five header texts go in and three are expected out. The spaces around the second show
    // whether the slip trims it, and the fourth would turn up as an extra line in model1() if it
    // were printed.
    h.header = {QStringLiteral("TOKO MAJU"), QStringLiteral(" Jl. Pahlawan 5 "), QStringLiteral("Telp. 021"),
                QStringLiteral("not printed"), QString()};
    s.kepala = h;
    return s;
}

// Builds the slip, plays its commands through a printer into a recording sink and hands the
// recording back by value, so it outlives the local sink.
platform::RecordingSink::Recording rekam(Model m, const StrukBeli::StrukPembelian &s)
{
    // The page is made enormously tall so that paper height never forces a break; the page breaks
    // recorded are then the ones the slip asks for itself.
    platform::RecordingSink sink(QSizeF(11520, 1e9));
    platform::Printer printer(sink);
    StrukBeli::susun(m, s).cetakKe(printer);
    return sink.recording();
}

QStringList baris(Model m, const StrukBeli::StrukPembelian &s)
{
    return platform::RecordingSink::lines(rekam(m, s));
}

// The lines from the first totals line on, without the operator line.
QStringList penutup(const QStringList &b)
{
    // Cuts from the first totals line up to, but not including, the last two lines, which are the
    // closing rule and the operator line. For the Model 1 sample of 23 lines the totals start at
    // index 16, so 23 - 16 - 2 = 5 lines remain, Total to Kembali.
    qsizetype i = 0;
    while (i < b.size() && !b.at(i).startsWith(QLatin1String("1:Total---")))
        ++i;
    return b.mid(i, b.size() - i - 2);
}

} // namespace

// Qt Test runs the private slots as tests. A slot named like a test with _data added is not a test
// itself: it fills the table, and the test then runs once per row, so the two names must stay in
// step.
class TstStrukBeli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void model1();
    void model2();
    void jumlahYangTercetak_data();
    void jumlahYangTercetak();
    void tanpaHeader();
    void halamanStruk_data();
    void halamanStruk();
    void detail();
    void halamanDetail_data();
    void halamanDetail();
};

void TstStrukBeli::model1()
{
    const platform::RecordingSink::Recording r = rekam(Model::Model1, struk());
    // Texts on one printed line are joined with " | ", and "1: " is a line holding just a blank.
    // The list is compared whole, so a line added, dropped or moved fails the test.
    const QStringList harap = {
        QStringLiteral("1: "),
        // The header lines untrimmed, the supplier block a line each; the empty address takes no
        // line of its own.
        QStringLiteral("1:TOKO MAJU"),
        QStringLiteral("1: Jl. Pahlawan 5 "),
        QStringLiteral("1:Telp. 021"),
        QStringLiteral("1: "),
        QStringLiteral("1:Suplier:"),
        QStringLiteral("1:SUP1"),
        QStringLiteral("1:PT Sumber Rejeki"),
        QStringLiteral("1: | 1:021-555"),
        Garis1,
        QStringLiteral("1:NO | 5:Kode | 25:Nama | 60:Jumlah | 70:Satuan | 80:H.Beli | 90:HPP | 100:Total"),
        Garis1,
        QStringLiteral("1: 1  | 5:K1 | 25:Barang 1 | 60:2 | 70:PCS | 80:1000 | 90:1100 | 100:2000"),
        QStringLiteral("1: 2  | 5:K2 | 25:Barang 2 | 60:2 | 70:PCS | 80:1000 | 90:1100 | 100:2000"),
        QStringLiteral("1: 3  | 5:K3 | 25:Barang 3 | 60:2 | 70:PCS | 80:1000 | 90:1100 | 100:2000"),
        Garis1 + QStringLiteral(" | 86: "),
        QStringLiteral("1:Total--- 3 ---item(s). | 32:Rp. | 37:6,000,-"),
        QStringLiteral("1:Diskon | 32:Rp. | 37:600,-"),
        QStringLiteral("1:GrandTotal | 32:Rp. | 37:5,400"),
        QStringLiteral("1:Tunai | 32:Rp. | 37:15,400,-"),
        QStringLiteral("1:Kembali | 32:Rp. | 37:10,000,- | 75:Jatuh Tempo : | 90:20-August-2023"),
        Garis1,
        QStringLiteral("1:INV-7-24/08/2023 14:05  Opr: admin "),
    };
    QCOMPARE(platform::RecordingSink::lines(r), harap);
    QCOMPARE(r.pages, 1);
    QCOMPARE(r.documents, 1);
    QCOMPARE(r.paperSize, 9);
    // The sample's header lines are recognised by their words, so the bold check holds as long as
    // no other text in struk() begins with TOKO or Telp or contains Pahlawan.
    for (const platform::PrintedText &t : r.items) {
        QCOMPARE(t.font.name, QStringLiteral("Verdana"));
        QCOMPARE(t.font.size, 10.0);
        // Bold only for the header lines.
        QCOMPARE(t.font.bold, t.text.startsWith(QLatin1String("TOKO")) || t.text.contains(QLatin1String("Pahlawan"))
                                  || t.text.startsWith(QLatin1String("Telp")));
    }
}

void TstStrukBeli::model2()
{
    const platform::RecordingSink::Recording r = rekam(Model::Model2, struk());
    const QStringList b = platform::RecordingSink::lines(r);
    // Nine lines come before the first rule: a blank, three header lines, another blank and four
    // supplier lines. That puts the rule at index 9, the heads at 10 and the first item at 12;
    // changing the sample's header or supplier shifts these indexes.
    QCOMPARE(b.at(9), Garis2);
    QCOMPARE(b.at(10), QStringLiteral("1:NO | 5:Kode | 25:Nama | 60:Jumlah | 70:Satuan | 80:HargaBeli | 90:HPP Baru | "
                                      "100:Total | 110:H.Jual1"));
    QCOMPARE(b.at(12), QStringLiteral("1: 1  | 5:K1 | 25:Barang 1 | 60:2 | 70:PCS | 80:1000 | 90:1100 | 100:2000 | 110:1500"));
    // The totals as Model 1's, then the longer rule and the same operator line.
    QCOMPARE(penutup(b), penutup(baris(Model::Model1, struk())));
    // Checks the two lines that penutup() leaves out, so together with the comparison above the
    // whole closing part is covered.
    QCOMPARE(b.mid(b.size() - 2), (QStringList{Garis2, QStringLiteral("1:INV-7-24/08/2023 14:05  Opr: admin ")}));
    for (const platform::PrintedText &t : r.items)
        QCOMPARE(t.font.size, 7.0);
}

void TstStrukBeli::jumlahYangTercetak_data()
{
    // The row values below must follow the order of these columns: discount, paid, change, then
    // the expected totals lines.
    QTest::addColumn<QString>("diskon");
    QTest::addColumn<QString>("tunai");
    QTest::addColumn<QString>("kembali");
    QTest::addColumn<QStringList>("harap");
    // With a discount of 0 both the Diskon and the GrandTotal line are left out, since the grand
    // total would repeat the total. The due date goes on whichever totals line comes last, here
    // Kembali.
    QTest::newRow("no discount") << "0" << "7000" << "1000"
                                 << QStringList{"1:Total--- 3 ---item(s). | 32:Rp. | 37:6,000,-",
                                                "1:Tunai | 32:Rp. | 37:7,000,-",
                                                "1:Kembali | 32:Rp. | 37:1,000,- | 75:Jatuh Tempo : | 90:20-August-2023"};
    // With nothing paid, Tunai and Kembali are both left out, and the negative change of -6000
    // appears nowhere. The total is then the last line and carries the due date.
    QTest::newRow("credit, nothing paid") << "0" << "0" << "-6000"
                                          << QStringList{"1:Total--- 3 ---item(s). | 32:Rp. | 37:6,000,- | 75:Jatuh Tempo : "
                                                         "| 90:20-August-2023"};
    // An empty paid amount counts as nothing paid, just like "0" in the row above. The discount
    // brings back the GrandTotal line, 6000 - 600 = 5400, which now carries the due date.
    QTest::newRow("credit with a discount") << "600" << "" << "-5400"
                                            << QStringList{"1:Total--- 3 ---item(s). | 32:Rp. | 37:6,000,-",
                                                           "1:Diskon | 32:Rp. | 37:600,-",
                                                           "1:GrandTotal | 32:Rp. | 37:5,400 | 75:Jatuh Tempo : | "
                                                           "90:20-August-2023"};
    // Kembali prints even when the change is 0, so it depends on something having been paid and
    // not on the change itself.
    QTest::newRow("cash equal to the total") << "0" << "6000" << "0"
                                             << QStringList{"1:Total--- 3 ---item(s). | 32:Rp. | 37:6,000,-",
                                                            "1:Tunai | 32:Rp. | 37:6,000,-",
                                                            "1:Kembali | 32:Rp. | 37:0,- | 75:Jatuh Tempo : | "
                                                            "90:20-August-2023"};
    // Thousands are grouped and the decimals disappear: 1250000.4 prints as 1,250,000. With .4,
    // rounding and cutting off give the same result, so this row does not tell them apart.
    QTest::newRow("a million and a quarter") << "0" << "1250000.4" << "1244000.4"
                                             << QStringList{"1:Total--- 3 ---item(s). | 32:Rp. | 37:6,000,-",
                                                            "1:Tunai | 32:Rp. | 37:1,250,000,-",
                                                            "1:Kembali | 32:Rp. | 37:1,244,000,- | 75:Jatuh Tempo : | "
                                                            "90:20-August-2023"};
}

void TstStrukBeli::jumlahYangTercetak()
{
    QFETCH(QString, diskon);
    QFETCH(QString, tunai);
    QFETCH(QString, kembali);
    StrukBeli::StrukPembelian s = struk();
    s.beli.diskonRp = diskon;
    // The grand total is worked out again from the fixed subtotal of 6000 so that it agrees with
    // the row's discount; 600 gives 5400.
    s.beli.grandTotal = QString::number(6000 - diskon.toDouble());
    s.beli.tunai = tunai;
    s.beli.kembali = kembali;
    QTEST(penutup(baris(Model::Model1, s)), "harap");
}

void TstStrukBeli::tanpaHeader()
{
    StrukBeli::StrukPembelian s = struk();
    // Emptying the header removes its three lines, which moves "Suplier:" from index 5 up to index
    // 2.
    s.kepala.reset();
    const QStringList b = baris(Model::Model1, s);
    // The two empty lines around the missing header stay.
    QCOMPARE(b.mid(0, 3), (QStringList{"1: ", "1: ", "1:Suplier:"}));
}

void TstStrukBeli::halamanStruk_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("jumlah");
    QTest::addColumn<int>("halaman");
    QTest::addColumn<QStringList>("sekitar"); // the line before the first page break and the three after it
    for (int m : {1, 2}) {
        const QString g = m == 1 ? Garis1 : Garis2;
        const QString kepala = QStringLiteral("1:NO | 5:Kode");
        // An empty list stands for no page break at all; the test then expects not to find
        // "<page>".
        QTest::addRow("model %d, 39 lines", m) << m << 39 << 1 << QStringList();
        // A full page ends with a break; the closing lines start the next page, without heads.
        QTest::addRow("model %d, 40 lines", m) << m << 40 << 2
                                               << QStringList{QStringLiteral("1: 40  | 5:K40"), "<page>",
                                                              g + (m == 1 ? " | 86: " : " | 121: "),
                                                              "1:Total--- 40 ---item(s)."};
        QTest::addRow("model %d, 41 lines", m) << m << 41 << 2
                                               << QStringList{QStringLiteral("1: 40  | 5:K40"), "<page>", g, kepala};
    }
}

void TstStrukBeli::halamanStruk()
{
    QFETCH(int, model);
    QFETCH(int, jumlah);
    QFETCH(QStringList, sekitar);
    const Model m = model == 1 ? Model::Model1 : Model::Model2;
    const platform::RecordingSink::Recording r = rekam(m, struk(jumlah));
    QTEST(r.pages, "halaman");
    const QStringList b = platform::RecordingSink::lines(r);
    // The heads stand once on each page that holds lines.
    const auto kepala = b.filter(QRegularExpression(QStringLiteral("^1:NO \\|")));
    // Forty lines make two pages but still one set of heads, because the second page holds just
    // the closing lines; hence the limit is above 40, not at 40.
    QCOMPARE(kepala.size(), jumlah > 40 ? 2 : 1);
    // Every line printed once, numbered on across the pages.
    QCOMPARE(b.filter(QRegularExpression(QStringLiteral("^1: \\d+  \\| 5:K"))).size(), jumlah);
    const qsizetype i = b.indexOf(QStringLiteral("<page>"));
    // indexOf gives -1 when there is no break. Rows that expect one have already passed the page
    // count check above, which leaves the test on a mismatch, before i is used as a position.
    if (sekitar.isEmpty()) {
        QCOMPARE(i, -1);
        return;
    }
    QStringList got;
    // Collects four entries: the last line before the break, the "<page>" mark itself and the two
    // lines after it. They are compared by their beginnings, so the table can give shortened
    // lines.
    for (qsizetype k = i - 1; k <= i + 2; ++k)
        got << b.at(k);
    for (int k = 0; k < sekitar.size(); ++k)
        QVERIFY2(got.at(k).startsWith(sekitar.at(k)), qPrintable(got.at(k) + QStringLiteral(" / ") + sekitar.at(k)));
}

void TstStrukBeli::detail()
{
    const QStringList kepala = {"INV-7", "8/20/2023", "1 Minggu", "7", "8/27/2023", "SUP1"};
    // Nine cells per line, matching the nine columns from 1 to 170. The eighth is the discount at
    // column 155, empty in the first line and 5 in the second.
    const QList<QStringList> isi = {
        {"1", "INV-7", "K1", "Barang 1", "2", "PCS", "1000", "", "2000"},
        {"2", "INV-7", "K2", "Barang 2", "3", "BTL", "500", "5", "1500"},
    };
    platform::RecordingSink sink(QSizeF(11520, 1e9));
    platform::Printer printer(sink);
    StrukBeli::susunDetail(kepala, isi).cetakKe(printer);
    // The listing rules with 150 underscores, where the slips use dashes.
    const QString g = QStringLiteral("1:") + QString(150, u'_');
    const QStringList harap = {
        "1:DETAIL Pembelian",
        "1:INV-7",
        "1:8/20/2023",
        "1:1 Minggu",
        "1:7",
        "1:8/27/2023",
        "1:SUP1",
        g,
        "1:No | 10:No Faktur | 38:Kode | 60:Nama | 110:Jumlah | 125:Satuan | 140:HargaBeli | 155: | 170:Total",
        g,
        // An empty discount prints nothing at 155.
        "1: 1  | 10:INV-7 | 38:K1 | 60:Barang 1 | 110:2 | 125:PCS | 140:1000 | 155: | 170:2000",
        "1: 2  | 10:INV-7 | 38:K2 | 60:Barang 2 | 110:3 | 125:BTL | 140:500 | 155:5 | 170:1500",
        g,
        "1: ",
    };
    QCOMPARE(sink.lines(), harap);
    const platform::RecordingSink::Recording &r = sink.recording();
    QCOMPARE(r.paperSize, 0);
    // The whole listing is Arial at size 7, with the title as the one bold text; the column heads
    // are not bold.
    for (const platform::PrintedText &t : r.items) {
        QCOMPARE(t.font.name, QStringLiteral("Arial"));
        QCOMPARE(t.font.size, 7.0);
        QCOMPARE(t.font.bold, t.text == QLatin1String("DETAIL Pembelian"));
    }
}

void TstStrukBeli::halamanDetail_data()
{
    QTest::addColumn<int>("jumlah");
    QTest::addColumn<int>("halaman");
    QTest::addColumn<int>("judul");
    QTest::newRow("1000 lines") << 1000 << 2 << 1;
    QTest::newRow("1001 lines") << 1001 << 2 << 2;
}

void TstStrukBeli::halamanDetail()
{
    QFETCH(int, jumlah);
    QList<QStringList> isi;
    for (int i = 0; i < jumlah; ++i)
        isi << QStringList{QString::number(i + 1), "INV", QStringLiteral("K%1").arg(i + 1), "N", "1", "PCS", "1", "", "1"};
    // A page tall enough for every line: the breaks are the listing's own.
    platform::RecordingSink sink(QSizeF(11520, 1e9));
    platform::Printer printer(sink);
    StrukBeli::susunDetail({"a", "b", "c", "d", "e", "f"}, isi).cetakKe(printer);
    const QStringList b = sink.lines();
    QTEST(sink.recording().pages, "halaman");
    // The cast is needed because QTEST compares with an int column, while size() returns
    // qsizetype.
    QTEST(int(b.filter(QRegularExpression(QStringLiteral("^1:No \\|"))).size()), "judul");
    const qsizetype i = b.indexOf(QStringLiteral("<page>"));
    QVERIFY(b.at(i - 1).startsWith(QStringLiteral("1: 1000  | 10:INV | 38:K1000 |")));
    if (jumlah == 1001) {
        QVERIFY(b.at(i + 1).startsWith(QStringLiteral("1:____")));
        QVERIFY(b.at(i + 2).startsWith(QStringLiteral("1:No |")));
        QVERIFY(b.at(i + 4).startsWith(QStringLiteral("1: 1001  | 10:INV | 38:K1001 |")));
    } else {
        // The closing rule and blank line at the top of the second page.
        QCOMPARE(b.mid(i + 1), (QStringList{QStringLiteral("1:") + QString(150, u'_'), "1: "}));
    }
}

// Supplies main(), which creates the application object and runs the test class. The .moc include
// after it is needed because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(TstStrukBeli)
#include "tst_strukbeli.moc"
