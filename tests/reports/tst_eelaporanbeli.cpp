// The purchase report window as the shop owner uses it: opening on today's purchases, the
// menu's cash and credit links locking the terms, picks moving the focus, typing refilling at
// every keystroke, the date copies, the printout of what the window shows and a failed read.
#include "LaporanUji.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "reports/menu/TautanLaporan.h"
#include "reports/purchases/EeLaporanBeli.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Every test writes its purchases first and opens the window afterwards, because the first
// activation already fills the list. The window is opened by Load and an activation, by a menu
// link, or by uji::bukaLaporan. Results are read back as invoice numbers through faktur() and from
// the title and total labels. The clock is held at Sekarang throughout, so "today" is the day of
// the sample purchases.
class TstEeLaporanBeli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void opensOnTodaysPurchases();
    void menuLinksPresetTheTerms();
    void picksAndTypingRefill();
    void printsWhatTheWindowShows();
    void failedReadSaysSo();
};

namespace {

// Three of the purchases in dataToko fall on this day and one on the day before. The time of day
// matters too: the printout's last line shows it as 10:15.
const QDateTime Sekarang(QDate(2024, 3, 5), QTime(10, 15, 0));

// Supplier and due date are the same for all apart from the date, so purchases differ only in what
// the filters and the total look at.
void beli(const QString &faktur, const QString &tanggal, const QString &tk, const QString &total, const QString &op)
{
    posting::tambah(QStringLiteral("PembelianGlobal"), {{QStringLiteral("Faktur"), faktur},
                                                        {QStringLiteral("Tanggal"), tanggal},
                                                        {QStringLiteral("TunaiKredit"), tk},
                                                        {QStringLiteral("JatuhTempo"), tanggal},
                                                        {QStringLiteral("SuplierKode"), QStringLiteral("S01")},
                                                        {QStringLiteral("SuplierNama"), QStringLiteral("Toko Maju")},
                                                        {QStringLiteral("GrandTotal"), total},
                                                        {QStringLiteral("Operator"), op}});
}

// Today's purchases are B1, B2 and B3, 2500 + 1500 + 300 = 4300; B0 is from the day before and
// shows only when the period is widened. "1 Minggu" and "Custom" are both credit terms: whatever
// is not "TUNAI" is listed under KREDIT.
void dataToko()
{
    beli(QStringLiteral("B1"), QStringLiteral("2024-03-05 00:00:00"), QStringLiteral("TUNAI"), QStringLiteral("2500"),
         QStringLiteral("kasir"));
    beli(QStringLiteral("B2"), QStringLiteral("2024-03-05 00:00:00"), QStringLiteral("1 Minggu"), QStringLiteral("1500"),
         QStringLiteral("budi"));
    beli(QStringLiteral("B3"), QStringLiteral("2024-03-05 00:00:00"), QStringLiteral("Custom"), QStringLiteral("300"),
         QStringLiteral("kasir"));
    beli(QStringLiteral("B0"), QStringLiteral("2024-03-04 00:00:00"), QStringLiteral("TUNAI"), QStringLiteral("1000"),
         QStringLiteral("kasir"));
}

// The invoice numbers in list order. Column 0 is the running number, so the invoice stands in
// column 1, and only the first itemCount() rows are taken.
QStringList faktur(const EeLaporanBeli *w)
{
    QStringList f;
    for (const QStringList &r : w->LV1->rows().mid(0, w->LV1->itemCount()))
        f << r.value(1);
    return f;
}

} // namespace

void TstEeLaporanBeli::init()
{
    testing::resetGlobals();
    // Set before any window is opened, since both date boxes take their first value from this
    // clock.
    Tanggal::aturSekarangUntukUji(Sekarang);
}

void TstEeLaporanBeli::cleanup()
{
    EeLaporanBeli::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An invalid time ends the fixed clock, so that it does not reach past this test.
    Tanggal::aturSekarangUntukUji(QDateTime());
}

