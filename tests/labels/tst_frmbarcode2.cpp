// The label sheet: the code list and lookup, the sizes and the grid, the print of the sheet as
// one picture at its size on the screen (again and again), the copy of the first label, and the
// texts it refuses to print or copy.
#include "BacaCode39.h"
#include "JendelaLabelUji.h"
#include "common/Angka.h"
#include "labels/FrmBarcode2.h"
#include "labels/GambarBarcode.h"
#include "labels/KotakLabel.h"
#include "masters/items/BarangUji.h"
#include "platform/Twips.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

QList<double> kiri(const FrmBarcode2 *w)
{
    return {w->label(1)->kiri(), w->label(2)->kiri(), w->label(3)->kiri()};
}

QList<double> atas(const FrmBarcode2 *w)
{
    QList<double> t;
    for (int n : {1, 4, 7, 10, 13})
        t << w->label(n)->atas();
    return t;
}

// Every label as the reader reads its top row.
QStringList bacaSemua(const FrmBarcode2 *w)
{
    QStringList kode;
    for (int n = 1; n <= 15; ++n)
        kode << uji::bacaBaris(w->label(n)->kanvas().gambar(), 0).value(0, QStringLiteral("<none>"));
    return kode;
}

void tigaBarang()
{
    uji::simpan({.kode = "BRG0002", .nama = "Gula Pasir", .hargaJual = QStringLiteral("15000")});
    uji::simpan({.kode = "BRG0001", .nama = "  Kopi Bubuk ", .hargaJual = QStringLiteral("2499.6")});
    uji::simpan({.kode = "brg-7.x", .nama = "Teh", .hargaJual = QString()});
}

} // namespace

class TstFrmBarcode2 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void cleanup() { uji::tutupJendela<FrmBarcode2>(); }
    void opensEmptyWithEveryCode();
    void typingLooksUpAndDraws();
    void sizesAndGrid();
    void nameAndPriceOverwritten();
    void printTwiceAndCopyAfterPrint();
    void refusedTexts_data();
    void refusedTexts();
    void failedPrinterAndClipboardSaySo();
};

void TstFrmBarcode2::opensEmptyWithEveryCode()
{
    testing::TestDatabase base;
    tigaBarang();
    FrmBarcode2 *w = uji::bukaJendela<FrmBarcode2>();
    QCOMPARE(w->windowTitle(), QStringLiteral(" Cetak Barcode"));
    QVERIFY(w->parentWidget() == nullptr);
    QCOMPARE(w->size(), platform::twipsSize(12270, 8600));
    QStringList daftar;
    for (int i = 0; i < w->Text1->count(); ++i)
        daftar << w->Text1->itemText(i);
    daftar.sort(); // in whatever order the table gives them, decoded
    QCOMPARE(daftar, (QStringList{"BRG0001", "BRG0002", "brg-7.x"}));
    QVERIFY(w->Text1->currentText().isEmpty());
    QVERIFY(w->TxtNama->text().isEmpty());
    QVERIFY(w->TxtHargaJual->text().isEmpty());
    QCOMPARE(w->TxtUkuran->currentText(), QStringLiteral("1000"));
    QCOMPARE(w->TxtUkuran->count(), 14);
    QCOMPARE(w->TxtUkuran->itemText(0), QStringLiteral("700"));
    QCOMPARE(w->TxtUkuran->itemText(13), QStringLiteral("2000"));
    for (int n = 1; n <= 15; ++n) {
        QCOMPARE(w->label(n)->kanvas().lebar(), 3000.0);
        QCOMPARE(w->label(n)->kanvas().tinggi(), 1000.0);
        QVERIFY(uji::bacaBaris(w->label(n)->kanvas().gambar(), 0).isEmpty());
    }
    QCOMPARE(kiri(w), (QList<double>{120, 3320, 6520}));
    QCOMPARE(atas(w), (QList<double>{120, 1420, 2720, 4020, 5320}));
}

