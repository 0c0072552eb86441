// The vouchers and the printed books through the print engine's recording sink: golden lines of
// both vouchers, and of each book around its page limits.
#include "cash/CetakKas.h"
#include "platform/Printer.h"

#include <QtTest>

using platform::RecordingSink;

namespace {

// A fixed print time: the golden lines spell it out as "05-Mar-2024  14:30:00" on the vouchers and
// "05-03-2024 14:30" on the books, so changing it means changing those lines too.
const QDateTime Dicetak(QDate(2024, 3, 5), QTime(14, 30, 0));

// Prints one manuscript through a fresh sink, so page and document counts start from nothing at
// each call. The recording is returned by value and outlives the local sink.
RecordingSink::Recording cetak(const NaskahCetak &naskah)
{
    // Declared before the printer that is built on it, so it is also destroyed after it.
    RecordingSink sink;
    platform::Printer printer(sink);
    naskah.cetakKe(printer);
    return sink.recording();
}

// The expected ruler of a voucher: n dashes printed at column 1. Recorded items read
// "column:text", and items that share a line are joined by " | ".
QString garis(int n)
{
    return QStringLiteral("1:") + QString(n, u'-');
}

// A remark of eleven pieces of 30 characters and five more: "a...a b...b ..." cut by characters.
QString keteranganPanjang(int panjang)
{
    // Whole pieces are added until the length is reached, then the surplus is cut: 335 takes
    // twelve pieces (360 characters) and drops 25. Each piece has its own letter, so a line cut at
    // the wrong place shows up in the comparison.
    QString t;
    for (int i = 0; t.size() < panjang; ++i)
        t += QString(30, QChar(u'a' + i % 26));
    return t.left(panjang);
}

// The expected continuation lines of a long remark: ten pieces at column 16, from characters 31-60
// up to 301-330. Piece 0 is left out because it stands on the "Keterangan" line itself, which the
// callers write out.
QStringList potongan(const QString &teks)
{
    QStringList p;
    for (int i = 1; i < 11; ++i)
        p << QStringLiteral("16:") + teks.mid(i * 30, 30);
    return p;
}

// Builds a book with the given number of rows, numbered from 1. The totals are fixed texts that do
// not add up from the rows (two rows of 100 against "1,500"), so a printed total can only have
// come from these fields.
CetakKas::Laporan laporan(CetakKas::Varian varian, int jumlah)
{
    CetakKas::Laporan l;
    l.varian = varian;
    // The blanks around the first line are there on purpose: laporanKas expects it printed
    // trimmed.
    l.header = std::array<QString, 3>{QStringLiteral(" TOKO MAJU "), QStringLiteral("Jl. Melati 5"), QStringLiteral("Telp 123")};
    l.judul = QStringLiteral("CASH FLOW");
    l.periode = QStringLiteral("04 February 2024 - 05 March 2024");
    l.saringanOperator = QStringLiteral("SEMUA");
    l.totalMasuk = QStringLiteral("1,500");
    l.totalKeluar = QStringLiteral("250");
    l.saldo = QStringLiteral("1,250");
    l.namaOperator = QStringLiteral("ani");
    l.dicetak = Dicetak;
    // Nine cells a row, in the order number, voucher number, date, direction, category, income,
    // expense, remark, operator. Income is 100 and expense 0, which tells the two columns apart.
    // The remark has 61 characters, longer than both the 40 and the 55 that the cash variants
    // keep.
    for (int i = 1; i <= jumlah; ++i)
        l.baris << QStringList{QString::number(i), QStringLiteral("F%1").arg(i), QStringLiteral("05-03-2024"),
                               QStringLiteral("PEMASUKAN"), QStringLiteral("K"), QStringLiteral("100"), QStringLiteral("0"),
                               QStringLiteral("Keterangan ") + QString(50, u'x'), QStringLiteral("ani")};
    return l;
}

// The row lines of a book, page by page: the running numbers each page holds.
QList<QList<int>> nomorPerHalaman(const QStringList &lines)
{
    // Starts with one empty page, since "<page>" stands between pages and not before the first. An
    // empty recording therefore still gives one page with no numbers.
    QList<QList<int>> halaman{{}};
    // A row starts with its number between two blanks at column 3; the second blank before the bar
    // belongs to the separator. Headings, rulers and foot lines have no blank followed by digits
    // there, so they are not counted.
    static const QRegularExpression baris(QStringLiteral("^3: (\\d+)  \\|"));
    for (const QString &l : lines) {
        if (l == QStringLiteral("<page>")) {
            halaman.append(QList<int>());
            continue;
        }
        const QRegularExpressionMatch m = baris.match(l);
        if (m.hasMatch())
            halaman.last() << m.captured(1).toInt();
    }
    return halaman;
}

} // namespace

