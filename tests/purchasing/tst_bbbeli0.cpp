// The purchase menu and the purchase backdrop: the buttons by the operator's rights (again at each
// activation and when pressed), the purchase entry opened in its backdrop with the main window
// visible and usable, one entry only, the backdrop gone 200 ms after the entry, the list and
// return windows, and "Keluar".
#include "DataBeli.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/Twips.h"
#include "purchasing/BbBeli.h"
#include "purchasing/BbBeli0.h"
#include "purchasing/BbBeliBack.h"
#include "purchasing/BbBeliTabel.h"
#include "returns/purchases/BbReturBeli.h"
#include "returns/purchases/BbReturBeliTabel.h"
#include "shell/FrmUtama.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QtTest>

namespace {
// Uses isVisibleTo(m) rather than isVisible, so the answer holds for a menu that is loaded but not
// shown, as in hak(). The order here (purchase, purchase list, return, return list, "Keluar") is
// the order of each expected list in hak_data(); change both together.
QList<bool> terlihat(BbBeli0 *m)
{
    return {m->CmdBeli->isVisibleTo(m), m->CmdBeliTabel->isVisibleTo(m), m->CmdReturBeli->isVisibleTo(m),
            m->CmdReturBeliTabel->isVisibleTo(m), m->CmdKeluar->isVisibleTo(m)};
}
} // namespace

class TstBbBeli0 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void hak_data();
    void hak();
    void hakDibacaUlangSaatAktif();
    void bukaPembelian();
    void tombolTanpaHak();
    void daftarDanRetur();
    void keluarDanUkuran();

private:
    testing::TestDatabase *m_db = nullptr;
    testing::MessageLog *m_pesan = nullptr;
};

// Qt Test calls this before each test function and again for each data row, so each of the five
// rows of hak() starts with its own database, message log and reset globals.
void TstBbBeli0::init()
{
    testing::resetGlobals();
    m_db = new testing::TestDatabase;
    m_pesan = new testing::MessageLog;
}

// The order matters: the windows go first, then the main window, and the database and message log
// last, so that nothing a window does while closing finds them already deleted.
void TstBbBeli0::cleanup()
{
    uji::tutupJendelaBeli();
    BbReturBeli::Unload();
    BbReturBeliTabel::Unload();
    BbBeliTabel::Unload();
    BbBeli0::Unload();
    ModVariableGlobal::nCegahTutup = 0;
    delete FrmUtama::Get();
    FrmUtama::Forget();
    // Carries out pending deleteLater() calls now; otherwise widgets could outlive the database
    // deleted below and reach into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_pesan;
    delete m_db;
}

void TstBbBeli0::hak_data()
{
    QTest::addColumn<QString>("operatorNama");
    QTest::addColumn<QStringList>("hak");
    QTest::addColumn<QList<bool>>("tombol");
    // With an empty name hak() adds no operator and leaves strNamaUser empty; all the buttons must
    // then show.
    QTest::newRow("first run: no operator at all") << "" << QStringList() << QList<bool>{true, true, true, true, true};
    QTest::newRow("all four refused") << "admin" << QStringList() << QList<bool>{false, false, false, false, true};
    QTest::newRow("purchase only") << "admin" << QStringList{"pembelianA"} << QList<bool>{true, false, false, false, true};
    QTest::newRow("lists and returns") << "admin" << QStringList{"pembelianB", "pembelianC", "pembelianD"}
                                       << QList<bool>{false, true, true, true, true};
    // hak() still adds "admin" with pembelianA, but the current operator is "budi": the right of
    // another operator's row must not show him the purchase button.
    QTest::newRow("an operator without a row") << "budi" << QStringList{"pembelianA"}
                                               << QList<bool>{false, false, false, false, true};
}

void TstBbBeli0::hak()
{
    QFETCH(QString, operatorNama);
    QFETCH(QStringList, hak);
    if (!operatorNama.isEmpty())
        uji::tambahOperator(QStringLiteral("admin"), hak);
    ModVariableGlobal::strNamaUser = operatorNama;
    BbBeli0 *menu = BbBeli0::Load();
    QTEST(terlihat(menu), "tombol");
    QCOMPARE(menu->Label7->text(), QStringLiteral("PEMBELIAN"));
}

void TstBbBeli0::hakDibacaUlangSaatAktif()
{
    uji::tambahOperator(QStringLiteral("admin"), {});
    ModVariableGlobal::strNamaUser = QStringLiteral("admin");
    FrmUtama::Load()->show();
    BbBeli0 *menu = FrmUtama::Fokus<BbBeli0>();
    QVERIFY(!menu->CmdBeli->isVisibleTo(menu));
    db::execute(QStringLiteral("UPDATE MASTERUSER SET pembelianA = 'True'"));
    // Takes the activation away from the menu first. Without this the menu would still be the
    // active window, and the next Fokus might bring no new activation to reread the changed right.
    FrmUtama::Get()->area()->setActiveSubWindow(nullptr);
    FrmUtama::Fokus<BbBeli0>();
    QVERIFY(menu->CmdBeli->isVisibleTo(menu));
}

