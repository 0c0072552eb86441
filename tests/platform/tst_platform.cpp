// The platform layer: settings store, owned windows, window frames and tab order, box limits,
// the keyboard conventions, the clipboard, twips and colour numbers.
#include "platform/BarChart.h"
#include "platform/Clipboard.h"
#include "platform/FormBuilder.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/Modules.h"
#include "platform/PrintQueue.h"
#include "platform/Ribbon.h"

#include <algorithm>
#include <cmath>
#include "platform/SettingsStore.h"
#include "platform/WorkbookData.h"
#include "platform/Twips.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QRegularExpressionValidator>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QFontInfo>
#include <QFontMetrics>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

namespace {
class FormUji : public QWidget, public platform::SingleForm<FormUji>
{
public:
    void FormLoad() { ++muat; }
    void closeEvent(QCloseEvent *e) override { e->setAccepted(bolehTutup); }
    int muat = 0;
    bool bolehTutup = true;
};
} // namespace

class TstPlatform : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void settingsStore();
    void ownedWindowDisablesOwner();
    void ownerGetsItsFocusBack();
    void messageBoxStandsOverTheAskingWindow();
    void ownedWindowKnowsItsOwnerWhenMapped();
    void disabledOwnerActivatesItsWindow();
    void frameWithoutMinimiseComesBack();
    void tabOrderBegins();
    void workWaitsForTheFirstPaint();
    void typingLimitBindsTypingOnly();
    void selectOnFocus_data();
    void selectOnFocus();
    void messageBoxHoldsItsTitle();
    void keptPanelDrawsTheSame_data();
    void keptPanelDrawsTheSame();
    void keptGroupFrameDrawsTheSame_data();
    void keptGroupFrameDrawsTheSame();
    void quickTypingTypesAsTheBox_data();
    void quickTypingTypesAsTheBox();
    void quickTypingLeavesAKeyAfterAPauseToTheBox();
    void comboKeepsWhatIsTyped();
    void enterPressesFocusedButton();
    void twipsAndColours();
    void fontsMapToInstalled();
    void singleFormClosedAnyWay();
    void windowFrames_data();
    void windowFrames();
    void emptyTitleStaysEmpty();
    void tableLabelsKeepTheirText();
    void ribbonContents();
    void ribbonSkins_data();
    void ribbonSkins();
    void clipboardHoldsTheImage();
    void modulesLoadWhenFirstUsed();
    void controlTableFaultsStopAtOnce_data();
    void controlTableFaultsStopAtOnce();
};

void TstPlatform::settingsStore()
{
    testing::TempProgramFolder folder;
    QCOMPARE(platform::getSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"), QStringLiteral("Port"),
                                  QStringLiteral("NO")),
             QStringLiteral("NO"));
    QVERIFY(platform::saveSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"), QStringLiteral("Port"),
                                  QStringLiteral("LPT1")));
    QVERIFY(platform::saveSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran/x"), QStringLiteral("Jual"),
                                  QStringLiteral("KECIL")));
    QCOMPARE(platform::getSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"), QStringLiteral("Port")),
             QStringLiteral("LPT1"));
    QCOMPARE(platform::getSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran/x"), QStringLiteral("Jual")),
             QStringLiteral("KECIL"));
    platform::deleteSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"), QStringLiteral("Port"));
    QCOMPARE(platform::getSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"), QStringLiteral("Port")),
             QString());
}

void TstPlatform::ownedWindowDisablesOwner()
{
    QWidget owner;
    owner.show();
    auto *child = new QPushButton(QStringLiteral("in owner"), &owner);
    auto *owned = new QWidget; // no Qt parent
    owned->setAttribute(Qt::WA_DeleteOnClose);
    platform::showOwned(owned, &owner);
    QVERIFY(!owner.isEnabled());
    QVERIFY(owned->isEnabled()); // not a child, so not disabled with its owner
    QCOMPARE(platform::ownerOf(owned), &owner);
    QVERIFY(!child->isEnabled());
    owned->close();
    QVERIFY(owner.isEnabled());
    QVERIFY(child->isEnabled());
}

void TstPlatform::messageBoxStandsOverTheAskingWindow()
{
    // A box never stands alone (its closing would be the last window's): over the window that
    // asks, or, when none is given or it is hidden, over the window the operator works in, also
    // while no window is active (right after another box closed).
    testing::MessageLog log;
    QWidget owner;
    owner.resize(300, 200);
    auto *box = new QLineEdit(&owner);
    owner.show();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    QWidget owned;
    owned.resize(200, 100);
    platform::showOwned(&owned, &owner);
    QVERIFY(QTest::qWaitForWindowExposed(&owned));
    QWindowSystemInterface::handleWindowActivated(owned.windowHandle());
    QTRY_COMPARE(QApplication::activeWindow(), &owned);

    platform::info(box, QStringLiteral("given"));
    QCOMPARE(log.last().parent.data(), &owner); // the asking control's window
    platform::show(nullptr, {QStringLiteral("none given"), QString()});
    QCOMPARE(log.last().parent.data(), &owned); // the active window

    // No window active: the one activated last that is still shown.
    QWindowSystemInterface::handleWindowActivated(nullptr);
    QTRY_VERIFY(!QApplication::activeWindow());
    platform::ask(nullptr, QStringLiteral("none active"), QString());
    QCOMPARE(log.last().parent.data(), &owned);
    // A hidden asking window: the window the operator is left with.
    owned.hide();
    QWindowSystemInterface::handleWindowActivated(nullptr);
    QTRY_VERIFY(!QApplication::activeWindow());
    platform::warning(&owned, QStringLiteral("asked by a hidden window"));
    QCOMPARE(log.last().parent.data(), &owner);
    // Nothing shown at all: no window to stand over.
    owner.hide();
    platform::plain(nullptr, QStringLiteral("no window"));
    QVERIFY(!log.last().parent);
}