// Each slot builds its input, prints it through cetak() and compares the recorded lines with
// golden ones. Changing a column, a blank or a dash in the layout has to be matched here.
class TstCetakKas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void voucherKas();
    void voucherBiaya();
    void voucherBaris();
    void laporanKas();
    // Qt Test pairs a "_data" slot with the test by name and runs the test once for each of its
    // rows; renaming one without the other breaks the pair.
    void laporanKasBatasHalaman_data();
    void laporanKasBatasHalaman();
    void laporanBiaya();
    void laporanBiayaBatasHalaman_data();
    void laporanBiayaBatasHalaman();
    void laporanKosong();
};

void TstCetakKas::voucherKas()
{
    // Five characters more than the eleven lines of 30 can hold, to show that the rest is dropped.
    const QString ket = keteranganPanjang(335);
    CetakKas::Voucher v;
    // Covers the two kinds of missing line: the empty second one records an empty item without
    // moving down, so "Jl. Melati 5" joins it on the same line, while the blank fourth one leaves
    // no trace.
    v.header = std::array<QString, 5>{QStringLiteral("TOKO MAJU"), QString(), QStringLiteral("Jl. Melati 5"),
                                      QStringLiteral("   "), QStringLiteral("Telp 123")};
    v.tanggal = QDate(2024, 3, 5);
    v.faktur = QStringLiteral("KAS-05032024-070809");
    v.jenis = QStringLiteral("PEMASUKAN");
    v.kategori = QStringLiteral("Modal");
    v.keterangan = ket;
    v.pemasukan = QStringLiteral("1500000");
    // With no expense amount there is only one "Total" line below.
    v.pengeluaran = QString();
    v.ukuranFont = QStringLiteral("8");
    v.namaOperator = QStringLiteral("ani");
    v.dicetak = Dicetak;
    const RecordingSink::Recording r = cetak(CetakKas::susunVoucher(v));
    QStringList harapan{
        QStringLiteral("1:TOKO MAJU"),
        QStringLiteral("1: | 1:Jl. Melati 5"), // an empty second line takes no line
        QStringLiteral("1:Telp 123"),          // a fourth line of blanks is left out
        garis(70),
        QStringLiteral("1:BUKTI TRANSAKSI KAS"),
        garis(70),
        QStringLiteral("1:Tanggal | 14:: | 16:05-Mar-2024"),
        QStringLiteral("1:Faktur Kas | 14:: | 16:KAS-05032024-070809"),
        QStringLiteral("1:Jenis | 14:: | 16:PEMASUKAN"),
        QStringLiteral("1:Kategori | 14:: | 16:Modal"),
        QStringLiteral("1:Keterangan | 14:: | 16:") + ket.left(30),
    };
    harapan << potongan(ket); // characters 331 to 335 are not printed
    harapan << garis(70) << QStringLiteral("1:Total | 13:Rp. | 18:1.500.000,-") << garis(70)
            << QStringLiteral("1:Cetak pada | 14:: | 16:05-Mar-2024  14:30:00")
            << QStringLiteral("1:Cetak oleh | 14:: | 16:ani") << garis(70);
    QCOMPARE(RecordingSink::lines(r), harapan);
    QCOMPARE(r.documents, 1);
    QCOMPARE(r.pages, 1);
    // Bold: the first three header lines, the title and the totals.
    QStringList tebal;
    // Empty items are skipped, as the empty second header line would otherwise put an empty text
    // in the list.
    for (const platform::PrintedText &t : r.items)
        if (t.font.bold && !t.text.isEmpty())
            tebal << t.text;
    QCOMPARE(tebal, (QStringList{"TOKO MAJU", "Jl. Melati 5", "BUKTI TRANSAKSI KAS", "Total", "Rp.", "1.500.000,-"}));
    QVERIFY(std::all_of(r.items.cbegin(), r.items.cend(), [](const platform::PrintedText &t) {
        return t.font.name == QStringLiteral("Arial") && t.font.size == 8;
    }));
}

