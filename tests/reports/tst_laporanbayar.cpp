// The instalment histories' rules: the party filter (the empty text of a fresh window, "SEMUA",
// a code with blanks or in another case, a code no party has), the cells by the leading-number
// rule, the total of the rounded cells, the party card, and the printout page by page with the
// party lines in every head.
#include "LaporanUji.h"
#include "common/Tanggal.h"
#include "db/Sql.h"
#include "reports/purchases/LaporanBayar.h"
#include "support/TestSupport.h"

#include <QtTest>

using LaporanBayar::Sisi;

// Checks the instalment history for payables (Sisi::Hutang) and receivables (Sisi::Piutang), which
// keep their data in different tables and columns. The helpers bayar and tambahPihak choose those
// names from the side, so the filter and card tests run the same cases on both. Cells from
// LaporanBayar::isi are compared as text and then passed to LaporanBayar::total. The print tests
// use no database: laporan makes the rows, susunCetak and uji::rekam turn them into lines, and
// kepala, baris and kaki give the lines expected. This declaration lets the data tables carry a
// Sisi.
Q_DECLARE_METATYPE(LaporanBayar::Sisi)

class TstLaporanBayar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void cleanup() { Tanggal::aturSekarangUntukUji(QDateTime()); }

    void partyFilter_data();
    void partyFilter();
    void amountsByTheLeadingNumber();
    void partyCard_data();
    void partyCard();
    void failedReadThrows();

    void printedPages_data();
    void printedPages();
    void printedReceivableHeads();
};

