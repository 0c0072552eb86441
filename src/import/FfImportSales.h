#pragma once
// The sales staff import wizard.
#include "JendelaImport.h"
#include "platform/Forms.h"

class FfImportSales : public JendelaImport, public platform::SingleForm<FfImportSales>
{
    Q_OBJECT
public:
    FfImportSales();
};
