/*
 * Lays a label picture into a fixed box on a white widget and renders the whole widget to an
 * image; pasangGambar has to come before gambar, or the box is blank.
 */
#include "FrmBarcodePrint.h"

#include "platform/Forms.h"
#include "platform/Twips.h"
#include "kit/Tampilan.h"

#include <QLabel>
#include <QPixmap>

FrmBarcodePrint::FrmBarcodePrint()
{
    setObjectName(QStringLiteral("FrmBarcodePrint"));
    setWindowTitle(QStringLiteral("Form1"));
    platform::setFrame(this, {.border = platform::Border::None, .taskbar = false, .width = 9920, .height = 3060});
    setAttribute(Qt::WA_DontShowOnScreen);
    Tampilan::warnai(this, Qt::white);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(platform::twipsRect(120, 240, 9495, 1935));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Tampilan::warnai(Picture1, Qt::white);
}

void FrmBarcodePrint::pasangGambar(const QImage &gambar)
{
    Picture1->setPixmap(QPixmap::fromImage(gambar));
}

QImage FrmBarcodePrint::gambar()
{
    // grab() renders the widget and its child without the window being shown; RGB32 leaves the
    // result without an alpha channel.
    return grab().toImage().convertToFormat(QImage::Format_RGB32);
}
