/*
 * Binds the shared import window to the Pelanggan definition, ratings included.
 */
#include "FfImportPelanggan.h"

FfImportPelanggan::FfImportPelanggan() : JendelaImport(DefinisiImport::Sasaran::Pelanggan, Tata::Wizard)
{
    setObjectName(QStringLiteral("FfImportPelanggan"));
}
