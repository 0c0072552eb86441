#include "FrmKas.h"

FrmKas::FrmKas()
{
    setObjectName(QStringLiteral("FrmKas"));
}

void FrmKas::FormLoad() {}