void TstPlatform::ownerGetsItsFocusBack()
{
    // Disabling the owner takes the focus out of it. A child window inside it (a list window in
    // the main window) gets its control back when the owned window goes, so its keys act at
    // once; a control gone or disabled meanwhile is not given it. Outside a child window the
    // owner's tab order decides, as before.
    QWidget owner;
    auto *ausserhalb = new QLineEdit(&owner);
    auto *mdi = new QMdiArea(&owner);
    mdi->setGeometry(0, 30, 300, 200);
    auto *kind = new QWidget;
    auto *eins = new QLineEdit(kind);
    auto *zwei = new QLineEdit(kind);
    auto *drei = new QLineEdit(kind);
    zwei->move(0, 30);
    drei->move(0, 60);
    mdi->addSubWindow(kind)->show();
    owner.resize(320, 240);
    owner.show();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    QWidget owned;
    owned.resize(200, 100);
    auto durch = [&](const std::function<void()> &waehrend) {
        platform::showOwned(&owned, &owner);
        QVERIFY(QTest::qWaitForWindowActive(&owned));
        waehrend();
        owned.hide();
        QTRY_COMPARE(QApplication::activeWindow(), &owner);
    };

    zwei->setFocus();
    durch([] {});
    QCOMPARE(QApplication::focusWidget(), zwei);

    drei->setFocus();
    durch([&] { delete drei; });

    eins->setFocus();
    durch([&] { eins->setEnabled(false); });
    QVERIFY(QApplication::focusWidget() != eins);

    ausserhalb->setFocus();
    auto *vorn = new QLineEdit(&owner);
    platform::beginTabOrder({vorn});
    durch([] {});
    QVERIFY(QApplication::focusWidget() != ausserhalb);
}

void TstPlatform::ownedWindowKnowsItsOwnerWhenMapped()
{
    // The window manager takes the owner from the window as it is mapped: the transient parent
    // must be there when the window is shown, not set just after.
    QWidget owner;
    owner.show();
    QWidget owned;
    QWindow *beiShow = reinterpret_cast<QWindow *>(1);
    struct Wacht : QObject
    {
        QWindow **ziel;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Show)
                *ziel = static_cast<QWidget *>(o)->windowHandle()->transientParent();
            return false;
        }
    } wacht;
    wacht.ziel = &beiShow;
    owned.installEventFilter(&wacht);
    platform::showOwned(&owned, &owner);
    QCOMPARE(beiShow, owner.windowHandle());
    owned.hide();
}

void TstPlatform::disabledOwnerActivatesItsWindow()
{
    // A click on a disabled owner activates it on screen; the window it waits for comes back on
    // top at once. After the window has gone, the owner is an ordinary window again.
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    QWidget owned;
    owned.resize(200, 100);
    platform::showOwned(&owned, &owner);
    QVERIFY(QTest::qWaitForWindowActive(&owned));
    owner.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &owned);
    owned.hide();
    QTRY_COMPARE(QApplication::activeWindow(), &owner);
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    owner.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &owner);
    QTest::qWait(20);
    QCOMPARE(QApplication::activeWindow(), &owner);
}

void TstPlatform::frameWithoutMinimiseComesBack()
{
    // A window manager that minimises a window without a minimise box anyway: it comes straight
    // back. One with the box stays minimised.
    QWidget tanpa;
    platform::setFrame(&tanpa, {.border = platform::Border::Fixed, .taskbar = false, .width = 3000, .height = 1500});
    QWidget dengan;
    platform::setFrame(&dengan, {.border = platform::Border::Fixed, .minButton = true, .width = 3000, .height = 1500});
    for (QWidget *w : {&tanpa, &dengan}) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->setWindowState(w->windowState() | Qt::WindowMinimized);
    }
    QTRY_VERIFY(!(tanpa.windowState() & Qt::WindowMinimized));
    QVERIFY(tanpa.isVisible());
    QVERIFY(dengan.windowState() & Qt::WindowMinimized);
}

void TstPlatform::workWaitsForTheFirstPaint()
{
    int kali = 0;
    platform::afterFirstPaint(nullptr, [&kali] { ++kali; });
    QWidget w;
    w.resize(200, 100);
    QCoreApplication::processEvents();
    QTest::qWait(20);
    QCOMPARE(kali, 0); // nothing painted yet
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_COMPARE(kali, 1);
    w.update();
    QTest::qWait(50);
    QCOMPARE(kali, 1); // once only

    // Work whose owner goes before anything is painted goes with it.
    auto *pemilik = new QObject;
    platform::afterFirstPaint(pemilik, [&kali] { ++kali; });
    delete pemilik;
    w.repaint();
    QTest::qWait(50);
    QCOMPARE(kali, 1);
}

void TstPlatform::tabOrderBegins()
{
    // Controls made in the order date, combo, a, b, c; the order begins with c then a.
    QWidget w;
    auto *tanggal = new QDateEdit(&w);
    auto *combo = new QComboBox(&w);
    combo->setEditable(true);
    auto *a = new QLineEdit(&w);
    auto *b = new QLineEdit(&w);
    auto *c = new QLineEdit(&w);
    auto *label = new QWidget(&w); // takes no focus
    Q_UNUSED(label);
    platform::beginTabOrder({c, a});
    QList<QWidget *> urutan;
    QWidget *x = &w;
    for (int i = 0; i < 40 && urutan.size() < 5; ++i) {
        x = x->nextInFocusChain();
        if (x == &w)
            break;
        if ((x->focusPolicy() & Qt::TabFocus) && x->isEnabled() && !x->focusProxy()
            && (x == tanggal || x == combo || x == a || x == b || x == c || x->parentWidget() == tanggal))
            urutan << (x->parentWidget() == tanggal ? tanggal : x);
    }
    QCOMPARE(urutan, (QList<QWidget *>{c, a, tanggal, combo, b}));
    // Opened with nothing chosen, the window puts the focus on the first of them.
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), c);
    QTest::keyClick(c, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), a);
}

// A table's editable combo box does not complete a typed text from its list: a filter box
// filters on the letters typed, not on the first entry they begin.
void TstPlatform::comboKeepsWhatIsTyped()
{
    QWidget form;
    platform::FormBuilder ui(&form);
    ui.build({{"CmbAlasan", platform::Kind::ComboBox, QStringLiteral("SEMUA"), 0, 0, 2000, 300}});
    auto *combo = ui.get<QComboBox>("CmbAlasan");
    combo->addItems({QStringLiteral("SEMUA"), QStringLiteral("rusak"), QStringLiteral("Rusak Berat")});
    QStringList diketik;
    connect(combo, &QComboBox::editTextChanged, this, [&](const QString &t) { diketik << t; });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    combo->setFocus();
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, QStringLiteral("rus"));
    QCOMPARE(combo->currentText(), QStringLiteral("rus"));
    QCOMPARE(diketik, (QStringList{QStringLiteral("r"), QStringLiteral("ru"), QStringLiteral("rus")}));
    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(combo->currentText(), QStringLiteral("rus"));
}

