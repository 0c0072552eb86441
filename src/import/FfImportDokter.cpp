/*
 * Binds the shared import window to the Dokter definition, wizard layout.
 */
#include "FfImportDokter.h"

FfImportDokter::FfImportDokter() : JendelaImport(DefinisiImport::Sasaran::Dokter, Tata::Wizard)
{
    setObjectName(QStringLiteral("FfImportDokter"));
}
