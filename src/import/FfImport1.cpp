#include "FfImport1.h"

FfImport1::FfImport1()
{
    setObjectName(QStringLiteral("FfImport1"));
}

void FfImport1::FormLoad() {}
