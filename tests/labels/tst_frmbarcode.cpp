// The single-label window: six sizes of one typed text, each "Cetak" printing its own label as
// one page through the print canvas (cut to the canvas's box), and the texts it refuses.
#include "BacaCode39.h"
#include "labels/FrmBarcode.h"
#include "labels/FrmBarcodePrint.h"
#include "labels/KotakLabel.h"
#include "platform/Twips.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Unloading may leave objects queued with deleteLater, which normally wait for the event loop.
// Sending the DeferredDelete events here destroys them before the next test loads its own window.
void tutup()
{
    FrmBarcode::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// QtTest runs init before and cleanup after each test slot, also when a failed check returns
// early, so no test inherits another's window or globals.
class TstFrmBarcode : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    // Also runs after the test that has already closed the window with CmdKeluar, so unloading has
    // to tolerate a window that is no longer loaded.
    void cleanup() { tutup(); }
    void opensWithSixBlankSizes();
    void everyKeystrokeDrawsSixSizes();
    void eachCetakPrintsItsOwnLabel();
    void wideLabelIsPrintedCut();
    void refusedTextsAndFailedPrinter();
};

void TstFrmBarcode::opensWithSixBlankSizes()
{
    FrmBarcode *w = FrmBarcode::Load();
    w->show();
    QVERIFY(w->Text1->text().isEmpty());
    QCOMPARE(w->Text1->maxLength(), 23);
    QCOMPARE(w->Text1->alignment(), Qt::AlignCenter);
    for (int n = 1; n <= 6; ++n) {
        const KotakLabel *kotak = w->label(n);
        QCOMPARE(kotak->kanvas().lebar(), 3000.0);
        // Labels and buttons are numbered from 1 but Tinggi is indexed from 0, so label 1 takes
        // Tinggi[0], 500 twips.
        QCOMPARE(kotak->kanvas().tinggi(), double(FrmBarcode::Tinggi[size_t(n - 1)]));
        QVERIFY(uji::bacaBaris(kotak->kanvas().gambar(), 0).isEmpty());
        QCOMPARE(w->tombolCetak(n)->text(), QStringLiteral("Cetak"));
        QCOMPARE(w->tombolCetak(n)->y(), kotak->y() - platform::px(240));
    }
    QCOMPARE(FrmBarcode::Tinggi, (std::array<int, 6>{500, 600, 700, 850, 900, 1000}));
}

void TstFrmBarcode::everyKeystrokeDrawsSixSizes()
{
    FrmBarcode *w = FrmBarcode::Load();
    w->show();
    // Key clicks arrive one at a time, so this goes through the redraw at each keystroke, where
    // setText would change the text once. The labels read back in capitals because the bars have
    // no lower case.
    QTest::keyClicks(w->Text1, QStringLiteral("ab"));
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(uji::bacaBaris(w->label(n)->kanvas().gambar(), 0), QStringList{QStringLiteral("AB")});
    QTest::keyClicks(w->Text1, QStringLiteral("c"));
    QCOMPARE(w->Text1->text(), QStringLiteral("abc")); // the box keeps what was typed
    // 33, 40, 47, 57, 60 and 67 pixels high: units 1, 1, 1, 1, 2 and 2; 67 units wide.
    const int satuan[6] = {1, 1, 1, 1, 2, 2};
    for (int n = 1; n <= 6; ++n) {
        const KanvasLabel &k = w->label(n)->kanvas();
        QCOMPARE(uji::bacaBaris(k.gambar(), 0), QStringList{QStringLiteral("ABC")});
        // ABC with its start and stop characters makes five characters of 13 units, plus 2: 5 x 13
        // + 2 = 67, so 134 pixels at unit 2.
        QCOMPARE(k.lebarPiksel(), 67 * satuan[n - 1]);
        QCOMPARE(k.tinggi(), double(FrmBarcode::Tinggi[size_t(n - 1)]));
    }

    // At most 23 characters are typed.
    w->Text1->clear();
    // Types 24 digits; the last one, 4, must be dropped by the box.
    QTest::keyClicks(w->Text1, QStringLiteral("123456789012345678901234"));
    QCOMPARE(w->Text1->text(), QStringLiteral("12345678901234567890123"));
    QCOMPARE(uji::bacaBaris(w->label(6)->kanvas().gambar(), 0), QStringList{w->Text1->text()});

    // Emptied: every box cleared, each keeping the width of its last label.
    const double lebar = w->label(6)->kanvas().lebar();
    w->Text1->clear();
    QCOMPARE(w->label(6)->kanvas().lebar(), lebar);
    QVERIFY(uji::runs(w->label(6)->kanvas().gambar(), 0).size() == 1); // all white
}

