#pragma once
// The kategori pick list of the item entry window (see AaBarangPilihan).
#include "AaBarangPilihan.h"

#include "platform/Forms.h"

class AaBarangKategori : public AaBarangPilihan, public platform::SingleForm<AaBarangKategori>
{
    Q_OBJECT
public:
    AaBarangKategori();
    using AaBarangPilihan::FormLoad;

protected:
    void setelahTutup() override;
};
