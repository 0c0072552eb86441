#include "DdHutang.h"

DdHutang::DdHutang()
{
    setObjectName(QStringLiteral("DdHutang"));
}

void DdHutang::FormLoad() {}
