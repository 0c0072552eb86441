// The minimum-stock, expiry and price-change windows as the shop owner uses them: what opens,
// types, picks, activates and changes a date fills (at once, after the fill timer, or not at
// all), the totals and titles they show, and their printouts and export.
#include "LaporanUji.h"
#include "StokUji.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "reports/stock/EeLaporanBarangExpired.h"
#include "reports/stock/EeLaporanBarangStokLimit.h"
#include "reports/stock/EeLaporanPerubahanHarga.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <optional>

class TstEeLaporanStok : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void minimumStockFillsOnlyWhenAsked();
    void expiryResetsItsFiltersOnActivation();
    void expiryPrintsPeriodAndTotal();
    void slowFillsShowTheWaitFromTheStart();
    void priceChangesRefillOnADateChange();
    void priceChangesExport();
};

namespace {

const QDateTime Sekarang(QDate(2024, 3, 5), QTime(10, 15, 0));

void aktifkan(QWidget *w)
{
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(w, &e);
}

template <class T>
T *buka()
{
    T *w = T::Load();
    w->show();
    QCoreApplication::processEvents();
    aktifkan(w);
    return w;
}

// A one-shot fill timer's tick: it stops and the window fills.
void tik(JendelaLaporan *w)
{
    QVERIFY(w->TimerIsiLV1->isActive());
    w->TimerIsiLV1->stop();
    w->IsiLV1();
}

QStringList kolom(const JendelaLaporan *w, int k)
{
    QStringList s;
    for (const QStringList &r : w->LV1->rows().mid(0, w->LV1->itemCount()))
        s << r.value(k);
    s.sort();
    return s;
}

void barang()
{
    uji::tambahBarang({.kode = "K1", .nama = "Sabun", .kategori = "SABUN", .jumlah = "1", .suplierKode = "S1",
                       .stokMin = "5", .expired = "2024-03-01 00:00:00"});
    uji::tambahBarang({.kode = "K2", .nama = "Sikat", .kategori = "SIKAT", .jumlah = "0", .suplierKode = "S2",
                       .stokMin = "2", .expired = "2024-03-05 00:00:00"});
    uji::tambahBarang({.kode = "K3", .nama = "Odol", .kategori = "SABUN", .jumlah = "9", .suplierKode = "S2",
                       .stokMin = "2", .expired = "9999-12-31 00:00:00"});
    db::execute(QStringLiteral("INSERT INTO MASTERSUPLIER (Kode, Nama) VALUES ('S1', 'Satu'), ('S2', 'Dua')"));
    db::execute(QStringLiteral("INSERT INTO Kategori (Kategori) VALUES ('SABUN'), ('SIKAT')"));
}

} // namespace

void TstEeLaporanStok::init()
{
    testing::resetGlobals();
    Tanggal::aturSekarangUntukUji(Sekarang);
}

void TstEeLaporanStok::cleanup()
{
    EeLaporanBarangStokLimit::Unload();
    EeLaporanBarangExpired::Unload();
    EeLaporanPerubahanHarga::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Tanggal::aturSekarangUntukUji(QDateTime());
}

void TstEeLaporanStok::minimumStockFillsOnlyWhenAsked()
{
    testing::TestDatabase base;
    barang();
    auto *w = buka<EeLaporanBarangStokLimit>();
    QCOMPARE(w->LV1->itemCount(), 0);
    QVERIFY(!w->TimerIsiLV1->isActive());
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN BARANG DI BAWAH STOK MIN"));
    // Typing asks for nothing; neither does coming back to the window.
    w->TxtKategori->setEditText(QStringLiteral("SABUN"));
    aktifkan(w);
    QVERIFY(!w->TimerIsiLV1->isActive());
    // "Tampilkan": one second later, the items under their minimum.
    w->CmdShow->click();
    QCOMPARE(w->TimerIsiLV1->interval(), 1000);
    tik(w);
    QCOMPARE(kolom(w, 1), QStringList{"K1"});
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN BARANG DI BAWAH STOK MINIMUM"));
    QVERIFY(w->windowTitle().isEmpty());
    // A picked supplier asks too and moves the focus to "Keluar".
    w->TxtKategori->setEditText(QStringLiteral("SEMUA"));
    w->TxtSuplier->setFocus();
    const int i = w->TxtSuplier->findText(QStringLiteral("S2"));
    QVERIFY(i > 0);
    w->TxtSuplier->setCurrentIndex(i);
    Q_EMIT w->TxtSuplier->activated(i);
    QCOMPARE(w->focusWidget(), w->CmdKeluar);
    tik(w);
    QCOMPARE(kolom(w, 1), QStringList{"K2"});
}

void TstEeLaporanStok::expiryResetsItsFiltersOnActivation()
{
    testing::TestDatabase base;
    barang();
    auto *w = buka<EeLaporanBarangExpired>();
    QCOMPARE(w->TxtTanggal1->date(), Sekarang.date().addDays(-1095));
    QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("TOTAL"));
    QCOMPARE(w->TxtSuplierKode->count(), 3);
    QCOMPARE(w->TxtKategori->count(), 3);
    tik(w);
    QCOMPARE(kolom(w, 1), (QStringList{"K1", "K2"}));
    QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("1"));
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN BARANG EXPIRED"));
    // A filter, then coming back: both filters back to "SEMUA", the fill two seconds later.
    w->TxtKategori->setEditText(QStringLiteral("SIKAT"));
    tik(w);
    QCOMPARE(kolom(w, 1), QStringList{"K2"});
    aktifkan(w);
    QCOMPARE(w->TxtKategori->currentText(), QStringLiteral("SEMUA"));
    QCOMPARE(w->TxtSuplierKode->currentText(), QStringLiteral("SEMUA"));
    QCOMPARE(w->TimerIsiLV1->interval(), 2000);
    tik(w);
    QCOMPARE(kolom(w, 1), (QStringList{"K1", "K2"}));
    // A first day after the last: nothing, the total 0.
    w->TxtTanggal1->setDate(QDate(2024, 3, 6));
    tik(w);
    QCOMPARE(w->LV1->itemCount(), 0);
    QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("0"));
}

