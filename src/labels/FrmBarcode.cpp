#include "FrmBarcode.h"

FrmBarcode::FrmBarcode()
{
    setObjectName(QStringLiteral("FrmBarcode"));
}

void FrmBarcode::FormLoad() {}
