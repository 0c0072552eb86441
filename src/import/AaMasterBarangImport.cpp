/*
 * Fixes the shared import window to the item master's target and layout.
 */
#include "AaMasterBarangImport.h"

AaMasterBarangImport::AaMasterBarangImport() : JendelaImport(DefinisiImport::Sasaran::MasterBarang, Tata::MasterBarang)
{
    setObjectName(QStringLiteral("AaMasterBarangImport"));
}
