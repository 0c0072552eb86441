// The sales menu: its buttons follow the operator's rights (checked again at each activation and
// when the till's button runs), and its cashier button opens the till in its backdrop with the
// main window hidden until the till closes.
#include "../till/DataUji.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/Twips.h"
#include "sales/CcJual0.h"
#include "shell/FrmUtama.h"
#include "support/TestSupport.h"
#include "till/CcJual.h"
#include "till/CcJualBack.h"

#include <QMdiArea>
#include <QPushButton>
#include <QtTest>

namespace {
// isVisibleTo asks whether a button would show if the menu did, so the rights can be checked on a
// menu that was never shown. The order here must match the five flags in the "tombol" column.
QList<bool> terlihat(CcJual0 *m)
{
    return {m->CmdJual->isVisibleTo(m), m->CmdJualTabel->isVisibleTo(m), m->CmdReturJual->isVisibleTo(m),
            m->CmdReturJualTabel->isVisibleTo(m), m->CmdKeluar->isVisibleTo(m)};
}
} // namespace

class TstCcJual0 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void hak_data();
    void hak();
    void hakDibacaUlangSaatAktif();
    void kasirMenyembunyikanJendelaUtama();
    void kasirTanpaHakTidakMembuka();
    void keluarDanUkuran();

private:
    // Both are created in init and deleted in cleanup, so every test function and every data row
    // gets its own pair.
    testing::TestDatabase *m_db = nullptr;
    testing::MessageLog *m_pesan = nullptr;
};

void TstCcJual0::init()
{
    testing::resetGlobals();
    m_db = new testing::TestDatabase;
    m_pesan = new testing::MessageLog;
}

// QtTest runs this after a failed test as well, so it takes down whatever windows that test left.
// Windows go first, the message log and the database last, so no window outlives the database.
void TstCcJual0::cleanup()
{
    CcJual::Unload();
    CcJualBack::Unload();
    CcJual0::Unload();
    ModVariableGlobal::nCegahTutup = 0;
    delete FrmUtama::Get();
    FrmUtama::Forget();
    // deleteLater only takes effect in an event loop, and none runs here; sending the deferred
    // deletes by hand destroys those objects while the database still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_pesan;
    delete m_db;
}

void TstCcJual0::hak_data()
{
    QTest::addColumn<QString>("operatorNama");
    QTest::addColumn<QStringList>("hak");
    QTest::addColumn<QList<bool>>("tombol");
    // With an empty name hak() adds no operator row, and every button is expected to show.
    QTest::newRow("first run: no operator at all") << "" << QStringList() << QList<bool>{true, true, true, true, true};
    QTest::newRow("all four refused") << "kasir" << QStringList() << QList<bool>{false, false, false, false, true};
    QTest::newRow("cashier only") << "kasir" << QStringList{"penjualanA"} << QList<bool>{true, false, false, false, true};
    QTest::newRow("lists and returns") << "kasir" << QStringList{"penjualanB", "penjualanC", "penjualanD"}
                                       << QList<bool>{false, true, true, true, true};
    // The row added is always for "kasir", so the right belongs to someone else and "budi" keeps
    // only the exit button.
    QTest::newRow("operator without a row") << "budi" << QStringList{"penjualanA"}
                                            << QList<bool>{false, false, false, false, true};
}

void TstCcJual0::hak()
{
    QFETCH(QString, operatorNama);
    QFETCH(QStringList, hak);
    if (!operatorNama.isEmpty())
        uji::tambahOperator(QStringLiteral("kasir"), hak);
    ModVariableGlobal::strNamaUser = operatorNama;
    CcJual0 *menu = CcJual0::Load();
    QTEST(terlihat(menu), "tombol");
}

// The same menu pointer is checked before and after the change, so the new right must reach the
// open menu without loading it again.
void TstCcJual0::hakDibacaUlangSaatAktif()
{
    uji::tambahOperator(QStringLiteral("kasir"), {});
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
    FrmUtama::Load()->show();
    CcJual0 *menu = FrmUtama::Fokus<CcJual0>();
    QVERIFY(!menu->CmdJual->isVisibleTo(menu));
    db::execute(QStringLiteral("UPDATE MASTERUSER SET penjualanA = 'True'"));
    // Takes the activation away from the menu; were it still the active subwindow, the next Fokus
    // would bring no new activation to read the rights on.
    FrmUtama::Get()->area()->setActiveSubWindow(nullptr);
    FrmUtama::Fokus<CcJual0>();
    QVERIFY(menu->CmdJual->isVisibleTo(menu));
}

// No operator is set up, so this relies on the first-run case in which the cashier button shows.
void TstCcJual0::kasirMenyembunyikanJendelaUtama()
{
    FrmUtama *utama = FrmUtama::Load();
    utama->show();
    CcJual0 *menu = FrmUtama::Fokus<CcJual0>();
    // Enter on the focused button presses it, as a click does.
    menu->CmdJual->setFocus();
    QTest::keyClick(menu->CmdJual, Qt::Key_Return);
    QVERIFY(CcJualBack::IsLoaded() && CcJualBack::Get()->isVisible());
    QVERIFY(CcJual::IsLoaded() && CcJual::Get()->isVisible());
    QVERIFY(!utama->isVisible());
    // A child of a hidden window is not visible either, so this alone does not tell a hidden menu
    // from a closed one; the IsLoaded check further down does.
    QVERIFY(!menu->isVisible());
    // Closing the till brings back the main window with the menu still open.
    CcJual::Unload();
    // No events are processed in between, so the main window must be back by the time Unload
    // returns.
    QVERIFY(utama->isVisible());
    QVERIFY(CcJual0::IsLoaded());
    QVERIFY(menu->isVisible());
}

void TstCcJual0::kasirTanpaHakTidakMembuka()
{
    uji::tambahOperator(QStringLiteral("kasir"), {QStringLiteral("penjualanB")});
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
    FrmUtama *utama = FrmUtama::Load();
    utama->show();
    CcJual0 *menu = FrmUtama::Fokus<CcJual0>();
    // Calling the command directly bypasses the button's visibility, so the refusal has to come
    // from the command's own check of the rights.
    menu->CmdJual_Click(); // the hidden button's command, run anyway
    QVERIFY(!CcJualBack::IsLoaded());
    QVERIFY(!CcJual::IsLoaded());
    QVERIFY(utama->isVisible());
}

void TstCcJual0::keluarDanUkuran()
{
    CcJual0 *menu = CcJual0::Load();
    menu->show();
    menu->resize(1000, 700);
    // The expected place is worked out in twips, 1600 from the right edge and 1000 from the
    // bottom, then turned into pixels; one pixel of difference is allowed for rounding.
    QVERIFY(qAbs(menu->CmdKeluar->x() - platform::px(1000 * platform::TwipsPerPixel - 1600)) <= 1);
    QVERIFY(qAbs(menu->CmdKeluar->y() - platform::px(700 * platform::TwipsPerPixel - 1000)) <= 1);
    menu->CmdKeluar_Click();
    QVERIFY(!CcJual0::IsLoaded());
}

QTEST_MAIN(TstCcJual0)
#include "tst_ccjual0.moc"