// A box the program filled takes the focus from the keyboard or the program with its text
// selected, so the figure typed replaces it; a click, a text the operator typed, a read-only box
// and an empty one keep the cursor as the box has it. An editable combo box's box alike, though
// the combo takes the focus and hands it on to the box past the box's event filters.
void TstPlatform::selectOnFocus_data()
{
    QTest::addColumn<bool>("combo");
    QTest::addColumn<int>("alasan"); // Qt::FocusReason
    QTest::addColumn<bool>("diketik"); // the text is the operator's
    QTest::addColumn<bool>("hanyaBaca");
    QTest::addColumn<QString>("teks");
    QTest::addColumn<QString>("terpilih");
    for (const bool combo : {false, true}) {
        const auto baris = [combo](const char *nama) -> QTestData & {
            return QTest::newRow(qPrintable(QLatin1String(nama) + QLatin1String(combo ? ", combo box" : ""))) << combo;
        };
        baris("Enter moved on to it") << int(Qt::OtherFocusReason) << false << false << "9000" << "9000";
        baris("Tab") << int(Qt::TabFocusReason) << false << false << "9000" << "9000";
        baris("its window came back") << int(Qt::ActiveWindowFocusReason) << false << false << "9000" << "9000";
        baris("a click") << int(Qt::MouseFocusReason) << false << false << "9000" << "";
        baris("typed by the operator") << int(Qt::OtherFocusReason) << true << false << "85" << "";
        baris("read-only") << int(Qt::OtherFocusReason) << false << true << "9000" << "";
        baris("empty") << int(Qt::OtherFocusReason) << false << false << "" << "";
    }
}

void TstPlatform::selectOnFocus()
{
    QFETCH(bool, combo);
    QFETCH(int, alasan);
    QFETCH(bool, diketik);
    QFETCH(bool, hanyaBaca);
    QFETCH(QString, teks);
    QFETCH(QString, terpilih);
    QWidget jendela;
    auto *lain = new QLineEdit(&jendela);
    QComboBox *pilihan = nullptr;
    QLineEdit *kotak = nullptr;
    if (combo) {
        pilihan = new QComboBox(&jendela);
        pilihan->setEditable(true);
        pilihan->addItems({QStringLiteral("Hilang"), QStringLiteral("Rusak")});
        pilihan->move(0, 40);
        kotak = pilihan->lineEdit();
    } else {
        kotak = new QLineEdit(&jendela);
        kotak->move(0, 40);
    }
    // The widget that takes the focus: the combo box for its box.
    QWidget *fokus = combo ? static_cast<QWidget *>(pilihan) : kotak;
    platform::setSelectOnFocus(kotak);
    platform::setSelectOnFocus(kotak); // once is enough: a second call adds nothing
    jendela.show();
    QVERIFY(QTest::qWaitForWindowActive(&jendela));
    kotak->setFocus();
    if (diketik)
        QTest::keyClicks(fokus, teks);
    else
        kotak->setText(teks);
    kotak->setReadOnly(hanyaBaca);
    kotak->setCursorPosition(1);
    lain->setFocus();
    if (alasan == Qt::ActiveWindowFocusReason) {
        // The window loses the keys to another and gets them back, the box still its focus.
        kotak->setFocus();
        QWidget lainJendela;
        lainJendela.show();
        lainJendela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&lainJendela));
        if (!diketik && !hanyaBaca && !teks.isEmpty())
            kotak->setCursorPosition(1);
        jendela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&jendela));
    } else {
        fokus->setFocus(Qt::FocusReason(alasan));
    }
    QCOMPARE(QApplication::focusWidget(), fokus);
    QCOMPARE(kotak->selectedText(), terpilih);
    if (!terpilih.isEmpty()) {
        QTest::keyClicks(fokus, QStringLiteral("8500"));
        QCOMPARE(kotak->text(), QStringLiteral("8500"));
    }
}

// A message box is wide enough for its title in the window manager's bold face beside the title
// bar's icon and buttons, however short its text ("Pending Transaksi" over "Transaksi telah
// dipending" was cut to "Pendi...nsaksi").
void TstPlatform::messageBoxHoldsItsTitle()
{
    platform::setMessageResponder({});
    for (const QString &judul : {QStringLiteral("Pending Transaksi"), QStringLiteral("PEMBELIAN TUNAI"),
                                 QStringLiteral("Konfirmasi Penghapusan Data Transaksi")}) {
        int lebar = 0;
        QTimer::singleShot(0, [&lebar] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            lebar = box->width();
            box->accept();
        });
        platform::plain(nullptr, QStringLiteral("Transaksi telah dipending"), judul);
        QFont tebal = QApplication::font();
        tebal.setBold(true);
        // The title, the window's icon and three buttons of the title bar's height each.
        const int perlu = QFontMetrics(tebal).horizontalAdvance(judul) + 4 * 20;
        QVERIFY2(lebar >= perlu, qPrintable(QStringLiteral("%1: %2 px, needs %3").arg(judul).arg(lebar).arg(perlu)));
    }
}

