#include "LatarTransaksi.h"

#include "kit/Utama.h"
#include "Tampilan.h"
#include "platform/Forms.h"

#include <QEvent>
#include <QTimer>

LatarTransaksi::LatarTransaksi(const QString &nama, std::function<void()> tutup)
{
    setObjectName(nama);
    // Borderless and kept out of the task bar: the transaction window is what the operator works in.
    platform::setFrame(this, {.border = platform::Border::None, .taskbar = false});
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [tutup = std::move(tutup)] { tutup(); });
}

void LatarTransaksi::terapkanTampilan()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    if (Utama *utama = Utama::Get()) {
        QPalette pal = palette();
        const QPixmap gambar = utama->gambarSkin();
        if (!gambar.isNull())
            pal.setBrush(QPalette::Window, QBrush(gambar));
        else
            pal.setColor(QPalette::Window, utama->warnaSkin());
        setPalette(pal);
        setAutoFillBackground(true);
    }
    setWindowState(windowState() | Qt::WindowMaximized);
}

void LatarTransaksi::Keluar()
{
    Timer1->start();
}

void LatarTransaksi::siapkanJendela(QWidget *) {}

void LatarTransaksi::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shown owned only now, so the window is transient for the backdrop's own window.
    QWidget *w = jendela();
    if (w && !w->isVisible()) {
        siapkanJendela(w);
        platform::showOwned(w, this, false);
    }
}

void LatarTransaksi::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A click on the backdrop hands the focus on to its window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (QWidget *w = jendela(); w && w->isVisible()) {
            w->raise();
            w->activateWindow();
        }
    }
}