namespace {

// Stores one instalment on the chosen side. Party code and amount are QVariants or accept a null
// text, so a test can store a missing value as well as a text that is no number.
void bayar(Sisi sisi, const QString &faktur, const QString &tanggal, const QVariant &kode, const QVariant &tunai,
           const QString &nama = QStringLiteral("Sumber Jaya"))
{
    // Decides the table and three of its column names; the other columns are called the same on
    // both sides.
    const bool h = sisi == Sisi::Hutang;
    // The debt's invoice is the instalment's own with "D-" in front, so A1 pays D-A1 and a mix-up
    // of the two columns would show in the cells.
    posting::tambah(h ? QStringLiteral("BayarHutang") : QStringLiteral("BayarPiutang"),
                    {{QStringLiteral("Faktur"), faktur},
                     {QStringLiteral("Tanggal"), tanggal},
                     {h ? QStringLiteral("FakturHutang") : QStringLiteral("FakturPiutang"), QString(QStringLiteral("D-") + faktur)},
                     {h ? QStringLiteral("SuplierKode") : QStringLiteral("PelangganKode"), kode},
                     {h ? QStringLiteral("SuplierNama") : QStringLiteral("PelangganNama"), nama},
                     {QStringLiteral("Tunai"), tunai},
                     {QStringLiteral("Operator"), QStringLiteral("ani")}});
}

// Stores one party card. The master tables of suppliers and customers have these four columns in
// common, so only the table name depends on the side.
void tambahPihak(Sisi sisi, const QString &kode, const QString &nama, const QString &alamat, const QString &telpon)
{
    posting::tambah(sisi == Sisi::Hutang ? QStringLiteral("MASTERSUPLIER") : QStringLiteral("MASTERPELANGGAN"),
                    {{QStringLiteral("Kode"), kode},
                     {QStringLiteral("Nama"), nama},
                     {QStringLiteral("Alamat"), alamat},
                     {QStringLiteral("Telpon"), telpon}});
}

// Instalments of 1 to 10 March 2024: two of S1, one of S2, one stored without a party code,
// and one of S1 outside the period.
void angsuran(Sisi sisi)
{
    // Dated on the first day of the period, which must be included.
    bayar(sisi, QStringLiteral("A1"), QStringLiteral("2024-03-01 00:00:00"), QStringLiteral("S1"), QStringLiteral("700"));
    // Dated on the last day at 17:00. A comparison that ends at midnight of 10 March would lose
    // it.
    bayar(sisi, QStringLiteral("A2"), QStringLiteral("2024-03-10 17:00:00"), QStringLiteral("S1"), QStringLiteral("900"));
    bayar(sisi, QStringLiteral("A3"), QStringLiteral("2024-03-05 00:00:00"), QStringLiteral("S2"), QStringLiteral("600"));
    // The null code makes this the one instalment that the empty filter text finds.
    bayar(sisi, QStringLiteral("A4"), QStringLiteral("2024-03-05 00:00:00"), QString(), QStringLiteral("50"));
    // The day before the period starts, 2024 being a leap year. It belongs to S1, so the filter on
    // S1 shows whether the dates are applied too.
    bayar(sisi, QStringLiteral("A0"), QStringLiteral("2024-02-29 00:00:00"), QStringLiteral("S1"), QStringLiteral("1"));
}

// Collects the invoice cells in sorted order, so the filter test does not depend on the order of
// the rows.
QStringList faktur(const QList<QStringList> &baris)
{
    QStringList f;
    for (const QStringList &b : baris)
        f << b.value(LaporanBayar::KolFaktur);
    f.sort();
    return f;
}

// Both days belong to the period: angsuran() has one instalment on each.
LaporanBayar::Filter periode(const QString &pihak)
{
    return {QDate(2024, 3, 1), QDate(2024, 3, 10), pihak};
}

// Makes n rows by hand, eight cells in the listing's column order. The invoice is padded to four
// digits, so row 7 is BH-D0007, and the party name starts with a blank so that the printout has
// something to trim.
LaporanBayar::Cetak laporan(int n)
{
    LaporanBayar::Cetak c;
    for (int i = 1; i <= n; ++i)
        c.baris << QStringList{QString::number(i), QStringLiteral("BH-D%1").arg(i, 4, 10, QLatin1Char('0')),
                               QStringLiteral("06-03-2024"), QStringLiteral("INV-1"), QStringLiteral("S1"),
                               QStringLiteral(" PT Sumber Rejeki Abadi"), QStringLiteral("5000"), QStringLiteral("ani")};
    // The dates come as finished texts and are printed unchanged.
    c.tgl1 = QStringLiteral("01 March 2024");
    c.tgl2 = QStringLiteral("10 March 2024");
    // The head prints the party as typed, blanks included; compare the line "26: S1 " in kepala().
    c.pihak = QStringLiteral(" S1 ");
    c.nama = QStringLiteral("PT Sumber Rejeki Abadi");
    c.alamat = QStringLiteral("Jl. Gudang 4");
    c.telpon = QStringLiteral("021-555");
    // Mixed case here, capitals in the printed head.
    c.judul = QStringLiteral("History Angsuran Hutang");
    c.toko = std::array<QString, 3>{QStringLiteral("TOKO MAJU"), QStringLiteral("Jl. Raya 1"), QStringLiteral("0812")};
    return c;
}

const QString Garis = QString(119, u'_');
// How an empty printed line is recorded: column 1 and no visible text.
const QString Kosong = QStringLiteral("1: ");

// The head expected on the payable side, 16 lines. In a piece such as "24::" the first colon ends
// the column number and the second is the printed character.
QStringList kepala()
{
    return {Kosong, Kosong, Kosong,
            QStringLiteral("5:TOKO MAJU"), QStringLiteral("5:Jl. Raya 1"), QStringLiteral("5:0812"),
            Kosong, QStringLiteral("5:HISTORY ANGSURAN HUTANG"),
            QStringLiteral("5:Periode | 24:: | 26:01 March 2024 - 10 March 2024"),
            QStringLiteral("5:Kode Suplier | 24:: | 26: S1 "),
            QStringLiteral("5:Nama Suplier | 24:: | 26:PT Sumber Rejeki Abadi"),
            QStringLiteral("5:Alamat Suplier | 24:: | 26:Jl. Gudang 4"),
            QStringLiteral("5:Telp. Suplier | 24:: | 26:021-555"),
            QStringLiteral("5:") + Garis,
            QStringLiteral("5:No. | 12:Faktur | 52:Tanggal | 70:FakturHutang | 95:KodeSuplier | 115:NamaSuplier | "
                           "135:Tunai | 147:Operator"),
            QStringLiteral("5:") + Garis};
}

// The invoice shows the row number again with leading zeros; arg() fills the lowest free place
// first, so the plain number must come before the padded one.
QString baris(int i)
{
    // The name trimmed and cut to its first 15 characters.
    return QStringLiteral("5: %1  | 12:BH-D%2 | 52:06-03-2024 | 70:INV-1 | 95:S1 | 115:PT Sumber Rejek | 135:5000 | "
                          "147:ani | +")
        .arg(i)
        .arg(i, 4, 10, QLatin1Char('0'));
}

// The foot carries nothing that depends on the time, so the print tests here do not need to set
// the clock.
QStringList kaki()
{
    return {QStringLiteral("5:") + Garis + QStringLiteral(" | +"), Kosong};
}

// One full page with the rows dari to sampai; joined with a "<page>" line, several of these make a
// longer printout.
QStringList halaman(int dari, int sampai)
{
    QStringList h = kepala();
    for (int i = dari; i <= sampai; ++i)
        h << baris(i);
    return h + kaki();
}

} // namespace

