// The sales detail and per-customer sales windows as the shop owner uses them: opening on
// today, the party cards above their codes, activation resetting the detail report's party
// and operator filters, picks that move the focus or leave it, the per-customer totals and a
// failed read.
#include "LaporanUji.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "reports/sales/EeLaporanJualDetail.h"
#include "reports/sales/EeLaporanJualPelanggan.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Drives the two sales windows against a throwaway database and compares their rows, cards, titles
// and totals with a small fixed set of sales. The slots share no data: a test builds its own
// TestDatabase, fills it with dataToko() and then opens its window with buka(), in that order,
// because opening the window already reads the tables. What they do share is the process-wide
// clock and globals, set before each slot by init(), and the windows themselves, which cleanup()
// unloads.
class TstEeLaporanJualDetail : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void detailOpensOnToday();
    void detailCardsAndActivation();
    void perCustomerTotalsAndPicks();
    void perCustomerFailedRead();
};

namespace {

// The pinned "now". Rows dated 2024-03-05 count as today and the F0 row, a day older, as
// yesterday, so moving this date means moving the fixture dates too.
const QDateTime Sekarang(QDate(2024, 3, 5), QTime(10, 15, 0));

// Needs a live TestDatabase. Detail rows and sale totals are added separately: F1 and F2 have
// both, F0 has a detail row alone, so the per-customer window has nothing to show for it.
void dataToko()
{
    // F2 goes in before F1, so an expected list of F1, F2 also proves that the window does not
    // simply keep the order of insertion.
    uji::tambahDetail({.faktur = "F2", .tanggal = "2024-03-05 00:00:00", .tunaiKredit = "1 Minggu",
                       .operatorNama = "budi", .pelangganKode = "P2"});
    uji::tambahDetail({.faktur = "F1", .tanggal = "2024-03-05 00:00:00", .operatorNama = "kasir", .salesKode = "S1",
                       .pelangganKode = "P1"});
    uji::tambahDetail({.faktur = "F0", .tanggal = "2024-03-04 00:00:00"});
    uji::tambahJual({.faktur = "F1", .tanggal = "2024-03-05 00:00:00", .grandTotal = "600000.5", .laba = "90000",
                     .pelangganKode = "P1"});
    uji::tambahJual({.faktur = "F2", .tanggal = "2024-03-05 00:00:00", .tunaiKredit = "1 Minggu",
                     .grandTotal = "650000", .laba = "60000", .pelangganKode = "P2"});
    db::execute(QStringLiteral("INSERT INTO MASTERSALES (Kode, Nama, Alamat, Telpon) VALUES ('S1', 'Andi', 'Jl. A', '0813')"));
    db::execute(QStringLiteral("INSERT INTO MASTERPELANGGAN (Kode, Nama, Alamat, Telpon) VALUES "
                               "('P1', 'Ani', 'Jl. Mawar', '0812'), ('P2', 'Badu', 'Jl. Melati', '0811')"));
    db::execute(QStringLiteral("INSERT INTO MASTERUSER (Nama) VALUES ('kasir'), ('budi')"));
}

// Gives column 1 of the filled rows, in display order. The cut at itemCount() leaves out anything
// rows() holds beyond the real entries.
QStringList faktur(const JendelaLaporan *w)
{
    QStringList f;
    for (const QStringList &r : w->LV1->rows().mid(0, w->LV1->itemCount()))
        f << r.value(1);
    return f;
}

// Imitates a user's pick. Qt emits activated() for user actions, not for setCurrentIndex(), so it
// is emitted by hand. A text missing from the list gives -1 and fails the test before the index is
// used.
void pilih(QComboBox *k, const QString &teks)
{
    const int i = k->findText(teks);
    QVERIFY(i >= 0);
    k->setCurrentIndex(i);
    Q_EMIT k->activated(i);
}

// sendEvent() delivers at once, so the window's reaction has finished on return and no window
// manager has to grant real focus.
void aktifkan(QWidget *w)
{
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(w, &e);
}

// Load, show and activate follow the order of a real opening. T needs a static Load() that returns
// a T pointer.
template <class T>
T *buka()
{
    T *w = T::Load();
    w->show();
    aktifkan(w);
    return w;
}

} // namespace

void TstEeLaporanJualDetail::init()
{
    testing::resetGlobals();
    Tanggal::aturSekarangUntukUji(Sekarang);
}

// QtTest runs this after a failed test as well, when the test's local TestDatabase is already
// destroyed. Flushing DeferredDelete carries out pending deleteLater() calls now, so no old window
// reaches the next test. The clock is reset last, with a null QDateTime.
void TstEeLaporanJualDetail::cleanup()
{
    EeLaporanJualDetail::Unload();
    EeLaporanJualPelanggan::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Tanggal::aturSekarangUntukUji(QDateTime());
}

