#include "BbReturBeliTabel.h"

BbReturBeliTabel::BbReturBeliTabel()
{
    setObjectName(QStringLiteral("BbReturBeliTabel"));
}

void BbReturBeliTabel::FormLoad() {}
