// The item barcode window: the help text, the code list and lookup, the sizes, the editable name
// and price, and the copy of the label with its message only when the clipboard holds it.
#include "BacaCode39.h"
#include "JendelaLabelUji.h"
#include "labels/AaBarangBarcode.h"
#include "labels/GambarBarcode.h"
#include "labels/KotakLabel.h"
#include "masters/items/BarangUji.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

const QString PesanCopy = QStringLiteral(
    "Label barcode sudah dicopy ke clipboard, silakan paste ke software yang bisa diisi gambar dan mengatur tata "
    "letakknya agar pas dicetak di kertas label");

QStringList baca(const AaBarangBarcode *w)
{
    return uji::bacaBaris(w->label()->kanvas().gambar(), 0);
}

} // namespace

class TstAaBarangBarcode : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void cleanup() { uji::tutupJendela<AaBarangBarcode>(); }
    void opensWithHelpTextAndCodes();
    void unreadableCodesAreTold();
    void codeLookupAndDrawing();
    void sizes();
    void copyOnlySaysSoWhenCopied();
    void tabLeavesTheHelpBox();
};

// Tab in the help box moves on to the code box, as the tab order says, and types nothing.
void TstAaBarangBarcode::tabLeavesTheHelpBox()
{
    testing::TestDatabase base;
    AaBarangBarcode *w = uji::bukaJendela<AaBarangBarcode>();
    auto *bantuan = w->ui().get<QPlainTextEdit>("Text2");
    const QString teks = bantuan->toPlainText();
    bantuan->setFocus();
    QTest::keyClick(bantuan, Qt::Key_Tab);
    QCOMPARE(bantuan->toPlainText(), teks);
    QVERIFY(w->focusWidget() == w->TxtKode || w->TxtKode->isAncestorOf(w->focusWidget()));
}

void TstAaBarangBarcode::opensWithHelpTextAndCodes()
{
    testing::TestDatabase base;
    uji::simpan(QStringLiteral("BRG0001"), QStringLiteral("Kopi"));
    AaBarangBarcode *w = uji::bukaJendela<AaBarangBarcode>();
    QCOMPARE(w->windowTitle(), QStringLiteral(" Cetak Barcode"));
    QVERIFY(w->parentWidget() == nullptr);
    QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    const QStringList bantuan = w->ui().get<QPlainTextEdit>("Text2")->toPlainText().split(u'\n');
    QCOMPARE(bantuan.size(), 13); // twelve lines, each ended by a line break
    QCOMPARE(bantuan.first(), QStringLiteral("LANGKAH CETAK LABEL BARCODE"));
    QCOMPARE(bantuan.at(6), QStringLiteral("6. Silakan copy label barcode yang terbentuk ke cliboard."));
    QCOMPARE(bantuan.at(11), QStringLiteral("11. Silakan tempel label barcode yang sudah dibuat ke barang."));
    QCOMPARE(w->TxtKode->count(), 1);
    QCOMPARE(w->TxtKode->itemText(0), QStringLiteral("BRG0001"));
    QVERIFY(w->TxtKode->currentText().isEmpty());
    QCOMPARE(w->TxtUkuran->count(), 16);
    QCOMPARE(w->TxtUkuran->itemText(3), QStringLiteral("950"));
    QCOMPARE(w->TxtUkuran->itemText(5), QStringLiteral("1050"));
    QCOMPARE(w->TxtUkuran->currentText(), QStringLiteral("1000"));
    // Nothing drawn yet: the blank box, 120 twips wide, as high as the size.
    QCOMPARE(w->label()->kanvas().lebar(), 120.0);
    QCOMPARE(w->label()->kanvas().tinggi(), 1000.0);
    QVERIFY(baca(w).isEmpty());
}

void TstAaBarangBarcode::unreadableCodesAreTold()
{
    // An item table that cannot be read is told, not shown as a shop without items.
    testing::TestDatabase base;
    uji::simpan(QStringLiteral("BRG0001"), QStringLiteral("Kopi"));
    base.rusakkanTabel(QStringLiteral("MASTERBARANG"));
    testing::MessageLog pesan;
    AaBarangBarcode *w = uji::bukaJendela<AaBarangBarcode>();
    QCOMPARE(w->TxtKode->count(), 0);
    QVERIFY(!pesan.messages.isEmpty());
    QCOMPARE(pesan.messages.first().text, QStringLiteral("    Daftar kode barang tidak dapat dibaca.    \n"
                                                         "Berkas database rusak atau bukan berkas database."));
    QCOMPARE(pesan.messages.first().icon, platform::Icon::Warning);
}

