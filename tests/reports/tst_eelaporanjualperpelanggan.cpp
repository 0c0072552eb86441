// The sales per customer report window: its opening state (no customer chosen), the customer
// card and the refill at a typed code, a pick and a terms change, and the plain and amount
// printouts of what the window shows.
#include "LaporanUji.h"
#include "common/Tanggal.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "reports/sales/EeLaporanJualPerPelanggan.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Checks one report window through its filters, its customer card, its row of totals and its print
// buttons, with the print jobs caught in a log. A test creates the database, fills it and opens
// the window, in that order; the clock pinned in init() decides which sales fall on "today". The
// first test looks at the window both before and after activation, since activation is what fills
// it. The second prints one and the same selection through eight buttons and compares the captured
// lines.
class TstEeLaporanJualPerPelanggan : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void opensWithNoCustomerChosen();
    void printsWhatTheWindowShows();
};

namespace {

const QDateTime Sekarang(QDate(2024, 3, 5), QTime(10, 15, 0));

// Three sales of today and one of yesterday. F1 and F2 belong to P1, one in cash and one on terms,
// so customer and terms can be tested apart and together.
void dataToko()
{
    uji::tambahJual({.faktur = "F1", .tanggal = "2024-03-05 00:00:00", .grandTotal = "600000", .laba = "90000",
                     .pelangganKode = "P1"});
    uji::tambahJual({.faktur = "F2", .tanggal = "2024-03-05 00:00:00", .tunaiKredit = "1 Minggu",
                     .grandTotal = "650000", .laba = "60000", .pelangganKode = "P1"});
    // No customer code is given here, which makes F3 the one sale that an empty customer box
    // selects.
    uji::tambahJual({.faktur = "F3", .tanggal = "2024-03-05 00:00:00", .grandTotal = "1000", .laba = "10"});
    uji::tambahJual({.faktur = "F0", .tanggal = "2024-03-04 00:00:00", .grandTotal = "5", .pelangganKode = "P1"});
    // The blanks around Ani are deliberate: the card and the printout are expected to show the
    // name trimmed.
    db::execute(QStringLiteral("INSERT INTO MASTERPELANGGAN (Kode, Nama, Alamat, Telpon) VALUES "
                               "('P1', ' Ani ', 'Jl. Mawar', '0812'), ('P2', 'Badu', 'Jl. Melati', '0811')"));
}

void aktifkan(QWidget *w)
{
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(w, &e);
}

QStringList faktur(const EeLaporanJualPerPelanggan *w)
{
    QStringList f;
    for (const QStringList &r : w->LV1->rows().mid(0, w->LV1->itemCount()))
        f << r.value(1);
    return f;
}

// The card in the fixed order code, name, address, telephone, so one comparison covers it whole.
QStringList kartu(const EeLaporanJualPerPelanggan *w)
{
    return {w->TxtPelangganKode2->text(), w->TxtPelangganNama->text(), w->TxtPelangganAlamat->text(),
            w->TxtPelangganTelpon->text()};
}

// The texts follow the order of the window's own total member. The tests rely on the third being
// the profit and the last the grand total.
QStringList total(const EeLaporanJualPerPelanggan *w)
{
    QStringList t;
    for (const QLabel *l : w->total)
        t << l->text();
    return t;
}

// Opens and activates in one go. The opening test calls bukaBaru() itself instead, because it has
// to see the window before its first activation.
EeLaporanJualPerPelanggan *buka()
{
    EeLaporanJualPerPelanggan *w = JendelaLaporan::bukaBaru<EeLaporanJualPerPelanggan>();
    aktifkan(w);
    return w;
}

} // namespace

void TstEeLaporanJualPerPelanggan::init()
{
    testing::resetGlobals();
    Tanggal::aturSekarangUntukUji(Sekarang);
}

// The window goes first, then the pending deletes are carried out, then the clock is given a null
// QDateTime, so the next test starts with neither an old window nor a pinned time.
void TstEeLaporanJualPerPelanggan::cleanup()
{
    EeLaporanJualPerPelanggan::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Tanggal::aturSekarangUntukUji(QDateTime());
}

