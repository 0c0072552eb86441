// The frames of the separate windows as their window tables give them: border, control box,
// minimise and maximise boxes, size; and an empty title that never shows the program's name.
#include "ShellFixture.h"
#include "shell/FrmLokasiDatabase.h"
#include "masters/items/AaBarangInput.h"
#include "masters/items/AaBarangKategori.h"
#include "masters/items/AaBarangSatuan.h"
#include "platform/Twips.h"
#include "shell/FrmPengaturanDBHapus.h"

#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

class TstBingkaiJendela : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { shelltest::mulai(); }
    void bingkaiSesuaiTabel_data();
    void bingkaiSesuaiTabel();
    void judulKosongTetapKosong();
};

using Buat = std::function<QWidget *()>;
Q_DECLARE_METATYPE(Buat)

void TstBingkaiJendela::bingkaiSesuaiTabel_data()
{
    QTest::addColumn<Buat>("buat");
    QTest::addColumn<bool>("judul");    // a title bar
    QTest::addColumn<bool>("tutup");    // a close box
    QTest::addColumn<bool>("tetap");    // the window keeps its size
    QTest::addColumn<QSize>("ukuran");  // twips
    QTest::newRow("frmLogin") << Buat([] { return new frmLogin; }) << false << false << true << QSize(6870, 2690);
    QTest::newRow("FrmLokasiDatabase") << Buat([] { return new FrmLokasiDatabase; }) << true << false << true
                                       << QSize(11200, 3510);
    QTest::newRow("FrmUKeluar") << Buat([] { return new FrmUKeluar; }) << true << true << true << QSize(5650, 1450);
    QTest::newRow("FrmPengaturanDBHapus") << Buat([] { return new FrmPengaturanDBHapus; }) << true << true << true
                                          << QSize(12130, 6930);
    QTest::newRow("AaBarangInput") << Buat([] { return new AaBarangInput; }) << true << true << true
                                   << QSize(9520, 5070);
    QTest::newRow("AaBarangKategori") << Buat([] { return new AaBarangKategori; }) << true << true << true
                                      << QSize();
    QTest::newRow("AaBarangSatuan") << Buat([] { return new AaBarangSatuan; }) << true << true << true << QSize();
}

void TstBingkaiJendela::bingkaiSesuaiTabel()
{
    QFETCH(Buat, buat);
    QFETCH(bool, judul);
    QFETCH(bool, tutup);
    QFETCH(bool, tetap);
    QFETCH(QSize, ukuran);
    const std::unique_ptr<QWidget> w(buat());
    const Qt::WindowFlags f = w->windowFlags();
    QVERIFY(w->isWindow());
    QCOMPARE(f.testFlag(Qt::FramelessWindowHint), !judul);
    if (judul) {
        // None of these windows has a minimise or maximise box.
        QVERIFY(f.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!f.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!f.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(f.testFlag(Qt::WindowCloseButtonHint), tutup);
    }
    QCOMPARE(w->minimumSize() == w->maximumSize(), tetap);
    if (ukuran.isValid())
        QCOMPARE(w->size(), platform::twipsSize(ukuran.width(), ukuran.height()));
}

void TstBingkaiJendela::judulKosongTetapKosong()
{
    // The exit confirmation's caption is empty: its title bar shows nothing, not the program.
    FrmUKeluar w;
    w.show();
    QVERIFY(w.windowHandle());
    QCOMPARE(w.windowTitle(), QString());
    QVERIFY(w.windowHandle()->title().trimmed().isEmpty());
    QVERIFY(!w.windowHandle()->title().isEmpty());
}

QTEST_MAIN(TstBingkaiJendela)
#include "tst_bingkaijendela.moc"
