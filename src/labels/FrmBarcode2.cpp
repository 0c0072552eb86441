#include "FrmBarcode2.h"

FrmBarcode2::FrmBarcode2()
{
    setObjectName(QStringLiteral("FrmBarcode2"));
}

void FrmBarcode2::FormLoad() {}
