/*
 * Binds the shared import window to Sasaran::Barang in the Wizard layout.
 */
#include "FfImport1.h"

FfImport1::FfImport1() : JendelaImport(DefinisiImport::Sasaran::Barang, Tata::Wizard)
{
    setObjectName(QStringLiteral("FfImport1"));
}
