// The two per-item reports: the lines of a period of one item or all, the cells as stored with
// the columns the tables lack empty, the totals, the item card, the printout around its page
// limits, the export of the matching lines (and of lines that cannot be read), and the sales
// window opening empty.
#include "LaporanUji.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Tanggal.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "reports/purchases/EeLaporanBeliPerBarang.h"
#include "reports/sales/EeLaporanJualPerBarang.h"
#include "reports/sales/LaporanPerBarang.h"
#include "support/TestSupport.h"
#include "support/Xlsx.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace L = LaporanPerBarang;

// The database tests share the four sale lines of data(), while printedPages builds its rows by
// hand. Sales and purchases run through the same functions, told apart by the Jenis argument.
class TstLaporanPerBarang : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void cleanup();

    void fillCases_data();
    void fillCases();
    void cellsAndTotals();
    void purchaseSide();
    void itemCard();
    void itemCardOfACodeStoredWithBlanks();
    void printedPages_data();
    void printedPages();
    void exportHoldsTheListedLines();
    void exportOfLinesThatCannotBeRead();
    void windowOpensEmpty();
    void itemBoxUnreadable();
};

namespace {

// The name is derived from the code, so an expected name follows from the code alone. The total
// defaults to 100 for tests that look only at codes or quantities.
void jual(const QString &faktur, const QString &tanggal, const QString &kode, const QString &jumlah,
          const QString &total = QStringLiteral("100"))
{
    uji::tambahDetail({.faktur = faktur, .tanggal = tanggal, .kode = kode, .nama = "Nama " + kode, .jumlah = jumlah,
                       .total = total});
}

// Sets no more than five columns, which leaves the purchase lines without any figure for the
// contents column of the report.
void beli(const QString &faktur, const QString &tanggal, const QString &kode, const QString &jumlah)
{
    posting::tambah(QStringLiteral("PembelianDetail"), {{QStringLiteral("Faktur"), faktur},
                                                        {QStringLiteral("Tanggal"), tanggal},
                                                        {QStringLiteral("Kode"), kode},
                                                        {QStringLiteral("Nama"), QString("Nama " + kode)},
                                                        {QStringLiteral("Jumlah"), jumlah}});
}

// Code and name are stored encrypted, as the item table holds them, and the category plain. A test
// that reads back "A1" or "Amoksisilin" therefore also covers the decryption.
void barang(const QString &kode, const QString &nama, const QString &kategori)
{
    posting::tambah(QStringLiteral("MASTERBARANG"), {{QStringLiteral("Kode"), EnkripsiNamaBarang::Enkripsi(kode)},
                                                     {QStringLiteral("Nama"), EnkripsiNamaBarang::Enkripsi(nama)},
                                                     {QStringLiteral("Kategori"), kategori}});
}

// Covers the awkward cases at once: one code in two letter cases, two items on one invoice, a
// quantity that is no number, a negative total, and F0 one day before the period most tests use.
void data()
{
    jual("F1", "2024-03-05 00:00:00", "A1", "2");
    jual("F1", "2024-03-05 00:00:00", "B2", "1.5", "-20.5");
    jual("F2", "2024-03-06 10:30:00", "a1", "abc");
    jual("F0", "2024-03-04 00:00:00", "A1", "9");
}

QStringList kolom(const QList<QStringList> &b, int k)
{
    QStringList h;
    for (const QStringList &r : b)
        h << r.value(k);
    return h;
}

} // namespace

// A failed comparison leaves the test function at once, before its own Unload, so the sales window
// is unloaded here as well and cannot reach the next test.
void TstLaporanPerBarang::cleanup()
{
    EeLaporanJualPerBarang::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Tanggal::aturSekarangUntukUji(QDateTime());
}