void TstPlatform::typingLimitBindsTypingOnly()
{
    QLineEdit box;
    platform::setTypingLimit(&box, 3);
    QCOMPARE(platform::typingLimit(&box), 3);
    QCOMPARE(box.maxLength(), 32767); // Qt's own limit would cut setText too
    // The program's text is never cut.
    box.setText(QStringLiteral("4389"));
    QCOMPARE(box.text(), QStringLiteral("4389"));
    // Typing into a full box adds nothing; after a deletion it adds up to the limit again.
    box.setCursorPosition(4);
    QTest::keyClick(&box, Qt::Key_1);
    QCOMPARE(box.text(), QStringLiteral("4389"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, QStringLiteral("75"));
    QCOMPARE(box.text(), QStringLiteral("437"));
    box.clear();
    QTest::keyClicks(&box, QStringLiteral("12345"));
    QCOMPARE(box.text(), QStringLiteral("123"));
    // A paste is shortened to the room left, where it is put.
    box.setText(QStringLiteral("9"));
    box.setCursorPosition(0);
    QGuiApplication::clipboard()->setText(QStringLiteral("abcdef"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    if (QGuiApplication::clipboard()->text() == QStringLiteral("abcdef")) {
        QCOMPARE(box.text(), QStringLiteral("ab9"));
        QCOMPARE(box.cursorPosition(), 2);
    }
    // Replacing a selection counts what stays.
    box.setText(QStringLiteral("123"));
    box.setSelection(1, 1);
    QTest::keyClick(&box, Qt::Key_X);
    QCOMPARE(box.text(), QStringLiteral("1x3"));
    // No limit: anything goes.
    platform::setTypingLimit(&box, 0);
    QCOMPARE(platform::typingLimit(&box), 0);
    QTest::keyClicks(&box, QStringLiteral("yz"));
    QCOMPARE(box.text().size(), 5);
}

// A parent in the windows' grey, 10 pixels wider than a control of the size on each side.
static void latarAbu(QWidget &induk, const QSize &ukuran)
{
    QPalette pi = induk.palette();
    pi.setColor(QPalette::Window, QColor(212, 208, 200));
    induk.setPalette(pi);
    induk.setAutoFillBackground(true);
    induk.resize(ukuran + QSize(20, 20));
}

void TstPlatform::keptPanelDrawsTheSame_data()
{
    QTest::addColumn<QSize>("ukuran");
    QTest::addColumn<QColor>("warna");
    QTest::addColumn<int>("keadaan"); // 0 plain, 1 focused, 2 read-only, 3 disabled
    for (const QSize &u : {QSize(241, 33), QSize(37, 16), QSize(133, 22)})
        for (const QColor &w : {QColor(Qt::white), QColor(255, 255, 192)})
            for (int k = 0; k < 4; ++k)
                QTest::addRow("%dx%d %s %d", u.width(), u.height(), qPrintable(w.name()), k) << u << w << k;
}

// A box that keeps its drawn panel shows the same pixels as one the style draws each time, at
// the first paint and at the next ones (drawn from what was kept), also after its text changed.
void TstPlatform::keptPanelDrawsTheSame()
{
    QFETCH(QSize, ukuran);
    QFETCH(QColor, warna);
    QFETCH(int, keadaan);
    auto gambar = [&](bool disimpan, const QString &teks) {
        QWidget induk;
        latarAbu(induk, ukuran);
        QLineEdit kotak(&induk);
        if (disimpan)
            platform::setKeptPanel(&kotak);
        kotak.setGeometry(QRect(QPoint(10, 10), ukuran));
        QPalette p = kotak.palette();
        p.setColor(QPalette::Base, warna);
        kotak.setPalette(p);
        kotak.setReadOnly(keadaan == 2);
        kotak.setEnabled(keadaan != 3);
        induk.show();
        if (keadaan == 1) {
            induk.activateWindow();
            kotak.setFocus();
        }
        kotak.setText(QStringLiteral("12036"));
        QCoreApplication::processEvents();
        QList<QImage> hasil{induk.grab().toImage()};
        kotak.setText(teks);
        hasil << induk.grab().toImage();
        return hasil;
    };
    for (const QString &teks : {QStringLiteral("12036"), QStringLiteral("Minyak Goreng")}) {
        const QList<QImage> biasa = gambar(false, teks);
        const QList<QImage> disimpan = gambar(true, teks);
        QCOMPARE(disimpan.at(0), biasa.at(0));
        QCOMPARE(disimpan.at(1), biasa.at(1));
    }
}

void TstPlatform::keptGroupFrameDrawsTheSame_data()
{
    QTest::addColumn<QSize>("ukuran");
    QTest::addColumn<int>("jenis"); // 0 no title, 1 a title, 2 a title with a check box
    QTest::addColumn<bool>("aktif");
    for (const QSize &u : {QSize(361, 95), QSize(160, 60)})
        for (int j = 0; j < 3; ++j)
            for (const bool a : {true, false})
                QTest::addRow("%dx%d %d %s", u.width(), u.height(), j, a ? "enabled" : "disabled") << u << j << a;
}

// A group that keeps its drawn frame shows the same pixels as one the style draws each time: at
// the first paint, after a label in it changed (the frame drawn again under the label from what
// was kept) and after its title changed.
void TstPlatform::keptGroupFrameDrawsTheSame()
{
    QFETCH(QSize, ukuran);
    QFETCH(int, jenis);
    QFETCH(bool, aktif);
    auto gambar = [&](bool disimpan) {
        QWidget induk;
        latarAbu(induk, ukuran);
        QGroupBox grup(jenis == 0 ? QString() : QStringLiteral("Total"), &induk);
        grup.setCheckable(jenis == 2);
        if (disimpan)
            platform::setKeptPanel(&grup);
        grup.setGeometry(QRect(QPoint(10, 10), ukuran));
        grup.setEnabled(aktif);
        QLabel label(QStringLiteral("125.000"), &grup);
        label.setGeometry(10, ukuran.height() / 2, 100, 22);
        induk.show();
        QCoreApplication::processEvents();
        QList<QImage> hasil{induk.grab().toImage()};
        label.setText(QStringLiteral("1.250.500"));
        hasil << induk.grab().toImage();
        grup.setTitle(jenis == 0 ? QStringLiteral("Total") : QString());
        hasil << induk.grab().toImage();
        return hasil;
    };
    const QList<QImage> biasa = gambar(false);
    const QList<QImage> disimpan = gambar(true);
    for (int i = 0; i < biasa.size(); ++i)
        QCOMPARE(disimpan.at(i), biasa.at(i));
}

void TstPlatform::quickTypingTypesAsTheBox_data()
{
    QTest::addColumn<QString>("awal");
    QTest::addColumn<int>("pilihDari"); // the selection before typing: from, length (-1: none)
    QTest::addColumn<int>("pilihPanjang");
    QTest::addColumn<QString>("kunci"); // typed key by key; "<" Backspace, "^" Ctrl+Z, "!" Ctrl+A
    QTest::addColumn<int>("jenis"); // 0 plain, 1 digits only (validator), 2 limit 5, 3 read-only, 4 max length 4
    QTest::newRow("a scanned code") << QString() << -1 << 0 << QStringLiteral("8991234567890") << 0;
    QTest::newRow("letters, capitals, blank and symbols") << QString() << -1 << 0 << QStringLiteral("2*Ab c-%_.") << 0;
    QTest::newRow("into the middle of a text") << QStringLiteral("ABCDEF") << 3 << 0 << QStringLiteral("xy") << 0;
    QTest::newRow("over a selection") << QStringLiteral("ABCDEF") << 1 << 3 << QStringLiteral("xy") << 0;
    QTest::newRow("typed, deleted, undone") << QString() << -1 << 0 << QStringLiteral("123<<4^5") << 0;
    QTest::newRow("select all, then type") << QStringLiteral("12036") << -1 << 0 << QStringLiteral("!77") << 0;
    QTest::newRow("a validator's refusal") << QString() << -1 << 0 << QStringLiteral("12a3b") << 1;
    QTest::newRow("a typing limit") << QStringLiteral("12") << -1 << 0 << QStringLiteral("34567<8") << 2;
    QTest::newRow("a read-only box") << QStringLiteral("12036") << -1 << 0 << QStringLiteral("45") << 3;
    QTest::newRow("the box's own length") << QString() << -1 << 0 << QStringLiteral("123456") << 4;
}

// A box that takes a scanner's keys ends as the box does by itself with the same keys: the text,
// the cursor, the selection, what undo gives, the signals, and the keys its parent is handed.
void TstPlatform::quickTypingTypesAsTheBox()
{
    QFETCH(QString, awal);
    QFETCH(int, pilihDari);
    QFETCH(int, pilihPanjang);
    QFETCH(QString, kunci);
    QFETCH(int, jenis);
    struct Hasil
    {
        QString teks, terpilih, setelahUndo;
        int kursor = 0, berubah = 0, disunting = 0, keInduk = 0;
        bool diubah = false;
        bool operator==(const Hasil &) const = default;
    };
    struct Induk : QWidget
    {
        int kunci = 0;
        void keyPressEvent(QKeyEvent *e) override
        {
            ++kunci;
            e->ignore();
        }
    };
    auto ketik = [&](bool cepat) {
        Induk induk;
        auto *kotak = new QLineEdit(&induk);
        if (cepat)
            platform::setQuickTyping(kotak);
        if (jenis == 1)
            kotak->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), kotak));
        if (jenis == 2)
            platform::setTypingLimit(kotak, 5);
        if (jenis == 4)
            kotak->setMaxLength(4);
        kotak->setText(awal);
        kotak->setReadOnly(jenis == 3);
        if (pilihDari >= 0) {
            kotak->setCursorPosition(pilihDari);
            if (pilihPanjang > 0)
                kotak->setSelection(pilihDari, pilihPanjang);
        }
        Hasil h;
        QObject::connect(kotak, &QLineEdit::textChanged, [&h] { ++h.berubah; });
        QObject::connect(kotak, &QLineEdit::textEdited, [&h] { ++h.disunting; });
        induk.show();
        kotak->setFocus();
        for (const QChar c : kunci) {
            if (c == u'<')
                QTest::keyClick(kotak, Qt::Key_Backspace);
            else if (c == u'^')
                QTest::keyClick(kotak, Qt::Key_Z, Qt::ControlModifier);
            else if (c == u'!')
                QTest::keyClick(kotak, Qt::Key_A, Qt::ControlModifier);
            else
                QTest::keyClicks(kotak, QString(c));
        }
        h.teks = kotak->text();
        h.terpilih = kotak->selectedText();
        h.kursor = kotak->cursorPosition();
        h.diubah = kotak->isModified();
        h.keInduk = induk.kunci;
        kotak->undo();
        h.setelahUndo = kotak->text();
        return h;
    };
    const Hasil biasa = ketik(false);
    const Hasil cepat = ketik(true);
    QCOMPARE(cepat.teks, biasa.teks);
    QCOMPARE(cepat.terpilih, biasa.terpilih);
    QCOMPARE(cepat.kursor, biasa.kursor);
    QCOMPARE(cepat.berubah, biasa.berubah);
    QCOMPARE(cepat.disunting, biasa.disunting);
    QCOMPARE(cepat.diubah, biasa.diubah);
    QCOMPARE(cepat.keInduk, biasa.keInduk);
    QCOMPARE(cepat.setelahUndo, biasa.setelahUndo);
}

