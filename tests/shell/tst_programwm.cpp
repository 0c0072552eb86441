// The program under a real window manager (openbox on Xvfb, started by tests/support/dengan-wm.sh),
// with real message boxes answered by keys: it ends only through its own exits. The cashier holds
// a sale with F5 while the main window is hidden behind the till, answers both boxes with Enter
// and presses Enter once more: the till stays open on a new sale and nothing asks to leave.
#include "ShellFixture.h"

#include "till/DataUji.h"

#include "platform/Processes.h"
#include "platform/StripedList.h"
#include "till/CcJual.h"
#include "till/CcJualBack.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

void xdotool(const QStringList &argumen)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), argumen);
    p.waitForFinished(10000);
    // Let the window manager and the program handle what followed.
    QTest::qWait(300);
}

void tombol(const QString &nama)
{
    xdotool({QStringLiteral("key"), nama});
}

// Answers every real message box with Enter, as the cashier does, once the box has the keys: a box
// runs a loop of its own, inside the wait of the key that opened it, so the answer comes from a
// timer. It keeps each box's text and the window it stood over.
class Penjawab : public QObject
{
public:
    struct Kotak
    {
        QString teks;
        QPointer<QWidget> induk;
    };
    QList<Kotak> kotak;

    Penjawab()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *k = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!k || !k->isVisible() || QApplication::activeWindow() != k || k == m_terakhir)
                return;
            m_terakhir = k;
            kotak.append({k->text(), k->parentWidget()});
            QProcess::startDetached(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
        });
        m_timer.start(50);
    }

private:
    QTimer m_timer;
    QPointer<QMessageBox> m_terakhir;
};

} // namespace

class TstProgramWM : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void tahanDenganF5TidakMengakhiriProgram();
};

void TstProgramWM::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display with a window manager: run through tests/support/dengan-wm.sh");
}

void TstProgramWM::cleanup()
{
    uji::tutupJendelaKasir();
    shelltest::tutupSemua();
    QTest::qWait(300);
}

void TstProgramWM::tahanDenganF5TidakMengakhiriProgram()
{
    shelltest::mulai();
    uji::Kasir k;
    testing::ProcessLog proses;
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 50);
    // As the start-up leaves the program.
    platform::endOnlyThroughEndProcess();

    FrmUtama::Show();
    FrmUtama *utama = FrmUtama::Get();
    QVERIFY(QTest::qWaitForWindowActive(utama, 5000));
    CcJual0 *menu = FrmUtama::Fokus<CcJual0>();
    QVERIFY(menu);
    menu->CmdJual->click();
    const QPointer<CcJual> till = CcJual::Get();
    QVERIFY(till && QTest::qWaitForWindowActive(till, 5000));
    QVERIFY(!utama->isVisible()); // hidden behind the till until it closes
    QTRY_COMPARE(QApplication::focusWidget(), till->TxtKode);
    xdotool({QStringLiteral("type"), QStringLiteral("ABC")});
    tombol(QStringLiteral("Return"));
    QTRY_COMPARE(till->LV1->itemCount(), 1);

    // From here on the boxes are real, shown and answered with Enter as the cashier does.
    platform::setMessageResponder({});
    Penjawab penjawab;
    tombol(QStringLiteral("F5"));
    QTRY_COMPARE_WITH_TIMEOUT(penjawab.kotak.size(), 2, 10000);
    QVERIFY2(till, "the till closed");
    QVERIFY(penjawab.kotak.at(0).teks.contains(QStringLiteral("Pending Transaksi")));
    QCOMPARE(penjawab.kotak.at(0).induk.data(), till);
    QCOMPARE(penjawab.kotak.at(1).teks, QStringLiteral("Transaksi telah dipending"));
    // The box stands over the till, though no window was active as it opened.
    QCOMPARE(penjawab.kotak.at(1).induk.data(), till);
    QTRY_VERIFY(!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
    QTest::qWait(500);

    // The till is open on a new sale, the main window hidden behind it and not closing.
    QVERIFY2(till && CcJual::IsLoaded(), "the till closed");
    QVERIFY(till->isVisible());
    QCOMPARE(till->LV1->itemCount(), 0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanGlobal")), 1);
    QVERIFY(FrmUtama::IsLoaded());
    QVERIFY(!utama->isVisible());
    QVERIFY(!FrmUKeluar::IsLoaded());
    QTRY_COMPARE(QApplication::activeWindow(), till);

    // One Enter more, as a cashier's habit gives it: it reaches the till, not an exit question.
    tombol(QStringLiteral("Return"));
    QTest::qWait(500);
    QVERIFY(!FrmUKeluar::IsLoaded());
    QVERIFY(!proses.ended);
    QVERIFY(till->isVisible());
    QVERIFY(!utama->isVisible());
    testing::MessageLog diam; // the windows' closing asks nothing of a person
}

// The tests run inside the window loop, as the program does: whatever would end that loop (a last
// window closing) would end the program.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TstProgramWM test;
    QTimer::singleShot(0, &app, [&] { QCoreApplication::exit(QTest::qExec(&test, argc, argv)); });
    return QApplication::exec();
}
#include "tst_programwm.moc"
