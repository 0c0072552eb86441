// The till under a real window manager (openbox on Xvfb, started by tests/support/dengan-wm.sh):
// the window manager, not the program, decides what lies on top and which window gets the keys.
// A click on the till while a picker is open leaves the picker on top and keeps the keys there;
// the focus lands in the code box when the till opens and after the pickers and the held-sales
// list, so a scan typed on the keyboard reaches the code box; an owned window the window manager
// minimises comes straight back.
#include "DataUji.h"
#include "support/TestSupport.h"
#include "till/CcJual.h"
#include "till/CcJualBack.h"
#include "till/CcJualPending.h"
#include "till/pickers/CcJualBarang.h"
#include "platform/StripedList.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

namespace {

QString jalankan(const QString &program, const QStringList &argumen)
{
    QProcess p;
    p.start(program, argumen);
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// Real input, through the X server: the window manager sees it as a user's.
void xdotool(const QStringList &argumen)
{
    jalankan(QStringLiteral("xdotool"), argumen);
    // Let the window manager and the program handle what followed.
    QTest::qWait(300);
}

void klik(QWidget *w, QPoint titik)
{
    const QPoint layar = w->mapToGlobal(titik);
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(layar.x()),
             QString::number(layar.y()), QStringLiteral("click"), QStringLiteral("1")});
}

void tombol(const QString &nama)
{
    xdotool({QStringLiteral("key"), nama});
}

// The client windows from bottom to top, as the window manager stacks them.
QList<quint64> tumpukan()
{
    const QString keluaran = jalankan(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QList<quint64> id;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = hex.globalMatch(keluaran); it.hasNext();)
        id << it.next().captured().mid(2).toULongLong(nullptr, 16);
    return id;
}

bool diAtas(QWidget *atas, QWidget *bawah)
{
    const QList<quint64> t = tumpukan();
    const qsizetype a = t.indexOf(quint64(atas->winId()));
    const qsizetype b = t.indexOf(quint64(bawah->winId()));
    return a >= 0 && b >= 0 && a > b;
}

quint64 fokusX()
{
    return jalankan(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).trimmed().toULongLong();
}

} // namespace

class TstKasirWM : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void pemilihTetapDiAtas();
    void pindaiSetelahJendelaMilik();
    void jendelaMilikTidakBisaDiminimize();

private:
    CcJual *buka();
    std::unique_ptr<uji::Kasir> m_k;
};

void TstKasirWM::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display with a window manager: run through tests/support/dengan-wm.sh");
}

void TstKasirWM::init()
{
    m_k = std::make_unique<uji::Kasir>();
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 50);
    uji::tambahBarang(QStringLiteral("XYZ"), QStringLiteral("Minyak Goreng"), 12000, 12345, 10);
    // The date box open: before the code box in the window, it is where a stray focus would go.
    uji::aturIzin(QStringLiteral("TANGGAL PENJUALAN BISA DIRUBAH"), QString(), QString());
}

void TstKasirWM::cleanup()
{
    m_k.reset();
    QTest::qWait(300);
}

CcJual *TstKasirWM::buka()
{
    CcJualBack::Show();
    CcJual *till = CcJual::Get();
    if (!till || !QTest::qWaitForWindowActive(till, 5000))
        return nullptr;
    QTest::qWait(300);
    return till;
}

void TstKasirWM::pemilihTetapDiAtas()
{
    CcJual *till = buka();
    QVERIFY(till);
    QTRY_COMPARE(QApplication::focusWidget(), till->TxtKode);
    QTRY_COMPARE(fokusX(), quint64(till->winId()));
    // A code that matches no item opens the item picker over the till.
    tombol(QStringLiteral("s"));
    tombol(QStringLiteral("Return"));
    CcJualBarang *picker = CcJualBarang::Get();
    QVERIFY(picker && picker->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(picker, 5000));
    QTRY_VERIFY(diAtas(picker, till));
    // The cashier clicks the till, beside the picker: the picker stays on top and keeps the keys.
    klik(till, QPoint(20, till->height() - 20));
    klik(till, QPoint(till->width() - 20, 60));
    QTRY_VERIFY(diAtas(picker, till));
    QTRY_COMPARE(QApplication::activeWindow(), picker);
    QTRY_COMPARE(fokusX(), quint64(picker->winId()));
    // Esc goes to the picker, not to the disabled till (which would ask to leave).
    tombol(QStringLiteral("Escape"));
    QTRY_VERIFY(!CcJualBarang::IsLoaded() || !picker->isVisible());
    QVERIFY(m_k->pesan.messages.isEmpty());
    QTRY_COMPARE(QApplication::activeWindow(), till);
    QTRY_COMPARE(QApplication::focusWidget(), till->TxtKode);
}