// Of a burst of keys the box handles the first itself (which restarts the cursor's blinking) and
// the others are inserted for it; after a pause of more than a quarter of a second the next key
// is the box's again, so the cursor shows while the operator types.
void TstPlatform::quickTypingLeavesAKeyAfterAPauseToTheBox()
{
    struct Kotak : QLineEdit
    {
        int kunci = 0;
        void keyPressEvent(QKeyEvent *e) override
        {
            ++kunci;
            QLineEdit::keyPressEvent(e);
        }
    };
    Kotak kotak;
    platform::setQuickTyping(&kotak);
    platform::setQuickTyping(&kotak); // a second call changes nothing
    kotak.show();
    kotak.setFocus();
    QTest::keyClicks(&kotak, QStringLiteral("8991234567890"));
    QCOMPARE(kotak.text(), QStringLiteral("8991234567890"));
    QCOMPARE(kotak.kunci, 1);
    QTest::keyClick(&kotak, Qt::Key_Backspace); // not a character: always the box's
    QCOMPARE(kotak.kunci, 2);
    QTest::qWait(300);
    QTest::keyClicks(&kotak, QStringLiteral("12"));
    QCOMPARE(kotak.kunci, 3);
    QCOMPARE(kotak.text(), QStringLiteral("89912345678912"));
}

