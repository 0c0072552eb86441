// The stock per supplier report: the items of a supplier or all, the total stock, the card, the
// printout around its page limits, and the window opening on the empty supplier text.
#include "LaporanUji.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Tanggal.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "reports/stock/EeLaporanStokPerSuplier.h"
#include "reports/stock/LaporanStokPerSuplier.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace L = LaporanStokPerSuplier;

// Checks the stock per supplier report first through its functions and then through its window.
// `data` fills a `TestDatabase` for `L::isi` and `L::total`, and the same rows feed the window
// test, where changes of the supplier text drive the list, the card and the total. The print test
// works on a `L::Cetak` made by hand. Windows outlive the test that opens them, so `cleanup` has
// to unload them and reset the clock before the next test.
class TstLaporanStokPerSuplier : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void cleanup();

    void fillCases_data();
    void fillCases();
    void printedPages_data();
    void printedPages();
    void windowFollowsTheSupplierText();
    void captionsAndBoxAsTheirTable();
};

namespace {

// Code and name are stored scrambled, as the item table holds them, while the tests expect plain
// text back. The quantity is a variant so that an item can have no value at all.
void barang(const QString &kode, const QString &suplier, const QVariant &jumlah)
{
    posting::tambah(QStringLiteral("MASTERBARANG"), {{QStringLiteral("Kode"), EnkripsiNamaBarang::Enkripsi(kode)},
                                                     {QStringLiteral("Nama"), EnkripsiNamaBarang::Enkripsi("Nama " + kode)},
                                                     {QStringLiteral("Kategori"), QStringLiteral("OBAT")},
                                                     {QStringLiteral("SuplierKode"), suplier},
                                                     {QStringLiteral("Jumlah"), jumlah},
                                                     {QStringLiteral("Satuan"), QStringLiteral("BOX")}});
}

// S1 has two items, D4 has no supplier and no quantity, and S9 is a supplier without items. S2 and
// S'3 occur on items only, without a supplier record. The blanks around "PT Satu" are there for
// the card to trim.
void data()
{
    barang("A1", "S1", "2.25");
    barang("B2", "S2", "-2");
    barang("C3", "S1", "1");
    barang("D4", "", QVariant());
    barang("E5", "S'3", "0");
    db::execute(QStringLiteral("INSERT INTO MASTERSUPLIER (Kode, Nama, Alamat, Telpon) VALUES "
                               "('S1', ' PT Satu ', 'Jl. A', '0811'), ('S9', 'PT Sembilan', 'Jl. B', '0819')"));
}

QStringList kolom(const QList<QStringList> &b, int k)
{
    QStringList h;
    for (const QStringList &r : b)
        h << r.value(k);
    return h;
}

} // namespace

// Objects queued with `deleteLater` are normally destroyed by a running event loop; sending those
// events here destroys them before the next test opens its own database. `Unload` is also called
// after tests that opened no window.
void TstLaporanStokPerSuplier::cleanup()
{
    EeLaporanStokPerSuplier::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Tanggal::aturSekarangUntukUji(QDateTime());
}

void TstLaporanStokPerSuplier::fillCases_data()
{
    QTest::addColumn<QString>("suplier");
    QTest::addColumn<QStringList>("kode");
    QTest::addColumn<QString>("total");
    // 2.25 - 2 + 1 + 0 = 1.25, shown as 1; the missing quantity of D4 adds nothing.
    QTest::newRow("SEMUA, any case") << " semua " << QStringList{"A1", "B2", "C3", "D4", "E5"} << "1";
    // 2.25 + 1 = 3.25 -> 3.
    QTest::newRow("a supplier, blanks around") << " s1 " << QStringList{"A1", "C3"} << "3";
    // One item without a quantity gives the total "0", while a list without items, as for S9
    // below, gives an empty text.
    QTest::newRow("empty text: the items without one") << "" << QStringList{"D4"} << "0";
    QTest::newRow("an apostrophe") << "S'3" << QStringList{"E5"} << "0";
    QTest::newRow("a supplier without items") << "S9" << QStringList{} << "";
}

