// The delivery notes and invoices laid out from a fixed sale, line by line and column by column:
// the three delivery notes and the two invoices, their page breaks, fonts and sizes, the
// conditional totals, the words line, a missing settings row, and a PDF of each kind.
#include "../till/receipts/StrukUji.h"
#include "platform/Printer.h"
#include "till/receipts/DokumenJual.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using StrukKasir::Rutin;

namespace {

// Expected lines are written as RecordingSink::lines() returns them: each text as "column:text",
// the texts of one printed line joined by " | ", a page break as "<page>". This rule is 140 dashes
// from column 1.
const QString Garis = QStringLiteral("1:") + QString(140, u'-');

// The fixed sale of the receipts, dated 12 January 2024, with a sales person.
StrukPenjualan penjualan()
{
    // Works on its own copy of the shared sale. The date is set to match the day in the invoice
    // number, and prints day first: 12 January gives "12/01/2024".
    StrukPenjualan s = uji::penjualanTetap();
    s.jual.tanggal = QDate(2024, 1, 12);
    // Code, name, address and phone. The delivery notes print the name and the phone in brackets;
    // code and address do not appear in the expected lines.
    s.jual.sales = {QStringLiteral("S01"), QStringLiteral("Andi"), QStringLiteral("Jl. Sales 1"), QStringLiteral("0813")};
    return s;
}

// A sale with the given number of item rows, for the page break tests. It takes the same date as
// penjualan().
StrukPenjualan penjualanBaris(int jumlah)
{
    StrukPenjualan s = uji::penjualanBaris(jumlah);
    s.jual.tanggal = QDate(2024, 1, 12);
    return s;
}

// Lays the document out and prints it into a fresh in-memory sink, so recordings share nothing
// between calls. The page is 1e9 units high, far more than 1001 rows fill, so the breaks found in
// a recording come from the layout and not from running out of paper. The recording keeps fonts,
// colours and counts; baris() reduces it to text.
platform::RecordingSink::Recording rekam(Rutin rutin, const StrukPenjualan &s)
{
    platform::RecordingSink sink(QSizeF(11520, 1e9));
    platform::Printer printer(sink);
    DokumenJual::susun(rutin, s).cetakKe(printer);
    return sink.recording();
}

QStringList baris(Rutin rutin, const StrukPenjualan &s)
{
    return platform::RecordingSink::lines(rekam(rutin, s));
}

// The item lines of the fixed sale at the delivery note's and the invoice's columns.
const QStringList BarangHarga = {
    QStringLiteral("1: 1  | 11:Sabun Mandi Lifebuoy Merah 90g | 50:2  | 51:PCS | 65:3,500 | 80:0 | 95:7,000"),
    QStringLiteral("1: 2  | 11:Minyak Goreng 2L | 50:1  | 51:BTL | 65:32,000 | 80:1,500 | 95:30,500"),
    QStringLiteral("1: 3  | 11:Gula Pasir | 50:5  | 51:KG | 65:15,000 | 80:40 | 95:74,800"),
};
// Qty heads column 50; the unit at column 51 has no heading of its own. The discount is per unit:
// 5 at 15,000 less 40 each gives 75,000 - 200 = 74,800.
const QString JudulHarga = QStringLiteral("1:No | 11:Nama | 50:Qty | 65:Harga | 80:Disc | 95:Total");

// The expected delivery note for penjualan(). Header lines on the left share their lines with the
// invoice number, date and customer label on the right. The customer name starts at 51 with a
// leading blank, the address at 55.
QStringList suratJalan()
{
    QStringList b = {
        QStringLiteral("1:TOKO MAJU JAYA | 55:FAKTUR No:  PJL20240112-0007-KAS-101530"),
        QStringLiteral("1:Jl. Pahlawan 5 | 55:12/01/2024"),
        QStringLiteral("1:Telp. 021-555 | 55:Kepada Yth :"),
        QStringLiteral("51: Budi Santoso"),
        QStringLiteral("55:Jl. Merdeka 10"),
        QStringLiteral("1:Opr: Kasir | 55:0812345"),
        QStringLiteral("1:Jth Tempo: Tunai | 55:Sales : Andi (0813)"),
        Garis,
        JudulHarga,
        Garis,
    };
    b << BarangHarga;
    // The amounts agree with each other: 7,000 + 30,500 + 74,800 = 112,300; plus 200 rounding,
    // less 2,500 discount, is 110,000; 150,000 cash leaves 40,000 change. The grand total alone
    // prints without ",-", and the discount stands in brackets.
    b << QStringLiteral("1: ") << QStringLiteral("1: ") << Garis
      << QStringLiteral("1:(Seratus Sepuluh Ribu) | 65:Total | 80:Rp. | 95:112,300,-")
      << QStringLiteral("65:Pembulatan | 80:Rp. | 95:200,-") << QStringLiteral("65:Diskon | 80:Rp. | 95:(2,500,-)")
      << QStringLiteral("65:GrandTotal | 80:Rp. | 95:110,000") << QStringLiteral("65:Tunai | 80:Rp. | 95:150,000,-")
      << QStringLiteral("65:Kembali | 80:Rp. | 95:40,000,-") << QStringLiteral("1:Terima kasih")
      // The empty second footer line leaves its line to the third, which shares it with the
      // signatures.
      << QStringLiteral("1: | 1:Barang yang sudah dibeli | 50:Hormat kami, | 65:   Gudang, | 80:  Sopir, | 95:Penerima,")
      << QStringLiteral("5: ") << QStringLiteral("5: ")
      << QStringLiteral("50:__________ | 65:__________ | 80:__________ | 95:__________");
    return b;
}

// The invoices' head from the header block on.
QStringList kepalaFaktur()
{
    return {
        QStringLiteral("1:TOKO MAJU JAYA | 55:Kepada Yth: Budi Santoso"),
        QStringLiteral("1:Jl. Pahlawan 5 | 55:Jl. Merdeka 10"),
        QStringLiteral("1:Telp. 021-555 | 55:0812345"),
        Garis,
        // A cash sale prints its terms behind "Kredit: ".
        QStringLiteral("1:Tanggal: 12/01/2024 | 40:Kredit: TUNAI | 70:Jth Tempo: Tunai"),
        QStringLiteral("1:Operator: Kasir"),
    };
}

// The expected priced invoice: five title lines, the shared head, the same item lines as the
// delivery note, then its own closing block.
QStringList faktur()
{
    QStringList b = {QStringLiteral("20:FAKTUR PENJUALAN"), QStringLiteral("1: "),
                     QStringLiteral("1:  | 38:No Faktur: PJL20240112-0007-KAS-101530"), QStringLiteral("1: "),
                     QStringLiteral("1: ")};
    b << kepalaFaktur() << Garis << JudulHarga << Garis << BarangHarga;
    // Unlike the delivery note, this block has no Total, cash or change line and no footer, and
    // the discount prints without brackets. The words follow on a line of their own, ended by "
    // #".
    b << QStringLiteral("1: ") << QStringLiteral("1: ") << Garis << QStringLiteral("65:Pembulatan | 80:Rp. | 95:200,-")
      << QStringLiteral("65:Diskon | 80:Rp. | 95:2,500,-") << QStringLiteral("65:GrandTotal | 80:Rp. | 95:110,000")
      << QStringLiteral("1:Terbilang: Seratus Sepuluh Ribu #") << QStringLiteral("5: ") << QStringLiteral("5: ")
      << QStringLiteral("10:Penerima, | 50:Hormat Kami,") << QStringLiteral("5: ") << QStringLiteral("5: ")
      << QStringLiteral("5: ") << QStringLiteral("5: ")
      << QStringLiteral("5:Tanda Tangan & Stempel | 45:Tanda Tangan & Stempel");
    return b;
}

// The expected quantity invoice: a two-line title before the shared head, and items with only
// number, name, quantity and unit. No price, total or words line appears.
QStringList fakturJumlah()
{
    // The title is one text with its leading blanks, starting at column 38. huruf() has to look it
    // up with exactly those blanks.
    QStringList b = {QStringLiteral("38:                FAKTUR"),
                     QStringLiteral("38:No Faktur: PJL20240112-0007-KAS-101530")};
    b << kepalaFaktur() << Garis << QStringLiteral("1:No | 15:Nama | 85:Jumlah") << Garis
      << QStringLiteral("1: 1  | 15:Sabun Mandi Lifebuoy Merah 90g | 85:2  | 86:PCS")
      << QStringLiteral("1: 2  | 15:Minyak Goreng 2L | 85:1  | 86:BTL") << QStringLiteral("1: 3  | 15:Gula Pasir | 85:5  | 86:KG")
      << QStringLiteral("1: ") << QStringLiteral("1: ") << Garis << QStringLiteral("5: ")
      << QStringLiteral("10:Penerima, | 50:Hormat Kami,") << QStringLiteral("5: ") << QStringLiteral("5: ")
      << QStringLiteral("5: ") << QStringLiteral("5:Tanda Tangan & Stempel | 45:Tanda Tangan & Stempel");
    return b;
}


// Finds the first recorded text equal to isi, blanks included, or null when there is none. The
// pointer leads into r.items, so the recording must outlive it. A text printed several times, such
// as the signature line, is represented by its first occurrence only.
const platform::PrintedText *teks(const platform::RecordingSink::Recording &r, const QString &isi)
{
    for (const platform::PrintedText &t : r.items)
        if (t.text == isi)
            return &t;
    return nullptr;
}

} // namespace

