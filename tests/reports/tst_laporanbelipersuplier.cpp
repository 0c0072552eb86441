// The purchases per supplier report: the purchases of a period by terms and supplier, the cells
// and the total, the title, the printout around its page limits, and the window opening with no
// supplier chosen.
#include "LaporanUji.h"
#include "common/Tanggal.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "reports/purchases/EeLaporanBeliPerSuplier.h"
#include "reports/purchases/LaporanBeliPerSuplier.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace L = LaporanBeliPerSuplier;

// Qt Test calls init and cleanup around each row of the data-driven tests as well as around the
// plain ones, so every row starts from reset globals and its own database. A slot ending in _data
// fills the table that the slot of the same name fetches from.
class TstLaporanBeliPerSuplier : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void cleanup();

    void fillCases_data();
    void fillCases();
    void cellsAndTotal();
    void printedPages_data();
    void printedPages();
    void windowOpensWithNoSupplier();
};

namespace {

// The due date repeats the purchase date, and the supplier name and operator are fixed, so a test
// states just the cells it is about. The amount goes in as text, which lets "99.5" be compared
// later exactly as it was stored.
void beli(const QString &faktur, const QString &tanggal, const QString &terms, const QString &suplier,
          const QString &grand = QStringLiteral("100"))
{
    posting::tambah(QStringLiteral("PembelianGlobal"), {{QStringLiteral("Faktur"), faktur},
                                                        {QStringLiteral("Tanggal"), tanggal},
                                                        {QStringLiteral("TunaiKredit"), terms},
                                                        {QStringLiteral("JatuhTempo"), tanggal},
                                                        {QStringLiteral("SuplierKode"), suplier},
                                                        {QStringLiteral("SuplierNama"), QStringLiteral("PT")},
                                                        {QStringLiteral("GrandTotal"), grand},
                                                        {QStringLiteral("Operator"), QStringLiteral("budi")}});
}

void data()
{
    beli("B1", "2024-03-05 00:00:00", "TUNAI", "S1");
    beli("B2", "2024-03-05 00:00:00", "1 Minggu", "S2");
    beli("B3", "2024-03-06 00:00:00", "Custom", "S1");
    // An empty supplier code: listed under SEMUA or under an empty supplier filter.
    beli("B4", "2024-03-06 00:00:00", "TUNAI", "");
    // A supplier whose code is the word SEMUA itself, to tell the filter word from a stored code.
    beli("B5", "2024-03-06 00:00:00", "1 Minggu", "SEMUA");
    // One day after the period of fillCases, so it must stay out even where its terms and supplier
    // match.
    beli("B6", "2024-03-07 00:00:00", "TUNAI", "S1");
}

// Sorted, so the comparison checks which purchases are listed and not the order they are listed
// in.
QStringList faktur(const QList<QStringList> &b)
{
    QStringList f;
    for (const QStringList &r : b)
        f << r.value(L::KolFaktur);
    f.sort();
    return f;
}

} // namespace

// The window is unloaded before the pending deletions are sent. cleanup also runs after a failed
// check, so a window left open by a test that stopped early is still closed.
void TstLaporanBeliPerSuplier::cleanup()
{
    EeLaporanBeliPerSuplier::Unload();
    // An object given to deleteLater normally waits for the event loop. Sending the DeferredDelete
    // events by hand destroys it now, before the next test opens a window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Tanggal::aturSekarangUntukUji(QDateTime());
}

void TstLaporanBeliPerSuplier::fillCases_data()
{
    QTest::addColumn<QString>("tunaiKredit");
    QTest::addColumn<QString>("suplier");
    QTest::addColumn<QStringList>("faktur");
    QTest::addColumn<QString>("judul");
    const QString S = QStringLiteral("SEMUA");
    const QString semua = QStringLiteral("LAPORAN PEMBELIAN PERSUPLIER");
    QTest::newRow("both SEMUA") << S << S << QStringList{"B1", "B2", "B3", "B4", "B5"} << semua;
    // The terms are trimmed and matched without regard to case, so " semua " takes all terms. An
    // empty supplier is not another way to say SEMUA: it lists just B4, whose code is empty.
    QTest::newRow("empty supplier") << " semua " << QString() << QStringList{"B4"} << semua;
    QTest::newRow("a supplier, small") << S << " s1" << QStringList{"B1", "B3"} << semua;
    QTest::newRow("cash") << "tunai" << S << QStringList{"B1", "B4"} << "LAPORAN PEMBELIAN PERSUPLIER TUNAI";
    // Kredit is not a stored term: it takes the purchases that are not TUNAI. B3 is stored as
    // Custom and still counts, while B1 of the same supplier is cash.
    QTest::newRow("credit of a supplier") << "Kredit" << "S1" << QStringList{"B3"}
                                          << "LAPORAN PEMBELIAN PERSUPLIER KREDIT";
    // With a single term chosen, SEMUA is compared as a supplier code. B2 has the same term within
    // the period but belongs to S2, so just B5 is left. The title is empty for such a term.
    QTest::newRow("a term, SEMUA as a code") << "1 Minggu" << S << QStringList{"B5"} << QString();
    QTest::newRow("a term, a supplier") << "custom" << "S1" << QStringList{"B3"} << QString();
}

