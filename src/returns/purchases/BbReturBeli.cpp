#include "BbReturBeli.h"

BbReturBeli::BbReturBeli()
{
    setObjectName(QStringLiteral("BbReturBeli"));
    setWindowTitle(QStringLiteral("Retur Pembelian"));
}

void BbReturBeli::FormLoad() {}
