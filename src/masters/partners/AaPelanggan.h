#pragma once
// The customer list and the customer entry: the master list and entry of MASTERPELANGGAN,
// opened by the ribbon's "pelanggan". The list shows the named customers, highest code first,
// with their sale count and sales value; the entry draws automatic "PLG" codes from the
// counter the till's walk-in entry shares. An edit never writes the receivable balance.
#include "IsianMaster.h"
#include "JendelaMaster.h"

#include "platform/Forms.h"

class AaPelangganInput : public IsianMaster, public platform::SingleForm<AaPelangganInput>
{
    Q_OBJECT
public:
    AaPelangganInput() : IsianMaster(DataMaster::Tabel::Pelanggan) { setObjectName(QStringLiteral("AaPelangganInput")); }
};

class AaPelanggan : public JendelaMaster, public platform::SingleForm<AaPelanggan>
{
    Q_OBJECT
public:
    AaPelanggan() : JendelaMaster(DataMaster::Tabel::Pelanggan) { setObjectName(QStringLiteral("AaPelanggan")); }

protected:
    IsianMaster *muatIsian() override { return AaPelangganInput::Load(); }
};
