#include "FfImportEtiket.h"

FfImportEtiket::FfImportEtiket()
{
    setObjectName(QStringLiteral("FfImportEtiket"));
}

void FfImportEtiket::FormLoad() {}
