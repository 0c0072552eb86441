/*
 * Draws one typed text into six label boxes and prints the box whose button is clicked. Each
 * change of the text redraws all six, so their pictures always match the text box and printing can
 * take a picture as it stands. Boxes, buttons, tops and heights are parallel arrays counted from
 * 0, while Cetak() and label() count from 1.
 */
#include "FrmBarcode.h"

#include "CetakLabel.h"
#include "FrmBarcodePrint.h"
#include "GambarBarcode.h"
#include "KotakLabel.h"
#include "PolaLabel.h"
#include "platform/Twips.h"
#include "kit/Utama.h"
#include "kit/Tampilan.h"
#include "kit/TombolCandy.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

using platform::Kind;

namespace {

// Each "Cetak" stands 240 twips above its own box.
constexpr std::array<int, 6> AtasKotak = {1800, 2640, 3600, 4680, 5880, 7200};
// Same order as AtasKotak and Tinggi; the constructor reads all three with one index, so an entry
// added or moved in one must be added or moved in the others.
constexpr const char *NamaCetak[6] = {"CmdCetak", "CmdCetak2", "CmdCetak3", "CmdCetak4", "CmdCetak5", "CmdCetak6"};

} // namespace

FrmBarcode::FrmBarcode() : m_ui(this)
{
    setObjectName(QStringLiteral("FrmBarcode"));
    setWindowTitle(QString());
    m_ui.build({
        {"Label2", Kind::Label,
         QStringLiteral("Isikan kode yang akan dibuat label barcodenya, lalu klik Cetak pada ukuran Barcode yang "
                        "dikehendaki"),
         240, 120, 0, 0},
        {"Label1", Kind::Label, QStringLiteral("Nomor Barcode"), 240, 840, 0, 0},
        {"Text1", Kind::TextBox, QString(), 1800, 840, 3735, 420},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 9120, 6960, 1095, 375},
    });
    PolaLabel::aturJudul(m_ui.get<QLabel>("Label2"));
    auto *label1 = m_ui.get<QLabel>("Label1");
    label1->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    label1->setAttribute(Qt::WA_TranslucentBackground);
    label1->adjustSize();

    Text1 = m_ui.get<QLineEdit>("Text1");
    Text1->setMaxLength(23);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12));
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");
    TombolCandy::terapkanBiru(CmdKeluar);

    // For i = 2 the box Picture3 stands at 3600 with a height of 700, its button CmdCetak3 at 3600
    // - 240 = 3360, and a click calls Cetak(3).
    for (int i = 0; i < 6; ++i) {
        auto *cetak = qobject_cast<QPushButton *>(
            m_ui.add({NamaCetak[i], Kind::Button, QStringLiteral("Cetak"), 1800, AtasKotak[size_t(i)] - 240, 1095, 255}));
        TombolCandy::terapkanBiru(cetak);
        m_cetak[size_t(i)] = cetak;
        m_label[size_t(i)] =
            new KotakLabel(QStringLiteral("Picture%1").arg(i + 1), 1800, AtasKotak[size_t(i)], 3000, Tinggi[size_t(i)], this);
        // `i` is captured by value, because the loop variable is gone by the time a button is
        // clicked.
        connect(cetak, &QPushButton::clicked, this, [this, i] { Cetak(i + 1); });
    }
    // Tab goes from the text straight to the first "Cetak", although "Keluar" was created before
    // it.
    setTabOrder(Text1, m_cetak[0]);
    // CmdKeluar must be set by now, since resizeEvent() moves it without a null check.
    resize(platform::twipsSize(13610, 9300));

    connect(Text1, &QLineEdit::textChanged, this, &FrmBarcode::Text1_Change);
    connect(CmdKeluar, &QPushButton::clicked, this, &FrmBarcode::CmdKeluar_Click);
}

void FrmBarcode::FormLoad()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Kulit);
    GambarBarcode::gambar(Text1->text(), label(1)->kanvas());
    label(1)->segarkan();
    Text1_Change();
    Text1->setFocus();
}

void FrmBarcode::Text1_Change()
{
    for (KotakLabel *kotak : m_label) {
        GambarBarcode::gambar(Text1->text(), kotak->kanvas());
        kotak->segarkan();
    }
}

void FrmBarcode::Cetak(int n)
{
    // Tested before the canvas is made, so a refused text only shows its message and nothing
    // reaches the printer.
    if (!CetakLabel::bolehDibuat(this, Text1->text(), QStringLiteral("dicetak")))
        return;
    // The print canvas lives for this one print: the label as drawn, cut to the canvas's box.
    FrmBarcodePrint kanvas;
    // Takes the picture already in box `n` instead of drawing again, so the print shows what the
    // screen shows.
    kanvas.pasangGambar(label(n)->kanvas().gambar());
    // The size on paper is the canvas's own and is the same for all six labels; the box chosen
    // decides only the picture.
    CetakLabel::cetak(this, kanvas.gambar(), FrmBarcodePrint::ukuran());
}

void FrmBarcode::CmdKeluar_Click()
{
    // The home page gets the focus while this window still exists. Unload() stays last so that
    // nothing uses the window after it.
    Utama::FokusBeranda();
    Unload();
}

void FrmBarcode::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The distances are measured to the button's top-left corner. The button is 1095 x 375 twips,
    // which leaves 505 twips free on its right and 625 below it.
    CmdKeluar->move(width() - platform::px(1600), height() - platform::px(1000));
}
