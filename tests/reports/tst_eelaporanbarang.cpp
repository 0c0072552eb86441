// The stock report window as the shop owner uses it: the fill two seconds after opening, a
// burst of keystrokes giving one fill, the progress caption, a window closed during its own
// fill, and the four printouts of what the list shows.
#include "LaporanUji.h"
#include "StokUji.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "reports/stock/EeLaporanBarang.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TstEeLaporanBarang : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void fillsTwoSecondsAfterOpening();
    void keystrokesGiveOneFill();
    void closedDuringItsOwnFill();
    void printsTheListAsShown();
};

namespace {

void dataToko()
{
    uji::tambahBarang({.kode = "K1", .nama = "Sabun", .kategori = "SABUN", .hargaBeli = "1500.5", .hargaJual = "2000",
                       .jumlah = "3", .suplierKode = "S1"});
    uji::tambahBarang({.kode = "K2", .nama = "Sikat", .kategori = "SIKAT", .hargaBeli = "0.25", .hargaJual = "1",
                       .jumlah = "2", .suplierKode = "S2"});
    db::execute(QStringLiteral("INSERT INTO MASTERSUPLIER (Kode, Nama) VALUES ('S1', 'Sumber'), ('S2', 'Dua')"));
}

int baris(const EeLaporanBarang *w)
{
    return w->LV1->itemCount();
}

void aktifkan(QWidget *w)
{
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(w, &e);
}

EeLaporanBarang *buka()
{
    EeLaporanBarang *w = EeLaporanBarang::Load();
    w->show();
    QCoreApplication::processEvents();
    aktifkan(w);
    return w;
}

// The fill timer's tick, as it comes two seconds after its start: the one-shot timer stops and
// the window fills.
void tik(EeLaporanBarang *w)
{
    QVERIFY(w->TimerIsiLV1->isActive());
    QVERIFY(w->TimerIsiLV1->isSingleShot());
    w->TimerIsiLV1->stop();
    w->IsiLV1();
}

} // namespace

void TstEeLaporanBarang::init()
{
    testing::resetGlobals();
}

void TstEeLaporanBarang::cleanup()
{
    EeLaporanBarang::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstEeLaporanBarang::fillsTwoSecondsAfterOpening()
{
    testing::TestDatabase base;
    dataToko();
    EeLaporanBarang *w = buka();
    // On screen at once, empty; the timer runs.
    QCOMPARE(baris(w), 0);
    QCOMPARE(w->TimerIsiLV1->interval(), 2000);
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN BARANG"));
    QCOMPARE(w->TxtKategori->itemText(0), QStringLiteral("SEMUA"));
    QCOMPARE(w->TxtKategori->count(), 3);
    QCOMPARE(w->TxtSuplier->count(), 3);
    tik(w);
    QCOMPARE(baris(w), 2);
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN DATA BARANG"));
    QCOMPARE(w->TxtTotalNilaiBeli->text(), QStringLiteral("Total Nilai Beli : 4,502"));
    QCOMPARE(w->TxtTotalNilaiJual->text(), QStringLiteral("Total Nilai Jual : 6,002"));
    QVERIFY(w->TxtTotalNilaiBeli->isVisibleTo(w));
    QVERIFY(w->windowTitle().isEmpty()); // the progress caption ends empty
    QVERIFY(!w->TimerIsiLV1->isActive());
    // Coming back to the window refills it two seconds later, the filters kept.
    w->TxtKategori->setEditText(QStringLiteral("SIKAT"));
    tik(w);
    QCOMPARE(baris(w), 1);
    aktifkan(w);
    QVERIFY(w->TimerIsiLV1->isActive());
    QCOMPARE(w->TxtKategori->currentText(), QStringLiteral("SIKAT"));
}

void TstEeLaporanBarang::keystrokesGiveOneFill()
{
    testing::TestDatabase base;
    dataToko();
    EeLaporanBarang *w = buka();
    tik(w);
    int isi = 0;
    QObject::connect(w->TimerIsiLV1, &QTimer::timeout, w, [&isi] { ++isi; });
    w->TxtSuplier->lineEdit()->clear();
    QTest::keyClicks(w->TxtSuplier->lineEdit(), QStringLiteral("S1"));
    // Nothing yet: every keystroke only switched the timer on.
    QCOMPARE(baris(w), 2);
    QTRY_COMPARE_WITH_TIMEOUT(isi, 1, 4000);
    QCOMPARE(baris(w), 1);
    QCOMPARE(w->LV1->rows().at(0).value(1), QStringLiteral("K1"));
    // A filter that matches nothing: both totals empty, the title set.
    w->TxtSuplier->setEditText(QStringLiteral("S9"));
    tik(w);
    QCOMPARE(baris(w), 0);
    QVERIFY(w->TxtTotalNilaiBeli->text().isEmpty() && w->TxtTotalNilaiJual->text().isEmpty());
    QVERIFY(!w->TxtTotalNilaiBeli->isVisibleTo(w) && !w->TxtTotalNilaiJual->isVisibleTo(w));
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN DATA BARANG"));
}

void TstEeLaporanBarang::closedDuringItsOwnFill()
{
    testing::TestDatabase base;
    dataToko();
    QPointer<EeLaporanBarang> w = buka();
    // "Keluar" clicked just before the fill: the fill's pass over the pending events closes the
    // window, and the fill stops there.
    QMetaObject::invokeMethod(w->CmdKeluar, &QPushButton::click, Qt::QueuedConnection);
    w->IsiLV1();
    QVERIFY(w);
    QCOMPARE(w->LV1->itemCount(), 0);
    QVERIFY(!EeLaporanBarang::IsLoaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w);
}

void TstEeLaporanBarang::printsTheListAsShown()
{
    testing::TestDatabase base;
    testing::PrintLog printer;
    dataToko();
    posting::tambah(QStringLiteral("Pengaturan"), {{QStringLiteral("Jenis"), QStringLiteral("Header")},
                                                   {QStringLiteral("Nilai01"), QStringLiteral("TOKO MAJU")}});
    EeLaporanBarang *w = buka();
    // Before the first fill nothing prints.
    w->CmdCetak->click();
    QCOMPARE(printer.jobs.size(), 0);
    tik(w);
    w->CmdCetakStok->click();
    QCOMPARE(printer.jobs.size(), 1);
    QStringList b = printer.lastLines();
    // Head D: the shop's lines from the first line, the empty second and third on one line
    // (the third lands where the second stood), an empty line, the title.
    QCOMPARE(b.mid(0, 4), (QStringList{"1:TOKO MAJU", "1: | 1:", "1: ", "1:STOK OPNAME"}));
    QVERIFY(b.contains(QStringLiteral("1: 1  | 10:K1 | 30:Sabun | 70:3 | 85:(             ) | 100:(        ) | 115:PCS")));
    w->CmdCetakKatalog->click();
    b = printer.lastLines();
    QVERIFY(b.contains(QStringLiteral("5:KATALOG HARGA")));
    QVERIFY(b.contains(QStringLiteral("5: 2  | 15:K2 | 35:Sikat | 75:SIKAT | 100:1")));
    w->CmdCetakStok2->click();
    QVERIFY(printer.lastLines().contains(QStringLiteral("1:") + QString(200, u'-')));
    w->CmdCetak->click();
    QVERIFY(printer.lastLines().contains(QStringLiteral("5:LAPORAN DATA BARANG")));
    QCOMPARE(printer.jobs.size(), 4);
}

QTEST_MAIN(TstEeLaporanBarang)
#include "tst_eelaporanbarang.moc"