void TstCetakKas::voucherBiaya()
{
    // Exactly eleven lines of 30, so here the last piece is full and nothing is cut off.
    const QString ket = keteranganPanjang(330);
    CetakKas::Voucher v;
    v.biaya = true; // no header row
    v.tanggal = QDate(2024, 12, 31);
    v.faktur = QStringLiteral("Biaya-31122024-235959");
    v.jenis = QStringLiteral("PEMASUKAN"); // the expense voucher prints its own kind
    v.kategori = QStringLiteral("Listrik");
    v.keterangan = ket;
    // Both amounts are above zero, so both get a "Total" line. The test is made on the unrounded
    // value: 0.4 counts as positive and yet prints as "0,-".
    v.pemasukan = QStringLiteral("250");
    v.pengeluaran = QStringLiteral("0.4");
    // The number at the start of the text counts: "12 pt" gives the 12 points checked at the end.
    v.ukuranFont = QStringLiteral("12 pt");
    // The operator name is left unset, which prints "Cetak oleh" with an empty value instead of
    // leaving the line out.
    v.dicetak = Dicetak;
    const RecordingSink::Recording r = cetak(CetakKas::susunVoucher(v));
    QStringList harapan{
        garis(70),
        QStringLiteral("1:BUKTI TRANSAKSI BIAYA"),
        garis(70),
        QStringLiteral("1:Tanggal | 14:: | 16:31-Dec-2024"),
        QStringLiteral("1:Faktur Biaya | 14:: | 16:Biaya-31122024-235959"),
        QStringLiteral("1:Jenis | 14:: | 16:Pengeluaran Biaya"),
        QStringLiteral("1:Kategori | 14:: | 16:Listrik"),
        QStringLiteral("1:Keterangan | 14:: | 16:") + ket.left(30),
    };
    harapan << potongan(ket);
    harapan << garis(70) << QStringLiteral("1:Total | 13:Rp. | 18:250,-") << QStringLiteral("1:Total | 13:Rp. | 18:0,-")
            << garis(70) << QStringLiteral("1:Cetak pada | 14:: | 16:05-Mar-2024  14:30:00")
            << QStringLiteral("1:Cetak oleh | 14:: | 16:") << garis(70);
    QCOMPARE(RecordingSink::lines(r), harapan);
    QVERIFY(std::all_of(r.items.cbegin(), r.items.cend(), [](const platform::PrintedText &t) { return t.font.size == 12; }));
}

// The empty lines the layout rule leaves: a short remark is followed by one, an empty one by
// none; no positive amount prints no "Total"; a font size of no number keeps 8 points.
void TstCetakKas::voucherBaris()
{
    CetakKas::Voucher v;
    v.tanggal = QDate(2024, 3, 5);
    v.ukuranFont = QStringLiteral("abc");
    v.pemasukan = QStringLiteral("-5");
    // 45 characters fill one piece of 30 and one of 15. The other nine of the eleven pieces are
    // empty and share a single line, which is the empty line after the remark.
    v.keterangan = QString(45, u'k');
    v.dicetak = Dicetak;
    QStringList lines = RecordingSink::lines(cetak(CetakKas::susunVoucher(v)));
    int i = int(lines.indexOf(QStringLiteral("1:Keterangan | 14:: | 16:") + QString(30, u'k')));
    // indexOf gives -1 when the line is missing; without this check the next comparisons would
    // read from the top of the list and fail with a misleading message.
    QVERIFY(i > 0);
    QCOMPARE(lines.at(i + 1), QStringLiteral("16:") + QString(15, u'k'));
    QCOMPARE(lines.at(i + 2), QStringList(9, QStringLiteral("16:")).join(QStringLiteral(" | ")));
    // Two rulers in a row: the "Total" line that would stand between them is missing because -5 is
    // not positive.
    QCOMPARE(lines.mid(i + 3, 3), (QStringList{garis(70), garis(70), QStringLiteral("1:Cetak pada | 14:: | 16:05-Mar-2024  14:30:00")}));
    v.keterangan.clear();
    lines = RecordingSink::lines(cetak(CetakKas::susunVoucher(v)));
    // With an empty remark all eleven pieces are empty and stay on the label's own line, so the
    // ruler follows directly.
    i = int(lines.indexOf(QStringLiteral("1:Keterangan | 14:: | ") + QStringList(11, QStringLiteral("16:")).join(QStringLiteral(" | "))));
    QVERIFY(i > 0);
    QCOMPARE(lines.at(i + 1), garis(70));
    const RecordingSink::Recording r = cetak(CetakKas::susunVoucher(v));
    QCOMPARE(r.items.first().font.size, 8.0);
    QCOMPARE(CetakKas::nominalVoucher(1500000), QStringLiteral("1.500.000,-"));
    // An exact half goes to the even neighbour, so 2.5 gives 2 and not 3.
    QCOMPARE(CetakKas::nominalVoucher(2.5), QStringLiteral("2,-"));
}