void TstLaporanStokPerSuplier::fillCases()
{
    QFETCH(QString, suplier);
    QFETCH(QStringList, kode);
    QFETCH(QString, total);
    testing::TestDatabase base;
    data();
    const QList<QStringList> b = L::isi(suplier);
    QCOMPARE(kolom(b, L::KolKode), kode);
    QCOMPARE(L::total(b), total);
    // `first()` must not be called on an empty list, which the row for S9 produces.
    if (!b.isEmpty())
        QCOMPARE(b.first().value(L::KolNama), "Nama " + kode.first());
}

namespace {

const QString Garis = "5:" + QString(107, u'_');

// One expected page: shop lines, title, supplier card, rows and foot. The title is in capitals
// although `printedPages` passes it in mixed case, and the supplier code keeps the blanks around
// it.
QStringList halaman(int dari, int sampai)
{
    QStringList h{"1: ", "1: ", "5:APOTEK SEHAT", "5:Jl. Raya 1", "5:0812", "1: ", "5:LAPORAN STOK PER SUPLIER",
                  "5:Kode Suplier | 24:: | 26: S1 ", "5:Nama Suplier | 24:: | 26:PT Satu",
                  "5:Alamat Suplier | 24:: | 26:Jl. A", "5:Telp. Suplier | 24:: | 26:0811", Garis,
                  "5:No. | 15:Kode | 40:Nama | 80:Kategori | 110:Stok | 125:Satuan", Garis};
    // The first `arg` fills both places of `%1`; the second fills `%2` to `%4` in one pass with
    // the texts already cut to their printed lengths.
    for (int i = dari; i <= sampai; ++i)
        h << QStringLiteral("5: %1  | 15:B%1 | 40:%2 | 80:%3 | 110:2.25 | 125:%4 | +")
                 .arg(i)
                 .arg(QString(36, u'r'), QString(20, u'r'), QString(10, u's'));
    h << Garis << "5:Cetak: 12-03-2024 09:05  Oleh: budi" << "1: ";
    return h;
}

} // namespace

void TstLaporanStokPerSuplier::printedPages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("lines");
    const QStringList putus{QStringLiteral("<page>")};
    QTest::newRow("empty: nothing") << 0 << QStringList{};
    QTest::newRow("80 rows") << 80 << halaman(1, 80);
    QTest::newRow("81 rows") << 81 << halaman(1, 80) + putus + halaman(81, 81);
    // The second page holds 49 rows here and 50 in the next case; both must have the same layout,
    // with one head and one foot.
    QTest::newRow("129 rows") << 129 << halaman(1, 80) + putus + halaman(81, 129);
    QTest::newRow("130 rows") << 130 << halaman(1, 80) + putus + halaman(81, 130);
}

void TstLaporanStokPerSuplier::printedPages()
{
    QFETCH(int, rows);
    QFETCH(QStringList, lines);
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    L::Cetak c;
    // A name of 40 printed with 36, a category of 25 with 20, a unit of 12 with 10.
    for (int i = 1; i <= rows; ++i)
        c.baris << QStringList{QString::number(i), QStringLiteral("B%1").arg(i), QString(40, u'r'), QString(25, u'r'),
                               "2.25", QString(12, u's')};
    c.judul = QStringLiteral("Laporan Stok Per Suplier");
    // The blanks are deliberate: the card prints the code as it was typed.
    c.suplierKode = QStringLiteral(" S1 ");
    c.nama = QStringLiteral("PT Satu");
    c.alamat = QStringLiteral("Jl. A");
    c.telpon = QStringLiteral("0811");
    c.toko = std::array<QString, 3>{QStringLiteral("APOTEK SEHAT"), QStringLiteral("Jl. Raya 1"), QStringLiteral("0812")};
    c.namaOperator = QStringLiteral("budi");
    const uji::Tercetak t = uji::rekam(L::susunCetak(c), QSizeF(16000, 40000));
    QCOMPARE(t.baris, lines);
    if (rows > 0)
        QCOMPARE(t.kertas, 9);
}