void TstFrmBarcode2::typingLooksUpAndDraws()
{
    testing::TestDatabase base;
    tigaBarang();
    FrmBarcode2 *w = uji::bukaJendela<FrmBarcode2>();

    // Every keystroke looks the code up again: a partial code finds nothing.
    QTest::keyClicks(w->Text1->lineEdit(), QStringLiteral("BRG000"));
    QVERIFY(w->TxtNama->text().isEmpty());
    QCOMPARE(bacaSemua(w), QStringList(15, QStringLiteral("BRG000")));
    QTest::keyClicks(w->Text1->lineEdit(), QStringLiteral("2"));
    QCOMPARE(w->TxtNama->text(), QStringLiteral("Gula Pasir"));
    QCOMPARE(w->TxtHargaJual->text(), QStringLiteral("Rp.15,000"));
    QCOMPARE(bacaSemua(w), QStringList(15, QStringLiteral("BRG0002")));

    // The column step follows the label's width, the row step its height.
    const double lebar = w->label(1)->kanvas().lebar();
    QCOMPARE(lebar, (13 * 9 + 2) * 15.0); // unit 1 at 1000 twips
    QCOMPARE(kiri(w), (QList<double>{120, 320 + lebar, 520 + 2 * lebar}));
    QCOMPARE(atas(w), (QList<double>{120, 1420, 2720, 4020, 5320}));

    // A price shown rounded; a code is looked up as typed.
    w->Text1->setEditText(QStringLiteral("BRG0001"));
    QCOMPARE(w->TxtNama->text(), QStringLiteral("  Kopi Bubuk "));
    QCOMPARE(w->TxtHargaJual->text(), QStringLiteral("Rp.2,500"));
    w->Text1->setEditText(QStringLiteral("brg-7.x"));
    QCOMPARE(w->TxtNama->text(), QStringLiteral("Teh"));
    QCOMPARE(w->TxtHargaJual->text(), QStringLiteral("Rp.0"));
    QCOMPARE(bacaSemua(w), QStringList(15, QStringLiteral("BRG-7.X")));
    QCOMPARE(w->Text1->currentText(), QStringLiteral("brg-7.x")); // the box keeps the typed case
    w->Text1->setEditText(QStringLiteral("BRG-7.X"));
    QVERIFY(w->TxtNama->text().isEmpty());

    // Emptying the code empties name and price; the labels keep their drawing.
    w->Text1->setEditText(QStringLiteral("BRG0002"));
    w->Text1->setEditText(QString());
    QVERIFY(w->TxtNama->text().isEmpty());
    QVERIFY(w->TxtHargaJual->text().isEmpty());
    QCOMPARE(bacaSemua(w), QStringList(15, QStringLiteral("BRG0002")));

    // A table that cannot be read keeps the name and price; the labels follow the code.
    w->Text1->setEditText(QStringLiteral("BRG0002"));
    db::execute(QStringLiteral("ALTER TABLE MASTERBARANG RENAME TO MASTERBARANG_LAMA"));
    w->Text1->setEditText(QStringLiteral("BRG0001"));
    QCOMPARE(w->TxtNama->text(), QStringLiteral("Gula Pasir"));
    QCOMPARE(bacaSemua(w), QStringList(15, QStringLiteral("BRG0001")));
}

void TstFrmBarcode2::sizesAndGrid()
{
    testing::TestDatabase base;
    tigaBarang();
    FrmBarcode2 *w = uji::bukaJendela<FrmBarcode2>();
    w->Text1->setEditText(QStringLiteral("BRG0002"));
    const double lebar1000 = w->label(1)->kanvas().lebar();

    uji::pilih(w->TxtUkuran, QStringLiteral("2000"));
    for (int n = 1; n <= 15; ++n)
        QCOMPARE(w->label(n)->kanvas().tinggi(), 2000.0);
    QCOMPARE(atas(w), (QList<double>{120, 2420, 4720, 7020, 9320}));
    QVERIFY(w->label(1)->kanvas().lebar() > lebar1000); // wider bars at the larger size
    QCOMPARE(bacaSemua(w), QStringList(15, QStringLiteral("BRG0002")));

    // A typed size redraws at the old height; it takes effect at the next pick or activation.
    w->TxtUkuran->setEditText(QStringLiteral("1500"));
    QCOMPARE(w->label(1)->kanvas().tinggi(), 2000.0);
    w->Activate();
    QCOMPARE(w->label(1)->kanvas().tinggi(), 1500.0);
    QCOMPARE(atas(w), (QList<double>{120, 1920, 3720, 5520, 7320}));

    // A text without a number is height 0; a negative or an absurd size is refused.
    for (const char *ditolak : {"-700", "99999999"}) {
        w->TxtUkuran->setEditText(QString::fromLatin1(ditolak));
        w->Activate();
        QCOMPARE(w->label(1)->kanvas().tinggi(), 1500.0);
        QCOMPARE(w->Text1->currentText(), QStringLiteral("BRG0002"));
    }
    // A number the codec refuses is told, naming the box, once however often the window comes
    // back (the message's own closing activates it); the heights stay.
    {
        testing::MessageLog pesan;
        w->TxtUkuran->setEditText(QStringLiteral("1e309"));
        w->Activate();
        w->Activate();
        uji::pilih(w->TxtUkuran, QStringLiteral("1000"));
        w->TxtUkuran->setEditText(QString::fromUtf8("\uFF11\uFF10\uFF10\uFF10"));
        w->TxtUkuran_Click();
        QCOMPARE(pesan.texts(), QStringList(2, Angka::pesanKetikan(QStringLiteral("Ukuran"))));
        QCOMPARE(w->label(1)->kanvas().tinggi(), 1000.0);
        QCOMPARE(w->Text1->currentText(), QStringLiteral("BRG0002"));
    }
    w->TxtUkuran->setEditText(QStringLiteral("besar"));
    w->Activate();
    QCOMPARE(w->label(1)->kanvas().tinggi(), 0.0);
    QCOMPARE(atas(w), (QList<double>{120, 420, 720, 1020, 1320}));

    // A long code widens every label and the column step with it.
    uji::pilih(w->TxtUkuran, QStringLiteral("1000"));
    w->Text1->setEditText(QStringLiteral("BRG0002-PANJANG"));
    const double lebar = w->label(1)->kanvas().lebar();
    QCOMPARE(lebar, (13 * 17 + 2) * 15.0);
    QCOMPARE(kiri(w), (QList<double>{120, 320 + lebar, 520 + 2 * lebar}));

    // The label panel follows the window's size, whatever frame the window manager puts around it.
    auto *panel = w->findChild<QWidget *>(QStringLiteral("FrameBarcode"));
    for (const QSize ukuran : {QSize(900, 640), QSize(1000, 700)}) {
        w->resize(ukuran);
        QCOMPARE(panel->size(), w->size());
    }
}

