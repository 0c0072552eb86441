#include "FrmPassword.h"

FrmPassword::FrmPassword()
{
    setObjectName(QStringLiteral("FrmPassword"));
}

void FrmPassword::FormLoad() {}
