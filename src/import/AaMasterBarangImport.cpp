#include "AaMasterBarangImport.h"

AaMasterBarangImport::AaMasterBarangImport()
{
    setObjectName(QStringLiteral("AaMasterBarangImport"));
}

void AaMasterBarangImport::FormLoad() {}