void TstFrmBarcode2::nameAndPriceOverwritten()
{
    testing::TestDatabase base;
    tigaBarang();
    FrmBarcode2 *w = uji::bukaJendela<FrmBarcode2>();
    w->Text1->setEditText(QStringLiteral("BRG0002"));
    w->TxtNama->setText(QStringLiteral("Gula Pasir 1 kg"));
    w->TxtHargaJual->setText(QStringLiteral("Rp.14,500"));

    KanvasLabel harapan;
    harapan.setLebar(3000);
    harapan.setTinggi(1000);
    GambarBarcode::gambarLabel(QStringLiteral("BRG0002"), harapan, QStringLiteral("Rp.14,500"),
                               QStringLiteral("Gula Pasir 1 kg"));
    for (int n = 1; n <= 15; ++n)
        QCOMPARE(w->label(n)->kanvas().gambar(), harapan.gambar());
    QCOMPARE(uji::kolom(QStringLiteral("BRG0002"), QStringLiteral("HargaJual")).toString(), QStringLiteral("15000"));

    // Changing the code looks the item up again and overwrites both.
    w->Text1->setEditText(QStringLiteral("BRG0001"));
    QCOMPARE(w->TxtHargaJual->text(), QStringLiteral("Rp.2,500"));
}

void TstFrmBarcode2::printTwiceAndCopyAfterPrint()
{
    testing::TestDatabase base;
    testing::MessageLog pesan;
    testing::PrintLog cetak;
    testing::ClipboardLog clipboard;
    tigaBarang();
    FrmBarcode2 *w = uji::bukaJendela<FrmBarcode2>();
    w->Text1->setEditText(QStringLiteral("BRG0002"));
    const QRect letak = w->geometry();

    w->CmdCetak->click();
    QCOMPARE(cetak.jobs.size(), 1);
    const platform::RecordingSink::Recording &job = *cetak.jobs.first();
    QCOMPARE(job.documents, 1);
    QCOMPARE(job.pages, 1);
    QVERIFY(job.items.isEmpty()); // no text: one picture
    QCOMPARE(job.images.size(), 1);
    const platform::PrintedImage &halaman = job.images.first();
    QCOMPARE(QPointF(halaman.x, halaman.y), QPointF(0, 0));
    // The client area less 500 twips, at its size on the screen (15 twips a pixel here).
    const QSize piksel(w->width(), w->height() - platform::px(500));
    QCOMPARE(halaman.image.size(), piksel);
    QCOMPARE(halaman.size, QSizeF(piksel.width() * 15.0, piksel.height() * 15.0));
    QCOMPARE(halaman.size, QSizeF(12270, 8100));

    // Three labels across each of the five rows read as the code; the panel lies at the corner.
    for (int n : {1, 4, 7, 10, 13}) {
        const int y = platform::px(int(w->label(n)->atas())) + 1;
        QCOMPARE(uji::bacaBaris(halaman.image, y), QStringList(3, QStringLiteral("BRG0002")));
    }
    QCOMPARE(halaman.image.pixel(platform::px(120) + 1, platform::px(120) + 1),
             w->label(1)->kanvas().gambar().pixel(1, 1));
    if (const QByteArray folder = qgetenv("POS_CONTOH_LABEL"); !folder.isEmpty())
        QVERIFY(halaman.image.save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("label-sheet.png"))));

    // The window keeps its layout: a second print is a second document of the same page.
    QVERIFY(w->CmdCetak->isVisible());
    QVERIFY(w->CmdCopy->isVisible());
    QCOMPARE(w->geometry(), letak);
    w->CmdCetak->click();
    QCOMPARE(cetak.jobs.size(), 2);
    QCOMPARE(cetak.jobs.last()->images.first().image, halaman.image);
    QVERIFY(pesan.messages.isEmpty());

    // Copy after the prints: the first label on the clipboard, then the message.
    w->CmdCopy->click();
    QCOMPARE(clipboard.images.size(), 1);
    QCOMPARE(clipboard.images.first(), w->label(1)->kanvas().gambar());
    QCOMPARE(uji::bacaBaris(clipboard.images.first(), 0), QStringList{QStringLiteral("BRG0002")});
    QCOMPARE(pesan.texts(), QStringList{QStringLiteral("Label barcode berhasil di copy di clipboard ! ")});
    QCOMPARE(pesan.last().icon, platform::Icon::Information);
    QVERIFY(pesan.last().title.isEmpty());

    // Another code after a copy: redrawn, and printed again.
    w->Text1->setEditText(QStringLiteral("BRG0001"));
    w->CmdCetak->click();
    QCOMPARE(cetak.jobs.size(), 3);
    QCOMPARE(uji::bacaBaris(cetak.jobs.last()->images.first().image, platform::px(120) + 1),
             QStringList(3, QStringLiteral("BRG0001")));
}