// Needs no init() or cleanup(): each test builds its own sale by value and passes it to
// DokumenJual directly, so the tests can run alone or in a different order. A slot ending in _data
// supplies the rows for the slot of the same name without that ending.
class TstDokumenJual : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dokumen_data();
    void dokumen();
    void bukanDokumen();
    void halaman_data();
    void halaman();
    void huruf_data();
    void huruf();
    void totalSuratJalan_data();
    void totalSuratJalan();
    void totalFaktur();
    void terbilang_data();
    void terbilang();
    void tanpaBarisHeader();
    void tanpaPihak();
    void pdf();
};

void TstDokumenJual::dokumen_data()
{
    // The routine travels as an int and is cast back to Rutin in the test, so the column works
    // with a built-in metatype.
    QTest::addColumn<int>("rutin");
    QTest::addColumn<QStringList>("harap");
    // The three delivery notes print the same lines; they differ in font, size and page length.
    QTest::newRow("SURATJALAN") << int(Rutin::SURATJALAN) << suratJalan();
    QTest::newRow("SURATJALAN2") << int(Rutin::SURATJALAN2) << suratJalan();
    QTest::newRow("SURATJALAN3") << int(Rutin::SURATJALAN3) << suratJalan();
    QTest::newRow("FAKTUR") << int(Rutin::FAKTUR) << faktur();
    QTest::newRow("FAKTUR2") << int(Rutin::FAKTUR2) << fakturJumlah();
}

