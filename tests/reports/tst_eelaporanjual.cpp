// The sales report window as the shop owner uses it: opening on today's sales, the filter lists
// and party cards, what a change, a pick, a keystroke and an activation refill or reset, the
// date copies, the printout of what the window shows, and a read that fails.
#include "LaporanUji.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "reports/sales/EeLaporanJual.h"
#include "reports/sales/LaporanJual.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Exercises the sales report window against a test database holding two sales of today and one of
// yesterday, with the clock fixed at 5 March 2024. Tests change a filter the way a user would, by
// typing, picking or activating the window, and then compare the listed invoices, party cards,
// totals and title. Data must be inserted before the window is opened, or be followed by an
// activation, for the window to show it. The window is reached through static calls and is
// unloaded after each test. Printouts and messages are captured by log objects, which only record
// while they exist.
class TstEeLaporanJual : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void opensOnTodaysSales();
    void partyCardsFollowTheirCode();
    void activationResetsThePartyFilters();
    void picksMoveTheFocus();
    void dateCopiesAndRefill();
    void printsWhatTheWindowShows();
    void failedReadSaysSo();
    void resizeFollowsTheWindow();
};

namespace {

const QDateTime Sekarang(QDate(2024, 3, 5), QTime(10, 15, 0));

// F1 is a cash sale with a salesperson, F2 a credit sale without one, and F0 lies one day before
// the default period. Today's totals follow from the first two: 600,000 + 650,000 = 1,250,000 in
// sales and 90,000 + 60,000 = 150,000 in profit.
void dataToko()
{
    uji::tambahJual({.faktur = "F1", .tanggal = "2024-03-05 00:00:00", .tunaiKredit = "TUNAI", .grandTotal = "600000",
                     .laba = "90000", .operatorNama = "kasir", .salesKode = "S1", .pelangganKode = "P1"});
    uji::tambahJual({.faktur = "F2", .tanggal = "2024-03-05 00:00:00", .tunaiKredit = "1 Minggu", .grandTotal = "650000",
                     .laba = "60000", .operatorNama = "budi", .pelangganKode = "P2"});
    uji::tambahJual({.faktur = "F0", .tanggal = "2024-03-04 00:00:00", .grandTotal = "1000", .operatorNama = "kasir"});
    db::execute(QStringLiteral("INSERT INTO MASTERSALES (Kode, Nama, Alamat, Telpon) VALUES ('S1', 'Andi', 'Jl. A', '0813')"));
    db::execute(QStringLiteral("INSERT INTO MASTERPELANGGAN (Kode, Nama, Alamat, Telpon) VALUES "
                               "('P1', 'Ani', 'Jl. Mawar', '0812'), ('P2', 'Badu', 'Jl. Melati', '0811')"));
}

// Invoice numbers in the order of the list, so comparisons check the order as well. Rows beyond
// itemCount() are left out.
QStringList faktur(const EeLaporanJual *w)
{
    QStringList f;
    for (const QStringList &r : w->LV1->rows().mid(0, w->LV1->itemCount()))
        f << r.value(1);
    return f;
}

QStringList isiKotak(const QComboBox *k)
{
    QStringList s;
    for (int i = 0; i < k->count(); ++i)
        s << k->itemText(i);
    return s;
}

// Imitates a user's pick. setCurrentIndex() changes the text, but Qt emits activated() only for a
// choice made by the user, so the signal is sent by hand. The text must be among the choices.
void pilih(QComboBox *k, const QString &teks)
{
    const int i = k->findText(teks);
    QVERIFY(i >= 0);
    k->setCurrentIndex(i);
    Q_EMIT k->activated(i);
}

// Delivers the activation directly, so the tests do not depend on a window manager. sendEvent()
// handles the event before it returns and does not take ownership, so a local event object is
// enough.
void aktifkan(QWidget *w)
{
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(w, &e);
}

// Three sales fields followed by three customer fields. Tests that look at the customer card alone
// take mid(3).
QStringList kartu(const EeLaporanJual *w)
{
    return {w->TxtSalesNama->text(), w->TxtSalesAlamat->text(), w->TxtSalesTelpon->text(),
            w->TxtPelangganNama->text(), w->TxtPelangganAlamat->text(), w->TxtPelangganTelpon->text()};
}

// Opens the window as the user meets it. The explicit activation matters because that step resets
// the party filters and refills the list.
EeLaporanJual *buka()
{
    EeLaporanJual *w = EeLaporanJual::Load();
    w->show();
    aktifkan(w);
    return w;
}

} // namespace

void TstEeLaporanJual::init()
{
    testing::resetGlobals();
    Tanggal::aturSekarangUntukUji(Sekarang);
}

