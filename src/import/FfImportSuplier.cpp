#include "FfImportSuplier.h"

FfImportSuplier::FfImportSuplier()
{
    setObjectName(QStringLiteral("FfImportSuplier"));
}

void FfImportSuplier::FormLoad() {}
