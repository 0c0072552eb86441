/*
 * Gives a menu window its colours and keeps its exit button in the lower right corner.
 * terapkanTampilan does the painting in one pass, while pasang attaches a filter object that lives
 * as long as the menu, moves the button at each resize and runs the caller's `aturTombol` whenever
 * the menu becomes active.
 */
#include "PolaMenu.h"

#include "AaaaTheme.h"
#include "kit/Utama.h"
#include "Tampilan.h"
#include "TombolCandy.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace PolaMenu {

namespace {

class Penjaga : public QObject
{
public:
    Penjaga(QWidget *menu, QPushButton *keluar, std::function<void()> aturTombol)
        : QObject(menu), m_menu(menu), m_keluar(keluar), m_aturTombol(std::move(aturTombol))
    {
        menu->installEventFilter(this);
        if (Utama *utama = Utama::Get())
            connect(utama->area(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
                // `sub` is null when no subwindow is active any more, and the signal also comes
                // for other windows of the area.
                if (sub && sub->widget() == m_menu)
                    m_aturTombol();
            });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_menu)
            return false;
        if (event->type() == QEvent::Resize) {
            const int w = m_menu->width() * platform::TwipsPerPixel;
            const int h = m_menu->height() * platform::TwipsPerPixel;
            // The offsets are twips from the right and bottom edges to the button's top left
            // corner: a menu 9000 twips wide puts it at 7400.
            m_keluar->move(platform::px(w - 1600), platform::px(h - 1000));
        } else if (event->type() == QEvent::ActivationChange && m_menu->isActiveWindow() && !Utama::jendela()) {
            // Shown on its own (without the main window's work area) the window's own activation counts.
            m_aturTombol();
        }
        // False lets the menu still handle the event itself.
        return false;
    }

private:
    QWidget *m_menu;
    QPushButton *m_keluar;
    std::function<void()> m_aturTombol;
};

} // namespace

void terapkanTampilan(QWidget *menu, const QList<QGroupBox *> &bingkai, const QList<QPushButton *> &tombol,
                      QPushButton *keluar)
{
    Tampilan::terapkan(menu, Tampilan::Jenis::Daftar);
    for (QGroupBox *f : bingkai)
        Tampilan::warnai(f, AaaaTheme::palette().PictureRegistrasi);
    // The candy buttons' face is the window's colour.
    const QColor warna = menu->palette().color(QPalette::Window);
    for (QPushButton *b : tombol)
        TombolCandy::terapkan(b, warna, platform::colorFromNumber(16760976), platform::colorFromNumber(15309136));
    TombolCandy::terapkanBiru(keluar);
}

void pasang(QWidget *menu, QPushButton *keluar, std::function<void()> aturTombol)
{
    // Not leaked: the menu is its parent and deletes it.
    new Penjaga(menu, keluar, std::move(aturTombol));
}

} // namespace PolaMenu