void TstEeLaporanJual::cleanup()
{
    EeLaporanJual::Unload();
    // Carries out posted deletions now, since no event loop runs between two tests to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Tanggal::aturSekarangUntukUji(QDateTime());
}

void TstEeLaporanJual::opensOnTodaysSales()
{
    testing::TestDatabase base;
    dataToko();
    EeLaporanJual *w = buka();
    QCOMPARE(w->TxtTanggal1->date(), Sekarang.date());
    QCOMPARE(w->TxtTanggal2->date(), Sekarang.date());
    for (QComboBox *k : {w->TxtTunaiKredit, w->TxtOperator, w->TxtSalesKode, w->TxtPelangganKode})
        QCOMPARE(k->currentText(), QStringLiteral("SEMUA"));
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN"));
    QCOMPARE(faktur(w), (QStringList{"F1", "F2"}));
    // F0 would raise this by 1,000, so the figure also shows that yesterday's sale is left out.
    QCOMPARE(w->total[LaporanJual::TotalGrandTotal]->text(), QStringLiteral("1,250,000"));
    QCOMPARE(w->total[LaporanJual::TotalLabaSetelahRetur]->text(), QStringLiteral("150,000"));
    QCOMPARE(isiKotak(w->TxtTunaiKredit), (QStringList{"SEMUA", "TUNAI", "KREDIT"}));
    QCOMPARE(isiKotak(w->TxtSalesKode), (QStringList{"SEMUA", "S1"}));
    QCOMPARE(isiKotak(w->TxtPelangganKode), (QStringList{"SEMUA", "P1", "P2"}));
    // No operator saved yet: the operator list holds "SEMUA" alone.
    QCOMPARE(isiKotak(w->TxtOperator), (QStringList{"SEMUA"}));
    QCOMPARE(w->LV1->columnCount(), 16);
}

void TstEeLaporanJual::partyCardsFollowTheirCode()
{
    testing::TestDatabase base;
    dataToko();
    EeLaporanJual *w = buka();
    pilih(w->TxtSalesKode, QStringLiteral("S1"));
    // F2 was stored without this sales code, so only F1 is left.
    QCOMPARE(faktur(w), (QStringList{"F1"}));
    QCOMPARE(kartu(w), (QStringList{"Andi", "Jl. A", "0813", "", "", ""}));
    pilih(w->TxtSalesKode, QStringLiteral("SEMUA"));
    QCOMPARE(kartu(w), (QStringList{"", "", "", "", "", ""}));
    QCOMPARE(faktur(w), (QStringList{"F1", "F2"}));

    // Typing a customer code refills at every keystroke; while the text is no customer's code
    // the card is empty.
    QLineEdit *ketik = w->TxtPelangganKode->lineEdit();
    ketik->clear();
    QTest::keyClicks(ketik, QStringLiteral("P"));
    // The code is compared as a whole: P is the start of both P1 and P2 but matches neither.
    QCOMPARE(faktur(w), QStringList{});
    QCOMPARE(kartu(w).mid(3), (QStringList{"", "", ""}));
    QTest::keyClicks(ketik, QStringLiteral("2"));
    QCOMPARE(faktur(w), (QStringList{"F2"}));
    QCOMPARE(kartu(w).mid(3), (QStringList{"Badu", "Jl. Melati", "0811"}));
    // A code with blanks around it still finds its card; the list compares the text as it stands.
    ketik->setText(QStringLiteral(" P1 "));
    QCOMPARE(kartu(w).mid(3), (QStringList{"Ani", "Jl. Mawar", "0812"}));
}