// One page of each cash variant, line by line.
void TstCetakKas::laporanKas()
{
    CetakKas::Laporan l = laporan(CetakKas::Varian::KasSemua, 2);
    const QStringList lines = RecordingSink::lines(cetak(CetakKas::susunLaporan(l)));
    // Set this variable to see the whole page in the test output, for instance when updating the
    // golden lines; it does not change the checks.
    if (qEnvironmentVariableIsSet("POS_CETAK_BARIS"))
        qInfo().noquote() << lines.join(u'\n');
    const QString ruler = QStringLiteral("3:") + QString(210, u'-');
    // The first 40 of the remark's 61 characters: "Keterangan " and 29 x.
    const QString ket40 = QString(QStringLiteral("Keterangan ") + QString(50, u'x')).left(40);
    // Lines that end with " " at the print position carry its column, which the text before
    // it decides: compare those by their start.
    QCOMPARE(lines.size(), 18);
    QCOMPARE(lines.at(0), QStringLiteral("1: "));
    QCOMPARE(lines.at(1), QStringLiteral("3:TOKO MAJU")); // trimmed
    QCOMPARE(lines.at(2), QStringLiteral("3:Jl. Melati 5"));
    QVERIFY(lines.at(3).startsWith(QStringLiteral("3:Telp 123 | ")));
    QCOMPARE(lines.mid(4, 6), (QStringList{QStringLiteral("3:CASH FLOW"),
                                           QStringLiteral("3:Periode | 24:: | 26:04 February 2024 - 05 March 2024"),
                                           QStringLiteral("3:Operator | 24:: | 26:SEMUA"), ruler,
                                           QStringLiteral("3:No. | 10:Faktur | 55:Tanggal | 70:Pemasukan | 85:Pengeluaran | "
                                                          "100:Keterangan | 148:Operator"),
                                           ruler}));
    QVERIFY(lines.at(10).startsWith(QStringLiteral("3: 1  | 10:F1 | 55:05-03-2024 | 70:100 | 85:0 | 100:") + ket40
                                    + QStringLiteral(" | 148:ani | ")));
    QVERIFY(lines.at(11).startsWith(QStringLiteral("3: 2  | 10:F2 |")));
    QCOMPARE(lines.mid(12), (QStringList{ruler, QStringLiteral("3:Pemasukan | 23:: | 25:1,500"),
                                         QStringLiteral("3:Pengeluaran | 23:: | 25:250"), QStringLiteral("3:Saldo | 23:: | 25:1,250"),
                                         ruler, QStringLiteral("3:Cetak: 05-03-2024 14:30  Oleh: ani")}));

    // The same book is changed and printed again, so what is set here also holds for the income
    // variant below unless it is set anew.
    l.varian = CetakKas::Varian::KasPengeluaran;
    l.judul = QStringLiteral("KAS KELUAR");
    l.header.reset(); // no header row: two blank lines, then the title
    const QStringList keluar = RecordingSink::lines(cetak(CetakKas::susunLaporan(l)));
    QCOMPARE(keluar.mid(0, 3), (QStringList{QStringLiteral("1: "), QStringLiteral("1: "), QStringLiteral("3:KAS KELUAR")}));
    QCOMPARE(keluar.at(6), QStringLiteral("3:No. | 10:Faktur | 55:Tanggal | 70:Pengeluaran | 85:Keterangan | 148:Operator"));
    // This variant has one amount column, filled from the expense cell (0), and keeps 55
    // characters of the remark.
    QVERIFY(keluar.at(8).startsWith(QStringLiteral("3: 1  | 10:F1 | 55:05-03-2024 | 70:0 | 85:")
                                    + QString(QStringLiteral("Keterangan ") + QString(50, u'x')).left(55) + QStringLiteral(" | 148:ani")));

    l.varian = CetakKas::Varian::KasPemasukan;
    l.judul.clear(); // an empty title takes no line
    l.header = std::array<QString, 3>{QString(), QStringLiteral("Jl. Melati 5"), QStringLiteral("Telp 123")};
    const QStringList masuk = RecordingSink::lines(cetak(CetakKas::susunLaporan(l)));
    QCOMPARE(masuk.at(1), QStringLiteral("3: | 3:Jl. Melati 5")); // the second line where the first would stand
    QVERIFY(masuk.at(2).startsWith(QStringLiteral("3:Telp 123 | ")));
    // The empty title is recorded as an empty item and the period follows on the same line.
    QCOMPARE(masuk.at(3), QStringLiteral("3: | 3:Periode | 24:: | 26:04 February 2024 - 05 March 2024"));
    QCOMPARE(masuk.at(6), QStringLiteral("3:No. | 10:Faktur | 55:Tanggal | 70:Pemasukan | 85:Keterangan | 148:Operator"));
    // The amount now comes from the income cell (100). The remark starts at column 85 as in the
    // expense variant but is cut at 40 characters, not 55: the cut belongs to the variant, not to
    // the column's position.
    QVERIFY(masuk.at(8).startsWith(QStringLiteral("3: 1  | 10:F1 | 55:05-03-2024 | 70:100 | 85:") + ket40 + QStringLiteral(" | 148:ani")));
}

