#include "CcJual0.h"

CcJual0::CcJual0()
{
    setObjectName(QStringLiteral("CcJual0"));
}

void CcJual0::FormLoad() {}