void TstDokumenJual::dokumen()
{
    QFETCH(int, rutin);
    QFETCH(QStringList, harap);
    QVERIFY(DokumenJual::adalahDokumen(Rutin(rutin)));
    const platform::RecordingSink::Recording r = rekam(Rutin(rutin), penjualan());
    QCOMPARE(platform::RecordingSink::lines(r), harap);
    // Three item rows stay below the shortest page length of ten rows, so one page is expected
    // whichever document is printed.
    QCOMPARE(r.pages, 1);
    QCOMPARE(r.documents, 1);
}

void TstDokumenJual::bukanDokumen()
{
    // The receipts are no sales documents, and the documents are no receipts.
    for (Rutin r : {Rutin::KECIL, Rutin::BESAR, Rutin::KECILDISKON}) {
        QVERIFY(!DokumenJual::adalahDokumen(r));
        // For a receipt routine susun() gives back an empty layout, which kosong() reports.
        QVERIFY(DokumenJual::susun(r, penjualan()).kosong());
    }
    // The opposite direction: a routine that counts as a sales document must not be accepted as a
    // receipt as well.
    for (Rutin r : {Rutin::SURATJALAN, Rutin::SURATJALAN2, Rutin::SURATJALAN3, Rutin::FAKTUR, Rutin::FAKTUR2})
        QVERIFY(!StrukKasir::adalahStruk(r));
}