void TstEeLaporanJual::activationResetsThePartyFilters()
{
    testing::TestDatabase base;
    dataToko();
    EeLaporanJual *w = buka();
    w->TxtTunaiKredit->setEditText(QStringLiteral("KREDIT"));
    w->TxtTunaiKredit->setEnabled(false); // a preset locks it
    // The wider period and the locked terms must survive the activation below, while the operator,
    // sales and customer filters go back to SEMUA.
    w->TxtTanggal1->setDate(QDate(2024, 3, 4));
    pilih(w->TxtSalesKode, QStringLiteral("S1"));
    w->TxtOperator->setEditText(QStringLiteral("kasir"));
    // The filters apply together. F1 has the right salesperson and operator but is a cash sale,
    // and F2 is on credit but belongs to neither.
    QCOMPARE(faktur(w), QStringList{});
    // A sale saved meanwhile shows at the next activation.
    uji::tambahJual({.faktur = "F3", .tanggal = "2024-03-05 00:00:00", .tunaiKredit = "Custom", .grandTotal = "5"});
    aktifkan(w);
    QCOMPARE(w->TxtOperator->currentText(), QStringLiteral("SEMUA"));
    QCOMPARE(w->TxtSalesKode->currentText(), QStringLiteral("SEMUA"));
    QCOMPARE(w->TxtPelangganKode->currentText(), QStringLiteral("SEMUA"));
    QCOMPARE(kartu(w), (QStringList{"", "", "", "", "", ""}));
    QCOMPARE(w->TxtTanggal1->date(), QDate(2024, 3, 4));
    QCOMPARE(w->TxtTunaiKredit->currentText(), QStringLiteral("KREDIT"));
    QVERIFY(!w->TxtTunaiKredit->isEnabled());
    // "1 Minggu" and "Custom" both count as KREDIT, so the filter covers differing credit terms.
    // F0 falls within the widened period but is not listed as credit.
    QCOMPARE(faktur(w), (QStringList{"F2", "F3"}));
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN KREDIT"));
    // A refill with no sale empties every total.
    w->TxtOperator->setEditText(QStringLiteral("nobody"));
    QVERIFY(faktur(w).isEmpty());
    for (QLabel *l : w->total)
        QVERIFY(l->text().isEmpty());
}

void TstEeLaporanJual::picksMoveTheFocus()
{
    testing::TestDatabase base;
    dataToko();
    // The operator box offers only saved users, so budi must exist before the window opens or
    // there would be nothing to pick.
    db::execute(QStringLiteral("INSERT INTO MASTERUSER (Nama) VALUES ('kasir'), ('budi')"));
    ModVariableGlobal::strNamaUser.clear();
    EeLaporanJual *w = buka();
    QApplication::setActiveWindow(w);
    const std::pair<QComboBox *, QString> kasus[] = {{w->TxtTunaiKredit, QStringLiteral("TUNAI")},
                                                     {w->TxtOperator, QStringLiteral("budi")},
                                                     {w->TxtSalesKode, QStringLiteral("S1")},
                                                     {w->TxtPelangganKode, QStringLiteral("P1")}};
    for (const auto &[kotak, teks] : kasus) {
        // Focus is put on the box before each pick. Otherwise the jump to the close button from
        // the operator pick would still stand when the sales pick is checked.
        kotak->setFocus();
        pilih(kotak, teks);
        // A pick of terms or operator moves the focus to the close button; a pick of a party does
        // not.
        const bool keKeluar = kotak == w->TxtTunaiKredit || kotak == w->TxtOperator;
        QCOMPARE(w->focusWidget() == w->CmdKeluar, keKeluar);
    }
    // The four filters together.
    QCOMPARE(faktur(w), QStringList{});
    // Upper case still finds the sales of kasir, and F1 meets the other three filters.
    w->TxtOperator->setEditText(QStringLiteral("KASIR"));
    QCOMPARE(faktur(w), (QStringList{"F1"}));
}

void TstEeLaporanJual::dateCopiesAndRefill()
{
    testing::TestDatabase base;
    dataToko();
    EeLaporanJual *w = buka();
    QCOMPARE(w->TxtTgl1->text(), QStringLiteral("05 March 2024"));
    // The text copy of the date is filled although it is never visible; the report's dates exist
    // in this long form only there.
    QVERIFY(!w->TxtTgl1->isVisible());
    w->TxtTanggal1->setDate(QDate(2024, 3, 4));
    // A change of a date refills at once; the copy follows within the timer's interval.
    QCOMPARE(faktur(w), (QStringList{"F0", "F1", "F2"}));
    QTRY_COMPARE_WITH_TIMEOUT(w->TxtTgl1->text(), QStringLiteral("04 March 2024"), 300);
    // A first day after the last: nothing, and the title still by the terms.
    w->TxtTanggal1->setDate(QDate(2024, 3, 6));
    QVERIFY(faktur(w).isEmpty());
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN"));
}