void TstPlatform::enterPressesFocusedButton()
{
    // Outside a dialog too, Enter and the keypad's Enter press a focused push or tool button;
    // a tick box is not ticked by it, and Enter with a modifier presses nothing.
    QWidget w;
    auto *tombol = new QPushButton(QStringLiteral("Baru [F5]"), &w);
    auto *alat = new QToolButton(&w);
    auto *centang = new QCheckBox(QStringLiteral("x"), &w);
    w.show();
    QSignalSpy klik(tombol, &QPushButton::clicked);
    QSignalSpy klikAlat(alat, &QToolButton::clicked);
    tombol->setFocus();
    QTest::keyClick(tombol, Qt::Key_Return);
    QTest::keyClick(tombol, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(tombol, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(klik.count(), 2);
    QTest::keyClick(alat, Qt::Key_Return);
    QCOMPARE(klikAlat.count(), 1);
    QTest::keyClick(centang, Qt::Key_Return);
    QVERIFY(!centang->isChecked());
    tombol->setEnabled(false);
    QTest::keyClick(tombol, Qt::Key_Return);
    QCOMPARE(klik.count(), 2);
}

void TstPlatform::twipsAndColours()
{
    QCOMPARE(platform::px(1440), 96);
    QCOMPARE(platform::twipsRect(120, 360, 9855, 360), QRect(8, 24, 657, 24));
    // Red in the low byte.
    QCOMPARE(platform::colorFromNumber(14012364), QColor(204, 207, 213));
    QCOMPARE(platform::numberFromColor(QColor(214, 217, 223)), qint64(14670294));
    QCOMPARE(platform::colorFromNumber(16777215), QColor(255, 255, 255));
}

void TstPlatform::fontsMapToInstalled()
{
    const QString arial = platform::installedFamily(QStringLiteral("Arial"));
    QVERIFY(!arial.isEmpty());
    const QFont f = platform::font(QStringLiteral("Tahoma"), 9, true);
    QVERIFY(f.bold());
    QCOMPARE(f.pointSizeF(), 9.0);
    QVERIFY(platform::installedFamily(QStringLiteral("Courier New")).contains(QStringLiteral("Mono")));
    // "Sans Serif" in a name is a sans family.
    for (const char *sans : {"MS Sans Serif", "Microsoft Sans Serif"})
        QVERIFY2(!platform::installedFamily(QLatin1String(sans)).contains(QStringLiteral("Serif")), sans);
    QVERIFY(platform::installedFamily(QStringLiteral("Times New Roman")).contains(QStringLiteral("Serif")));
    // Verdana's wide proportions are kept by the Vera design rather than by a narrower Arial.
    QCOMPARE(platform::installedFamily(QStringLiteral("Verdana")), QStringLiteral("DejaVu Sans"));
    // The windows' own faces are the Wine project's Tahoma, which the program adds itself (it
    // lies outside fontconfig's folders), regular and bold, here as in the program.
    for (const char *name : {"MS Sans Serif", "Tahoma"})
        QCOMPARE(platform::installedFamily(QLatin1String(name)), QStringLiteral("Tahoma"));
    for (bool bold : {false, true}) {
        const QFontInfo got(platform::font(QStringLiteral("MS Sans Serif"), 8, bold));
        QCOMPARE(got.family(), QStringLiteral("Tahoma"));
        QCOMPARE(got.bold(), bold);
    }
    // At 8 pt Tahoma sets a sale number within MS Sans Serif's 156 px, where Liberation Sans
    // takes 162.
    const QString faktur = QStringLiteral("PJL20230824-0007-KAS-140533");
    const int tahoma = QFontMetrics(platform::font(QStringLiteral("MS Sans Serif"), 8)).horizontalAdvance(faktur);
    QFont liberation(QStringLiteral("Liberation Sans"));
    liberation.setPointSizeF(8);
    QVERIFY2(tahoma <= 156, qPrintable(QString::number(tahoma)));
    QVERIFY(tahoma < QFontMetrics(liberation).horizontalAdvance(faktur));
}

void TstPlatform::singleFormClosedAnyWay()
{
    FormUji *a = FormUji::Load();
    QCOMPARE(a->muat, 1);
    QCOMPARE(FormUji::Load(), a); // loaded once
    a->bolehTutup = false;
    QVERIFY(!a->close());
    QVERIFY(FormUji::IsLoaded());
    // Its own close (a close box, an owner) unloads it at once, before the deferred deletion.
    a->bolehTutup = true;
    QVERIFY(a->close());
    QVERIFY(!FormUji::IsLoaded());
    QCOMPARE(FormUji::Get(), nullptr);
    FormUji *b = FormUji::Load();
    QVERIFY(b != a);
    QCOMPARE(b->muat, 1);
    QVERIFY(FormUji::Unload());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstPlatform::windowFrames_data()
{
    QTest::addColumn<int>("border");
    QTest::addColumn<bool>("controlBox");
    QTest::addColumn<bool>("minButton");
    QTest::addColumn<bool>("maxButton");
    QTest::addColumn<bool>("taskbar");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("title");
    QTest::addColumn<bool>("fixedSize");
    using B = platform::Border;
    QTest::newRow("fixed, close box only, off the task bar")
        << int(B::Fixed) << true << false << false << false << int(Qt::Dialog) << true << true;
    QTest::newRow("fixed, no control box") << int(B::Fixed) << false << false << false << true << int(Qt::Window)
                                           << true << true;
    QTest::newRow("fixed with a minimise box") << int(B::Fixed) << true << true << false << true << int(Qt::Window)
                                               << true << true;
    QTest::newRow("sizable with both boxes") << int(B::Sizable) << true << true << true << true << int(Qt::Window)
                                             << true << false;
    QTest::newRow("no border") << int(B::None) << true << false << false << true << int(Qt::Window) << false << true;
    QTest::newRow("no border, off the task bar")
        << int(B::None) << true << false << false << false << int(Qt::Tool) << false << true;
}

void TstPlatform::windowFrames()
{
    QFETCH(int, border);
    QFETCH(bool, controlBox);
    QFETCH(bool, minButton);
    QFETCH(bool, maxButton);
    QFETCH(bool, taskbar);
    QFETCH(int, type);
    QFETCH(bool, title);
    QFETCH(bool, fixedSize);
    QWidget w;
    // A window starts with every box; the frame takes away what its table does not give.
    w.setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    platform::setFrame(&w, {platform::Border(border), controlBox, minButton, maxButton, taskbar, 3000, 1500});
    const Qt::WindowFlags f = w.windowFlags();
    QCOMPARE(int(f & Qt::WindowType_Mask), type);
    QCOMPARE(f.testFlag(Qt::FramelessWindowHint), !title);
    if (title) {
        QVERIFY(f.testFlag(Qt::CustomizeWindowHint)); // only the boxes asked for
        QVERIFY(f.testFlag(Qt::WindowTitleHint));
        QCOMPARE(f.testFlag(Qt::WindowCloseButtonHint), controlBox);
        QCOMPARE(f.testFlag(Qt::WindowSystemMenuHint), controlBox);
        QCOMPARE(f.testFlag(Qt::WindowMinimizeButtonHint), minButton);
        QCOMPARE(f.testFlag(Qt::WindowMaximizeButtonHint), maxButton);
    }
    QCOMPARE(w.size(), platform::twipsSize(3000, 1500));
    QCOMPARE(w.minimumSize() == w.maximumSize(), fixedSize);
}

void TstPlatform::emptyTitleStaysEmpty()
{
    // Left to itself the window system titles an untitled window with the program's name.
    QWidget w;
    platform::setFrame(&w, {});
    w.setWindowTitle(QString());
    w.show();
    QVERIFY(w.windowHandle());
    QCOMPARE(w.windowHandle()->title(), QStringLiteral(" "));
    w.setWindowTitle(QStringLiteral("Menghapus tabel"));
    QCOMPARE(w.windowHandle()->title(), QStringLiteral("Menghapus tabel"));
    w.setWindowTitle(QString());
    QCOMPARE(w.windowHandle()->title(), QStringLiteral(" "));
    QCOMPARE(w.windowTitle(), QString()); // what the program reads stays empty
}

// A label of a control table never cuts its text, whatever its font: a one-line label grows
// from the side its alignment keeps, a label drawn as a box keeps its box, and a label sized to
// its text follows a text set while it is shown.
void TstPlatform::tableLabelsKeepTheirText()
{
    QWidget form;
    platform::FormBuilder ui(&form);
    ui.build({
        {"Kiri", platform::Kind::Label, QStringLiteral("Import Data dari Excel"), 0, 0, 600, 270},
        {"Kanan", platform::Kind::Label, QStringLiteral("TotalHargaJual"), 3000, 600, 600, 270},
        {"Kotak", platform::Kind::Label, QStringLiteral("Import Data dari Excel"), 0, 1200, 600, 270},
        {"Pas", platform::Kind::Label, QStringLiteral("---"), 0, 1800, 0, 0},
    });
    QCOMPARE(form.font().family(), platform::installedFamily(QStringLiteral("MS Sans Serif")));
    QCOMPARE(form.font().pointSizeF(), 8.0);
    auto *kanan = ui.get<QLabel>("Kanan");
    kanan->setAlignment(Qt::AlignRight | Qt::AlignTop);
    auto *kotak = ui.get<QLabel>("Kotak");
    kotak->setFrameShape(QFrame::Box);
    const int tepiKanan = kanan->geometry().right();
    ui.get<QLabel>("Kiri")->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
    form.show();
    QCoreApplication::processEvents();
    auto *kiri = ui.get<QLabel>("Kiri");
    QVERIFY(kiri->width() >= QFontMetrics(kiri->font()).horizontalAdvance(kiri->text()));
    QCOMPARE(kiri->x(), 0);
    QVERIFY(kanan->width() > platform::px(600));
    QCOMPARE(kanan->geometry().right(), tepiKanan);
    QCOMPARE(kotak->width(), platform::px(600));
    auto *pas = ui.get<QLabel>("Pas");
    pas->setText(QStringLiteral("/home/toko/data/penjualan-2023/toko.db"));
    QCoreApplication::processEvents();
    QVERIFY(pas->width() >= QFontMetrics(pas->font()).horizontalAdvance(pas->text()));
    pas->setText(QStringLiteral("x"));
    QCoreApplication::processEvents();
    QCOMPARE(pas->width(), pas->sizeHint().width());
}

void TstPlatform::ribbonContents()
{
    platform::Ribbon ribbon;
    QCOMPARE(ribbon.height(), platform::px(1740));
    ribbon.AddTab(QStringLiteral("1"), QStringLiteral("SATU"));
    ribbon.AddTab(QStringLiteral("2"), QStringLiteral("  DUA  "));
    ribbon.AddCat(QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("Kat A"), false);
    ribbon.AddCat(QStringLiteral("b"), QStringLiteral("2"), QString(), true);
    ribbon.AddCat(QStringLiteral("x"), QStringLiteral("9"), QString(), false); // no such tab
    QPixmap pm(8, 8);
    pm.fill(Qt::red);
    ribbon.AddButton(QStringLiteral("b1"), QStringLiteral("b"), QStringLiteral(" B1 "), QIcon(pm));
    ribbon.AddButton(QStringLiteral("a1"), QStringLiteral("a"), QStringLiteral("A1"), QIcon(pm));
    ribbon.AddButton(QStringLiteral("a2"), QStringLiteral("a"), QStringLiteral("A2"), QIcon(pm));
    ribbon.AddButton(QStringLiteral("x1"), QStringLiteral("x"), QStringLiteral("X1"), QIcon(pm)); // nowhere
    ribbon.Refresh();
    QCOMPARE(ribbon.tabIds(), (QStringList{"1", "2"}));
    QCOMPARE(ribbon.tabCaption(QStringLiteral("2")), QStringLiteral("  DUA  "));
    QCOMPARE(ribbon.buttonIds(), (QStringList{"b1", "a1", "a2"}));
    QCOMPARE(ribbon.buttonIds(QStringLiteral("1")), (QStringList{"a1", "a2"}));
    QCOMPARE(ribbon.buttonIds(QStringLiteral("2")), QStringList{"b1"});
    QVERIFY(ribbon.categoryHasDialogButton(QStringLiteral("b")));
    QVERIFY(!ribbon.categoryHasDialogButton(QStringLiteral("a")));
    QVERIFY(!ribbon.hasButton(QStringLiteral("x1")));
    // Buttons follow each other from the category's left edge in the order they were added.
    ribbon.resize(800, ribbon.height());
    ribbon.show();
    QVERIFY(ribbon.button(QStringLiteral("a1"))->x() < ribbon.button(QStringLiteral("a2"))->x());

    QSignalSpy clicks(&ribbon, &platform::Ribbon::ButtonClick);
    ribbon.button(QStringLiteral("b1"))->click();
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.at(0).at(0).toString(), QStringLiteral("b1"));
    QCOMPARE(clicks.at(0).at(1).toString(), QStringLiteral(" B1 "));
}

void TstPlatform::ribbonSkins_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("skin");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << 0 << "BLACK";
    QTest::newRow("1") << 1 << 1 << "BLUE";
    QTest::newRow("2") << 2 << 2 << "SILVER";
    QTest::newRow("3 counts as 0") << 3 << 0 << "BLACK";
    QTest::newRow("-1 counts as 0") << -1 << 0 << "BLACK";
}

void TstPlatform::ribbonSkins()
{
    QFETCH(int, theme);
    QFETCH(int, skin);
    QFETCH(QString, name);
    // The blue skin's picture is drawn ahead on a thread of its own, the others when first asked
    // for: both give the same picture.
    if (theme == 1)
        platform::Ribbon::drawBackgroundAhead(theme);
    platform::Ribbon ribbon;
    ribbon.setTheme(theme);
    QCOMPARE(ribbon.Theme(), skin);
    QCOMPARE(platform::Ribbon::skinName(theme), name);
    QCOMPARE(ribbon.BackColor(), platform::Ribbon::skinColor(skin));
    if (skin == 2)
        QCOMPARE(ribbon.BackColor(), QColor(208, 212, 221));
    const QPixmap background = ribbon.LoadBackground();
    QVERIFY(!background.isNull());
    // The picture ends in the skin's colour at its far corner, so the colour continues it.
    QCOMPARE(background.toImage().pixelColor(background.width() - 1, background.height() - 1), ribbon.BackColor());

    // Every pixel is the slope from the light corner to the skin's colour, u^0.6 of the larger of
    // the two distances from that corner, with a 4 x 4 ordered dither: checked on a grid whose
    // steps meet every place of the dither pattern, the columns where the slope turns and the
    // edges.
    const QImage gambar = background.toImage();
    const int w = gambar.width(), h = gambar.height();
    const QColor base = platform::Ribbon::skinColor(skin);
    const double campur = skin == 0 ? 0.25 : 0.75;
    const double terang[3] = {base.redF() + (1 - base.redF()) * campur, base.greenF() + (1 - base.greenF()) * campur,
                              base.blueF() + (1 - base.blueF()) * campur};
    static constexpr int Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = 0; y < h; y += (y % 97 == 0 ? 1 : 13)) {
        for (int x = 0; x < w; x += (x % 89 == 0 ? 1 : 11)) {
            const double t = std::pow(std::max(double(x) / (w - 1), double(y) / (h - 1)), 0.6);
            const double d = (Bayer[y % 4][x % 4] + 0.5) / 16.0;
            const int akhir[3] = {base.red(), base.green(), base.blue()};
            QColor harap = base;
            if (t < 1.0) {
                int c[3];
                for (int k = 0; k < 3; ++k) {
                    const double a = QColor::fromRgbF(float(terang[0]), float(terang[1]), float(terang[2])).rgb() >> (16 - 8 * k) & 0xff;
                    c[k] = std::clamp(int(std::floor(a + (akhir[k] - a) * t + d)), 0, 255);
                }
                harap = QColor(c[0], c[1], c[2]);
            }
            QCOMPARE(gambar.pixelColor(x, y), harap);
        }
    }
}

