/*
 * Binds the shared import window to Suplier, whose columns mitra() supplies.
 */
#include "FfImportSuplier.h"

FfImportSuplier::FfImportSuplier() : JendelaImport(DefinisiImport::Sasaran::Suplier, Tata::Wizard)
{
    setObjectName(QStringLiteral("FfImportSuplier"));
}