// Every case runs once for each side against the five instalments of angsuran(). A0 appears in no
// expected list because it lies outside the period.
void TstLaporanBayar::partyFilter_data()
{
    QTest::addColumn<Sisi>("sisi");
    QTest::addColumn<QString>("pihak");
    QTest::addColumn<QStringList>("faktur");
    for (const Sisi s : {Sisi::Hutang, Sisi::Piutang}) {
        // The prefix keeps the row names of the two sides apart. The temporary QByteArray lives
        // until the end of its statement, long enough for newRow to copy the name.
        const QByteArray n = s == Sisi::Hutang ? "payable: " : "receivable: ";
        // A fresh window's party text is empty: only the instalment stored without a code.
        QTest::newRow(QByteArray(n + "the empty text of a fresh window").constData()) << s << QString() << QStringList{"A4"};
        // SEMUA switches the party condition off, so A4, which has no code, is listed as well.
        QTest::newRow(QByteArray(n + "SEMUA").constData()) << s << QStringLiteral("SEMUA")
                                                           << QStringList{"A1", "A2", "A3", "A4"};
        QTest::newRow(QByteArray(n + "semua typed small with blanks").constData())
            << s << QStringLiteral("  semua ") << QStringList{"A1", "A2", "A3", "A4"};
        QTest::newRow(QByteArray(n + "a code").constData()) << s << QStringLiteral("S1") << QStringList{"A1", "A2"};
        QTest::newRow(QByteArray(n + "a code with blanks in another case").constData())
            << s << QStringLiteral(" s2 ") << QStringList{"A3"};
        QTest::newRow(QByteArray(n + "a code no instalment has").constData()) << s << QStringLiteral("S9")
                                                                              << QStringList{};
        // The code is compared whole: "S" finds neither S1 nor S2.
        QTest::newRow(QByteArray(n + "a part of a code").constData()) << s << QStringLiteral("S") << QStringList{};
    }
}

void TstLaporanBayar::partyFilter()
{
    QFETCH(Sisi, sisi);
    QFETCH(QString, pihak);
    QFETCH(QStringList, faktur);
    testing::TestDatabase base;
    angsuran(sisi);
    // The other side's instalments never show here.
    bayar(sisi == Sisi::Hutang ? Sisi::Piutang : Sisi::Hutang, QStringLiteral("X1"), QStringLiteral("2024-03-05 00:00:00"),
          QStringLiteral("S1"), QStringLiteral("5"));
    const QList<QStringList> b = LaporanBayar::isi(sisi, periode(pihak));
    // The fetched variable faktur hides the helper of that name, hence the leading ::.
    QCOMPARE(::faktur(b), faktur);
    // The total is an empty text exactly when no row is listed; it must not read 0 then.
    QCOMPARE(LaporanBayar::total(b).isEmpty(), b.isEmpty());
}

