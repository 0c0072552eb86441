#include "FrmKatalog.h"

FrmKatalog::FrmKatalog()
{
    setObjectName(QStringLiteral("FrmKatalog"));
}

void FrmKatalog::FormLoad() {}