void TstLaporanPerBarang::fillCases_data()
{
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QStringList>("kodeBaris");
    QTest::newRow("SEMUA") << "SEMUA" << QStringList{"A1", "B2", "a1"};
    QTest::newRow("semua, blanks and small") << " Semua " << QStringList{"A1", "B2", "a1"};
    // The expected codes keep the case in which they were stored: the comparison ignores case, but
    // the cell is not changed to match the text asked for.
    QTest::newRow("a code, trimmed, any case") << " A1 " << QStringList{"A1", "a1"};
    QTest::newRow("empty: nothing") << "" << QStringList{};
    // The apostrophe must neither end the text inside the query nor raise an error; the code is
    // simply one that no line has.
    QTest::newRow("an apostrophe is a plain character") << "A'1" << QStringList{};
}

void TstLaporanPerBarang::fillCases()
{
    QFETCH(QString, kode);
    QFETCH(QStringList, kodeBaris);
    testing::TestDatabase base;
    data();
    QStringList k = kolom(L::isi(L::Jenis::Jual, {QDate(2024, 3, 5), QDate(2024, 3, 6), kode}), L::KolKode);
    // Both lists are sorted, so this test says nothing about the order of the lines. The sort is
    // case-sensitive to give "A1" and "a1" a fixed place.
    k.sort(Qt::CaseSensitive);
    kodeBaris.sort(Qt::CaseSensitive);
    QCOMPARE(k, kodeBaris);
    // With the first day after the last, the result is empty for every code in the table, SEMUA
    // included.
    QVERIFY(L::isi(L::Jenis::Jual, {QDate(2024, 3, 6), QDate(2024, 3, 5), kode}).isEmpty());
}

void TstLaporanPerBarang::cellsAndTotals()
{
    testing::TestDatabase base;
    data();
    QList<QStringList> b = L::isi(L::Jenis::Jual, {QDate(2024, 3, 5), QDate(2024, 3, 6), "SEMUA"});
    QCOMPARE(b.size(), 3);
    // The F2 line is found by its invoice number, and its running number is then skipped with
    // mid(1), so the check does not depend on where the line stands in the list.
    QStringList f2;
    for (const QStringList &r : b)
        if (r.value(L::KolFaktur) == QLatin1String("F2"))
            f2 = r;
    // The stored texts; the sale lines have no HPP, PPN or margin; cell 11 is always empty.
    QCOMPARE(f2.mid(1), (QStringList{"F2", "3/6/2024 10:30:00 AM", "a1", "Nama a1", "abc", "PCS", "", "", "", "", "",
                                     "100"}));
    // 2 + 1.5 + 0 = 3.5 -> 4; 100 - 20.5 + 100 = 179.5 -> 180 (halves to even).
    QCOMPARE(L::total(L::Jenis::Jual, b), (QStringList{"4", "0", "0", "0", "0", "180"}));
    // No lines give empty totals, not zeros. That differs from a listed column without figures,
    // whose total is "0".
    QCOMPARE(L::total(L::Jenis::Jual, {}), (QStringList{"", "", "", "", "", ""}));
    QCOMPARE(L::kolom(L::Jenis::Jual).size(), 13);
    // Column 11 has no width but keeps its place, so the line total stays at index 12. Removing it
    // would shift that cell for the list and the printout.
    QCOMPARE(L::kolom(L::Jenis::Jual).at(11).lebar, 0);
}

void TstLaporanPerBarang::purchaseSide()
{
    testing::TestDatabase base;
    beli("B1", "2024-03-05 00:00:00", "A1", "1250");
    beli("B2", "2024-03-05 00:00:00", "B2", "3");
    const QList<QStringList> b = L::isi(L::Jenis::Beli, {QDate(2024, 3, 5), QDate(2024, 3, 5), "SEMUA"});
    // The purchase lines have no TotalISI: its cells are empty and its total 0.
    QCOMPARE(b.at(0), (QStringList{"1", "B1", "3/5/2024", "A1", "Nama A1", "1250", ""}));
    // 1250 + 3 = 1253, and the total comes back already grouped as text. Only the two figure
    // columns of a purchase have totals.
    QCOMPARE(L::total(L::Jenis::Beli, b), (QStringList{"1,253", "0"}));
    QCOMPARE(L::judul(L::Jenis::Beli), QStringLiteral("LAPORAN PEMBELIAN PER-OBAT"));
}

