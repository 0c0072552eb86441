/*
 * Builds the barcode window and keeps its label picture in step with the boxes. A changed code
 * looks up the item, fills name and price and then draws; a changed name or price, or a typed
 * size, only draws. The label's height is set when a size is picked from the list and at each
 * activation. Every drawing goes through Gambar(), which also records the text it drew, and
 * copying relies on that record rather than on the code box.
 */
#include "AaBarangBarcode.h"

#include "CetakLabel.h"
#include "GambarBarcode.h"
#include "KotakLabel.h"
#include "PolaLabel.h"
#include "db/ModKoneksi.h"
#include "platform/PolaJendela.h"
#include "platform/Twips.h"
#include "kit/Tampilan.h"
#include "kit/TombolCandy.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

using platform::Kind;

AaBarangBarcode::AaBarangBarcode() : m_ui(this)
{
    setObjectName(QStringLiteral("AaBarangBarcode"));
    setWindowTitle(QStringLiteral(" Cetak Barcode"));
    m_ui.build({
        {"jcFrames1", Kind::Frame, QString(), 0, 0, 10935, 7935},
        {"Text2", Kind::TextArea, teksBantuan(), 240, 600, 10335, 2775, "jcFrames1"},
        {"Label1", Kind::Label, QStringLiteral("Kode"), 240, 3840, 0, 0, "jcFrames1"},
        {"TxtKode", Kind::ComboBox, QString(), 240, 4080, 3015, 420, "jcFrames1"},
        {"Label2", Kind::Label, QStringLiteral("Ukuran"), 3360, 3840, 0, 0, "jcFrames1"},
        {"TxtUkuran", Kind::ComboBox, QStringLiteral("1000"), 3360, 4080, 1335, 420, "jcFrames1"},
        {"CmdClipboard", Kind::Button, QStringLiteral("Copy ke clipboard"), 4920, 4080, 1815, 420, "jcFrames1"},
        {"TxtNama", Kind::TextBox, QString(), 240, 4680, 3015, 285, "jcFrames1"},
        {"TxtHargaJual", Kind::TextBox, QString(), 240, 5040, 3015, 285, "jcFrames1"},
    });
    TxtKode = m_ui.get<QComboBox>("TxtKode");
    TxtUkuran = m_ui.get<QComboBox>("TxtUkuran");
    TxtNama = m_ui.get<QLineEdit>("TxtNama");
    TxtHargaJual = m_ui.get<QLineEdit>("TxtHargaJual");
    CmdClipboard = m_ui.get<QPushButton>("CmdClipboard");

    auto *bantuan = m_ui.get<QPlainTextEdit>("Text2");
    bantuan->setFrameShape(QFrame::NoFrame);
    bantuan->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control, as in every other box, rather than typing a tab.
    bantuan->setTabChangesFocus(true);
    PolaJendela::warnaiKotak(bantuan, Qt::white);
    for (const char *n : {"Label1", "Label2"})
        PolaLabel::aturJudul(m_ui.get<QLabel>(n));
    for (QComboBox *c : {TxtKode, TxtUkuran}) {
        PolaLabel::siapkanKotak(c);
        c->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12));
    }
    TxtUkuran->addItems({QStringLiteral("700"), QStringLiteral("800"), QStringLiteral("900"), QStringLiteral("950"),
                         QStringLiteral("1000"), QStringLiteral("1050"), QStringLiteral("1100"), QStringLiteral("1200"),
                         QStringLiteral("1300"), QStringLiteral("1400"), QStringLiteral("1500"), QStringLiteral("1600"),
                         QStringLiteral("1700"), QStringLiteral("1800"), QStringLiteral("1900"), QStringLiteral("2000")});
    // Clears the selection addItems() may have made, so that the box starts as free text with 1000
    // typed in it and no list entry chosen.
    TxtUkuran->setCurrentIndex(-1);
    TxtUkuran->setEditText(QStringLiteral("1000"));
    TombolCandy::terapkan(CmdClipboard, QColor(80, 153, 233), QColor(144, 192, 255), QColor(80, 153, 233));
    // The height of 1095 twips holds until a size is first applied, at the latest when the window
    // is activated.
    m_label = new KotakLabel(QStringLiteral("Picture1"), 240, 5520, 120, 1095, m_ui.widget("jcFrames1"));

    // A fixed border with a close box and neither a minimise nor a maximise button.
    platform::setFrame(this, {.border = platform::Border::Fixed, .width = 10900, .height = 7870});
    // Centres the window on the part of the screen that is free of taskbars. The frame is set
    // first because rect() must already have the final size. For a free area of 1920 x 1040 from
    // 0,0 and a window of 700 x 500, the centres are 959,519 and 349,249, so the window moves to
    // 610,270.
    if (const QScreen *layar = QGuiApplication::primaryScreen())
        move(layar->availableGeometry().center() - rect().center());

    // The signals are connected only after the boxes have their first texts and m_label exists,
    // because Gambar() uses m_label and would otherwise run on a null pointer.
    connect(TxtKode, &QComboBox::editTextChanged, this, &AaBarangBarcode::TxtKode_Change);
    // `activated` comes only from a choice the user makes in the list, so typing a size does not
    // resize the label at each keystroke; a half-typed "10" on the way to "1000" is not applied as
    // a height.
    connect(TxtUkuran, &QComboBox::activated, this, &AaBarangBarcode::TxtUkuran_Click);
    connect(TxtUkuran, &QComboBox::editTextChanged, this, &AaBarangBarcode::Gambar);
    for (QLineEdit *kotak : {TxtNama, TxtHargaJual})
        connect(kotak, &QLineEdit::textChanged, this, &AaBarangBarcode::Gambar);
    connect(CmdClipboard, &QPushButton::clicked, this, &AaBarangBarcode::CmdClipboard_Click);
    PolaJendela::padaAktif(this, [this] { Activate(); });
}

