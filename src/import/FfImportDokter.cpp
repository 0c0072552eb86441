#include "FfImportDokter.h"

FfImportDokter::FfImportDokter()
{
    setObjectName(QStringLiteral("FfImportDokter"));
}

void FfImportDokter::FormLoad() {}