// Pages of at most 50 rows; a page of 39 rows or more is followed by a page advance, which adds
// no page at the end of the document.
void TstCetakKas::laporanKasBatasHalaman_data()
{
    QTest::addColumn<int>("jumlah");
    QTest::addColumn<QList<int>>("barisPerHalaman");
    // The cases stand on both sides of the two limits: 38 and 39 for the page advance, 50 and 51
    // for the full page. 89 is 50 + 39, so the advance comes into play on a second page as well.
    QTest::newRow("38: no advance") << 38 << QList<int>{38};
    QTest::newRow("39: the advance adds no page") << 39 << QList<int>{39};
    QTest::newRow("50: one full page") << 50 << QList<int>{50};
    QTest::newRow("51: row 51 alone on page 2") << 51 << QList<int>{50, 1};
    QTest::newRow("89: a last page of 39") << 89 << QList<int>{50, 39};
}

void TstCetakKas::laporanKasBatasHalaman()
{
    QFETCH(int, jumlah);
    QFETCH(QList<int>, barisPerHalaman);
    const RecordingSink::Recording r = cetak(CetakKas::susunLaporan(laporan(CetakKas::Varian::KasSemua, jumlah)));
    const QStringList lines = RecordingSink::lines(r);
    const QList<QList<int>> halaman = nomorPerHalaman(lines);
    // Checked before the loop, which uses one index for both lists.
    QCOMPARE(halaman.size(), barisPerHalaman.size());
    QCOMPARE(r.pages, int(barisPerHalaman.size()));
    // Kept outside the loop over the pages, so that the first row of page 2 has to be number 51.
    int nomor = 0;
    for (qsizetype h = 0; h < halaman.size(); ++h) {
        QCOMPARE(halaman.at(h).size(), barisPerHalaman.at(h));
        for (int n : halaman.at(h))
            QCOMPARE(n, ++nomor); // numbering goes on across pages
    }
    // Every page has the full head and the foot with the totals of the whole list.
    QCOMPARE(lines.count(QStringLiteral("3:CASH FLOW")), barisPerHalaman.size());
    QCOMPARE(lines.count(QStringLiteral("3:Saldo | 23:: | 25:1,250")), barisPerHalaman.size());
    // The foot is the last thing recorded, even where a page advance follows it: no "<page>" comes
    // after it.
    QCOMPARE(lines.last(), QStringLiteral("3:Cetak: 05-03-2024 14:30  Oleh: ani"));
}