void TstLaporanPerBarang::itemCard()
{
    testing::TestDatabase base;
    // The category is stored with blanks around it and in the card they are gone, unlike the code,
    // which is compared and shown with its blanks.
    barang("A1", "Amoksisilin", "  OBAT KERAS ");
    const std::optional<L::Kartu> k = L::kartu(QStringLiteral("A1"));
    QVERIFY(k);
    QCOMPARE(k->kode, QStringLiteral("A1"));
    QCOMPARE(k->nama, QStringLiteral("Amoksisilin"));
    QCOMPARE(k->kategori, QStringLiteral("OBAT KERAS"));
    // The card looks the text up as it stands: blanks around it, or SEMUA, find nothing.
    QVERIFY(!L::kartu(QStringLiteral(" A1")));
    QVERIFY(!L::kartu(QStringLiteral("SEMUA")));
}

void TstLaporanPerBarang::itemCardOfACodeStoredWithBlanks()
{
    testing::TestDatabase base;
    barang(" B2", "Bodrex", "OBAT");
    // The box offers the code as stored, and the card shows it so; the code without its blanks
    // is another text.
    QCOMPARE(L::kodeBarang(), QStringList{" B2"});
    const std::optional<L::Kartu> k = L::kartu(QStringLiteral(" B2"));
    QVERIFY(k);
    QCOMPARE(k->kode, QStringLiteral(" B2"));
    QCOMPARE(k->nama, QStringLiteral("Bodrex"));
    // This is stricter than the list of lines, where fillCases finds A1 for " A1 ". Trimming the
    // text before the card lookup would make an item stored with a leading blank impossible to
    // find.
    QVERIFY(!L::kartu(QStringLiteral("B2")));
}

namespace {

const QString Garis125 = "5:" + QString(125, u'_');

// Expected lines of one page with the rows dari to sampai. total is the record count of the whole
// report, so page 1 of 61 rows already says 61 records.
QStringList halaman(int dari, int sampai, int total, int nomor)
{
    QStringList h{"1: ", "1: ", "1: ", "5:APOTEK SEHAT", "5:Jl. Raya 1", "5:0812", "1: ", "5:LAPORAN PENJUALAN PER-OBAT",
                  "5:Periode | 24:: | 26:05 February 2024 - 06 March 2024", "5:Kode | 24:: | 26:A1",
                  "5:Nama | 24:: | 26:Amoksisilin", "5:Kategori | 24:: | 26:OBAT", Garis125,
                  "5:No. | 13:Faktur | 37:Tanggal | 53:Kode | 70:Nama | 90:Jumlah | 100:Satuan | 110:T.HPP | 120:T.PPN | "
                  "130:T.LABA | 140:T.DISK | 150:TOTAL",
                  Garis125};
    // The first arg(i) fills both places marked %1, the row number and the invoice. The three
    // texts then go in together as the cut code, name and unit. Empty amount cells are printed as
    // 0.
    for (int i = dari; i <= sampai; ++i)
        h << QStringLiteral("5: %1  | 13:F%1 | 37:3/5/2024 | 53:%2 | 70:%3 | 90:1,500 | 100:%4 | 110:0 | 120:0 | "
                            "130:0 | 140:-2 | 150:12,346 | +")
                 .arg(i)
                 .arg(QString(15, u'r'), QString(15, u'n'), QString(6, u's'));
    h << Garis125 << "5:Total Unit Jumlah Barang Terjual" + QString(51, u'-') + " | 90:1,500"
      << QStringLiteral("5:Total HPP%1%2 record%3 | 90:0").arg(QString(34, u'-')).arg(total).arg(QString(32, u'-'))
      << "5:Total PPN" + QString(77, u'-') + " | 90:0" << "5:Total Laba" + QString(76, u'-') + " | 90:0"
      << "5:Total Disk Item" + QString(71, u'-') + " | 90:-3" << "5:Total total" + QString(76, u'-') + " | 90:12,346"
      << Garis125 << QStringLiteral("5:Halaman--%1").arg(nomor) << "1: ";
    return h;
}

} // namespace