// An amount is read up to the first character that does not belong to a number, then rounded to a
// whole cell. The total works on those cells, not on the stored amounts.
void TstLaporanBayar::amountsByTheLeadingNumber()
{
    testing::TestDatabase base;
    const QString hari = QStringLiteral("2024-03-05 00:00:00");
    // Pairs of stored amount and expected cell. A half goes to the even neighbour: 2.5 gives 2,
    // 3.5 gives 4 and -2.5 gives -2. "1,500" stops at the comma and gives 1, a text without a
    // number gives 0, and a missing amount leaves the cell empty.
    const std::pair<QVariant, QString> kasus[] = {{QStringLiteral("2.5"), "2"},   {QStringLiteral("3.5"), "4"},
                                                  {QStringLiteral("1,500"), "1"}, {QStringLiteral("lima"), "0"},
                                                  {QStringLiteral("-2.5"), "-2"}, {QVariant(), ""}};
    int i = 0;
    for (const auto &[tunai, sel] : kasus)
        bayar(Sisi::Hutang, QStringLiteral("T%1").arg(i++), hari, QStringLiteral("S1"), tunai);
    QList<QStringList> b = LaporanBayar::isi(Sisi::Hutang, periode(QStringLiteral("S1")));
    // Sorting by invoice, T0 to T5, brings the rows into the order of kasus, so both can be
    // compared by index. With more than ten cases T10 would sort before T2 and the pairs would no
    // longer match.
    std::sort(b.begin(), b.end(), [](const QStringList &x, const QStringList &y) { return x.value(1) < y.value(1); });
    QCOMPARE(b.size(), 6);
    for (int k = 0; k < 6; ++k)
        QCOMPARE(b.at(k).value(LaporanBayar::KolTunai), kasus[k].second);
    // The number cell is taken from the row itself, because the rows were sorted after they had
    // been numbered. The date is stored year first and listed day first.
    QCOMPARE(b.at(0), (QStringList{b.at(0).value(0), "T0", "05-03-2024", "D-T0", "S1", "Sumber Jaya", "2", "ani"}));
    // The total adds the cells as listed: 2 + 4 + 1 + 0 - 2, an empty cell 0.
    QCOMPARE(LaporanBayar::total(b), QStringLiteral("5"));
    // The variant that fills and totals in one call must agree with total() over the listed cells.
    QCOMPARE(LaporanBayar::isiDenganTotal(Sisi::Hutang, periode(QStringLiteral("S1"))).total, QStringLiteral("5"));
    // Two halves: the cells 2 and 2 total 4, where the rounded sum of 2.5 and 2.5 would be 5.
    db::execute(QStringLiteral("DELETE FROM BayarHutang"));
    bayar(Sisi::Hutang, QStringLiteral("H1"), hari, QStringLiteral("S1"), QStringLiteral("2.5"));
    bayar(Sisi::Hutang, QStringLiteral("H2"), hari, QStringLiteral("S1"), QStringLiteral("2.5"));
    QCOMPARE(LaporanBayar::total(LaporanBayar::isi(Sisi::Hutang, periode(QStringLiteral("S1")))), QStringLiteral("4"));
    QCOMPARE(LaporanBayar::isiDenganTotal(Sisi::Hutang, periode(QStringLiteral("S1"))).total, QStringLiteral("4"));
    // 700 and 900 of one party total 1,600; with the 600 of another, 2,200.
    db::execute(QStringLiteral("DELETE FROM BayarHutang"));
    angsuran(Sisi::Hutang);
    QCOMPARE(LaporanBayar::total(LaporanBayar::isi(Sisi::Hutang, periode(QStringLiteral("S1")))), QStringLiteral("1,600"));
    // SEMUA would count the 50 of A4, which has no party code, and give 2,250 instead of 2,200.
    db::execute(QStringLiteral("DELETE FROM BayarHutang WHERE Faktur = 'A4'"));
    QCOMPARE(LaporanBayar::total(LaporanBayar::isi(Sisi::Hutang, periode(QStringLiteral("semua")))),
             QStringLiteral("2,200"));
}

// The expected card is four texts: code, name, address and telephone. A party that is found gives
// its stored values trimmed; otherwise the typed text comes back unchanged with three empty texts.
void TstLaporanBayar::partyCard_data()
{
    QTest::addColumn<Sisi>("sisi");
    QTest::addColumn<QString>("pihak");
    QTest::addColumn<QStringList>("kartu");
    for (const Sisi s : {Sisi::Hutang, Sisi::Piutang}) {
        const QByteArray n = s == Sisi::Hutang ? "payable: " : "receivable: ";
        QTest::newRow(QByteArray(n + "a code").constData())
            << s << QStringLiteral("S1") << QStringList{"S1", "Sumber Jaya", "Jl. Gudang 4", "021-555"};
        QTest::newRow(QByteArray(n + "a code with blanks finds its card, trimmed").constData())
            << s << QStringLiteral(" S1 ") << QStringList{"S1", "Sumber Jaya", "Jl. Gudang 4", "021-555"};
        QTest::newRow(QByteArray(n + "the empty text of a fresh window").constData())
            << s << QString() << QStringList{"", "", "", ""};
        // Neither trimmed nor put in capitals: the text returns exactly as typed.
        QTest::newRow(QByteArray(n + "SEMUA as typed").constData()) << s << QStringLiteral(" Semua ")
                                                                    << QStringList{" Semua ", "", "", ""};
        QTest::newRow(QByteArray(n + "a code no party has, as typed").constData())
            << s << QStringLiteral("s9 ") << QStringList{"s9 ", "", "", ""};
    }
}