void TstAaBarangBarcode::codeLookupAndDrawing()
{
    testing::TestDatabase base;
    uji::simpan({.kode = "BRG0001", .nama = "Kopi Bubuk", .hargaJual = QStringLiteral("15000")});
    AaBarangBarcode *w = uji::bukaJendela<AaBarangBarcode>();
    w->TxtKode->setEditText(QStringLiteral("BRG0001"));
    QCOMPARE(w->TxtNama->text(), QStringLiteral("Kopi Bubuk"));
    QCOMPARE(w->TxtHargaJual->text(), QStringLiteral("Rp.15,000"));
    KanvasLabel harapan;
    harapan.setTinggi(1000);
    GambarBarcode::gambarLabel(QStringLiteral("BRG0001"), harapan, QStringLiteral("Rp.15,000"), QStringLiteral("Kopi Bubuk"));
    QCOMPARE(w->label()->kanvas().gambar(), harapan.gambar());

    // Edited name and price redraw the label; the code looks the item up again.
    w->TxtNama->setText(QStringLiteral("Kopi Aceh"));
    w->TxtHargaJual->setText(QStringLiteral("Rp.16,000"));
    GambarBarcode::gambarLabel(QStringLiteral("BRG0001"), harapan, QStringLiteral("Rp.16,000"), QStringLiteral("Kopi Aceh"));
    QCOMPARE(w->label()->kanvas().gambar(), harapan.gambar());
    w->TxtKode->setEditText(QStringLiteral("BRG000"));
    QVERIFY(w->TxtNama->text().isEmpty());
    QVERIFY(w->TxtHargaJual->text().isEmpty());
    QCOMPARE(baca(w), QStringList{QStringLiteral("BRG000")}); // bars and code, an empty second line
    w->TxtKode->setEditText(QStringLiteral("BRG0001"));
    QCOMPARE(w->TxtNama->text(), QStringLiteral("Kopi Bubuk"));

    // A blank code empties name and price and keeps the label drawn last.
    w->TxtKode->setEditText(QStringLiteral("   "));
    QVERIFY(w->TxtNama->text().isEmpty());
    QCOMPARE(baca(w), QStringList{QStringLiteral("BRG0001")});
}

void TstAaBarangBarcode::sizes()
{
    testing::TestDatabase base;
    AaBarangBarcode *w = uji::bukaJendela<AaBarangBarcode>();
    w->TxtKode->setEditText(QStringLiteral("BRG0001"));
    const int lebar = w->label()->kanvas().lebarPiksel();
    uji::pilih(w->TxtUkuran, QStringLiteral("2000"));
    QCOMPARE(w->label()->kanvas().tinggi(), 2000.0);
    QCOMPARE(w->label()->kanvas().lebarPiksel(), 3 * lebar); // 1800 twips: unit 3
    QCOMPARE(baca(w), QStringList{QStringLiteral("BRG0001")});
    w->TxtUkuran->setEditText(QStringLiteral("1400"));
    QCOMPARE(w->label()->kanvas().tinggi(), 2000.0);
    w->Activate();
    QCOMPARE(w->label()->kanvas().tinggi(), 1400.0);
    w->TxtUkuran->setEditText(QStringLiteral("1e9"));
    w->Activate();
    QCOMPARE(w->label()->kanvas().tinggi(), 1400.0); // refused; code and label stay
    QCOMPARE(baca(w), QStringList{QStringLiteral("BRG0001")});
}

void TstAaBarangBarcode::copyOnlySaysSoWhenCopied()
{
    testing::TestDatabase base;
    testing::MessageLog pesan;
    testing::ClipboardLog clipboard;
    AaBarangBarcode *w = uji::bukaJendela<AaBarangBarcode>();

    // Before any drawing: the blank box.
    w->CmdClipboard->click();
    QCOMPARE(clipboard.images.size(), 1);
    QCOMPARE(clipboard.images.first().size(), QSize(8, 67));
    QCOMPARE(pesan.texts(), QStringList{PesanCopy});
    QCOMPARE(pesan.last().icon, platform::Icon::Information);

    w->TxtKode->setEditText(QStringLiteral("brg0001"));
    w->CmdClipboard->click();
    QCOMPARE(clipboard.images.last(), w->label()->kanvas().gambar());
    QCOMPARE(uji::bacaBaris(clipboard.images.last(), 0), QStringList{QStringLiteral("BRG0001")});
    w->CmdClipboard->click(); // and again
    QCOMPARE(clipboard.images.size(), 3);

    // A clipboard that does not take it: no success message.
    clipboard.refuse = true;
    pesan.clear();
    w->CmdClipboard->click();
    QCOMPARE(pesan.messages.size(), 1);
    QCOMPARE(pesan.last().icon, platform::Icon::Warning);
    QVERIFY(pesan.last().text != PesanCopy);

    // A text no label can carry is not copied, and the message names its characters.
    clipboard.refuse = false;
    w->TxtKode->setEditText(QStringLiteral("KOPI#1"));
    w->CmdClipboard->click();
    QCOMPARE(clipboard.images.size(), 3);
    QVERIFY(pesan.last().text.contains(QStringLiteral("\"#\"")));
    QVERIFY(pesan.last().text.startsWith(QStringLiteral("Label barcode tidak dicopy")));
}

QTEST_MAIN(TstAaBarangBarcode)
#include "tst_aabarangbarcode.moc"

