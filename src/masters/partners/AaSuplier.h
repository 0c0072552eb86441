#pragma once
// The supplier list and the supplier entry: the master list and entry of MASTERSUPLIER,
// opened by the ribbon's "suplier". An edit never writes the payable balance, which purchases,
// purchase returns and instalments keep.
#include "IsianMaster.h"
#include "JendelaMaster.h"

#include "platform/Forms.h"

class AaSuplierInput : public IsianMaster, public platform::SingleForm<AaSuplierInput>
{
    Q_OBJECT
public:
    AaSuplierInput() : IsianMaster(DataMaster::Tabel::Suplier) { setObjectName(QStringLiteral("AaSuplierInput")); }
};

class AaSuplier : public JendelaMaster, public platform::SingleForm<AaSuplier>
{
    Q_OBJECT
public:
    AaSuplier() : JendelaMaster(DataMaster::Tabel::Suplier) { setObjectName(QStringLiteral("AaSuplier")); }

protected:
    IsianMaster *muatIsian() override { return AaSuplierInput::Load(); }
};
