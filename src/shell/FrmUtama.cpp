#include "FrmUtama.h"

#include "db/ModVariableGlobal.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

FrmUtama::FrmUtama()
{
    setWindowTitle(QStringLiteral("-"));
    m_area = new QMdiArea(this);
    setCentralWidget(m_area);
}

void FrmUtama::FormLoad()
{
    ModVariableGlobal::nCegahTutup = 1;
}

void FrmUtama::tampilkanAnak(QWidget *child, bool baru)
{
    QMdiSubWindow *sub = nullptr;
    for (QMdiSubWindow *s : m_area->subWindowList())
        if (s->widget() == child)
            sub = s;
    if (!sub) {
        sub = m_area->addSubWindow(child);
        sub->setAttribute(Qt::WA_DeleteOnClose);
    }
    Q_UNUSED(baru);
    sub->showMaximized();
    m_area->setActiveSubWindow(sub);
}

void FrmUtama::FokusBeranda()
{
    // The home page is added with the rest of the shell.
}

QColor FrmUtama::warnaSkin() const
{
    return QColor(208, 212, 221);
}

QPixmap FrmUtama::gambarSkin() const
{
    return QPixmap();
}

void FrmUtama::closeEvent(QCloseEvent *event)
{
    if (ModVariableGlobal::nCegahTutup != 0) {
        event->ignore();
        return;
    }
    event->accept();
}