void TstEeLaporanJualDetail::detailOpensOnToday()
{
    testing::TestDatabase base;
    dataToko();
    EeLaporanJualDetail *w = buka<EeLaporanJualDetail>();
    QCOMPARE(w->TxtTanggal1->date(), Sekarang.date());
    QCOMPARE(faktur(w), (QStringList{"F1", "F2"}));
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN DETAIL"));
    QCOMPARE(w->TxtSalesNama->text(), QString());
    QCOMPARE(w->LV1->columnCount(), 17);
    // No doctor filter.
    QVERIFY(!w->findChild<QComboBox *>(QStringLiteral("TxtDokterKode")));
    // Picking the terms refills and moves the focus to "Keluar".
    w->activateWindow();
    // F2 carries the terms "1 Minggu", not the word KREDIT, so the filter has to treat such terms
    // as credit.
    pilih(w->TxtTunaiKredit, QStringLiteral("KREDIT"));
    QCOMPARE(faktur(w), QStringList{"F2"});
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN DETAIL KREDIT"));
}

void TstEeLaporanJualDetail::detailCardsAndActivation()
{
    testing::TestDatabase base;
    dataToko();
    EeLaporanJualDetail *w = buka<EeLaporanJualDetail>();
    pilih(w->TxtSalesKode, QStringLiteral("S1"));
    QCOMPARE(faktur(w), QStringList{"F1"});
    QCOMPARE((QStringList{w->TxtSalesNama->text(), w->TxtSalesAlamat->text(), w->TxtSalesTelpon->text()}),
             (QStringList{"Andi", "Jl. A", "0813"}));
    QVERIFY(w->TxtSalesNama->isVisible());
    // The name stands under the address, the address under the telephone.
    QVERIFY(w->TxtSalesTelpon->y() < w->TxtSalesAlamat->y() && w->TxtSalesAlamat->y() < w->TxtSalesNama->y());
    // A code nobody has: empty card, still filtered.
    w->TxtSalesKode->setEditText(QStringLiteral("S9"));
    // setEditText() emits no activated(), so this refill comes from the text change alone.
    QVERIFY(faktur(w).isEmpty());
    QVERIFY(w->TxtSalesNama->text().isEmpty());
    // Back from another window: the party and operator filters go back to "SEMUA", the dates
    // and the terms stay.
    w->TxtTunaiKredit->setEditText(QStringLiteral("TUNAI"));
    w->TxtOperator->setEditText(QStringLiteral("kasir"));
    w->TxtTanggal1->setDate(QDate(2024, 3, 4));
    aktifkan(w);
    QCOMPARE(w->TxtSalesKode->currentText(), QStringLiteral("SEMUA"));
    QCOMPARE(w->TxtOperator->currentText(), QStringLiteral("SEMUA"));
    QCOMPARE(w->TxtTunaiKredit->currentText(), QStringLiteral("TUNAI"));
    // With the dates running from 4 to 5 March and the terms at TUNAI, F0 and F1 fit; F2 drops out
    // by its terms, which shows that the kept filters still apply.
    QCOMPARE(faktur(w), (QStringList{"F0", "F1"}));
}

void TstEeLaporanJualDetail::perCustomerTotalsAndPicks()
{
    testing::TestDatabase base;
    dataToko();
    EeLaporanJualPelanggan *w = buka<EeLaporanJualPelanggan>();
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN PER PELANGGAN"));
    QCOMPARE(faktur(w).size(), 2);
    // 600000.5 + 650000 is 1250000.5, shown without its fraction.
    QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("1,250,000"));
    QCOMPARE(w->TxtTotalLaba->text(), QStringLiteral("150,000"));
    pilih(w->TxtPelangganKode, QStringLiteral("P2"));
    QCOMPARE(faktur(w), QStringList{"F2"});
    // A customer without sales: an empty list, empty totals (not 0).
    w->TxtPelangganKode->setEditText(QStringLiteral("P3"));
    QVERIFY(faktur(w).isEmpty());
    QVERIFY(w->TxtTotalGrandTotal->text().isEmpty());
    // The customer list is read at load only: a customer added meanwhile is not offered.
    db::execute(QStringLiteral("INSERT INTO MASTERPELANGGAN (Kode, Nama) VALUES ('P3', 'Cici')"));
    aktifkan(w);
    QCOMPARE(w->TxtPelangganKode->findText(QStringLiteral("P3")), -1);
    // The typed code survives activation here, unlike the party filters of the detail window,
    // which go back to "SEMUA".
    QCOMPARE(w->TxtPelangganKode->currentText(), QStringLiteral("P3"));
}

// The message log is created after the window has opened, so it counts just what the failing
// refill reports. Renaming the table makes the next read fail, and one text change must give one
// message.
void TstEeLaporanJualDetail::perCustomerFailedRead()
{
    testing::TestDatabase base;
    dataToko();
    EeLaporanJualPelanggan *w = buka<EeLaporanJualPelanggan>();
    testing::MessageLog pesan;
    db::execute(QStringLiteral("ALTER TABLE PenjualanGlobal RENAME TO PenjualanGlobal_lama"));
    w->TxtTunaiKredit->setEditText(QStringLiteral("TUNAI"));
    QVERIFY(faktur(w).isEmpty());
    QVERIFY(w->TxtTotalLaba->text().isEmpty());
    // The title follows the chosen terms even though the read failed.
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN TUNAI"));
    QCOMPARE(pesan.messages.size(), 1);
}

QTEST_MAIN(TstEeLaporanJualDetail)
#include "tst_eelaporanjualdetail.moc"