// SURATJALAN and SURATJALAN2 break after 10 rows, the other three documents after 1000. The counts
// lie just below, at and just above these limits, where an error of one would show.
void TstDokumenJual::halaman_data()
{
    QTest::addColumn<int>("rutin");
    QTest::addColumn<int>("baris");
    QTest::addColumn<QStringList>("sekitar"); // the line before each page break and the three after it
    QTest::addColumn<int>("judul");           // column headings printed

    // One arg() call replaces both %1 markers, so row 7 reads "1: 7  | 11:Barang 7 | ..." and each
    // expected line can be traced to its row.
    const auto barisSj = [](int n) {
        return QStringLiteral("1: %1  | 11:Barang %1 | 50:1  | 51:PCS | 65:1,000 | 80:0 | 95:1,000").arg(n);
    };
    const auto barisF2 = [](int n) { return QStringLiteral("1: %1  | 15:Barang %1 | 85:1  | 86:PCS").arg(n); };
    // A full page ends with a break even after the last row; the closing block then stands at
    // the top of the next page without a heading.
    const QStringList penutup = {QStringLiteral("1: "), QStringLiteral("1: "), Garis};
    // One row more: the next page starts with the rule, the heading and the rule.
    const QStringList judul = {Garis, JudulHarga, Garis};
    for (Rutin r : {Rutin::SURATJALAN, Rutin::SURATJALAN2}) {
        const QString nama = StrukKasir::teksVarian(r);
        QTest::newRow(qPrintable(nama + " 10")) << int(r) << 10 << (QStringList{barisSj(10)} + penutup) << 1;
        QTest::newRow(qPrintable(nama + " 11"))
            << int(r) << 11 << (QStringList{barisSj(10)} + judul) << 2;
        // Twenty rows give two breaks and so eight expected lines. After row 10 the heading
        // returns; after row 20 the closing block follows, so the headings number two and not
        // three.
        QTest::newRow(qPrintable(nama + " 20"))
            << int(r) << 20 << (QStringList{barisSj(10)} + judul + QStringList{barisSj(20)} + penutup) << 2;
        // One row short of a full page: no break, hence an empty list, and the single heading.
        QTest::newRow(qPrintable(nama + " 9")) << int(r) << 9 << QStringList() << 1;
    }
    for (Rutin r : {Rutin::SURATJALAN3, Rutin::FAKTUR}) {
        const QString nama = StrukKasir::teksVarian(r);
        QTest::newRow(qPrintable(nama + " 1000")) << int(r) << 1000 << (QStringList{barisSj(1000)} + penutup) << 1;
        QTest::newRow(qPrintable(nama + " 1001")) << int(r) << 1001 << (QStringList{barisSj(1000)} + judul) << 2;
        QTest::newRow(qPrintable(nama + " 999")) << int(r) << 999 << QStringList() << 1;
    }
    // The quantity invoice has its own item lines and heading, so its rows are spelled out here.
    // No 999 case is listed for it.
    QTest::newRow("FAKTUR2 1000") << int(Rutin::FAKTUR2) << 1000 << (QStringList{barisF2(1000)} + penutup) << 1;
    QTest::newRow("FAKTUR2 1001")
        << int(Rutin::FAKTUR2) << 1001
        << QStringList{barisF2(1000), Garis, QStringLiteral("1:No | 15:Nama | 85:Jumlah"), Garis} << 2;
}

void TstDokumenJual::halaman()
{
    QFETCH(int, rutin);
    QFETCH(int, baris);
    QFETCH(QStringList, sekitar);
    QFETCH(int, judul);
    // The leading :: is needed: QFETCH has just declared a local int named baris, which hides the
    // function of that name.
    const QStringList b = ::baris(Rutin(rutin), penjualanBaris(baris));
    QStringList ditemukan;
    // Gathers four lines for each break, one before and three after, into one flat list in print
    // order. With no break the list stays empty. Reading the line before relies on a break not
    // being the very first line.
    for (int i = 0; i < b.size(); ++i)
        if (b.at(i) == QLatin1String("<page>"))
            ditemukan << b.at(i - 1) << b.mid(i + 1, 3);
    QCOMPARE(ditemukan, sekitar);
    QCOMPARE(uji::barisDengan(b, QStringLiteral("1:No |")).size(), judul);
    // The head is printed once; row numbers run on across pages.
    QCOMPARE(uji::barisDengan(b, QStringLiteral("1:TOKO MAJU JAYA")).size(), 1);
    // With 11 rows the last one must read "1: 11  |". If numbering restarted on the second page it
    // would read "1: 1  |" and this count would be 0.
    QCOMPARE(uji::barisDengan(b, QStringLiteral("1: %1  |").arg(baris)).size(), 1);
}

