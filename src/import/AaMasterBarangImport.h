#pragma once
// The spreadsheet import of the item master, opened from the item list: new and changed items,
// found by the code or by the name as its mode box says.
#include "JendelaImport.h"
#include "platform/Forms.h"

class AaMasterBarangImport : public JendelaImport, public platform::SingleForm<AaMasterBarangImport>
{
    Q_OBJECT
public:
    AaMasterBarangImport();
};
