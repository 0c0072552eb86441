#include "CdBiaya.h"

CdBiaya::CdBiaya()
{
    setObjectName(QStringLiteral("CdBiaya"));
}

void CdBiaya::FormLoad() {}