// The box overrides the base size only with a usable number: 7 gives 7 points, while an empty box,
// "besar" and "-4" leave the base of 12 for SURATJALAN or 10 for the others. The null text in the
// first row and the empty one for FAKTUR have the same effect.
void TstDokumenJual::huruf_data()
{
    QTest::addColumn<int>("rutin");
    QTest::addColumn<QString>("kotak"); // the till's font-size box
    QTest::addColumn<QString>("huruf");
    QTest::addColumn<double>("ukuran"); // the document's size
    QTest::newRow("SURATJALAN base") << int(Rutin::SURATJALAN) << QString() << "Microsoft Sans Serif" << 12.0;
    QTest::newRow("SURATJALAN 7") << int(Rutin::SURATJALAN) << "7" << "Microsoft Sans Serif" << 7.0;
    QTest::newRow("SURATJALAN2 not a size") << int(Rutin::SURATJALAN2) << "besar" << "Arial" << 10.0;
    QTest::newRow("SURATJALAN3 negative") << int(Rutin::SURATJALAN3) << "-4" << "Arial" << 10.0;
    QTest::newRow("SURATJALAN3 9") << int(Rutin::SURATJALAN3) << "9" << "Arial" << 9.0;
    QTest::newRow("FAKTUR base") << int(Rutin::FAKTUR) << "" << "Arial" << 10.0;
    QTest::newRow("FAKTUR 8") << int(Rutin::FAKTUR) << "8" << "Arial" << 8.0;
    QTest::newRow("FAKTUR2 14") << int(Rutin::FAKTUR2) << "14" << "Arial" << 14.0;
}

void TstDokumenJual::huruf()
{
    QFETCH(int, rutin);
    QFETCH(QString, kotak);
    QFETCH(QString, huruf);
    QFETCH(double, ukuran);
    StrukPenjualan s = penjualan();
    s.ukuranHuruf = kotak;
    // Kept in a local for the whole test, because the pointers from teks() lead into it.
    const platform::RecordingSink::Recording r = rekam(Rutin(rutin), s);
    // Every text in the document's font and black; bold and italic only where the layout says.
    for (const platform::PrintedText &t : r.items) {
        QCOMPARE(t.font.name, huruf);
        QCOMPARE(t.color, QColor(Qt::black));
    }
    // Checks one text's size, weight and slant. A failed check inside the lambda returns from the
    // lambda only, so the later cek() calls still run and can report their own failures.
    const auto cek = [&](const QString &isi, double poin, bool tebal, bool miring) {
        const platform::PrintedText *t = teks(r, isi);
        QVERIFY2(t, qPrintable(isi));
        QCOMPARE(t->font.size, poin);
        QCOMPARE(t->font.bold, tebal);
        QCOMPARE(t->font.italic, miring);
    };
    // The kind is read from the row's tag, so a new delivery note row in huruf_data() must have a
    // tag starting with "SURAT"; otherwise it would be checked against the invoice layout.
    const bool suratJalan = !QTest::currentDataTag() || QByteArray(QTest::currentDataTag()).startsWith("SURAT");
    if (suratJalan) {
        // Sizes are relative to the document's size. At 7 the shop name is 9 points, the customer
        // and words 7, the signatures 5.
        cek(QStringLiteral("TOKO MAJU JAYA"), ukuran + 2, true, false);
        cek(QStringLiteral(" Budi Santoso"), ukuran, true, false);
        cek(QStringLiteral("Jl. Merdeka 10"), ukuran, false, false);
        cek(QStringLiteral("(Seratus Sepuluh Ribu)"), ukuran, false, true);
        cek(QStringLiteral("Hormat kami,"), ukuran - 2, false, true);
        cek(QStringLiteral("__________"), ukuran - 2, false, false);
        return;
    }
    // The priced invoice's title is bold and six points larger, 14 at size 8; the quantity
    // invoice's title is plain at the document's size. Searching for the wrong title would find
    // nothing and fail.
    const bool faktur = Rutin(rutin) == Rutin::FAKTUR;
    cek(faktur ? QStringLiteral("FAKTUR PENJUALAN") : QStringLiteral("                FAKTUR"), faktur ? ukuran + 6 : ukuran,
        faktur, false);
    cek(QStringLiteral("TOKO MAJU JAYA"), ukuran + 2, true, false);
    cek(QStringLiteral("Kepada Yth: Budi Santoso"), ukuran, false, false);
    cek(QStringLiteral("Sabun Mandi Lifebuoy Merah 90g"), ukuran, false, false);
    if (faktur)
        cek(QStringLiteral("Terbilang: Seratus Sepuluh Ribu #"), ukuran, false, true);
    // The invoice's signatures stand two points smaller; the quantity invoice's at its size.
    cek(QStringLiteral("Penerima,"), faktur ? ukuran - 2 : ukuran, false, false);
}

