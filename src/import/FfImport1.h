#pragma once
// The item import wizard of the back office: new items only.
#include "JendelaImport.h"
#include "platform/Forms.h"

class FfImport1 : public JendelaImport, public platform::SingleForm<FfImport1>
{
    Q_OBJECT
public:
    FfImport1();
};