void TstLaporanBeliPerSuplier::fillCases()
{
    QFETCH(QString, tunaiKredit);
    QFETCH(QString, suplier);
    QFETCH(QStringList, faktur);
    QFETCH(QString, judul);
    testing::TestDatabase base;
    data();
    // The fetched variable faktur hides the helper of the same name, so the call needs the leading
    // colons.
    QCOMPARE(::faktur(L::isi({QDate(2024, 3, 5), QDate(2024, 3, 6), tunaiKredit, suplier})), faktur);
    QCOMPARE(L::judul(tunaiKredit), judul);
}

void TstLaporanBeliPerSuplier::cellsAndTotal()
{
    testing::TestDatabase base;
    beli("B1", "2024-03-05 00:00:00", "TUNAI", "S1", "99.5");
    beli("B2", "2024-03-05 00:00:00", "TUNAI", "S1", "1000");
    const QList<QStringList> b = L::isi({QDate(2024, 3, 5), QDate(2024, 3, 5), "SEMUA", "S1"});
    QCOMPARE(b.size(), 2);
    // The check does not count on the order of the two rows: it picks B1 by its number, and mid(1)
    // then leaves out the "No." cell, which depends on that order.
    const QStringList b1 = b.at(0).value(L::KolFaktur) == QLatin1String("B1") ? b.at(0) : b.at(1);
    QCOMPARE(b1.mid(1), (QStringList{"B1", "05-03-2024", "TUNAI", "05-03-2024", "S1", "PT", "99.5", "budi"}));
    // 1099.5 -> 1,100 (halves to even).
    QCOMPARE(L::total(b), QStringLiteral("1,100"));
    // No rows give an empty text, not a "0".
    QCOMPARE(L::total({}), QString());
}

namespace {

const QString Garis = "5:" + QString(119, u'_');

// One expected page with its own head and foot. The last argument is the record count of the whole
// report, not of the page: with 61 rows the first page lists 60 and still says 61 record.
QStringList halaman(int dari, int sampai, int semua)
{
    QStringList h{"1: ", "1: ", "5:TOKO MAJU", "5:Jl. Raya 1", "5:0812", "1: ", "5:LAPORAN PEMBELIAN PERSUPLIER",
                  "5:Periode | 24:: | 26:05 February 2024 - 06 March 2024", "5:Kode Suplier | 24:: | 26:S1",
                  "5:Nama Suplier | 24:: | 26:PT Sumber", "5:Alamat Suplier | 24:: | 26:Jl. A",
                  "5:Telp. Suplier | 24:: | 26:0811", Garis,
                  "5:No. | 15:Faktur | 35:Tanggal | 55:Tunai/Kredit | 75:Jth. Tempo | 95:Suplier | 125:GrandTotal | "
                  "145:Operator",
                  Garis};
    for (int i = dari; i <= sampai; ++i)
        h << QStringLiteral("5: %1  | 15:B%1 | 35:05-03-2024 | 55:TUNAI | 75:05-03-2024 | 95:S1/PT S | 125:99.5 | "
                            "145:budi | +")
                 .arg(i);
    // The first arg fills both %1 places with 39 dashes, the second puts the count at %2, as in
    // "61 record" between the two dashed runs.
    h << Garis
      << QStringLiteral("5:Total GrandTotal%1%2 record%1 | 125:6,070").arg(QString(39, u'-')).arg(semua) << Garis
      << "5:Cetak: 12-03-2024 09:05  Oleh: budi" << "1: ";
    return h;
}

} // namespace

