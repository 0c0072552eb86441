#include "FrmUtama.h"

#include "db/ModVariableGlobal.h"

#include <QCloseEvent>

FrmUtama::FrmUtama()
{
    setWindowTitle(ModVariableGlobal::strJudulSoftware);
}

void FrmUtama::FormLoad()
{
    ModVariableGlobal::nCegahTutup = 1;
}

void FrmUtama::closeEvent(QCloseEvent *event)
{
    if (ModVariableGlobal::nCegahTutup != 0) {
        event->ignore();
        return;
    }
    event->accept();
}