void TstBbBeli0::bukaPembelian()
{
    FrmUtama *utama = FrmUtama::Load();
    utama->show();
    BbBeli0 *menu = FrmUtama::Fokus<BbBeli0>();
    QTest::mouseClick(menu->CmdBeli, Qt::LeftButton);
    BbBeliBack *latar = BbBeliBack::Get();
    QVERIFY(latar && latar->isVisible());
    QVERIFY(!latar->parentWidget());
    QCOMPARE(latar->Label7->text(), QStringLiteral("INPUT PEMBELIAN DARI SUPLIER"));
    BbBeli *beli = BbBeli::Get();
    QVERIFY(beli && beli->isVisible());
    QCOMPARE(platform::ownerOf(beli), latar);
    // The main window stays visible and usable; the menu stays open.
    QVERIFY(utama->isVisible() && utama->isEnabled());
    QVERIFY(menu->isVisible());
    // A second press brings the open purchase forward: no second entry.
    beli->TxtFaktur->setText(QStringLiteral("INV-LAMA"));
    menu->CmdBeli_Click();
    QCOMPARE(BbBeli::Get(), beli);
    // The typed invoice number shows that the entry was neither reloaded nor cleared, which the
    // pointer comparison alone would not.
    QCOMPARE(beli->TxtFaktur->text(), QStringLiteral("INV-LAMA"));
    // Closing the entry leaves the backdrop for 200 ms.
    QVERIFY(BbBeli::Unload());
    // Must directly follow Unload(): no events are processed in between, so a timer cannot yet
    // have removed the backdrop. The QTRY_VERIFY below runs the event loop until it is gone; it
    // proves that it goes, not the exact delay.
    QVERIFY(BbBeliBack::IsLoaded());
    QTRY_VERIFY(!BbBeliBack::IsLoaded());
    QVERIFY(utama->isVisible() && utama->isEnabled());
}

void TstBbBeli0::tombolTanpaHak()
{
    // pembelianE is none of the four rights that hak_data() ties to a button, so the operator has
    // a row but all four commands stay refused.
    uji::tambahOperator(QStringLiteral("admin"), {QStringLiteral("pembelianE")});
    ModVariableGlobal::strNamaUser = QStringLiteral("admin");
    FrmUtama::Load()->show();
    BbBeli0 *menu = FrmUtama::Fokus<BbBeli0>();
    // The hidden buttons' commands, run anyway, open nothing.
    menu->CmdBeli_Click();
    menu->CmdBeliTabel_Click();
    menu->CmdReturBeli_Click();
    menu->CmdReturBeliTabel_Click();
    QVERIFY(!BbBeliBack::IsLoaded() && !BbBeli::IsLoaded() && !BbBeliTabel::IsLoaded() && !BbReturBeli::IsLoaded()
            && !BbReturBeliTabel::IsLoaded());
}

// No operator is set, so all the buttons show, as in the first row of hak_data(), and the mouse
// clicks reach them.
void TstBbBeli0::daftarDanRetur()
{
    FrmUtama *utama = FrmUtama::Load();
    utama->show();
    BbBeli0 *menu = FrmUtama::Fokus<BbBeli0>();
    QTest::mouseClick(menu->CmdBeliTabel, Qt::LeftButton);
    QVERIFY(BbBeliTabel::IsLoaded());
    QVERIFY(utama->anak().contains(BbBeliTabel::Get()));
    QTest::mouseClick(menu->CmdReturBeliTabel, Qt::LeftButton);
    QVERIFY(utama->anak().contains(BbReturBeliTabel::Get()));
    // The return entry is owned by the main window, which waits disabled until it closes.
    FrmUtama::Fokus<BbBeli0>();
    QTest::mouseClick(menu->CmdReturBeli, Qt::LeftButton);
    // The click has already returned while the entry is open, so its state and the disabled main
    // window can be checked here.
    BbReturBeli *retur = BbReturBeli::Get();
    QVERIFY(retur && retur->isVisible());
    QCOMPARE(platform::ownerOf(retur), utama);
    QCOMPARE(retur->windowTitle(), QStringLiteral("Retur Pembelian"));
    QVERIFY(!utama->isEnabled());
    BbReturBeli::Unload();
    QVERIFY(utama->isEnabled());
}

void TstBbBeli0::keluarDanUkuran()
{
    BbBeli0 *menu = BbBeli0::Load();
    menu->show();
    menu->resize(1000, 700);
    // The expected place is worked out in twips from the window size, then turned into pixels. At
    // 15 twips a pixel, x is 15000 - 1600 = 13400 twips, about 893 pixels, and y is 10500 - 1000 =
    // 9500 twips, about 633. One pixel of difference is allowed for rounding.
    QVERIFY(qAbs(menu->CmdKeluar->x() - platform::px(1000 * platform::TwipsPerPixel - 1600)) <= 1);
    QVERIFY(qAbs(menu->CmdKeluar->y() - platform::px(700 * platform::TwipsPerPixel - 1000)) <= 1);
    menu->CmdKeluar_Click();
    QVERIFY(!BbBeli0::IsLoaded());
}

QTEST_MAIN(TstBbBeli0)
#include "tst_bbbeli0.moc"