void TstLaporanBayar::partyCard()
{
    QFETCH(Sisi, sisi);
    QFETCH(QString, pihak);
    QFETCH(QStringList, kartu);
    testing::TestDatabase base;
    // Name and telephone are stored with blanks around them, so the expected card proves that the
    // values are trimmed and not just the typed code.
    tambahPihak(sisi, QStringLiteral("S1"), QStringLiteral(" Sumber Jaya "), QStringLiteral("Jl. Gudang 4"),
                QStringLiteral("021-555 "));
    const std::array<QString, 4> k = LaporanBayar::kartu(sisi, pihak);
    // Copied into a QStringList so that it can be compared with the fetched list in one step.
    QCOMPARE((QStringList{k[0], k[1], k[2], k[3]}), kartu);
}

// Both readers must report a failed query. For the card this matters most, since a swallowed error
// would look the same as a code that no party has.
void TstLaporanBayar::failedReadThrows()
{
    testing::TestDatabase base;
    db::execute(QStringLiteral("DROP TABLE BayarPiutang"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, LaporanBayar::isi(Sisi::Piutang, periode(QStringLiteral("SEMUA"))));
    db::execute(QStringLiteral("DROP TABLE MASTERSUPLIER"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, LaporanBayar::kartu(Sisi::Hutang, QStringLiteral("S1")));
}

// A page holds 60 rows. With 110 rows the last page has 50, and there must still be two pages.
void TstLaporanBayar::printedPages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("pages");
    const QString putus = QStringLiteral("<page>");
    QTest::newRow("49 rows") << 49 << halaman(1, 49) << 1;
    QTest::newRow("50 rows") << 50 << halaman(1, 50) << 1;
    // The second page repeats the whole head, the party lines included.
    QTest::newRow("61 rows") << 61 << (halaman(1, 60) + QStringList{putus} + halaman(61, 61)) << 2;
    QTest::newRow("110 rows") << 110 << (halaman(1, 60) + QStringList{putus} + halaman(61, 110)) << 2;
}

// Covers the payable side; the labels of the other side are checked in printedReceivableHeads.
void TstLaporanBayar::printedPages()
{
    QFETCH(int, rows);
    QFETCH(QStringList, lines);
    QFETCH(int, pages);
    const uji::Tercetak t = uji::rekam(LaporanBayar::susunCetak(Sisi::Hutang, laporan(rows)));
    QCOMPARE(t.baris, lines);
    QCOMPARE(t.halaman, pages);
    QCOMPARE(t.kertas, 9); // A4
}

// Prints the receivable side with no shop lines and no party, to check the customer labels and
// what remains of the head.
void TstLaporanBayar::printedReceivableHeads()
{
    LaporanBayar::Cetak c = laporan(1);
    c.judul = QStringLiteral("HISTORY ANGSURAN PIUTANG");
    c.pihak = QString();
    c.nama = c.alamat = c.telpon = QString();
    // Without the shop its three lines disappear instead of staying blank, so the title moves from
    // the eighth line to the fifth.
    c.toko.reset();
    const QStringList b = uji::rekam(LaporanBayar::susunCetak(Sisi::Piutang, c)).baris;
    // The party lines keep their labels even when their values are empty.
    QCOMPARE(b.mid(0, 12), (QStringList{Kosong, Kosong, Kosong, Kosong, "5:HISTORY ANGSURAN PIUTANG",
                                        "5:Periode | 24:: | 26:01 March 2024 - 10 March 2024",
                                        "5:Kode Pelanggan | 24:: | 26:", "5:Nama Pelanggan | 24:: | 26:",
                                        "5:Alamat Pelanggan | 24:: | 26:", "5:Telp. Pelanggan | 24:: | 26:",
                                        "5:" + Garis,
                                        "5:No. | 12:Faktur | 52:Tanggal | 70:FakturPiutang | 95:KodePelanggan | "
                                        "115:NamaPelanggan | 135:Tunai | 147:Operator"}));
    // No total and no print stamp on paper: the foot is a rule and an empty line.
    QCOMPARE(b.mid(b.size() - 2), kaki());
    // A report without rows says it has nothing to print.
    QVERIFY(!LaporanBayar::susunCetak(Sisi::Piutang, laporan(0)).adaIsi());
}

QTEST_MAIN(TstLaporanBayar)
#include "tst_laporanbayar.moc"