QString AaBarangBarcode::teksBantuan()
{
    return QStringLiteral("LANGKAH CETAK LABEL BARCODE\n"
                          "1. Isikan kode barang yang akan dicetak label barcodenya.\n"
                          "2. Tentukan ukuran label barcode.\n"
                          "3. Tentukan nama barangnya.\n"
                          "4. Tentukan harganya.\n"
                          "5. Perhatikan label barcode yang terbentuk.\n"
                          "6. Silakan copy label barcode yang terbentuk ke cliboard.\n"
                          "7. Silakan buka software yang bisa cetak, misalnya Microsoft Word, Paint, Pothoshop, Open "
                          "Office, Libre Office dll.\n"
                          "8. Silakan paste kode barcode yang telah dibuat beberapa kali.\n"
                          "9. Silakan atur tata letaknya hingga berjajar.\n"
                          "10. Siapkan printer dan kertas label. Lalu silakan print.\n"
                          "11. Silakan tempel label barcode yang sudah dibuat ke barang.\n");
}

void AaBarangBarcode::FormLoad()
{
    // The connection comes before the code list and the item lookup, which both read the item
    // table.
    ModKoneksi::BukaKoneksiJendela();
    TampilkanBarang();
    // Called directly because the code box may hold the same text as before, in which case no
    // change signal would start the lookup and the drawing.
    TxtKode_Change();
    Tampilan::terapkan(this, Tampilan::Jenis::Kulit);
}

void AaBarangBarcode::TampilkanBarang()
{
    PolaLabel::isiDaftarKode(TxtKode);
}

void AaBarangBarcode::TampilkanDataBarang()
{
    PolaLabel::tampilkanDataBarang(TxtKode->currentText(), TxtNama, TxtHargaJual);
}

void AaBarangBarcode::Gambar()
{
    const QString kode = TxtKode->currentText();
    // A blank code leaves the last picture and m_teksGambar as they are. The untrimmed code is
    // what gets drawn, so spaces around it count.
    if (kode.trimmed().isEmpty())
        return;
    GambarBarcode::gambarLabel(kode, m_label->kanvas(), TxtHargaJual->text(), TxtNama->text());
    m_label->segarkan();
    // Set only after drawing, so it names the text of the picture on show even when the code box
    // has since been emptied.
    m_teksGambar = kode;
}

void AaBarangBarcode::TxtKode_Change()
{
    // The lookup comes first so that the drawing uses the new item's name and price. A change it
    // makes in those two boxes also draws through their own signals; the last call covers the case
    // where neither text changes.
    TampilkanDataBarang();
    Gambar();
}

void AaBarangBarcode::TxtUkuran_Click()
{
    // Without a height the label keeps its present one and is still redrawn below. m_ukuranDitolak
    // lives in the window so that it lasts from one call to the next.
    if (const std::optional<double> tinggi = PolaLabel::terapkanUkuran(this, TxtUkuran->currentText(), m_ukuranDitolak))
        m_label->setTinggi(*tinggi);
    Gambar();
}

void AaBarangBarcode::Activate()
{
    // Applies the size at every activation, which also covers a size that was typed and not picked
    // from the list.
    TxtUkuran_Click();
    TxtKode->setFocus();
}

void AaBarangBarcode::CmdClipboard_Click()
{
    // Checks the text that was drawn, not the code box, because the picture is what goes to the
    // clipboard. A refused text leaves the clipboard untouched.
    if (!CetakLabel::bolehDibuat(this, m_teksGambar, QStringLiteral("dicopy")))
        return;
    CetakLabel::salin(this, m_label->kanvas().gambar(),
                      QStringLiteral("Label barcode sudah dicopy ke clipboard, silakan paste ke software yang bisa "
                                     "diisi gambar dan mengatur tata letakknya agar pas dicetak di kertas label"));
}

void AaBarangBarcode::tampilkanKode(const QString &kode)
{
    // Setting the text fires TxtKode_Change() through editTextChanged, which fills in the item and
    // draws the label. The same code again fires nothing and leaves an edited name or price alone.
    TxtKode->setEditText(kode);
}
