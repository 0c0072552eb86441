/*
 * JendelaImport must stay the first base, as moc requires for QObject classes.
 */
#pragma once
// The doctor import wizard.
#include "JendelaImport.h"
#include "platform/Forms.h"

class FfImportDokter : public JendelaImport, public platform::SingleForm<FfImportDokter>
{
    Q_OBJECT
public:
    FfImportDokter();
};
