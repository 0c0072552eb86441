// The till's windows as the cashier meets them: where the focus lands (when the till opens, at
// each new sale, and back from each of its owned windows), the disabled till while an owned
// window is open, a till-wide key right after a message box, Enter walking from saving to
// printing to the next sale, and the days label shown whole when a term shows it.
#include "DataUji.h"
#include "db/ModVariableGlobal.h"
#include "platform/StripedList.h"
#include "support/TestSupport.h"
#include "till/CcJual.h"
#include "till/CcJualBack.h"
#include "till/CcJualPelangganUmumInput.h"
#include "till/CcJualPending.h"
#include "till/pickers/CcJualBarang.h"
#include "till/pickers/CcJualPelanggan.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <optional>

namespace {

void ketik(CcJual *till, const QString &entri)
{
    till->TxtKode->setText(entri);
    QTest::keyClick(till->TxtKode, Qt::Key_Return);
}

// A key as the keyboard sends it: to the control that has the focus.
void tekan(Qt::Key key)
{
    QWidget *fokus = QApplication::focusWidget();
    QVERIFY(fokus);
    QTest::keyClick(fokus, key);
}

CcJual *bukaKasir()
{
    CcJualBack::Show();
    CcJual *till = CcJual::Get();
    if (till && !QTest::qWaitForWindowActive(till))
        return nullptr;
    return till;
}

void tutup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class TstJendelaKasir : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void fokusSaatBukaDanTransaksiBaru();
    void fokusKembaliDariJendelaMilik_data();
    void fokusKembaliDariJendelaMilik();
    void tombolPertamaSetelahPesan();
    void enterSimpanCetakBaru();
    void labelHariUtuh();

private:
    std::unique_ptr<uji::Kasir> m_k;
};

void TstJendelaKasir::init()
{
    m_k = std::make_unique<uji::Kasir>();
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 5);
    uji::tambahBarang(QStringLiteral("XYZ"), QStringLiteral("Minyak Goreng"), 12000, 12345, 10, 2.5);
    uji::tambahPelanggan(QStringLiteral("P1"), QStringLiteral("Budi"), QStringLiteral("Jl. Mawar"),
                         QStringLiteral("0812"), QStringLiteral("GOLD"));
    // The date and discount boxes open: they come before the code box in the window, so only
    // the tab order puts the focus into the code box.
    uji::aturIzin(QStringLiteral("TANGGAL PENJUALAN BISA DIRUBAH"), QString(),
                  QStringLiteral("DAPAT MEMBERI DISKON PENJUALAN PERFAKTUR"));
}

void TstJendelaKasir::cleanup()
{
    m_k.reset();
}

void TstJendelaKasir::fokusSaatBukaDanTransaksiBaru()
{
    CcJual *till = bukaKasir();
    QVERIFY(till);
    QVERIFY(till->TxtTanggal->isEnabled());
    QCOMPARE(QApplication::focusWidget(), till->TxtKode);
    // Tab follows the cashier's path from the code box.
    const QList<QWidget *> jalan = {till->TxtDiskonRp, till->TxtTunai, till->CmdSimpan, till->CmdCetak,
                                    till->CmdBaru, till->LV1};
    for (QWidget *w : jalan) {
        tekan(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w);
    }
    // A new sale from anywhere puts the focus back into the code box.
    ketik(till, QStringLiteral("ABC"));
    till->TxtTunai->setFocus();
    m_k->pesan.answerNext(platform::Answer::No);
    tekan(Qt::Key_F5);
    QCOMPARE(till->LV1->itemCount(), 0);
    QCOMPARE(QApplication::focusWidget(), till->TxtKode);
}

void TstJendelaKasir::fokusKembaliDariJendelaMilik_data()
{
    // How the window is opened from the till and how the cashier leaves it. Each opening starts
    // from another box of the till, as the cashier would.
    using Langkah = std::function<void(CcJual *)>;
    QTest::addColumn<Langkah>("buka");
    QTest::addColumn<Langkah>("keluar");
    auto kodeTakDikenal = [](CcJual *t) { ketik(t, QStringLiteral("sab")); };
    QTest::newRow("item picker, pick") << Langkah(kodeTakDikenal) << Langkah([](CcJual *) {
        QTest::keyClick(CcJualBarang::Get()->LV1, Qt::Key_Return);
    });
    QTest::newRow("item picker, Keluar") << Langkah(kodeTakDikenal)
                                         << Langkah([](CcJual *) { CcJualBarang::Get()->CmdKeluar->click(); });
    QTest::newRow("item picker, Esc") << Langkah(kodeTakDikenal) << Langkah([](CcJual *) {
        QTest::keyClick(CcJualBarang::Get()->TxtCari, Qt::Key_Escape);
    });
    auto pelanggan = [](CcJual *t) {
        t->TxtPelangganKode->setFocus();
        QTest::keyClick(t->TxtPelangganKode, Qt::Key_Return);
    };
    QTest::newRow("customer picker, pick") << Langkah(pelanggan) << Langkah([](CcJual *) {
        QTest::keyClick(CcJualPelanggan::Get()->LV1, Qt::Key_Return);
    });
    QTest::newRow("customer picker, Esc") << Langkah(pelanggan) << Langkah([](CcJual *) {
        QTest::keyClick(CcJualPelanggan::Get()->TxtCari, Qt::Key_Escape);
    });
    auto daftarPending = [](CcJual *t) {
        t->TxtTunai->setFocus();
        QTest::keyClick(t->TxtTunai, Qt::Key_F4);
    };
    QTest::newRow("held sales, Esc") << Langkah(daftarPending) << Langkah([](CcJual *) {
        QTest::keyClick(CcJualPending::Get()->TxtCari, Qt::Key_Escape);
    });
    QTest::newRow("held sales, resume") << Langkah([daftarPending](CcJual *t) {
        ketik(t, QStringLiteral("ABC"));
        t->KeyDown(Qt::Key_F3);
        daftarPending(t);
    }) << Langkah([](CcJual *) { QTest::keyClick(CcJualPending::Get()->LV1, Qt::Key_Return); });
    QTest::newRow("walk-in customer, Keluar") << Langkah([](CcJual *t) { t->CmdPelangganInput->click(); })
                                              << Langkah([](CcJual *) {
                                                     CcJualPelangganUmumInput::Get()->CmdKeluar->click();
                                                 });
}

