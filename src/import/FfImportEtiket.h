/*
 * Only the constructor is declared here; the import behaviour comes from JendelaImport.
 */
#pragma once
// The dosage-label import wizard.
#include "JendelaImport.h"
#include "platform/Forms.h"

class FfImportEtiket : public JendelaImport, public platform::SingleForm<FfImportEtiket>
{
    Q_OBJECT
public:
    FfImportEtiket();
};