void TstFrmBarcode::eachCetakPrintsItsOwnLabel()
{
    testing::PrintLog cetak;
    testing::MessageLog pesan;
    FrmBarcode *w = FrmBarcode::Load();
    w->show();
    w->Text1->setText(QStringLiteral("BRG0001"));
    for (int n = 1; n <= 6; ++n) {
        w->tombolCetak(n)->click();
        // Each click must add exactly one job. Checking the count first also ensures that last()
        // below is this label's job and that the list is not empty.
        QCOMPARE(cetak.jobs.size(), n);
        const platform::RecordingSink::Recording &job = *cetak.jobs.last();
        QCOMPARE(job.documents, 1);
        QCOMPARE(job.images.size(), 1);
        const platform::PrintedImage &halaman = job.images.first();
        // The whole print canvas at its size, the label at 120, 240 inside it.
        QCOMPARE(halaman.size, FrmBarcodePrint::ukuran());
        QCOMPARE(QPointF(halaman.x, halaman.y), QPointF(0, 0));
        QCOMPARE(halaman.image.size(), platform::twipsSize(9920, 3060));
        const QImage &label = w->label(n)->kanvas().gambar();
        const QPoint sudut(platform::px(120), platform::px(240));
        // The cut-out must match the label pixel for pixel. Even at unit 2 this code is only 13 x
        // 9 x 2 + 4 = 238 pixels wide, so nothing is cut off here.
        QCOMPARE(halaman.image.copy(QRect(sudut, label.size())), label);
        QCOMPARE(uji::bacaBaris(halaman.image, sudut.y()), QStringList{QStringLiteral("BRG0001")});
        QCOMPARE(qGray(halaman.image.pixel(sudut.x() - 1, sudut.y())), 255); // white around it
    }
    QVERIFY(pesan.messages.isEmpty());

    // An empty box prints a page with nothing on it.
    w->Text1->clear();
    w->tombolCetak(3)->click();
    const QImage kosong = cetak.jobs.last()->images.first().image;
    // A row of one colour gives a single run; any bar would split it into more.
    QCOMPARE(uji::runs(kosong, platform::px(240) + 1).size(), 1);
}

void TstFrmBarcode::wideLabelIsPrintedCut()
{
    testing::PrintLog cetak;
    FrmBarcode *w = FrmBarcode::Load();
    w->show();
    w->Text1->setText(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVW")); // 23 characters
    const KanvasLabel &besar = w->label(6)->kanvas();
    // At 15 twips a pixel the box is 633 pixels wide, so the 654-pixel label loses its last 21.
    const int kotak = platform::px(9495);
    QVERIFY(besar.lebarPiksel() > kotak); // 13 x 2 x 25 + 4 = 654 pixels
    w->tombolCetak(6)->click();
    const QImage halaman = cetak.jobs.last()->images.first().image;
    const int y = platform::px(240) + 1;
    const int kiri = platform::px(120);
    QCOMPARE(halaman.copy(kiri, platform::px(240), kotak, 10), besar.gambar().copy(0, 0, kotak, 10));
    for (int x = kiri + kotak; x < halaman.width(); ++x)
        QCOMPARE(qGray(halaman.pixel(x, y)), 255);
    // The reader adds a text only once it has met the closing star, so a label cut inside it
    // yields nothing rather than a shortened code.
    QVERIFY(uji::bacaBaris(halaman, y).isEmpty()); // the stop character is cut off
    // The smallest size still fits whole.
    w->tombolCetak(1)->click();
    // At unit 1 the same text needs 13 x 25 + 2 = 327 pixels, well within the box.
    QCOMPARE(uji::bacaBaris(cetak.jobs.last()->images.first().image, y), QStringList{w->Text1->text()});
}

void TstFrmBarcode::refusedTextsAndFailedPrinter()
{
    testing::PrintLog cetak;
    testing::MessageLog pesan;
    FrmBarcode *w = FrmBarcode::Load();
    w->show();
    // The hash has no Code 39 pattern, and the star is the start and stop character, so neither
    // can stand inside a text. Both sit at index 1, where mid(1, 1) picks them out for the message
    // check.
    for (const QString &kode : {QStringLiteral("A#B"), QStringLiteral("A*B")}) {
        w->Text1->setText(kode);
        w->tombolCetak(2)->click();
        QVERIFY(cetak.jobs.isEmpty());
        QVERIFY(pesan.last().text.contains(u'"' + kode.mid(1, 1) + u'"'));
        QVERIFY(pesan.last().text.contains(kode));
    }
    // One message for each refused click; setting the text alone reports nothing.
    QCOMPARE(pesan.messages.size(), 2);

    w->Text1->setText(QStringLiteral("AB"));
    cetak.failure = QStringLiteral("offline");
    w->tombolCetak(1)->click();
    QCOMPARE(pesan.messages.size(), 3);
    QCOMPARE(pesan.last().icon, platform::Icon::Warning);
    cetak.failure.clear();
    w->tombolCetak(1)->click();
    QCOMPARE(cetak.jobs.last()->images.size(), 1);

    w->CmdKeluar->click();
    // Asks the class instead of w, which may no longer point to a live window after closing.
    QVERIFY(!FrmBarcode::IsLoaded());
}

// Supplies main with a QApplication, which widgets need. The moc file comes after the class
// because its Q_OBJECT is declared in this source file, not in a header.
QTEST_MAIN(TstFrmBarcode)
#include "tst_frmbarcode.moc"