void TstEeLaporanJual::printsWhatTheWindowShows()
{
    testing::TestDatabase base;
    testing::PrintLog printer;
    dataToko();
    posting::tambah(QStringLiteral("Pengaturan"), {{QStringLiteral("Jenis"), QStringLiteral("Header")},
                                                   {QStringLiteral("Nilai01"), QStringLiteral(" TOKO MAJU ")},
                                                   {QStringLiteral("Nilai02"), QStringLiteral("Jl. Raya 1")},
                                                   {QStringLiteral("Nilai03"), QStringLiteral("0812")}});
    // With no user name the print stamp still appears and simply ends after "Oleh: ".
    ModVariableGlobal::strNamaUser = QString();
    EeLaporanJual *w = buka();
    pilih(w->TxtSalesKode, QStringLiteral("S1"));
    // The date copy is filled by a timer, so the test lets it catch up before printing.
    QTRY_COMPARE_WITH_TIMEOUT(w->TxtTgl1->text(), QStringLiteral("05 March 2024"), 300);
    w->CmdCetak->click();
    QCOMPARE(printer.jobs.size(), 1);
    const QStringList b = printer.lastLines();
    QCOMPARE(b.at(0), QStringLiteral("55:LAPORAN PENJUALAN"));
    // The name was stored with blanks around it and is printed without them.
    QCOMPARE(b.at(1), QStringLiteral("1:TOKO MAJU"));
    QCOMPARE(b.at(7), QStringLiteral("1:Sales | 25:S1 - Andi - Jl. A - 0813"));
    // With no customer chosen, the name, address and phone are empty, but the separators between
    // them are printed all the same.
    QCOMPARE(b.at(8), QStringLiteral("1:Pelanggan | 25:SEMUA -  -  - "));
    QCOMPARE(b.at(9), QStringLiteral("1:Cetak: 05-03-2024 10:15  Oleh: "));
    // The amounts in the rows use a dot for thousands, the totals below a comma.
    QVERIFY(b.at(15).startsWith(QStringLiteral("1: 1  | 10:F1 | 32:05-03-2024 | 50:TUNAI | 63:05-03-2024 | 80:600.000")));
    QVERIFY(b.contains(QStringLiteral("1:GrandTotal:  600,000 | 35:Total Retur Rp:  0 | 70:GrandTotal:  600,000 | "
                                      "105:Pembulatan:  0")));

    // A printer that fails is told.
    testing::MessageLog pesan;
    printer.failure = QStringLiteral("no printer");
    w->CmdCetak->click();
    QCOMPARE(pesan.messages.size(), 1);
    QVERIFY(pesan.last().text.contains(QStringLiteral("printer")));
}

void TstEeLaporanJual::failedReadSaysSo()
{
    testing::TestDatabase base;
    dataToko();
    EeLaporanJual *w = buka();
    QCOMPARE(faktur(w).size(), 2);
    testing::MessageLog pesan;
    // Renaming the table makes the next read fail while the window is already open and filled. The
    // change of terms on the next line is what triggers that read.
    db::execute(QStringLiteral("ALTER TABLE PenjualanGlobal RENAME TO PenjualanGlobal_lama"));
    w->TxtTunaiKredit->setEditText(QStringLiteral("TUNAI"));
    // The list and the totals go empty, the title follows the terms, and the operator is told
    // that the report could not be read (an empty report would read as "no sales").
    QVERIFY(faktur(w).isEmpty());
    for (QLabel *l : w->total)
        QVERIFY(l->text().isEmpty());
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN TUNAI"));
    // One change of the filter gives exactly one message, so the operator is not told twice about
    // the same failed read.
    QCOMPARE(pesan.messages.size(), 1);
    QVERIFY(pesan.last().text.contains(QStringLiteral("tidak dapat dibaca")));
}

void TstEeLaporanJual::resizeFollowsTheWindow()
{
    testing::TestDatabase base;
    EeLaporanJual *w = buka();
    // Sizes are given in twips and converted to whole pixels, as the window's own layout measures
    // are compared in twips below.
    w->resize(platform::px(15000), platform::px(9000));
    // In twips, to the pixel.
    const auto dekat = [](int piksel, int twips) { return qAbs(piksel * platform::TwipsPerPixel - twips) < platform::TwipsPerPixel; };
    QVERIFY(dekat(w->LV1->width(), 15000 - 500));
    QVERIFY(dekat(w->LV1->height(), 9000 - 3100));
    QVERIFY(dekat(w->CmdKeluar->x(), 15000 - 1600));
    QVERIFY(dekat(w->CmdKeluar->y(), 9000 - 1000));
    QVERIFY(dekat(w->CmdCetak->y(), 9000 - 1000));
    // The print button keeps its distance from the left edge, while the close button follows the
    // right one.
    QVERIFY(dekat(w->CmdCetak->x(), 4800));
    // Too small for the list: it keeps its size, the buttons still move.
    const QSize list = w->LV1->size();
    // The list would need a height of 2400 - 3100 = -700 twips, which is impossible, so its last
    // size stays. The close button still moves to 2400 - 1000 = 1400.
    w->resize(platform::px(3000), platform::px(2400));
    QCOMPARE(w->LV1->size(), list);
    QVERIFY(dekat(w->CmdKeluar->y(), 2400 - 1000));
}

// Creates the QApplication and runs the slots. The moc include has to follow because the test
// class is declared in this source file.
QTEST_MAIN(TstEeLaporanJual)
#include "tst_eelaporanjual.moc"