void TstPlatform::clipboardHoldsTheImage()
{
    QImage label(40, 25, QImage::Format_RGB32);
    label.fill(Qt::white);
    label.setPixel(1, 2, qRgb(0, 0, 0));
    QGuiApplication::clipboard()->setText(QStringLiteral("what was there before"));
    QVERIFY(platform::copyImageToClipboard(label));
    const QClipboard *clipboard = QGuiApplication::clipboard();
    QVERIFY(clipboard->text().isEmpty());
    QCOMPARE(clipboard->image().convertToFormat(QImage::Format_RGB32), label);
    QVERIFY(!platform::copyImageToClipboard(QImage())); // nothing to copy is no copy

    // The seam takes the picture instead, and its answer is the outcome.
    testing::ClipboardLog log;
    QVERIFY(platform::copyImageToClipboard(label));
    QCOMPARE(log.images, QList<QImage>{label});
    log.refuse = true;
    QVERIFY(!platform::copyImageToClipboard(label));
}

// The fault modes of this executable: a window's code asking its control table for a name it
// does not have, for a control of another kind, or naming a control twice.
int salahTabel(const char *mode)
{
    QWidget w;
    w.setObjectName(QStringLiteral("Jendela"));
    platform::FormBuilder ui(&w);
    ui.build({{"CmdOk", platform::Kind::Button, QStringLiteral("Ok"), 0, 0, 900, 300}});
    if (qstrcmp(mode, "nama") == 0)
        ui.widget("CmdBatal");
    else if (qstrcmp(mode, "jenis") == 0)
        ui.get<QLineEdit>("CmdOk");
    else
        ui.add({"CmdOk", platform::Kind::Button, QStringLiteral("Ok"), 0, 400, 900, 300});
    return 0;
}