void TstLaporanStokPerSuplier::windowFollowsTheSupplierText()
{
    testing::TestDatabase base;
    data();
    EeLaporanStokPerSuplier *w = JendelaLaporan::bukaBaru<EeLaporanStokPerSuplier>();
    // The report has no period, so the date field may be missing or hidden but must not show.
    QVERIFY(!w->TxtTanggal1 || !w->TxtTanggal1->isVisible());
    // Sent by hand, so the test does not depend on the window system really activating the window.
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(w, &e);
    // Opening: the empty text lists the items without a supplier; the card is empty.
    QCOMPARE(w->TxtSuplierKode->currentText(), QString());
    QCOMPARE(w->TxtSuplierKode->itemText(1), QStringLiteral("S1"));
    // D4 is the one item without a supplier.
    QCOMPARE(w->LV1->itemCount(), 1);
    QCOMPARE(w->TxtSuplierKode2->text(), QString());
    // Typing refills at every keystroke; the card trims what the database holds.
    QLineEdit *ketik = w->TxtSuplierKode->lineEdit();
    // The text passes through "S", which no item has, before "S1" brings A1 and C3.
    QTest::keyClicks(ketik, QStringLiteral("S1"));
    QCOMPARE(w->LV1->itemCount(), 2);
    QCOMPARE(w->TxtSuplierNama->text(), QStringLiteral("PT Satu"));
    // 2.25 + 1 = 3.25, shown as 3.
    QCOMPARE(w->TxtTotalStok->text(), QStringLiteral("3"));
    // SEMUA is no supplier's code: it shows itself as typed on the card.
    ketik->setText(QStringLiteral(" Semua"));
    QCOMPARE(w->LV1->itemCount(), 5);
    QCOMPARE(w->TxtSuplierKode2->text(), QStringLiteral(" Semua"));
    QCOMPARE(w->TxtSuplierNama->text(), QString());
    // Must exist before the click, since it records the print job.
    testing::PrintLog printer;
    w->CmdCetak->click();
    QCOMPARE(printer.jobs.size(), 1);
    QVERIFY(printer.lastLines().contains(QStringLiteral("5:Kode Suplier | 24:: | 26: Semua")));
    // A card that cannot be read keeps what it showed; the list still follows the text.
    ketik->setText(QStringLiteral("S1"));
    db::execute(QStringLiteral("ALTER TABLE MASTERSUPLIER RENAME TO SuplierLama"));
    ketik->setText(QStringLiteral("S2"));
    QCOMPARE(w->LV1->itemCount(), 1);
    QCOMPARE(w->TxtSuplierKode2->text(), QStringLiteral("S1"));
    QCOMPARE(w->TxtSuplierNama->text(), QStringLiteral("PT Satu"));
}

// The card's captions in their own size, right-aligned; the supplier box in its larger size with
// its caption at its left, on its line, not above it.
void TstLaporanStokPerSuplier::captionsAndBoxAsTheirTable()
{
    testing::TestDatabase base;
    EeLaporanStokPerSuplier *w = JendelaLaporan::bukaBaru<EeLaporanStokPerSuplier>();
    // The captions are found by object name, so renaming one breaks this test; the name is also
    // the message when it is not found.
    for (const char *n : {"Label4", "Label6", "Label3", "Label5", "Label7"}) {
        auto *l = w->findChild<QLabel *>(QLatin1String(n));
        QVERIFY2(l, n);
        QCOMPARE(l->font().pointSizeF(), 10.0);
        QVERIFY(!l->font().bold());
        // Tested as a single bit, because the alignment can hold a vertical flag as well.
        QVERIFY(l->alignment() & Qt::AlignRight);
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label7"))->pos(), QPoint(342, 104));
    QCOMPARE(w->TxtSuplierKode->font().pointSizeF(), 12.0);
    // The caption beside the supplier box has the object name `LblOperator`.
    auto *judul = w->findChild<QLabel *>(QStringLiteral("LblOperator"));
    QCOMPARE(judul->pos(), QPoint(8, 96));
    QCOMPARE(judul->font().pointSizeF(), 10.0);
    // Together these checks keep the caption clear of the box on the left, with its top edge
    // between the top and bottom of the box.
    QVERIFY(judul->geometry().right() < w->TxtSuplierKode->x());
    QVERIFY(judul->y() >= w->TxtSuplierKode->y());
    QVERIFY(judul->y() < w->TxtSuplierKode->geometry().bottom());
}

// Provides `main` with the application object that the widgets need. The `.moc` include has to
// follow because the `Q_OBJECT` class is declared in this source file and not in a header.
QTEST_MAIN(TstLaporanStokPerSuplier)
#include "tst_laporanstokpersuplier.moc"
