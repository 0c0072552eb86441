/*
 * Builds the label window and keeps its fifteen boxes drawn from the code, price and name boxes. A
 * new code runs lookup, drawing and layout in that order; an edited price, name or size text runs
 * drawing and layout. The label height changes only when a size is activated or the window becomes
 * active. Printing and copying take what the boxes already hold, and are checked against the code
 * last drawn.
 */
#include "FrmBarcode2.h"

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
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

using platform::Kind;

namespace {

const QColor WarnaJendela(200, 226, 255);

// Column and row of the designed sheet: lefts and tops inside FrameBarcode.
constexpr int KiriAwal = 120;
constexpr int AtasAwal = 120;

} // namespace

FrmBarcode2::FrmBarcode2() : m_ui(this)
{
    setObjectName(QStringLiteral("FrmBarcode2"));
    setWindowTitle(QStringLiteral(" Cetak Barcode"));
    m_ui.build({
        {"FrameBarcode", Kind::Frame, QString(), 120, 960, 10335, 6975},
        {"Label1", Kind::Label, QStringLiteral("Kode"), 120, 120, 0, 0},
        {"Text1", Kind::ComboBox, QString(), 120, 360, 3015, 420},
        {"Label2", Kind::Label, QStringLiteral("Ukuran"), 3240, 120, 0, 0},
        {"TxtUkuran", Kind::ComboBox, QStringLiteral("1000"), 3240, 360, 1335, 420},
        {"TxtNama", Kind::TextBox, QString(), 4680, 120, 3975, 285},
        {"TxtHargaJual", Kind::TextBox, QString(), 4680, 480, 1335, 285},
        {"CmdCetak", Kind::Button, QStringLiteral("Cetak"), 8880, 120, 855, 345},
        {"CmdCopy", Kind::Button, QStringLiteral("Copy"), 8880, 600, 855, 345},
    });
    Text1 = m_ui.get<QComboBox>("Text1");
    TxtUkuran = m_ui.get<QComboBox>("TxtUkuran");
    TxtNama = m_ui.get<QLineEdit>("TxtNama");
    TxtHargaJual = m_ui.get<QLineEdit>("TxtHargaJual");
    CmdCetak = m_ui.get<QPushButton>("CmdCetak");
    CmdCopy = m_ui.get<QPushButton>("CmdCopy");
    FrameBarcode = m_ui.widget("FrameBarcode");

    Tampilan::warnai(this, WarnaJendela);
    Tampilan::warnai(FrameBarcode, WarnaJendela);
    for (const char *n : {"Label1", "Label2"})
        PolaLabel::aturJudul(m_ui.get<QLabel>(n));
    for (QComboBox *c : {Text1, TxtUkuran}) {
        PolaLabel::siapkanKotak(c);
        c->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12));
    }
    for (int s = 700; s <= 2000; s += 100)
        TxtUkuran->addItem(QString::number(s));
    // The first entry added to an empty combo box becomes current, so the selection is dropped
    // before 1000 is written as free text.
    TxtUkuran->setCurrentIndex(-1);
    TxtUkuran->setEditText(QStringLiteral("1000"));
    for (QPushButton *b : {CmdCetak, CmdCopy})
        TombolCandy::terapkanBiru(b);

    // Three across and five down, 3000 x 1095 twips each as designed.
    for (int n = 0; n < 15; ++n)
        m_label[size_t(n)] = new KotakLabel(QStringLiteral("Picture%1").arg(n + 1), KiriAwal + (n % 3) * 3120,
                                            AtasAwal + (n / 3) * 1200, 3000, 1095, FrameBarcode);

    platform::setFrame(this, {.border = platform::Border::Sizable, .minButton = true, .maxButton = true,
                              .width = 12270, .height = 8600});
    if (const QScreen *layar = QGuiApplication::primaryScreen())
        move(layar->availableGeometry().center() - rect().center());

    // Connected only after the boxes have their first texts, so building the window neither looks
    // up nor draws anything.
    connect(Text1, &QComboBox::editTextChanged, this, &FrmBarcode2::Text1_Change);
    connect(TxtUkuran, &QComboBox::activated, this, &FrmBarcode2::TxtUkuran_Click);
    connect(TxtUkuran, &QComboBox::editTextChanged, this, [this] {
        Gambar();
        Ukuran();
    });
    // A lookup writes these two boxes with their signals blocked, so this runs for edits and not
    // again for each looked-up text.
    for (QLineEdit *kotak : {TxtNama, TxtHargaJual})
        connect(kotak, &QLineEdit::textChanged, this, [this] {
            Gambar();
            Ukuran();
        });
    connect(CmdCetak, &QPushButton::clicked, this, &FrmBarcode2::CmdCetak_Click);
    connect(CmdCopy, &QPushButton::clicked, this, &FrmBarcode2::CmdCopy_Click);
    PolaJendela::padaAktif(this, [this] { Activate(); });
}