void TstLaporanPerBarang::printedPages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("lines");
    const QStringList putus{QStringLiteral("<page>")};
    QTest::newRow("empty: nothing") << 0 << QStringList{};
    QTest::newRow("49 rows") << 49 << halaman(1, 49, 49, 1);
    // The limit itself: 60 rows fill one page without starting another, and the 61st row opens
    // page 2 with a full heading and foot.
    QTest::newRow("60 rows") << 60 << halaman(1, 60, 60, 1);
    QTest::newRow("61 rows") << 61 << halaman(1, 60, 61, 1) + putus + halaman(61, 61, 61, 2);
}

void TstLaporanPerBarang::printedPages()
{
    QFETCH(int, rows);
    QFETCH(QStringList, lines);
    L::Cetak c;
    // Codes and names cut to 15, units to 6; amounts whole and grouped, halves to even.
    for (int i = 1; i <= rows; ++i)
        c.baris << QStringList{QString::number(i), QStringLiteral("F%1").arg(i), "3/5/2024", QString(20, u'r'),
                               QString(20, u'n'), "1500.5", QString(9, u's'), "", "", "", "-2.5", "", "12345.6"};
    // The title is given in mixed case and expected in capitals, so the printout does the
    // conversion.
    c.judul = QStringLiteral("Laporan Penjualan Per-Obat");
    c.tgl1 = QStringLiteral("05 February 2024");
    c.tgl2 = QStringLiteral("06 March 2024");
    c.barangKode = QStringLiteral("A1");
    c.barangNama = QStringLiteral("Amoksisilin");
    c.kategori = QStringLiteral("OBAT");
    // These totals are texts in their final form and are printed unchanged. They are not the sums
    // of the rows, which is why -3 may stand under rows showing -2.
    c.total = {"1,500", "0", "0", "0", "-3", "12,346"};
    c.toko = std::array<QString, 3>{QStringLiteral("APOTEK SEHAT"), QStringLiteral("Jl. Raya 1"), QStringLiteral("0812")};
    const uji::Tercetak t = uji::rekam(L::susunCetak(L::Jenis::Jual, c), QSizeF(16000, 20000));
    QCOMPARE(t.baris, lines);
    if (rows > 0)
        QCOMPARE(t.kertas, 9);
}

void TstLaporanPerBarang::exportHoldsTheListedLines()
{
    testing::TestDatabase base;
    testing::ProcessLog programs;
    data();
    // Asked for in small letters, the item still brings the A1 line of F1 and the a1 line of F2;
    // the B2 line on the same invoice F1 stays out.
    const platform::SpreadsheetResult r = L::ekspor(L::Jenis::Jual, {QDate(2024, 3, 5), QDate(2024, 3, 6), "a1"});
    QVERIFY2(r.ok, qPrintable(r.error));
    const testing::XlsxSheet s = testing::readFirstSheet(r.file);
    QVERIFY(s.ok);
    // No heading row; every column of the table, the two lines of the item in the period.
    QCOMPARE(s.cell(QStringLiteral("A1")).value, QStringLiteral("F1"));
    // A1, A2 and A3 are cell addresses on the sheet here, not item codes. The first column holds
    // the invoice number, and the empty A3 shows that the sheet ends after two lines.
    QCOMPARE(s.cell(QStringLiteral("A2")).value, QStringLiteral("F2"));
    QVERIFY(s.cell(QStringLiteral("A3")).value.isEmpty());
}

void TstLaporanPerBarang::exportOfLinesThatCannotBeRead()
{
    // Lines of a damaged file are not exported: the failure is told with its reason.
    testing::TestDatabase base;
    testing::ProcessLog programs;
    testing::MessageLog messages;
    data();
    // The table is damaged only after data() has written its lines, since the inserts need it
    // whole.
    base.rusakkanTabel(QStringLiteral("PenjualanDetail"));
    EeLaporanJualPerBarang *w = JendelaLaporan::bukaBaru<EeLaporanJualPerBarang>();
    // Drops whatever opening the window on the damaged table has reported, so the list compared
    // below holds the message of the export alone.
    messages.clear();
    w->CmdEksport->click();
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("    Eksport ke Excel gagal dilaksanakan.    \n"
                                                          "Berkas database rusak atau bukan berkas database.")});
    // A failed export must not go on to start a program for a file that was not made.
    QVERIFY(programs.started.isEmpty());
    EeLaporanJualPerBarang::Unload();
}