void TstLaporanBeliPerSuplier::printedPages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("lines");
    const QStringList putus{QStringLiteral("<page>")};
    QTest::newRow("empty: nothing") << 0 << QStringList{};
    QTest::newRow("49 rows") << 49 << halaman(1, 49, 49);
    QTest::newRow("60 rows") << 60 << halaman(1, 60, 60);
    // A page takes 60 rows; row 61 opens a second page with the head and foot repeated.
    QTest::newRow("61 rows") << 61 << halaman(1, 60, 61) + putus + halaman(61, 61, 61);
    QTest::newRow("110 rows") << 110 << halaman(1, 60, 110) + putus + halaman(61, 110, 110);
}

void TstLaporanBeliPerSuplier::printedPages()
{
    QFETCH(int, rows);
    QFETCH(QStringList, lines);
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    L::Cetak c;
    // The supplier's name cut to four characters after the code.
    for (int i = 1; i <= rows; ++i)
        c.baris << QStringList{QString::number(i), QStringLiteral("B%1").arg(i), "05-03-2024", "TUNAI", "05-03-2024",
                               "S1", "PT Sumber", "99.5", "budi"};
    // Given in mixed case; the printout is expected in capitals.
    c.judul = QStringLiteral("Laporan Pembelian Persuplier");
    c.tgl1 = QStringLiteral("05 February 2024");
    c.tgl2 = QStringLiteral("06 March 2024");
    c.suplierKode = QStringLiteral("S1");
    c.nama = QStringLiteral("PT Sumber");
    c.alamat = QStringLiteral("Jl. A");
    c.telpon = QStringLiteral("0811");
    // Printed as given, not added up again: 61 rows of 99.5 make 6069.5, shown as 6,070, yet the
    // same text is expected with 49 rows.
    c.total = QStringLiteral("6,070");
    c.toko = std::array<QString, 3>{QStringLiteral("TOKO MAJU"), QStringLiteral("Jl. Raya 1"), QStringLiteral("0812")};
    c.namaOperator = QStringLiteral("budi");
    const uji::Tercetak t = uji::rekam(L::susunCetak(c), QSizeF(16000, 30000));
    QCOMPARE(t.baris, lines);
    // Without rows nothing is printed, so the paper is checked only when there are some.
    if (rows > 0)
        QCOMPARE(t.kertas, 9);
}

void TstLaporanBeliPerSuplier::windowOpensWithNoSupplier()
{
    testing::TestDatabase base;
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 6), QTime(9, 0)));
    data();
    // The master record says "PT Satu" while the purchases carry "PT", so the name checks below
    // show which of the two the window uses.
    db::execute(QStringLiteral("INSERT INTO MASTERSUPLIER (Kode, Nama, Alamat, Telpon) VALUES "
                               "('S1', 'PT Satu', 'Jl. A', '0811')"));
    EeLaporanBeliPerSuplier *w = JendelaLaporan::bukaBaru<EeLaporanBeliPerSuplier>();
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN"));
    // Sent directly, the activation is handled before sendEvent returns. It replaces the first
    // header and fills the list, so the checks after it need no waiting.
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(w, &e);
    // Thirty days before the fixed today of 6 March 2024, a leap year.
    QCOMPARE(w->TxtTanggal1->date(), QDate(2024, 2, 5));
    QCOMPARE(w->TxtSuplierKode->currentText(), QString());
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PEMBELIAN PERSUPLIER"));
    QCOMPARE(w->LV1->itemCount(), 1); // B4, without a supplier
    QCOMPARE(w->TxtSuplierKode2->text(), QString());
    QLineEdit *ketik = w->TxtSuplierKode->lineEdit();
    QTest::keyClicks(ketik, QStringLiteral("S1"));
    // B1 and B3, at 100 each, which gives the 200 below; B6 is dated after today.
    QCOMPARE(w->LV1->itemCount(), 2);
    QCOMPARE(w->TxtSuplierNama->text(), QStringLiteral("PT Satu"));
    QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("200"));
    // Set up before the click, so the job that the button sends is there to be read.
    testing::PrintLog printer;
    w->CmdCetak->click();
    QCOMPARE(printer.jobs.size(), 1);
    QVERIFY(printer.lastLines().contains(QStringLiteral("5:Nama Suplier | 24:: | 26:PT Satu")));
}

QTEST_MAIN(TstLaporanBeliPerSuplier)
#include "tst_laporanbelipersuplier.moc"