void TstPlatform::modulesLoadWhenFirstUsed()
{
    // Each module is loaded at the first ask for its entry and kept; a module or an entry that is
    // not there is an answer with its reason, not a crash.
    QString alasan;
    QVERIFY(!platform::moduleFunction("posnotthere", "pos_entry", &alasan));
    QVERIFY2(alasan.contains(QLatin1String("posnotthere")), qPrintable(alasan));
    QVERIFY(!platform::moduleLoaded("posnotthere"));
    QVERIFY(!platform::moduleLoaded(platform::WorkbookModule));
    alasan.clear();
    QVERIFY(platform::moduleFunction(platform::WorkbookModule, platform::WorkbookModuleEntry, &alasan));
    QVERIFY2(alasan.isEmpty(), qPrintable(alasan));
    QVERIFY(platform::moduleLoaded(platform::WorkbookModule));
    QVERIFY(!platform::moduleFunction(platform::WorkbookModule, "pos_notAnEntry", &alasan));
    QVERIFY2(alasan.contains(QLatin1String("pos_notAnEntry")), qPrintable(alasan));
    // Every module the platform layer names is built beside the program.
    for (const auto &[modul, masukan] : {std::pair{platform::PrintModule, platform::PrintModuleEntry},
                                          std::pair{platform::ChartModule, platform::ChartModuleEntry}}) {
        alasan.clear();
        QVERIFY2(platform::moduleFunction(modul, masukan, &alasan), qPrintable(alasan));
    }
}

void TstPlatform::controlTableFaultsStopAtOnce_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("pesan");
    QTest::newRow("unknown name") << "nama" << "Jendela has no control named CmdBatal";
    QTest::newRow("wrong kind") << "jenis" << "control CmdOk is a QPushButton, not a QLineEdit";
    QTest::newRow("named twice") << "dua" << "Jendela has two controls named CmdOk";
}

void TstPlatform::controlTableFaultsStopAtOnce()
{
    QFETCH(QString, mode);
    QFETCH(QString, pesan);
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--salah-tabel"), mode});
    QVERIFY(p.waitForFinished(60000));
    QVERIFY(p.exitStatus() == QProcess::CrashExit || p.exitCode() != 0);
    QVERIFY2(QString::fromUtf8(p.readAllStandardError()).contains(pesan), qPrintable(pesan));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc >= 3 && qstrcmp(argv[1], "--salah-tabel") == 0)
        return salahTabel(argv[2]);
    TstPlatform test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_platform.moc"