// Each row sets the four boxes while the test holds the grand total at 112300. The rows pin down
// which lines appear: rounding and discount when not zero or empty, the grand total when either of
// them prints, cash when its box is filled, change unless negative.
void TstDokumenJual::totalSuratJalan_data()
{
    QTest::addColumn<QString>("pembulatan");
    QTest::addColumn<QString>("diskon");
    QTest::addColumn<QString>("tunai");
    QTest::addColumn<QString>("kembali");
    QTest::addColumn<QStringList>("total"); // the totals lines from "Total" on

    QTest::newRow("neither discount nor rounding: no grand total")
        << QString() << "0" << "112300" << "0"
        << QStringList{"65:Total | 80:Rp. | 95:112,300,-", "65:Tunai | 80:Rp. | 95:112,300,-",
                       "65:Kembali | 80:Rp. | 95:0,-"};
    QTest::newRow("rounding only") << "200" << QString() << "120000" << "7500"
                                   << QStringList{"65:Total | 80:Rp. | 95:112,300,-", "65:Pembulatan | 80:Rp. | 95:200,-",
                                                  "65:GrandTotal | 80:Rp. | 95:112,300", "65:Tunai | 80:Rp. | 95:120,000,-",
                                                  "65:Kembali | 80:Rp. | 95:7,500,-"};
    // The change of -109800 is 2,500 - 112,300, the amount still owed, and gets no line. The grand
    // total prints the sale's own value: the discount is not subtracted again.
    QTest::newRow("credit: no cash, negative change")
        << QString() << "2500" << QString() << "-109800"
        << QStringList{"65:Total | 80:Rp. | 95:112,300,-", "65:Diskon | 80:Rp. | 95:(2,500,-)",
                       "65:GrandTotal | 80:Rp. | 95:112,300"};
    QTest::newRow("empty change reads as 0") << QString() << QString() << QString() << QString()
                                             << QStringList{"65:Total | 80:Rp. | 95:112,300,-", "65:Kembali | 80:Rp. | 95:0,-"};
    // 2.5 prints as 2, 112302.5 as 112,302 and 0.5 as 0; rounding halves up would give 3, 112,303
    // and 1. The rounding line still appears, as 2.5 is not zero.
    QTest::newRow("halves go to the even neighbour")
        << "2.5" << "0" << "112302.5" << "0.5"
        << QStringList{"65:Total | 80:Rp. | 95:112,300,-", "65:Pembulatan | 80:Rp. | 95:2,-",
                       "65:GrandTotal | 80:Rp. | 95:112,300", "65:Tunai | 80:Rp. | 95:112,302,-",
                       "65:Kembali | 80:Rp. | 95:0,-"};
}

void TstDokumenJual::totalSuratJalan()
{
    QFETCH(QString, pembulatan);
    QFETCH(QString, diskon);
    QFETCH(QString, tunai);
    QFETCH(QString, kembali);
    QFETCH(QStringList, total);
    StrukPenjualan s = penjualan();
    s.jual.pembulatan = pembulatan;
    s.jual.diskonRp = diskon;
    s.jual.tunai = tunai;
    s.jual.kembali = kembali;
    // Fixed so that the words on the Total line are the same for each row; the search below finds
    // the start of the totals by that whole line.
    s.jual.grandTotal = QStringLiteral("112300");
    // One delivery note is enough here, since dokumen() holds the three to the same lines.
    const QStringList b = baris(Rutin::SURATJALAN2, s);
    const int awal = int(b.indexOf(QStringLiteral("1:(Seratus Dua Belas Ribu Tiga Ratus) | 65:Total | 80:Rp. | 95:112,300,-")));
    QVERIFY(awal > 0);
    // Drops the words in front of the first " | ", so the collected line starts at "65:Total" like
    // the expected one.
    QStringList dicetak{b.at(awal).section(QStringLiteral(" | "), 1)};
    // The totals lines begin at column 65. The footer's "1:Terima kasih" comes next and ends the
    // loop before the index can pass the end of the list.
    for (int i = awal + 1; b.at(i).startsWith(QLatin1String("65:")); ++i)
        dicetak << b.at(i);
    QCOMPARE(dicetak, total);
}