void TstJendelaKasir::fokusKembaliDariJendelaMilik()
{
    using Langkah = std::function<void(CcJual *)>;
    QFETCH(Langkah, buka);
    QFETCH(Langkah, keluar);
    CcJual *till = bukaKasir();
    QVERIFY(till);
    buka(till);
    QVERIFY(!till->isEnabled());
    QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != till);
    QWidget *milik = QApplication::activeWindow();
    QCOMPARE(platform::ownerOf(milik), till);
    // The disabled till takes no key: Esc on it asks nothing.
    m_k->pesan.clear();
    QTest::keyClick(till, Qt::Key_Escape);
    QTest::keyClick(till->TxtKode, Qt::Key_Escape);
    QVERIFY(m_k->pesan.messages.isEmpty());
    QVERIFY(CcJual::IsLoaded());
    // Activating the disabled till (a click on it) brings the owned window back on top.
    till->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), milik);

    keluar(till);
    tutup();
    QVERIFY(till->isEnabled());
    QTRY_COMPARE(QApplication::activeWindow(), till);
    QTRY_COMPARE(QApplication::focusWidget(), till->TxtKode);
}

void TstJendelaKasir::tombolPertamaSetelahPesan()
{
    // The key that opened a message box is let go in the box, so the till never sees it end; the
    // next key comes as a new event, often at the address of the one before. It is a new key.
    CcJual *till = bukaKasir();
    QVERIFY(till);
    ketik(till, QStringLiteral("ABC"));
    till->TxtTunai->setText(QStringLiteral("2000"));
    std::optional<QKeyEvent> kunci;
    kunci.emplace(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    m_k->pesan.answerNext(platform::Answer::No);
    QApplication::sendEvent(till->TxtKode, &*kunci);
    QCOMPARE(m_k->pesan.texts(), QStringList{QStringLiteral("Keluar dari jendela Penjualan ?     ")});
    kunci.reset();
    kunci.emplace(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
    QApplication::sendEvent(till->TxtKode, &*kunci);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 1);
    QCOMPARE(m_k->pesan.messages.size(), 1);

    // Likewise after a refusal: F8 with too little cash, then F8 again once the cash is enough.
    till->CmdBaru_Click();
    ketik(till, QStringLiteral("ABC"));
    till->TxtTunai->setText(QStringLiteral("100"));
    till->TxtTunai->setFocus();
    kunci.reset();
    kunci.emplace(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
    QApplication::sendEvent(till->TxtTunai, &*kunci);
    QCOMPARE(m_k->pesan.last().text, QStringLiteral("    Jumlah Tunai Belum Cukup     "));
    till->TxtTunai->setText(QStringLiteral("1500"));
    kunci.reset();
    kunci.emplace(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
    QApplication::sendEvent(till->TxtTunai, &*kunci);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 2);
}

void TstJendelaKasir::enterSimpanCetakBaru()
{
    testing::PrintLog cetak;
    CcJual *till = bukaKasir();
    QVERIFY(till);
    ketik(till, QStringLiteral("2*ABC"));
    till->TxtTunai->setText(QStringLiteral("5000"));
    till->TxtTunai->setFocus();
    // Enter in the cash box saves; the focus is then on "Cetak [F9]".
    tekan(Qt::Key_Return);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 1);
    QCOMPARE(QApplication::focusWidget(), till->CmdCetak);
    // Enter prints; the focus moves to "Baru [F5]".
    tekan(Qt::Key_Return);
    QCOMPARE(cetak.jobs.size(), 1);
    QCOMPARE(QApplication::focusWidget(), till->CmdBaru);
    // Enter starts the next sale, ready for the next scan.
    tekan(Qt::Key_Return);
    QCOMPARE(till->LV1->itemCount(), 0);
    QVERIFY(till->CmdSimpan->isEnabled());
    QCOMPARE(QApplication::focusWidget(), till->TxtKode);
    QCOMPARE(cetak.jobs.size(), 1);
    QVERIFY(m_k->pesan.messages.isEmpty());
}

void TstJendelaKasir::labelHariUtuh()
{
    // The days label, hidden until a term wants the days typed, shows " Hari" whole when it
    // appears (the window check of tests/shell sees the labels shown at opening only).
    CcJual *till = bukaKasir();
    QVERIFY(till);
    QVERIFY(!till->LblHari->isVisible());
    till->TxtTunaiKredit->setEditText(QStringLiteral("Custom"));
    QVERIFY(till->LblHari->isVisible());
    QCOMPARE(till->LblHari->text(), QStringLiteral(" Hari"));
    QVERIFY(till->LblHari->fontMetrics().horizontalAdvance(till->LblHari->text())
            <= till->LblHari->contentsRect().width());
}

QTEST_MAIN(TstJendelaKasir)
#include "tst_jendelakasir.moc"
