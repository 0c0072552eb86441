/*
 * Paints the backgrounds of windows and groups: a window's kind picks a palette colour, which is
 * written into the widget's own QPalette.
 */
#include "Tampilan.h"

#include "AaaaTheme.h"
#include "FrmUtama.h"

#include <QWidget>

namespace Tampilan {

void warnai(QWidget *w, const QColor &warna)
{
    if (!w)
        return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, warna);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void terapkan(QWidget *jendela, Jenis jenis)
{
    const AaaaTheme::Palette &p = AaaaTheme::palette();
    switch (jenis) {
    case Jenis::Daftar:
        // Stands only while there is no main window; otherwise that window's skin colour replaces
        // it at once.
        warnai(jendela, p.PictureTransaksi);
        if (FrmUtama *utama = FrmUtama::Get())
            warnai(jendela, utama->warnaSkin());
        break;
    case Jenis::Isian:
        warnai(jendela, p.PictureInput);
        break;
    case Jenis::Registrasi:
        warnai(jendela, p.PictureRegistrasi);
        break;
    case Jenis::Konfirmasi:
        warnai(jendela, p.PictureKonfirmasi);
        break;
    }
}

} // namespace Tampilan