// Filling the list blocks the code box's signals, so Text1_Change is called by hand to bring the
// other boxes and the layout in line with the emptied code.
void FrmBarcode2::FormLoad()
{
    ModKoneksi::BukaKoneksiJendela();
    TampilkanBarang();
    Text1_Change();
}

void FrmBarcode2::TampilkanBarang()
{
    PolaLabel::isiDaftarKode(Text1);
}

void FrmBarcode2::TampilkanDataBarang()
{
    PolaLabel::tampilkanDataBarang(Text1->currentText(), TxtNama, TxtHargaJual);
}

void FrmBarcode2::Gambar()
{
    const QString kode = Text1->currentText();
    // A blank code leaves the last drawing and m_teksGambar as they are, so the two still belong
    // together.
    if (kode.trimmed().isEmpty())
        return;
    for (KotakLabel *kotak : m_label) {
        GambarBarcode::gambarLabel(kode, kotak->kanvas(), TxtHargaJual->text(), TxtNama->text());
        kotak->segarkan();
    }
    m_teksGambar = kode;
}

void FrmBarcode2::Ukuran()
{
    // Moves the boxes and never sizes them: the column step follows the first label's width,
    // the row step its height.
    const double dx = label(1)->kanvas().lebar() + 200;
    // At a height of 1000 the step is 1300, and the rows start at 120, 1420, 2720, 4020 and 5320.
    const double dy = label(1)->kanvas().tinggi() + 300;
    for (int baris = 0; baris < 5; ++baris) {
        // Each later row builds on the first label of the row above (1, 4, 7 or 10), already moved
        // in this pass, so the rows must be placed from the top down.
        const double atas = baris == 0 ? AtasAwal : label(3 * baris - 2)->atas() + dy;
        for (int kolom = 0; kolom < 3; ++kolom) {
            const int n = 3 * baris + kolom + 1;
            const double kiri = kolom == 0 ? KiriAwal : label(n - 1)->kiri() + dx;
            label(n)->pindah(kiri, atas);
        }
    }
}

// The lookup comes first because Gambar reads the name and price boxes; Ukuran comes last because
// drawing changes the label width its column step is taken from.
void FrmBarcode2::Text1_Change()
{
    TampilkanDataBarang();
    Gambar();
    Ukuran();
}

void FrmBarcode2::TxtUkuran_Click()
{
    // The height has to be set before drawing, since the bar unit is derived from it. A refused
    // size skips the loop, and the labels are redrawn at their present height.
    if (const std::optional<double> tinggi = PolaLabel::terapkanUkuran(this, TxtUkuran->currentText(), m_ukuranDitolak))
        for (KotakLabel *kotak : m_label)
            kotak->setTinggi(*tinggi);
    Gambar();
    Ukuran();
}

void FrmBarcode2::Activate()
{
    TxtUkuran_Click();
    Text1->setFocus();
}

QImage FrmBarcode2::gambarCetak() const
{
    // The print layout: the window white without its buttons, the panel at the corner of the
    // client area covering it, 500 twips shorter. Taken as a picture, the window itself keeps
    // its layout, so every later print or copy works the same.
    QImage gambar(qMax(1, width()), qMax(1, height() - platform::px(500)), QImage::Format_RGB32);
    gambar.fill(Qt::white);
    QPainter p(&gambar);
    // pos() counts from the panel, not the window, which puts the panel's corner at the picture's
    // corner; whatever lies past the picture's edge is cut off.
    for (KotakLabel *kotak : m_label)
        kotak->render(&p, kotak->pos(), QRegion(), QWidget::DrawChildren);
    return gambar;
}

void FrmBarcode2::CmdCetak_Click()
{
    if (!CetakLabel::bolehDibuat(this, m_teksGambar, QStringLiteral("dicetak")))
        return;
    const QImage gambar = gambarCetak();
    // The boxes are placed in the canvas's pixels, so its resolution is the one that turns the
    // picture's pixels into a paper size.
    CetakLabel::cetak(this, gambar, CetakLabel::ukuranFisik(gambar, label(1)->kanvas().dpi()));
}

void FrmBarcode2::CmdCopy_Click()
{
    if (!CetakLabel::bolehDibuat(this, m_teksGambar, QStringLiteral("dicopy")))
        return;
    CetakLabel::salin(this, label(1)->kanvas().gambar(), QStringLiteral("Label barcode berhasil di copy di clipboard ! "));
}

void FrmBarcode2::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The panel takes the window's own size; the frame the window manager draws around it
    // (its borders and title bar, of a size that differs between window managers) is no part of it.
    FrameBarcode->resize(size());
}

// Setting a different text emits editTextChanged and so runs Text1_Change. Call it after FormLoad,
// which empties the box.
void FrmBarcode2::tampilkanKode(const QString &kode)
{
    Text1->setEditText(kode);
}