void TstKasirWM::pindaiSetelahJendelaMilik()
{
    CcJual *till = buka();
    QVERIFY(till);
    // A scan at once after opening lands in the code box.
    xdotool({QStringLiteral("type"), QStringLiteral("ABC")});
    tombol(QStringLiteral("Return"));
    QTRY_COMPARE(till->LV1->itemCount(), 1);
    QCOMPARE(till->TxtTanggal->date(), QDate(2023, 8, 24));

    // After the item picker: a pick, then the next scan.
    tombol(QStringLiteral("z"));
    tombol(QStringLiteral("Return"));
    CcJualBarang *picker = CcJualBarang::Get();
    QVERIFY(picker && QTest::qWaitForWindowActive(picker, 5000));
    tombol(QStringLiteral("Escape"));
    QTRY_COMPARE(QApplication::focusWidget(), till->TxtKode);
    QTRY_COMPARE(fokusX(), quint64(till->winId()));
    QCOMPARE(till->TxtKode->text(), QStringLiteral("z")); // left as it was: the cashier types over it
    tombol(QStringLiteral("ctrl+a"));
    xdotool({QStringLiteral("type"), QStringLiteral("3*XYZ")});
    tombol(QStringLiteral("Return"));
    QTRY_COMPARE(till->LV1->itemCount(), 2);

    // Hold, then take it up again from the held-sales list: the focus is back in the code box.
    tombol(QStringLiteral("F3"));
    QTRY_COMPARE(till->LV1->itemCount(), 0);
    tombol(QStringLiteral("F4"));
    CcJualPending *daftar = CcJualPending::Get();
    QVERIFY(daftar && QTest::qWaitForWindowActive(daftar, 5000));
    daftar->LV1->setFocus();
    tombol(QStringLiteral("Return"));
    QTRY_VERIFY(!CcJualPending::IsLoaded());
    QTRY_COMPARE(till->LV1->itemCount(), 2);
    QTRY_COMPARE(QApplication::activeWindow(), till);
    QTRY_COMPARE(QApplication::focusWidget(), till->TxtKode);
    QTRY_COMPARE(fokusX(), quint64(till->winId()));
    xdotool({QStringLiteral("type"), QStringLiteral("ABC")});
    tombol(QStringLiteral("Return"));
    QTRY_COMPARE(uji::kolom(till->LV1->rows(), 3), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    // The sale date was never typed into.
    QCOMPARE(till->TxtTanggal->date(), QDate(2023, 8, 24));
}

void TstKasirWM::jendelaMilikTidakBisaDiminimize()
{
    CcJual *till = buka();
    QVERIFY(till);
    till->TampilkanPencarianBarang(QString());
    CcJualBarang *picker = CcJualBarang::Get();
    QVERIFY(picker && QTest::qWaitForWindowActive(picker, 5000));
    // openbox offers minimising every window; this one asked for no such box and comes back.
    xdotool({QStringLiteral("windowminimize"), QString::number(picker->winId())});
    QTest::qWait(500);
    QTRY_VERIFY(!(picker->windowState() & Qt::WindowMinimized));
    QTRY_VERIFY(jalankan(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(picker->winId())})
                    .contains(QStringLiteral("IsViewable")));
    QTRY_VERIFY(diAtas(picker, till));
}

QTEST_MAIN(TstKasirWM)
#include "tst_kasirwm.moc"