void TstDokumenJual::totalFaktur()
{
    // No rounding: no rounding line; the discount line always, 0,- when the box is empty.
    StrukPenjualan s = penjualan();
    s.jual.pembulatan = QStringLiteral("0");
    s.jual.diskonRp.clear();
    s.jual.grandTotal = QStringLiteral("1250000");
    const QStringList b = baris(Rutin::FAKTUR, s);
    const int awal = int(b.indexOf(QStringLiteral("65:Diskon | 80:Rp. | 95:0,-")));
    QVERIFY(awal > 0);
    // The rule directly above the discount line shows that nothing was printed between them for a
    // rounding of 0.
    QCOMPARE(b.at(awal - 1), Garis);
    QCOMPARE(b.at(awal + 1), QStringLiteral("65:GrandTotal | 80:Rp. | 95:1,250,000"));
    QCOMPARE(b.at(awal + 2), QStringLiteral("1:Terbilang: Satu Juta Dua Ratus Lima Puluh Ribu #"));
    QVERIFY(uji::barisDengan(b, QStringLiteral("65:Pembulatan")).isEmpty());
    // The quantity invoice prints no amount at all.
    for (const QString &l : baris(Rutin::FAKTUR2, s))
        QVERIFY2(!l.contains(QLatin1String("Rp.")) && !l.contains(QLatin1String("Terbilang")), qPrintable(l));
}

void TstDokumenJual::terbilang_data()
{
    QTest::addColumn<QString>("grandTotal");
    QTest::addColumn<QString>("kata");
    QTest::newRow("zero") << "0" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("below zero stays empty") << "-12500" << "";
    QTest::newRow("12,500") << "12500" << "Dua Belas Ribu Lima Ratus";
    QTest::newRow("a half to the even neighbour, down") << "12344.5" << "Dua Belas Ribu Tiga Ratus Empat Puluh Empat";
    QTest::newRow("a half to the even neighbour, up") << "11.5" << "Dua Belas";
    QTest::newRow("largest") << "2147483647" << "Dua Milyar Seratus Empat Puluh Tujuh Juta Empat Ratus Delapan Puluh Tiga "
                                                "Ribu Enam Ratus Empat Puluh Tujuh";
    // One above the largest signed 32-bit number gives an empty text instead of wrapping to a
    // negative amount.
    QTest::newRow("beyond the words") << "2147483648" << "";
}

void TstDokumenJual::terbilang()
{
    QFETCH(QString, grandTotal);
    QFETCH(QString, kata);
    QCOMPARE(DokumenJual::terbilang(grandTotal), kata);
    // The words line of both documents that print it.
    StrukPenjualan s = penjualan();
    s.jual.grandTotal = grandTotal;
    // value(0) yields an empty text when the line is missing, so the comparison fails instead of
    // stopping on a bad index. section() keeps only the words, cutting off the total on the same
    // line. Without words the brackets stay: "1:()".
    QCOMPARE(uji::barisDengan(baris(Rutin::SURATJALAN, s), QStringLiteral("1:(")).value(0).section(QStringLiteral(" | "), 0, 0),
             QStringLiteral("1:(") + kata + u')');
    // Comparing whole lists also requires exactly one such line. Without words two blanks remain
    // before the "#".
    QCOMPARE(uji::barisDengan(baris(Rutin::FAKTUR, s), QStringLiteral("1:Terbilang")),
             QStringList{QStringLiteral("1:Terbilang: ") + kata + QStringLiteral(" #")});
}

void TstDokumenJual::tanpaBarisHeader()
{
    // No "Header" row: no header and no footer line; the rest stands where the position puts it.
    StrukPenjualan s = penjualan();
    // Removes the header and footer texts as a whole, which is a different case from a row whose
    // lines are empty.
    s.kepalaKaki.reset();
    const QStringList sj = baris(Rutin::SURATJALAN, s);
    QCOMPARE(sj.mid(0, 6), (QStringList{QStringLiteral("55:FAKTUR No:  PJL20240112-0007-KAS-101530"),
                                        QStringLiteral("55:12/01/2024"), QStringLiteral("55:Kepada Yth :"),
                                        QStringLiteral("51: Budi Santoso"), QStringLiteral("55:Jl. Merdeka 10"),
                                        QStringLiteral("1:Opr: Kasir | 55:0812345")}));
    // The last five lines are the change, the signature labels, two blank lines and the signature
    // rules, so this pair shows that no footer line came between change and signatures.
    QCOMPARE(sj.mid(sj.size() - 5, 2), (QStringList{QStringLiteral("65:Kembali | 80:Rp. | 95:40,000,-"),
                                                     QStringLiteral("50:Hormat kami, | 65:   Gudang, | 80:  Sopir, | 95:Penerima,")}));
    const QStringList f = baris(Rutin::FAKTUR, s);
    // The customer joins the last blank line of the title.
    QCOMPARE(f.mid(4, 5), (QStringList{QStringLiteral("1:  | 55:Kepada Yth: Budi Santoso"),
                                       QStringLiteral("55:Jl. Merdeka 10"), QStringLiteral("55:0812345"), Garis,
                                       QStringLiteral("1:Tanggal: 12/01/2024 | 40:Kredit: TUNAI | 70:Jth Tempo: Tunai")}));
    // Header lines are trimmed; footer lines print as stored.
    s = penjualan();
    // The sale was built anew just before because kepalaKaki held nothing after reset(), and
    // writing through it then would be undefined.
    s.kepalaKaki->header[0] = QStringLiteral("  TOKO  ");
    s.kepalaKaki->footer[0] = QStringLiteral("  Terima kasih");
    const QStringList t = baris(Rutin::SURATJALAN, s);
    QCOMPARE(t.first(), QStringLiteral("1:TOKO | 55:FAKTUR No:  PJL20240112-0007-KAS-101530"));
    QVERIFY(t.contains(QStringLiteral("1:  Terima kasih")));
}

