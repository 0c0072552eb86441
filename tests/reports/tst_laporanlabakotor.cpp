// The gross-profit report: the sales of a period in invoice order, the cost as a number and the
// profit as stored, the customer kind where the table has it, the two totals, the printout with
// the totals and page label at every foot, and the window opening on the last 30 days.
#include "LaporanUji.h"
#include "common/Tanggal.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "reports/sales/EeLaporanLabaKotor.h"
#include "reports/sales/LaporanLabaKotor.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace L = LaporanLabaKotor;

// Two tests fill a database of their own, while totals and printedPages work on rows built by
// hand. The fixed clock and the window outlive a test function, so init and cleanup run around
// every test and data row.
class TstLaporanLabaKotor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void cleanup();

    void rowsAndTotals();
    void totals_data();
    void totals();
    void printedPages_data();
    void printedPages();
    void windowListsAtOnce();
};

namespace {

// An empty hpp skips the UPDATE and leaves the HPP cell as the insert made it, which is how a sale
// without a cost is set up. The UPDATE goes by invoice number, so a number used twice in one test
// would change both rows.
void jual(const QString &faktur, const QString &tanggal, const QString &hpp, const QString &laba)
{
    uji::tambahJual({.faktur = faktur, .tanggal = tanggal, .laba = laba});
    if (!hpp.isEmpty())
        db::execute(QStringLiteral("UPDATE PenjualanGlobal SET HPP = ? WHERE Faktur = ?"), {hpp, faktur});
}

} // namespace

void TstLaporanLabaKotor::cleanup()
{
    EeLaporanLabaKotor::Unload();
    // No event loop runs between test functions, so deferred deletes are delivered here by hand;
    // otherwise they would stay pending into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Tanggal::aturSekarangUntukUji(QDateTime());
}

void TstLaporanLabaKotor::rowsAndTotals()
{
    testing::TestDatabase base;
    // The sales go in as F2, F1, F3, F0, so the expected order cannot come from the order of
    // insertion. F0 lies one day before the period, and F3 at 10:00 shows that the last day counts
    // beyond midnight.
    jual("F2", "2024-03-06 00:00:00", "12500.00", "2500.00");
    jual("F1", "2024-03-05 00:00:00", "abc", "-300");
    jual("F3", "2024-03-06 10:00:00", "", "");
    jual("F0", "2024-03-04 00:00:00", "1", "1");
    const QList<QStringList> b = L::isi(QDate(2024, 3, 5), QDate(2024, 3, 6));
    // By invoice; the cost as a number, the profit as stored, no customer kind in this table.
    const QList<QStringList> harap = {
        {"1", "F1", "05-03-2024", "0", "-300", ""},
        {"2", "F2", "06-03-2024", "12500", "2500.00", ""},
        {"3", "F3", "06-03-2024", "", "", ""},
    };
    // The cost "abc" becomes 0 and "12500.00" becomes 12500, but an empty cost stays empty. The
    // profit keeps its stored text, decimals included.
    QCOMPARE(b, harap);
    // Empty cells add nothing: 0 + 12500 gives the cost, and -300 + 2500.00 gives the profit 2200.
    QCOMPARE(L::total(b), (std::array<QString, 2>{"12500", "2200"}));
    QCOMPARE(L::total({}), (std::array<QString, 2>{"0", "0"}));
    // A table that has the kind shows it.
    db::execute(QStringLiteral("ALTER TABLE PenjualanGlobal ADD COLUMN PelangganJenis TEXT"));
    db::execute(QStringLiteral("UPDATE PenjualanGlobal SET PelangganJenis = 'RS' WHERE Faktur = 'F2'"));
    // Index 1 is F2, the second invoice in order. The column was added after the first call to
    // isi, so a list of columns remembered from that call would fail here.
    QCOMPARE(L::isi(QDate(2024, 3, 5), QDate(2024, 3, 6)).at(1).value(L::KolJenis), QStringLiteral("RS"));
}

void TstLaporanLabaKotor::totals_data()
{
    QTest::addColumn<QStringList>("laba");
    QTest::addColumn<QString>("total");
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -50.5 gives -50. The total is
    // plain digits without grouping, as the last row shows.
    QTest::newRow("2.5 -> 2") << QStringList{"1.25", "1.25"} << "2";
    QTest::newRow("3.5 -> 4") << QStringList{"3", "0.5"} << "4";
    QTest::newRow("a loss lowers it") << QStringList{"100", "-150.5"} << "-50";
    QTest::newRow("1234567.4") << QStringList{"1234567.4"} << "1234567";
}

void TstLaporanLabaKotor::totals()
{
    QFETCH(QStringList, laba);
    QFETCH(QString, total);
    QList<QStringList> b;
    for (const QString &l : laba)
        b << QStringList{"1", "F", "", "0", l, ""};
    // Only the fifth cell, the profit, varies between the rows, and element 1 of the result is the
    // profit total; element 0 is the cost.
    QCOMPARE(L::total(b)[1], total);
}

