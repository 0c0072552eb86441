/*
 * Applies background colours and skin pictures to windows and groups. terapkan() first sets the
 * disabled text colour, then chooses the colour source by kind. A picture lives in an event filter
 * object owned by the widget it is drawn on, so it goes when the widget goes and no separate list
 * is kept. The skin is read from the main window at the moment of the call, so a skin changed
 * later shows only after the look is applied again.
 */
#include "Tampilan.h"

#include "platform/PolaJendela.h"

#include "AaaaTheme.h"
#include "kit/Utama.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace Tampilan {

namespace {

// Latar has no Q_OBJECT, so findChild() matches a plain QObject by this name alone. No other
// direct child of a themed widget may carry the name, or it would be taken for a Latar.
const char *const NamaLatar = "tampilan_latar";

// Paints the picture when its widget paints, after the background colour is filled and before
// the widget's own contents and its children.
class Latar : public QObject
{
public:
    Latar(QWidget *w, const QPixmap &gambar) : QObject(w), m_gambar(gambar)
    {
        setObjectName(QLatin1String(NamaLatar));
        w->installEventFilter(this);
    }
    const QPixmap &gambar() const { return m_gambar; }
    void ganti(const QPixmap &gambar) { m_gambar = gambar; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_gambar.isNull()) {
            auto *w = static_cast<QWidget *>(watched);
            QPainter p(w);
            p.drawPixmap(0, 0, m_gambar);
        }
        // False lets the event go on to the widget; true would stop its own contents from being
        // painted.
        return false;
    }

private:
    QPixmap m_gambar;
};

Latar *latarDari(const QWidget *w)
{
    // Direct children only: a group inside the window can have a picture of its own, which must
    // not be taken for the window's.
    return w ? w->findChild<Latar *>(QLatin1String(NamaLatar), Qt::FindDirectChildrenOnly) : nullptr;
}

void kulitUtama(QWidget *jendela)
{
    // The skin is the main window's ribbon's; without a main window nothing changes.
    if (Utama *utama = Utama::Get()) {
        pasangGambar(jendela, utama->gambarSkin());
        warnai(jendela, utama->warnaSkin());
    }
}

} // namespace

void warnai(QWidget *w, const QColor &warna)
{
    PolaJendela::warnai(w, warna);
}

void teksNonaktifTerbaca(QWidget *w)
{
    if (!w)
        return;
    // The desktop's grey text of a disabled control, dark enough on a white or light face.
    const QColor abu(109, 109, 109);
    // Starts from the current palette and changes three disabled roles, so the background and the
    // enabled text keep their colours.
    QPalette pal = w->palette();
    for (QPalette::ColorRole peran : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, peran, abu);
    w->setPalette(pal);
}

QColor warna(Jenis jenis)
{
    const AaaaTheme::Palette &p = AaaaTheme::palette();
    switch (jenis) {
    case Jenis::Daftar:
        return p.PictureTransaksi;
    case Jenis::Isian:
        return p.PictureInput;
    case Jenis::Registrasi:
        return p.PictureRegistrasi;
    case Jenis::Konfirmasi:
        return p.PictureKonfirmasi;
    case Jenis::Kulit:
        break;
    }
    return QColor();
}

void pasangGambar(QWidget *w, const QPixmap &gambar)
{
    if (!w)
        return;
    // A widget gets at most one Latar, since a second would paint over the first. A null picture
    // empties an existing one, which then paints nothing, and creates none where there was none.
    if (Latar *latar = latarDari(w))
        latar->ganti(gambar);
    else if (!gambar.isNull())
        new Latar(w, gambar);
    w->update();
}

QPixmap gambar(const QWidget *w)
{
    const Latar *latar = latarDari(w);
    return latar ? latar->gambar() : QPixmap();
}

void terapkan(QWidget *jendela, Jenis jenis, const QColor &warnaAwal)
{
    if (!jendela)
        return;
    teksNonaktifTerbaca(jendela);
    switch (jenis) {
    case Jenis::Daftar:
        warnai(jendela, warnaAwal.isValid() ? warnaAwal : warna(jenis));
        kulitUtama(jendela);
        break;
    case Jenis::Kulit:
        kulitUtama(jendela);
        break;
    case Jenis::Isian:
    case Jenis::Registrasi:
    case Jenis::Konfirmasi:
        warnai(jendela, warna(jenis));
        break;
    }
}

} // namespace Tampilan
