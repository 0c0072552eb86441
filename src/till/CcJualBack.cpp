#include "CcJualBack.h"

#include "common/Catatan.h"
#include "db/Sql.h"

#include "CcJual.h"
#include "common/Teks.h"
#include "platform/Twips.h"
#include "shell/FrmUtama.h"
#include "core/PengaturanToko.h"
#include "shell/Tampilan.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>

CcJualBack::CcJualBack()
{
    setObjectName(QStringLiteral("CcJualBack"));
    // Borderless and kept out of the task bar: the till is what the cashier works in.
    platform::setFrame(this, {.border = platform::Border::None, .taskbar = false});
    TxtHeader1 = new QLabel(QStringLiteral("-"), this);
    TxtHeader1->setObjectName(QStringLiteral("TxtHeader1"));
    TxtHeader1->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
    QPalette pal = TxtHeader1->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 192));
    TxtHeader1->setPalette(pal);
    TxtHeader1->move(0, 0);
    TxtHeader1->adjustSize();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [] { CcJualBack::Unload(); });
}

void CcJualBack::FormLoad()
{
    // The till loads completely before the backdrop becomes visible.
    CcJual::Load();
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    if (FrmUtama *utama = FrmUtama::Get()) {
        QPalette pal = palette();
        const QPixmap gambar = utama->gambarSkin();
        if (!gambar.isNull())
            pal.setBrush(QPalette::Window, QBrush(gambar));
        else
            pal.setColor(QPalette::Window, utama->warnaSkin());
        setPalette(pal);
        setAutoFillBackground(true);
    }
    MenampilkanHeaderFooter();
    setWindowState(windowState() | Qt::WindowMaximized);
}

void CcJualBack::MenampilkanHeaderFooter()
{
    // Without a header row, or when it cannot be read, the caption keeps its "-".
    try {
        if (const std::optional<PengaturanToko::HeaderFooter> hf = PengaturanToko::headerFooterTersimpan())
            TxtHeader1->setText(hf->header[0] + QStringLiteral("  ") + hf->header[1] + QStringLiteral("  ")
                                + hf->header[2]);
    } catch (const db::DbError &e) {
        Catatan::gagal("till backdrop header", e);
    }
    TxtHeader1->adjustSize();
    if (CcJual *till = CcJual::Get())
        TxtHeader1->move(till->geometry().x() - geometry().x(), 0);
}

void CcJualBack::Keluar()
{
    Timer1->start();
}

void CcJualBack::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shown owned only now, so the till is transient for the backdrop's own window.
    CcJual *till = CcJual::Get();
    if (till && !till->isVisible()) {
        till->setWindowState(till->windowState() | Qt::WindowMaximized);
        platform::showOwned(till, this, false);
    }
}

void CcJualBack::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A click on the backdrop hands the focus on to the till.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (CcJual *till = CcJual::Get(); till && till->isVisible()) {
            till->raise();
            till->activateWindow();
        }
    }
}
