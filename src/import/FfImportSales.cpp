/*
 * Binds the shared import window to Sales, whose columns mitra() supplies.
 */
#include "FfImportSales.h"

FfImportSales::FfImportSales() : JendelaImport(DefinisiImport::Sasaran::Sales, Tata::Wizard)
{
    setObjectName(QStringLiteral("FfImportSales"));
}