void TstEeLaporanBeli::opensOnTodaysPurchases()
{
    testing::TestDatabase base;
    dataToko();
    db::execute(QStringLiteral("INSERT INTO MASTERUSER (Nama) VALUES ('kasir'), ('budi')"));
    // Load alone reads no purchases; the activation further down makes the first fill.
    EeLaporanBeli *w = EeLaporanBeli::Load();
    // Until the first fill the title and the total show their design texts.
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN"));
    QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("GRANDTOTAL"));
    w->show();
    uji::aktifkan(w);
    QCOMPARE(w->TxtTanggal1->date(), Sekarang.date());
    QCOMPARE(w->TxtTanggal2->date(), Sekarang.date());
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PEMBELIAN"));
    QCOMPARE(faktur(w), (QStringList{"B1", "B2", "B3"}));
    // 2500 + 1500 + 300. The total is written with a thousands separator, while the list cell
    // below keeps the plain "2500".
    QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("4,300"));
    QCOMPARE(w->LV1->columnCount(), 9);
    QCOMPARE(w->LV1->rows().at(0), (QStringList{"1", "B1", "05-03-2024", "TUNAI", "05-03-2024", "S01", "Toko Maju",
                                                "2500", "kasir"}));
    QStringList operatorList;
    for (int i = 0; i < w->TxtOperator->count(); ++i)
        operatorList << w->TxtOperator->itemText(i);
    // "SEMUA" first, then every operator in the table's order.
    QCOMPARE(operatorList.value(0), QStringLiteral("SEMUA"));
    operatorList.removeFirst();
    // Sorted so that the check does not depend on the order in which the database returns the
    // operators.
    operatorList.sort();
    QCOMPARE(operatorList, (QStringList{"budi", "kasir"}));
    QCOMPARE(w->TxtOperator->currentText(), QStringLiteral("SEMUA"));
    // A purchase saved meanwhile shows when the owner comes back to the window.
    beli(QStringLiteral("B4"), QStringLiteral("2024-03-05 09:00:00"), QStringLiteral("TUNAI"), QStringLiteral("200"),
         QStringLiteral("budi"));
    uji::aktifkan(w);
    // B4 is stored with a time, 09:00, and still belongs to today: the last day of the period
    // counts in full, not just its midnight.
    QCOMPARE(faktur(w), (QStringList{"B1", "B2", "B3", "B4"}));
    QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("4,500"));
}

