/*
 * Binds the shared import window to the two-column Etiket definition.
 */
#include "FfImportEtiket.h"

FfImportEtiket::FfImportEtiket() : JendelaImport(DefinisiImport::Sasaran::Etiket, Tata::Wizard)
{
    setObjectName(QStringLiteral("FfImportEtiket"));
}
