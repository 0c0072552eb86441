#include "BbBeli0.h"

BbBeli0::BbBeli0()
{
    setObjectName(QStringLiteral("BbBeli0"));
}

void BbBeli0::FormLoad() {}