namespace {

const QString Garis = "5:" + QString(100, u'_');

// Builds the expected lines of one page holding rows dari to sampai. The record count semua and
// both totals belong to the whole report, so they are the same at each foot, and only nomor
// changes.
QStringList halaman(int dari, int sampai, int semua, int nomor)
{
    QStringList h{"1: ", "1: ", "5:APOTEK SEHAT", "5:Jl. Raya 1", "5:0812", "1: ", "5:LAPORAN RUGI LABA KOTOR",
                  "5:Periode  :  05 December 2023 - 04 January 2024", Garis,
                  "5:No. | 15:Faktur | 40:Tanggal | 60:HPP | 80:Laba | 100:Jenis Pel", Garis};
    // The cost 12500 is printed grouped as 12,500 and the profit -2.5 as -2, again half to even,
    // although both reach the printout as raw text.
    for (int i = dari; i <= sampai; ++i)
        h << QStringLiteral("5: %1  | 15:F%1 | 40:05-01-2024 | 60:12,500 | 80:-2 | 100:RS | +").arg(i);
    h << Garis
      << QStringLiteral("5:Total HPP%1%2 record%1 | 60:1,234,567").arg(QString(15, u'-')).arg(semua)
      << "5:Total Laba Kotor" + QString(35, u'-') + " | 60:-300" << Garis
      << QStringLiteral("5:Halaman--%1 | +").arg(nomor);
    return h;
}

} // namespace

void TstLaporanLabaKotor::printedPages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("lines");
    const QStringList putus{QStringLiteral("<page>")};
    QTest::newRow("empty: nothing") << 0 << QStringList{};
    // A page takes 60 rows: 49 and 55 stay on one sheet, while 61 puts row 61 alone on a second
    // sheet with its own heading and foot.
    QTest::newRow("49 rows") << 49 << halaman(1, 49, 49, 1);
    QTest::newRow("55 rows: no blank sheet after the break") << 55 << halaman(1, 55, 55, 1);
    QTest::newRow("61 rows") << 61 << halaman(1, 60, 61, 1) + putus + halaman(61, 61, 61, 2);
}

void TstLaporanLabaKotor::printedPages()
{
    QFETCH(int, rows);
    QFETCH(QStringList, lines);
    L::Cetak c;
    for (int i = 1; i <= rows; ++i)
        c.baris << QStringList{QString::number(i), QStringLiteral("F%1").arg(i), "05-01-2024", "12500", "-2.5", "RS"};
    c.judul = QStringLiteral("LAPORAN RUGI LABA KOTOR");
    c.tgl1 = QStringLiteral("05 December 2023");
    c.tgl2 = QStringLiteral("04 January 2024");
    // The totals are printed as handed over, not summed from the rows, so the same two figures are
    // expected for 49, 55 and 61 rows.
    c.total = {QStringLiteral("1234567"), QStringLiteral("-300")};
    c.toko = std::array<QString, 3>{QStringLiteral("APOTEK SEHAT"), QStringLiteral("Jl. Raya 1"), QStringLiteral("0812")};
    const uji::Tercetak t = uji::rekam(L::susunCetak(c), QSizeF(11520, 30000));
    QCOMPARE(t.baris, lines);
    if (rows > 0)
        QCOMPARE(t.kertas, 9);
}

void TstLaporanLabaKotor::windowListsAtOnce()
{
    testing::TestDatabase base;
    // Thirty days back from 4 January 2024 is 5 December 2023. F1 and F2 sit on the two edges of
    // that period, and F0 falls out by one day.
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 1, 4), QTime(9, 0)));
    jual("F1", "2023-12-05 00:00:00", "100", "10");
    jual("F2", "2024-01-04 00:00:00", "200", "20.5");
    jual("F0", "2023-12-04 00:00:00", "1", "1");
    EeLaporanLabaKotor *w = JendelaLaporan::bukaBaru<EeLaporanLabaKotor>();
    // Building the window does not fill it: the totals hold a placeholder until the first
    // activation. The event is sent directly, so the test does not depend on the desktop giving
    // the window focus.
    QCOMPARE(w->TxtTotalHPP->text(), QStringLiteral("--"));
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(w, &e);
    QCOMPARE(w->TxtTanggal1->date(), QDate(2023, 12, 5));
    QCOMPARE(w->LV1->itemCount(), 2);
    QCOMPARE(w->TxtTotalHPP->text(), QStringLiteral("300"));
    // 10 + 20.5 = 30.5, which is shown as 30 because halves go to the even number.
    QCOMPARE(w->TxtTotalLaba->text(), QStringLiteral("30"));
    // A date change refills: a period without sales shows 0 and prints nothing.
    testing::PrintLog printer;
    w->TxtTanggal1->setDate(QDate(2024, 1, 5));
    QCOMPARE(w->LV1->itemCount(), 0);
    QCOMPARE(w->TxtTotalLaba->text(), QStringLiteral("0"));
    w->CmdCetak->click();
    QCOMPARE(printer.jobs.size(), 0);
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN RUGI LABA KOTOR"));
}

QTEST_MAIN(TstLaporanLabaKotor)
#include "tst_laporanlabakotor.moc"
