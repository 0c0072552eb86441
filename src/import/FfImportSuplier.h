/*
 * The class passes itself to SingleForm, so a renamed copy must change that argument too.
 */
#pragma once
// The supplier import wizard.
#include "JendelaImport.h"
#include "platform/Forms.h"

class FfImportSuplier : public JendelaImport, public platform::SingleForm<FfImportSuplier>
{
    Q_OBJECT
public:
    FfImportSuplier();
};
