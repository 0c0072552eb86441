#pragma once
// The satuan pick list of the item entry window (see AaBarangPilihan).
#include "AaBarangPilihan.h"

#include "platform/Forms.h"

class AaBarangSatuan : public AaBarangPilihan, public platform::SingleForm<AaBarangSatuan>
{
    Q_OBJECT
public:
    AaBarangSatuan();
    using AaBarangPilihan::FormLoad;

protected:
    void setelahTutup() override;
};