void TstFrmBarcode2::refusedTexts_data()
{
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QString>("karakter");
    QTest::newRow("hash") << "A#B" << "\"#\"";
    QTest::newRow("star") << "A*B" << "\"*\"";
}

void TstFrmBarcode2::refusedTexts()
{
    QFETCH(QString, kode);
    QFETCH(QString, karakter);
    testing::TestDatabase base;
    testing::MessageLog pesan;
    testing::PrintLog cetak;
    testing::ClipboardLog clipboard;
    FrmBarcode2 *w = uji::bukaJendela<FrmBarcode2>();
    w->Text1->setEditText(kode);
    w->CmdCetak->click();
    w->CmdCopy->click();
    QVERIFY(cetak.jobs.isEmpty());
    QVERIFY(clipboard.images.isEmpty());
    QCOMPARE(pesan.messages.size(), 2);
    QCOMPARE(pesan.messages[0].icon, platform::Icon::Warning);
    QVERIFY(pesan.messages[0].text.startsWith(QStringLiteral("Label barcode tidak dicetak")));
    QVERIFY(pesan.messages[1].text.startsWith(QStringLiteral("Label barcode tidak dicopy")));
    for (const platform::Message &m : std::as_const(pesan.messages))
        QVERIFY2(m.text.contains(karakter) && m.text.contains(kode), qPrintable(m.text));

    // Emptying the code keeps the refused labels on the sheet, and still refuses them.
    w->Text1->setEditText(QString());
    w->CmdCetak->click();
    QVERIFY(cetak.jobs.isEmpty());
    QCOMPARE(pesan.messages.size(), 3);
    w->Text1->setEditText(QStringLiteral("AB"));
    w->CmdCetak->click();
    QCOMPARE(cetak.jobs.size(), 1);
}

void TstFrmBarcode2::failedPrinterAndClipboardSaySo()
{
    testing::TestDatabase base;
    testing::MessageLog pesan;
    testing::PrintLog cetak;
    testing::ClipboardLog clipboard;
    tigaBarang();
    FrmBarcode2 *w = uji::bukaJendela<FrmBarcode2>();
    w->Text1->setEditText(QStringLiteral("BRG0002"));
    cetak.failure = QStringLiteral("no printer");
    w->CmdCetak->click();
    QCOMPARE(pesan.messages.size(), 1);
    QCOMPARE(pesan.last().icon, platform::Icon::Warning);
    QVERIFY(pesan.last().text.contains(QStringLiteral("tidak dapat dicetak")));
    clipboard.refuse = true;
    w->CmdCopy->click();
    QCOMPARE(pesan.messages.size(), 2);
    QCOMPARE(pesan.last().icon, platform::Icon::Warning);
    QVERIFY(!pesan.texts().contains(QStringLiteral("Label barcode berhasil di copy di clipboard ! ")));
    // Both work again once the printer and the clipboard do.
    cetak.failure.clear();
    clipboard.refuse = false;
    w->CmdCetak->click();
    w->CmdCopy->click();
    QCOMPARE(cetak.jobs.last()->images.size(), 1);
    QCOMPARE(clipboard.images.size(), 1);
    QCOMPARE(pesan.texts().last(), QStringLiteral("Label barcode berhasil di copy di clipboard ! "));
}

QTEST_MAIN(TstFrmBarcode2)
#include "tst_frmbarcode2.moc"