void TstEeLaporanJualPerPelanggan::opensWithNoCustomerChosen()
{
    testing::TestDatabase base;
    dataToko();
    EeLaporanJualPerPelanggan *w = JendelaLaporan::bukaBaru<EeLaporanJualPerPelanggan>();
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN"));
    // Until activation the card shows dashes. Afterwards an empty customer gives empty texts, so
    // the two states can be told apart.
    QCOMPARE(kartu(w), (QStringList{"--", "--", "--", "--"}));
    QCOMPARE(w->LV1->columnCount(), 13);
    aktifkan(w);
    // Today, and the sales without a customer: the box is empty.
    QCOMPARE(w->TxtTanggal1->date(), Sekarang.date());
    QCOMPARE(w->TxtPelangganKode->currentText(), QString());
    // Index 1, not 0: another entry stands ahead of the first customer code.
    QCOMPARE(w->TxtPelangganKode->itemText(1), QStringLiteral("P1"));
    QCOMPARE(faktur(w), (QStringList{"F3"}));
    QCOMPARE(kartu(w), (QStringList{"", "", "", ""}));
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN PER-PELANGGAN"));
    // F3 alone is counted: profit 10 in third place and 1,000 as the grand total. Amounts without
    // a value show "0" while there is a row to add up.
    QCOMPARE(total(w), (QStringList{"0", "0", "10", "0", "0", "0", "1,000"}));

    // Typing refills at each keystroke; the card follows the code, trimmed.
    QLineEdit *ketik = w->TxtPelangganKode->lineEdit();
    QTest::keyClicks(ketik, QStringLiteral("P"));
    // The code is compared whole, not as a prefix: "P" does not bring up the sales of P1, and the
    // totals turn empty rather than "0".
    QVERIFY(faktur(w).isEmpty());
    QCOMPARE(kartu(w), (QStringList{"P", "", "", ""}));
    for (QLabel *l : w->total)
        QVERIFY(l->text().isEmpty());
    QTest::keyClicks(ketik, QStringLiteral("1"));
    QCOMPARE(faktur(w), (QStringList{"F1", "F2"}));
    QCOMPARE(kartu(w), (QStringList{"P1", "Ani", "Jl. Mawar", "0812"}));
    // 600000 + 650000 for F1 and F2. F0 is also a sale of P1 but is dated the day before.
    QCOMPARE(total(w).last(), QStringLiteral("1,250,000"));

    // A pick of the terms refills and sets the title; SEMUA shows itself as the code.
    const int kredit = w->TxtTunaiKredit->findText(QStringLiteral("KREDIT"));
    // Setting the index does not emit activated(), so the signal a real pick would send follows by
    // hand.
    w->TxtTunaiKredit->setCurrentIndex(kredit);
    Q_EMIT w->TxtTunaiKredit->activated(kredit);
    QCOMPARE(faktur(w), (QStringList{"F2"}));
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN KREDIT PER-PELANGGAN"));
    w->TxtPelangganKode->setEditText(QStringLiteral("SEMUA"));
    QCOMPARE(kartu(w), (QStringList{"SEMUA", "", "", ""}));
    // The terms are still KREDIT, so widening the customer to SEMUA adds nothing: F2 is today's
    // one credit sale.
    QCOMPARE(faktur(w), (QStringList{"F2"}));
}

void TstEeLaporanJualPerPelanggan::printsWhatTheWindowShows()
{
    testing::TestDatabase base;
    testing::PrintLog printer;
    dataToko();
    EeLaporanJualPerPelanggan *w = buka();
    w->TxtPelangganKode->setEditText(QStringLiteral("P1"));
    // The period text may arrive a little after the window opens, and the printed head contains
    // it, so the test waits up to 300 ms before it clicks.
    QTRY_COMPARE_WITH_TIMEOUT(w->TxtTgl1->text(), QStringLiteral("05 March 2024"), 300);
    w->CmdCetak->click();
    QCOMPARE(printer.jobs.size(), 1);
    QStringList b = printer.lastLines();
    // No header row: the shop's lines are left out.
    QCOMPARE(b.mid(0, 7), (QStringList{"1: ", "1: ", "1: ", "1: ", "5:LAPORAN PENJUALAN PER-PELANGGAN",
                                       "5:Periode | 24:: | 26:05 March 2024 - 05 March 2024",
                                       "5:TunaiKredit | 24:: | 26:SEMUA"}));
    QVERIFY(b.contains(QStringLiteral("5: 2  | 13:F2 | 37:3/5/2024 | 53:1 Minggu | 70:3/5/2024 | 90:650,000 | 98: ")));
    // The first arg() replaces both %1 with 34 dashes and the second puts 2 in place of %2, which
    // gives "Total", dashes, "2 record", dashes. The total is the last line but one.
    QCOMPARE(b.at(b.size() - 2), QStringLiteral("5:Total%1%2 record%1 | 90:1,250,000").arg(QString(34, u'-')).arg(2));
    QCOMPARE(printer.jobs.last()->paperSize, 0);

    // Each amount button prints its own amount on A4, the card in the head.
    const std::pair<QPushButton *, QString> tombol[] = {
        {w->CmdCetakHPP, "- TOTAL HPP"},           {w->CmdCetakPPN, "- TOTAL PPN"},
        {w->CmdCetakLaba, "- TOTAL LABA"},         {w->CmdCetakDiskonItem, "- TOTAL DISKON ITEM"},
        {w->CandyButton1, "- TOTAL DISKON FAKTUR"}, {w->CmdCetakBiayaResep, "- TOTAL BIAYA RESEP"},
        {w->CmdCetakzzz, ""}};
    // The selection stays the same for the seven buttons, so the title's ending is what sets their
    // heads apart. The empty ending belongs to the grand total print.
    for (const auto &[t, akhiran] : tombol) {
        t->click();
        b = printer.lastLines();
        QCOMPARE(b.at(4), "5:LAPORAN PENJUALAN PER-PELANGGAN" + akhiran);
        QCOMPARE(b.at(8), QStringLiteral("5:Nama Pelanggan | 24:: | 26:Ani"));
        QCOMPARE(printer.jobs.last()->paperSize, 9);
    }
    // One plain print and seven amount prints.
    QCOMPARE(printer.jobs.size(), 8);
    // b still holds the job of the last button, CmdCetakzzz, whose rows carry the full set of
    // amounts: for F1 the profit 90,000 and the grand total 600,000, the rest 0.
    QVERIFY(b.contains(QStringLiteral("5: 1  | 13:F1 | 37:3/5/2024 | 53:TUNAI | 70:3/5/2024 | 90:0 | 100:0 | "
                                      "110:90,000 | 120:0 | 130:0 | 140:0 | 150:600,000")));
    QCOMPARE(b.at(b.size() - 2), "5:Total GrandTotal" + QString(69, u'-') + " | 90:1,250,000");
}

QTEST_MAIN(TstEeLaporanJualPerPelanggan)
#include "tst_eelaporanjualperpelanggan.moc"
