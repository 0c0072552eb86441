#pragma once
// The sales staff list and entry: the master list and entry of MASTERSALES, opened by the
// ribbon's "sales". An edit writes the balance back as it was loaded (nothing posts to it).
#include "IsianMaster.h"
#include "JendelaMaster.h"

#include "platform/Forms.h"

class AaSalesInput : public IsianMaster, public platform::SingleForm<AaSalesInput>
{
    Q_OBJECT
public:
    AaSalesInput() : IsianMaster(DataMaster::Tabel::Sales) { setObjectName(QStringLiteral("AaSalesInput")); }
};

class AaSales : public JendelaMaster, public platform::SingleForm<AaSales>
{
    Q_OBJECT
public:
    AaSales() : JendelaMaster(DataMaster::Tabel::Sales) { setObjectName(QStringLiteral("AaSales")); }

protected:
    IsianMaster *muatIsian() override { return AaSalesInput::Load(); }
};