void TstCetakKas::laporanBiaya()
{
    // The expense book has its own layout: other columns, a ruler of 130 dashes instead of 210,
    // and a single total in place of income, expense and balance.
    CetakKas::Laporan l = laporan(CetakKas::Varian::Biaya, 2);
    l.judul = QStringLiteral("BIAYA");
    l.totalKeluar = QStringLiteral("2,500");
    l.header = std::array<QString, 3>{QStringLiteral("TOKO MAJU"), QString(), QStringLiteral("Telp 123")};
    const RecordingSink::Recording r = cetak(CetakKas::susunLaporan(l));
    const QStringList lines = RecordingSink::lines(r);
    if (qEnvironmentVariableIsSet("POS_CETAK_BARIS"))
        qInfo().noquote() << lines.join(u'\n');
    const QString ruler = QStringLiteral("3:") + QString(130, u'-');
    const QString ket = QStringLiteral("Keterangan ") + QString(50, u'x'); // whole
    QCOMPARE(lines.size(), 20);
    QCOMPARE(lines.mid(0, 3), QStringList(3, QStringLiteral("1: ")));
    // Every header line takes a line, an empty one too.
    QCOMPARE(lines.mid(3, 3), (QStringList{QStringLiteral("3:TOKO MAJU"), QStringLiteral("3:"), QStringLiteral("3:Telp 123")}));
    QCOMPARE(lines.mid(6, 7),
             (QStringList{QStringLiteral("1: "), QStringLiteral("3:BIAYA"),
                          QStringLiteral("3:Periode | 24:: | 26:04 February 2024 - 05 March 2024"),
                          QStringLiteral("3:Operator | 24:: | 26:SEMUA"), ruler,
                          QStringLiteral("3:No. | 15:Faktur | 55:Tanggal | 75:Biaya Rp. | 95:Keterangan"), ruler}));
    // The "Biaya Rp." column takes the expense cell, hence 0. Direction, category and operator are
    // not printed in this book's rows.
    QVERIFY(lines.at(13).startsWith(QStringLiteral("3: 1  | 15:F1 | 55:05-03-2024 | 75:0 | 95:") + ket + QStringLiteral(" | ")));
    QVERIFY(lines.at(14).startsWith(QStringLiteral("3: 2  | 15:F2 | ")));
    // The record count comes from the number of rows, the amount from totalKeluar as given: 2,500,
    // although both rows hold 0.
    QCOMPARE(lines.mid(15, 3), (QStringList{ruler,
                                            QStringLiteral("3:Total Biaya----------------------2 record------------------ | 75:2,500"),
                                            ruler}));
    QVERIFY(lines.at(18).startsWith(QStringLiteral("3:Cetak: 05-03-2024 14:30  Oleh: ani | ")));
    QCOMPARE(lines.at(19), QStringLiteral("1: "));
    QVERIFY(std::all_of(r.items.cbegin(), r.items.cend(), [](const platform::PrintedText &t) { return t.font.size == 7; }));
    QCOMPARE(r.paperSize, 9);
}

void TstCetakKas::laporanBiayaBatasHalaman_data()
{
    QTest::addColumn<int>("jumlah");
    QTest::addColumn<QList<int>>("barisPerHalaman");
    // The same pattern as for the cash book with this book's own limits: the advance starts at 50
    // rows and a page holds 60.
    QTest::newRow("49: no advance") << 49 << QList<int>{49};
    QTest::newRow("50: the advance adds no page") << 50 << QList<int>{50};
    QTest::newRow("60: one full page") << 60 << QList<int>{60};
    QTest::newRow("61: row 61 alone on page 2") << 61 << QList<int>{60, 1};
}

void TstCetakKas::laporanBiayaBatasHalaman()
{
    QFETCH(int, jumlah);
    QFETCH(QList<int>, barisPerHalaman);
    CetakKas::Laporan l = laporan(CetakKas::Varian::Biaya, jumlah);
    l.judul = QStringLiteral("BIAYA");
    const RecordingSink::Recording r = cetak(CetakKas::susunLaporan(l));
    const QStringList lines = RecordingSink::lines(r);
    const QList<QList<int>> halaman = nomorPerHalaman(lines);
    QCOMPARE(halaman.size(), barisPerHalaman.size());
    QCOMPARE(r.pages, int(barisPerHalaman.size()));
    // Only the number of rows on each page is compared here, not their running numbers.
    for (qsizetype h = 0; h < halaman.size(); ++h)
        QCOMPARE(halaman.at(h).size(), barisPerHalaman.at(h));
    // The record count is the whole list's on every page.
    const QString total = QStringLiteral("3:Total Biaya----------------------") + QString::number(jumlah)
        + QStringLiteral(" record------------------ | 75:250");
    QCOMPARE(lines.count(total), barisPerHalaman.size());
}

void TstCetakKas::laporanKosong()
{
    // Header, title and totals are all filled in, but without rows no document is even started.
    const RecordingSink::Recording r = cetak(CetakKas::susunLaporan(laporan(CetakKas::Varian::KasSemua, 0)));
    QCOMPARE(r.documents, 0);
    QCOMPARE(r.pages, 0);
    QVERIFY(r.items.isEmpty());
    // The trailing blanks are part of the question and have to match exactly.
    QCOMPARE(CetakKas::tanyaCetak(), QStringLiteral("Cetak Laporan ke printer ?         "));
}

// Supplies main(). The .moc file is included after it because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_MAIN(TstCetakKas)
#include "tst_cetakkas.moc"
