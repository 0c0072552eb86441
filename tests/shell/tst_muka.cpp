// The home page: its look from the main window's skin, its title rules, the wallpaper and the
// clock.
#include "ShellFixture.h"

#include "common/ModFungsi.h"
#include "platform/BerkasKecil.h"
#include "shell/JudulProgram.h"
#include "support/BerkasLuar.h"
#include "platform/Twips.h"
#include "kit/Tampilan.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QtTest>

using namespace ModVariableGlobal;

namespace {
void tulisGambar(const testing::TempProgramFolder &folder, const QSize &ukuran)
{
    QImage img(ukuran, QImage::Format_RGB32);
    img.fill(QColor(20, 120, 60));
    QVERIFY(img.save(folder.file(QStringLiteral("wallpaper.jpg")), "JPG"));
}

QByteArray gambarJpg(const QSize &ukuran)
{
    QImage img(ukuran, QImage::Format_RGB32);
    img.fill(QColor(200, 40, 60));
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    img.save(&b, "JPG");
    return b.data();
}
} // namespace

class TstMuka : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { shelltest::mulai(); }
    void cleanup() { shelltest::tutupSemua(); }

    void tampilanKulit();
    void tanpaUtamaWarnaDesain();
    void judul_data();
    void judul();
    void judulBukanFileKecil_data() { testing::barisBerkasLuar(); }
    void judulBukanFileKecil();
    void wallpaper();
    void wallpaperBukanFileKecil_data() { testing::barisBerkasLuar(); }
    void wallpaperBukanFileKecil();
    void jam();
    void tataLetak();
    void judulTerbacaDiLatarPutih();
};