void TstEeLaporanBeli::menuLinksPresetTheTerms()
{
    testing::TestDatabase base;
    dataToko();
    // The credit link: the terms locked on KREDIT, the operator box still free.
    TautanLaporan::klik(*TautanLaporan::cari(QStringLiteral("A6")));
    EeLaporanBeli *w = EeLaporanBeli::Get();
    QVERIFY(w);
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PEMBELIAN KREDIT"));
    QVERIFY(!w->TxtTunaiKredit->isEnabled());
    QVERIFY(w->TxtOperator->isEnabled());
    // B2 has the terms "1 Minggu" and B3 "Custom"; neither holds the word KREDIT, yet both are
    // credit.
    QCOMPARE(faktur(w), (QStringList{"B2", "B3"}));
    // The text change refills at once, with both filters applied: of the credit purchases only B3,
    // for 300, is by kasir.
    w->TxtOperator->setEditText(QStringLiteral("kasir"));
    QCOMPARE(faktur(w), (QStringList{"B3"}));
    QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("300"));
    // The cash link after it: a fresh window, its operator filter back to "SEMUA".
    TautanLaporan::klik(*TautanLaporan::cari(QStringLiteral("A5")));
    // The preset link put a new window in place of the old one, so the old copy is deleted here
    // and the pointer fetched again before it is used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = EeLaporanBeli::Get();
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PEMBELIAN TUNAI"));
    QCOMPARE(w->TxtTunaiKredit->currentText(), QStringLiteral("TUNAI"));
    QCOMPARE(w->TxtOperator->currentText(), QStringLiteral("SEMUA"));
    QVERIFY(!w->TxtTunaiKredit->isEnabled());
    QCOMPARE(faktur(w), (QStringList{"B1"}));
    // "Laporan Pembelian": every purchase, the box usable.
    TautanLaporan::klik(*TautanLaporan::cari(QStringLiteral("A4")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = EeLaporanBeli::Get();
    QVERIFY(w->TxtTunaiKredit->isEnabled());
    QCOMPARE(faktur(w), (QStringList{"B1", "B2", "B3"}));
}

void TstEeLaporanBeli::picksAndTypingRefill()
{
    testing::TestDatabase base;
    dataToko();
    db::execute(QStringLiteral("INSERT INTO MASTERUSER (Nama) VALUES ('kasir'), ('budi')"));
    EeLaporanBeli *w = uji::bukaLaporan<EeLaporanBeli>();
    // Keyboard focus belongs to the active window, and the checks below follow the focus from the
    // boxes to the button.
    QApplication::setActiveWindow(w);
    for (QComboBox *k : {w->TxtTunaiKredit, w->TxtOperator}) {
        k->setFocus();
        // The picks add up: KREDIT leaves B2 and B3, and budi then leaves B2. After each pick the
        // focus must have moved on to "Keluar".
        uji::pilih(k, k == w->TxtTunaiKredit ? QStringLiteral("KREDIT") : QStringLiteral("budi"));
        QCOMPARE(w->focusWidget(), w->CmdKeluar);
    }
    QCOMPARE(faktur(w), (QStringList{"B2"}));
    // Typing refills at every keystroke: "k" is a text outside the list (every credit purchase
    // and no title), "kredit" the credit report again.
    QLineEdit *ketik = w->TxtTunaiKredit->lineEdit();
    ketik->clear();
    QTest::keyClicks(ketik, QStringLiteral("k"));
    QCOMPARE(w->TxtHeader->text(), QString());
    QCOMPARE(faktur(w), (QStringList{"B2"}));
    QTest::keyClicks(ketik, QStringLiteral("redit"));
    // Typed in small letters and still recognised, so the comparison with the list's texts ignores
    // case. The same holds for "semua" below.
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PEMBELIAN KREDIT"));
    // A date change refills at once; the copy follows within the timer's interval.
    w->TxtOperator->setEditText(QStringLiteral("SEMUA"));
    w->TxtTunaiKredit->setEditText(QStringLiteral("semua"));
    // The period now runs from 4 to 5 March and takes in B0. The numbers are sorted before the
    // comparison, as the order across days is not what is tested.
    w->TxtTanggal1->setDate(QDate(2024, 3, 4));
    QStringList empat = faktur(w);
    empat.sort();
    QCOMPARE(empat, (QStringList{"B0", "B1", "B2", "B3"}));
    // The label is written by a timer and not by the date change itself, hence the wait instead of
    // a direct comparison.
    QTRY_COMPARE_WITH_TIMEOUT(w->TxtTgl1->text(), QStringLiteral("04 March 2024"), 300);
    // A period without purchases: no rows, no total, the title still set.
    w->TxtTanggal1->setDate(QDate(2024, 3, 6));
    QVERIFY(faktur(w).isEmpty());
    QCOMPARE(w->TxtTotalGrandTotal->text(), QString());
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PEMBELIAN"));
}

void TstEeLaporanBeli::printsWhatTheWindowShows()
{
    testing::TestDatabase base;
    testing::PrintLog printer;
    dataToko();
    // The spaces around the shop's name are there on purpose: the printed line below has it
    // without them.
    posting::tambah(QStringLiteral("Pengaturan"), {{QStringLiteral("Jenis"), QStringLiteral("Header")},
                                                   {QStringLiteral("Nilai01"), QStringLiteral(" TOKO MAJU ")},
                                                   {QStringLiteral("Nilai02"), QStringLiteral("Jl. Raya 1")},
                                                   {QStringLiteral("Nilai03"), QStringLiteral("0812")}});
    // The person printing is budi while the filter is set to kasir, so the check can tell the
    // "Oleh" name from the "Operator" line.
    ModVariableGlobal::strNamaUser = QStringLiteral("budi");
    EeLaporanBeli *w = uji::bukaLaporan<EeLaporanBeli>();
    w->TxtOperator->setEditText(QStringLiteral("kasir"));
    // The printed period carries this same text, so the test waits until the label has caught up
    // before it prints.
    QTRY_COMPARE_WITH_TIMEOUT(w->TxtTgl1->text(), QStringLiteral("05 March 2024"), 300);
    w->CmdCetak->click();
    QCOMPARE(printer.jobs.size(), 1);
    const QStringList b = printer.lastLines();
    QCOMPARE(b.mid(3, 5), (QStringList{"5:TOKO MAJU", "5:Jl. Raya 1", "5:0812", "1: ", "5:LAPORAN PEMBELIAN"}));
    // Supplier code and name share one column, joined by a slash and cut short: "S01/Toko Maju"
    // prints as "S01/Toko".
    QCOMPARE(b.at(11), QStringLiteral("5: 1  | 15:B1 | 35:05-03-2024 | 55:TUNAI | 75:05-03-2024 | 95:S01/Toko | "
                                      "125:2500 | 145:kasir | 149: "));
    // Numbered 2 although it is the third purchase of the day: B2 belongs to budi and is filtered
    // out, so the numbers run over the rows shown.
    QCOMPARE(b.at(12), QStringLiteral("5: 2  | 15:B3 | 35:05-03-2024 | 55:Custom | 75:05-03-2024 | 95:S01/Toko | "
                                      "125:300 | 145:kasir | 149: "));
    // The total is that of the two printed rows, 2500 + 300 = 2,800, and not the day's 4,300.
    QCOMPARE(b.mid(14, 3), (QStringList{"5:MULAI TANGGAL | 30:05 March 2024",
                                        "5:S/D TANGGAL | 30:05 March 2024 | 95:Total GrandTotal | 120:2,800",
                                        "5:Operator | 30:kasir"}));
    QVERIFY(b.at(18).startsWith(QStringLiteral("5:Cetak: 05-03-2024 10:15  Oleh: budi | ")));
    // An empty list prints nothing.
    w->TxtOperator->setEditText(QStringLiteral("nobody"));
    w->CmdCetak->click();
    // Still the one job from before: the click on the empty list added none.
    QCOMPARE(printer.jobs.size(), 1);
}

void TstEeLaporanBeli::failedReadSaysSo()
{
    testing::TestDatabase base;
    dataToko();
    EeLaporanBeli *w = uji::bukaLaporan<EeLaporanBeli>();
    // A good fill comes first, so that the empty list further down shows the old rows were removed
    // and not that none were ever there.
    QCOMPARE(faktur(w).size(), 3);
    // The log starts only after the good fill, so the count below belongs to the failed read
    // alone.
    testing::MessageLog pesan;
    db::execute(QStringLiteral("ALTER TABLE PembelianGlobal RENAME TO PembelianGlobal_lama"));
    // Changing the terms starts the refill that meets the missing table.
    w->TxtTunaiKredit->setEditText(QStringLiteral("TUNAI"));
    QVERIFY(faktur(w).isEmpty());
    QCOMPARE(w->TxtTotalGrandTotal->text(), QString());
    // The title follows the chosen terms even though the read failed; only the rows and the total
    // are emptied.
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PEMBELIAN TUNAI"));
    // One failed refill gives exactly one message, so the owner is not told twice about the same
    // read.
    QCOMPARE(pesan.messages.size(), 1);
    QVERIFY(pesan.last().text.contains(QStringLiteral("tidak dapat dibaca")));
}

QTEST_MAIN(TstEeLaporanBeli)
#include "tst_eelaporanbeli.moc"
