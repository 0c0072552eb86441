#include "FfImportPelanggan.h"

FfImportPelanggan::FfImportPelanggan()
{
    setObjectName(QStringLiteral("FfImportPelanggan"));
}

void FfImportPelanggan::FormLoad() {}