void TstMuka::tampilanKulit()
{
    testing::TestDatabase database;
    FrmUtama::Show();
    FrmMuka *muka = FrmMuka::Get();
    QVERIFY(muka);
    QCOMPARE(muka->palette().color(QPalette::Window), QColor(208, 212, 221));
    QVERIFY(!Tampilan::gambar(muka).isNull());
    // Without a control box: the operator cannot close or restore it.
    QMdiSubWindow *sub = FrmUtama::Get()->area()->activeSubWindow();
    QCOMPARE(sub->widget(), muka);
    QVERIFY(sub->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(sub->isMaximized());
    QVERIFY(muka->TimerJam->isActive());
    QCOMPARE(muka->TimerJam->interval(), 500);
}

void TstMuka::tanpaUtamaWarnaDesain()
{
    testing::TempProgramFolder folder;
    FrmMuka::Load();
    QCOMPARE(FrmMuka::Get()->palette().color(QPalette::Window), QColor(142, 176, 218));
    QVERIFY(Tampilan::gambar(FrmMuka::Get()).isNull());
}

void TstMuka::judul_data()
{
    QTest::addColumn<QVariant>("titleBar"); // invalid: no row
    QTest::addColumn<QString>("namaFile");  // empty: no file
    QTest::addColumn<QByteArray>("isiFile");
    QTest::addColumn<QString>("hasil");
    const QString produk = QStringLiteral("Sadukel 4 POS Solution (KV293)");
    const QVariant tanpaBaris;
    QTest::newRow("TitleBar of 2 characters ignored") << QVariant("ab") << "" << QByteArray() << produk;
    QTest::newRow("TitleBar of 3 characters used") << QVariant("abc") << "Judul.ini" << QByteArray("Toko Lain")
                                                   << "abc";
    QTest::newRow("TitleBar of 4, the main window's short one") << QVariant("abcd") << "" << QByteArray() << "abcd";
    QTest::newRow("null TitleBar") << QVariant(QMetaType::fromType<QString>()) << "" << QByteArray() << produk;
    QTest::newRow("one line of three letters") << tanpaBaris << "Judul.ini" << QByteArray("Abc") << "Abc ";
    QTest::newRow("one line of two letters") << tanpaBaris << "Judul.ini" << QByteArray("Ab") << produk;
    QTest::newRow("several lines joined") << tanpaBaris << "Judul.ini" << QByteArray("Toko Maju\r\nBandung\r\n")
                                          << "Toko Maju Bandung ";
    QTest::newRow("judul.ini in lower case") << tanpaBaris << "judul.ini" << QByteArray("Toko Kecil") << "Toko Kecil ";
    QTest::newRow("empty Judul.ini, no row") << tanpaBaris << "Judul.ini" << QByteArray() << produk;
    QTest::newRow("nothing at all") << tanpaBaris << "" << QByteArray() << produk;
}

void TstMuka::judul()
{
    QFETCH(QVariant, titleBar);
    QFETCH(QString, namaFile);
    QFETCH(QByteArray, isiFile);
    QFETCH(QString, hasil);
    testing::TestDatabase database;
    shelltest::siapkanJudul(database, titleBar, namaFile, isiFile);
    FrmUtama::Show();
    QCOMPARE(FrmMuka::Get()->TxtJudul->text(), hasil);
    // The home page writes its title into the main window's caption.
    QCOMPARE(FrmUtama::Get()->windowTitle(), hasil);
}

void TstMuka::judulBukanFileKecil()
{
    // A pipe named judul.ini would hold up the start for ever, a link to a device would be read
    // until memory runs out: neither is read, and the title is the product's, as without a file.
    QFETCH(testing::BerkasLuar, jenis);
    testing::TestDatabase database;
    shelltest::siapkanJudul(database, QVariant("ab"));
    QVERIFY(testing::buatBerkasLuar(jenis, database.file(QStringLiteral("judul.ini")), "Toko Maju, Bandung\r\n",
                                    platform::BatasBerkasKecil));
    const bool dibaca = jenis == testing::BerkasLuar::Baik;
    const QString produk = ModVariableGlobal::strJudulSoftware;
    // The home page's title and the main window's, each with its own rule.
    QCOMPARE(Judul::JudulMuka(), dibaca ? QStringLiteral("Toko Maju, Bandung ") : produk);
    QCOMPARE(Judul::JudulUtama(QStringLiteral("-")), dibaca ? QStringLiteral("Toko Maju") : produk);
}

void TstMuka::wallpaper()
{
    testing::TestDatabase database;
    FrmUtama::Show();
    FrmMuka *muka = FrmMuka::Get();
    QVERIFY(muka->Image1->pixmap().isNull());
    // Without a wallpaper the title and the box show; the wallpaper lies in front of them.
    QVERIFY(muka->TxtJudul->isVisible());
    QVERIFY(muka->imgKotak->isVisible());
    QVERIFY(muka->children().indexOf(muka->Image1) > muka->children().indexOf(muka->TxtJudul));
    QVERIFY(muka->children().indexOf(muka->Image1) > muka->children().indexOf(muka->imgKotak));
    QVERIFY(muka->children().indexOf(muka->LblLihatSekarang) > muka->children().indexOf(muka->Image1));

    // A new wallpaper shows at once, stretched over the whole window.
    tulisGambar(database, QSize(40, 30));
    muka->AturBackground();
    QCOMPARE(muka->Image1->pixmap().size(), QSize(40, 30));
    QCOMPARE(muka->Image1->geometry(), muka->rect());
    QVERIFY(muka->Image1->hasScaledContents());
    // The back office copies a new one and focuses the home page, which shows it at once.
    tulisGambar(database, QSize(64, 48));
    FrmUtama::Fokus<AaSuplier>();
    FrmUtama::FokusBeranda();
    QCOMPARE(FrmUtama::Get()->area()->activeSubWindow()->widget(), muka);
    QCOMPARE(muka->Image1->pixmap().size(), QSize(64, 48));
    // An unreadable file keeps the picture shown before.
    database.writeFile(QStringLiteral("wallpaper.jpg"), "bukan gambar");
    muka->AturBackground();
    QCOMPARE(muka->Image1->pixmap().size(), QSize(64, 48));
    QFile::remove(database.file(QStringLiteral("wallpaper.jpg")));
    muka->AturBackground();
    QCOMPARE(muka->Image1->pixmap().size(), QSize(64, 48));
}

void TstMuka::wallpaperBukanFileKecil()
{
    // What is no plain file, or is larger than a picture can sensibly be, is not read: the
    // picture shown before stays, and a pipe holds nothing up.
    QFETCH(testing::BerkasLuar, jenis);
    testing::TestDatabase database;
    FrmUtama::Show();
    FrmMuka *muka = FrmMuka::Get();
    tulisGambar(database, QSize(40, 30));
    muka->AturBackground();
    QCOMPARE(muka->Image1->pixmap().size(), QSize(40, 30));
    const QString jalur = database.file(QStringLiteral("wallpaper.jpg"));
    QVERIFY(QFile::remove(jalur));
    // The large one is a good picture followed by nothing: read whole, it would show.
    QVERIFY(testing::buatBerkasLuar(jenis, jalur, gambarJpg(QSize(64, 48)), FrmMuka::BatasWallpaper));
    muka->AturBackground();
    QCOMPARE(muka->Image1->pixmap().size(), jenis == testing::BerkasLuar::Baik ? QSize(64, 48) : QSize(40, 30));
}

void TstMuka::jam()
{
    testing::TestDatabase database;
    FrmUtama::Show();
    FrmMuka *muka = FrmMuka::Get();
    QVERIFY(!muka->LblLihatSekarang->isVisible()); // until the first tick
    const QString sebelum = ModFungsi::HariTanggalJam(QDateTime::currentDateTime());
    muka->AturPenampilanJam();
    const QString sesudah = ModFungsi::HariTanggalJam(QDateTime::currentDateTime());
    QVERIFY(muka->LblLihatSekarang->isVisible());
    const QString teks = muka->LblLihatSekarang->text();
    QVERIFY2(teks == sebelum || teks == sesudah, qPrintable(teks));
}

void TstMuka::tataLetak()
{
    testing::TempProgramFolder folder;
    FrmMuka::Load();
    FrmMuka *muka = FrmMuka::Get();
    muka->resize(900, 600);
    muka->show();
    const QLabel *jam = muka->LblLihatSekarang;
    QCOMPARE(jam->geometry().right() + 1, 900); // its right edge on the window's
    QCOMPARE(jam->y(), platform::px(240));
    const QLabel *judul = muka->TxtJudul;
    QCOMPARE(judul->x(), (900 - (900 / 6 + judul->width())) / 2);
    QCOMPARE(judul->y(), (600 - judul->height()) / 2);
    const QLabel *kotak = muka->imgKotak;
    QCOMPARE(kotak->size(), platform::twipsSize(2535, 2415));
    // The box stands just left of the title, clear of its letters.
    QVERIFY(kotak->geometry().right() < judul->x());
    QVERIFY(judul->x() - kotak->geometry().right() <= platform::px(240));
    QCOMPARE(kotak->y(), (600 - kotak->height()) / 2);
    QCOMPARE(muka->Image1->geometry(), QRect(0, 0, 900, 600));
}

// The white title and clock read on a white page too: a dark rim lies close around their letters.
void TstMuka::judulTerbacaDiLatarPutih()
{
    testing::TempProgramFolder folder;
    FrmMuka::Load();
    FrmMuka *muka = FrmMuka::Get();
    Tampilan::warnai(muka, Qt::white);
    muka->resize(900, 600);
    muka->show();
    muka->AturPenampilanJam();
    QCoreApplication::processEvents();
    const QImage halaman = muka->grab().toImage();
    for (const QLabel *teks : {muka->TxtJudul, muka->LblLihatSekarang}) {
        int gelap = 0;
        const QRect r = teks->geometry().adjusted(-2, -2, 2, 2) & halaman.rect();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(halaman.pixel(x, y)) < 96)
                    ++gelap;
        QVERIFY2(gelap > 20, qPrintable(teks->objectName()));
    }
}

QTEST_MAIN(TstMuka)
#include "tst_muka.moc"