void TstEeLaporanStok::expiryPrintsPeriodAndTotal()
{
    testing::TestDatabase base;
    testing::PrintLog printer;
    barang();
    ModVariableGlobal::strNamaUser = QStringLiteral("budi");
    auto *w = buka<EeLaporanBarangExpired>();
    tik(w);
    QTRY_COMPARE_WITH_TIMEOUT(w->TxtTgl2->text(), QStringLiteral("05 March 2024"), 300);
    w->CmdCetak->click();
    QCOMPARE(printer.jobs.size(), 1);
    const QStringList b = printer.lastLines();
    QVERIFY(b.contains(QStringLiteral("5:LAPORAN BARANG EXPIRED")));
    QVERIFY(b.contains(QStringLiteral("5:MULAI TANGGAL | 30:06 March 2021"))); // today - 1095 days
    QVERIFY(b.contains(QStringLiteral("5:S/D TANGGAL | 30:05 March 2024 | 100:Total Jumlah | 120:1")));
    QCOMPARE(b.last(), QStringLiteral("5:Cetak: 05-03-2024 10:15  Oleh: budi"));
}

void TstEeLaporanStok::slowFillsShowTheWaitFromTheStart()
{
    // The deferred fills leave the list empty for a while: the window shows the wait cursor from
    // the moment the fill is asked for (the window opened, a date changed, "Tampilkan"), the fill
    // itself shows it wherever the pointer is, and both go when the list is filled.
    testing::TestDatabase base;
    barang();
    std::optional<Qt::CursorShape> selamaIsi;
    const auto ikuti = [&selamaIsi](JendelaLaporan *w) {
        QObject::connect(w, &QWidget::windowTitleChanged, w, [&selamaIsi](const QString &judul) {
            if (judul == QLatin1String("Loading"))
                selamaIsi = QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape()
                                                              : Qt::ArrowCursor;
        });
    };
    const auto selesai = [&selamaIsi](JendelaLaporan *w) {
        QCOMPARE(w->cursor().shape(), Qt::WaitCursor);
        selamaIsi.reset();
        tik(w);
        QCOMPARE(selamaIsi, std::optional(Qt::WaitCursor));
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    };

    auto *expired = buka<EeLaporanBarangExpired>();
    ikuti(expired);
    selesai(expired);
    QCOMPARE(kolom(expired, 1), (QStringList{"K1", "K2"}));
    expired->TxtTanggal1->setDate(QDate(2024, 3, 2));
    selesai(expired);
    QCOMPARE(kolom(expired, 1), QStringList{"K2"});

    auto *limit = buka<EeLaporanBarangStokLimit>();
    ikuti(limit);
    QCOMPARE(limit->cursor().shape(), Qt::ArrowCursor); // it fills only when asked
    limit->CmdShow->click();
    selesai(limit);
    QCOMPARE(kolom(limit, 1), (QStringList{"K1", "K2"}));
}

void TstEeLaporanStok::priceChangesRefillOnADateChange()
{
    testing::TestDatabase base;
    testing::PrintLog printer;
    const auto ubah = [](const char *faktur, const char *tanggal, const char *arah) {
        posting::tambah(QStringLiteral("PerubahanHarga"), {{QStringLiteral("Faktur"), QLatin1String(faktur)},
                                                           {QStringLiteral("Tanggal"), QLatin1String(tanggal)},
                                                           {QStringLiteral("NaikTurun"), QLatin1String(arah)},
                                                           {QStringLiteral("HargaBeliLama"), QStringLiteral("2.5")}});
    };
    ubah("B1", "2024-03-05 00:00:00", "NAIK");
    ubah("B2", "2024-02-01 00:00:00", "TURUN");
    auto *w = buka<EeLaporanPerubahanHarga>();
    // Opened on the last 30 days.
    QCOMPARE(w->TxtTanggal1->date(), QDate(2024, 2, 4));
    QCOMPARE(kolom(w, 1), QStringList{"B1"});
    QCOMPARE(w->LV1->rows().at(0).value(6), QStringLiteral("2"));
    // A changed first day refills the list at once: the rows always belong to the period shown.
    w->TxtTanggal1->setDate(QDate(2024, 1, 1));
    QCOMPARE(kolom(w, 1), (QStringList{"B1", "B2"}));
    // Typing refills at every keystroke, and titles the list.
    w->TxtNaikTurun->lineEdit()->clear();
    QTest::keyClicks(w->TxtNaikTurun->lineEdit(), QStringLiteral("turun"));
    QCOMPARE(kolom(w, 1), QStringList{"B2"});
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN HARGA TURUN"));
    QTRY_COMPARE_WITH_TIMEOUT(w->TxtTgl1->text(), QStringLiteral("01 January 2024"), 300);
    w->CmdCetak->click();
    QCOMPARE(printer.jobs.size(), 1);
    QVERIFY(printer.lastLines().contains(QStringLiteral("5:MULAI TANGGAL | 30:01 January 2024")));
}

void TstEeLaporanStok::priceChangesExport()
{
    testing::TestDatabase base;
    testing::ProcessLog proses;
    auto *w = buka<EeLaporanPerubahanHarga>();
    w->CmdEksportFilter->click();
    // An empty period still opens a new workbook.
    QCOMPARE(proses.started.size(), 1);
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(TstEeLaporanStok)
#include "tst_eelaporanstok.moc"
