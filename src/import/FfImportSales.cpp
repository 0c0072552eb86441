#include "FfImportSales.h"

FfImportSales::FfImportSales()
{
    setObjectName(QStringLiteral("FfImportSales"));
}

void FfImportSales::FormLoad() {}
