#include "FrmBackOffice.h"

FrmBackOffice::FrmBackOffice()
{
    setObjectName(QStringLiteral("FrmBackOffice"));
}

void FrmBackOffice::FormLoad() {}