void TstDokumenJual::tanpaPihak()
{
    // No customer and no sales person: a blank at column 51 (in bold, whose columns are wider, so
    // it ends past column 55 and the empty address goes below), the sales item with nothing
    // between its brackets; a credit sale's terms and due date as shown.
    StrukPenjualan s = uji::penjualanPolos();
    s.jual.tanggal = QDate(2024, 1, 12);
    // Terms and due date are two separate texts. They agree here, 12 January plus 14 days being
    // the 26th, but the documents print the due date as it is given.
    s.jual.tunaiKredit = QStringLiteral("2 Minggu");
    s.jatuhTempo = QStringLiteral("26-January-2024");
    const QStringList sj = baris(Rutin::SURATJALAN, s);
    QCOMPARE(sj.mid(3, 5), (QStringList{QStringLiteral("51: "), QStringLiteral("55:"), QStringLiteral("1:Opr: Kasir | 55:"),
                                        QStringLiteral("1:Jth Tempo: 26-January-2024 | 55:Sales :  ()"), Garis}));
    const QStringList f = baris(Rutin::FAKTUR, s);
    QVERIFY(f.contains(QStringLiteral("1:Tanggal: 12/01/2024 | 40:Kredit: 2 Minggu | 70:Jth Tempo: 26-January-2024")));
    // Index 5 is the first line after the five title lines. The label keeps its trailing blank
    // when there is no customer name.
    QCOMPARE(f.at(5), QStringLiteral("1:TOKO MAJU JAYA | 55:Kepada Yth: "));
}

void TstDokumenJual::pdf()
{
    // One delivery note and one invoice as PDF files. With POS_CONTOH_DOKUMEN naming a folder they
    // are written there (docs/ holds the ones the documentation shows).
    QTemporaryDir sementara;
    // The temporary folder is created in both cases and removed when the test ends, so the files
    // remain only in a folder named by the variable.
    const QString folder = qEnvironmentVariableIsSet("POS_CONTOH_DOKUMEN") ? qEnvironmentVariable("POS_CONTOH_DOKUMEN")
                                                                           : sementara.path();
    QVERIFY(QDir().mkpath(folder));
    for (Rutin r : {Rutin::SURATJALAN2, Rutin::FAKTUR}) {
        const QString path = QDir(folder).filePath(StrukKasir::teksVarian(r).toLower() + QStringLiteral(".pdf"));
        StrukPenjualan s = penjualan();
        s.ukuranHuruf = QStringLiteral("9");
        {
            // The inner block ends the life of printer and sink before the file is read, so that
            // writing is finished by then. The printer is declared second and so destroyed first,
            // while the sink it refers to still exists.
            platform::PdfSink sink(path);
            platform::Printer printer(sink);
            QVERIFY2(DokumenJual::susun(r, s).cetakKe(printer), qPrintable(printer.error()));
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A PDF file starts with "%PDF". The size limit adds a rough check that more than a bare
        // frame was written.
        QVERIFY(f.read(5).startsWith("%PDF"));
        QVERIFY(f.size() > 1000);
    }
}

// Supplies main() with the application object. The .moc file is included below because a Q_OBJECT
// class defined in a .cpp needs its generated code in the same translation unit.
QTEST_MAIN(TstDokumenJual)
#include "tst_dokumenjual.moc"
