#include "BbBeliTabel.h"

BbBeliTabel::BbBeliTabel()
{
    setObjectName(QStringLiteral("BbBeliTabel"));
}

void BbBeliTabel::FormLoad() {}