void TstLaporanPerBarang::itemBoxUnreadable()
{
    // An item table that cannot be read leaves SEMUA alone in the box, and says so.
    testing::TestDatabase base;
    testing::MessageLog messages;
    barang("A1", "Amoksisilin", "OBAT");
    base.rusakkanTabel(QStringLiteral("MASTERBARANG"));
    EeLaporanJualPerBarang *w = JendelaLaporan::bukaBaru<EeLaporanJualPerBarang>();
    QCOMPARE(w->TxtBarangKode->count(), 1);
    QCOMPARE(w->TxtBarangKode->itemText(0), QStringLiteral("SEMUA"));
    // Checked before first(), which must not be called on an empty list. Only the first message is
    // compared, so further ones would not fail the test.
    QVERIFY(!messages.messages.isEmpty());
    QCOMPARE(messages.messages.first().text,
             QStringLiteral("    Daftar kode obat tidak dapat dibaca: hanya SEMUA yang tersedia.    \n"
                            "Berkas database rusak atau bukan berkas database."));
    EeLaporanJualPerBarang::Unload();
}

void TstLaporanPerBarang::windowOpensEmpty()
{
    testing::TestDatabase base;
    // Thirty days back from 6 March 2024 is 5 February, as February has 29 days that year. F0 of 4
    // March therefore falls inside the period of this window.
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 6), QTime(9, 0)));
    data();
    barang("A1", "Amoksisilin", "OBAT");
    EeLaporanJualPerBarang *w = JendelaLaporan::bukaBaru<EeLaporanJualPerBarang>();
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(w, &e);
    // The box offers SEMUA and the plain codes, and opens empty: nothing listed.
    QCOMPARE(w->TxtBarangKode->currentText(), QString());
    QCOMPARE(w->TxtBarangKode->itemText(1), QStringLiteral("A1"));
    QCOMPARE(w->TxtTanggal1->date(), QDate(2024, 2, 5));
    QCOMPARE(w->LV1->itemCount(), 0);
    for (QLabel *l : w->total)
        QVERIFY(l->text().isEmpty());
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN PER-OBAT"));
    // A pick lists the item's lines and shows its card.
    const int a1 = w->TxtBarangKode->findText(QStringLiteral("A1"));
    w->TxtBarangKode->setCurrentIndex(a1);
    // In Qt, setCurrentIndex does not emit activated, which is kept for a choice made by the user,
    // so the test emits it to act as a pick from the box.
    Q_EMIT w->TxtBarangKode->activated(a1);
    QCOMPARE(w->LV1->itemCount(), 3);
    QCOMPARE(w->TxtBarangNama->text(), QStringLiteral("Amoksisilin"));
    // The quantities of the three lines are 2, 9 and "abc", which counts as 0, so the first total
    // is 11.
    QCOMPARE(w->total.first()->text(), QStringLiteral("11"));
    // Typed with blanks: the list trims, the card does not.
    w->TxtBarangKode->setEditText(QStringLiteral(" A1"));
    // The same three lines stay listed while the name goes blank, so the list and the card each
    // take the text of the box in their own way.
    QCOMPARE(w->LV1->itemCount(), 3);
    QCOMPARE(w->TxtBarangNama->text(), QString());
    // The printout of what the window shows.
    testing::PrintLog printer;
    w->CmdCetak->click();
    QCOMPARE(printer.jobs.size(), 1);
    EeLaporanJualPerBarang::Unload();

    EeLaporanBeliPerBarang *b = JendelaLaporan::bukaBaru<EeLaporanBeliPerBarang>();
    QCOMPARE(b->LV1->columnCount(), 7);
    QCOMPARE(b->total.size(), 2);
    // Unloaded here because cleanup unloads only the sales window.
    EeLaporanBeliPerBarang::Unload();
}

// Supplies main() and runs the private slots as tests. The moc file is included after it because
// the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(TstLaporanPerBarang)
#include "tst_laporanperbarang.moc"
