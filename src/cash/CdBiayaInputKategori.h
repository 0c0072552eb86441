#pragma once
// The expense category window: BiayaKategori2, the expense categories, is the only list in view;
// BiayaKategori1 lies beyond the window's right edge and is still filled at every activation.
#include "JendelaKategoriUang.h"

#include "platform/Forms.h"

class CdBiayaInputKategori : public JendelaKategoriUang, public platform::SingleForm<CdBiayaInputKategori>
{
    Q_OBJECT
public:
    CdBiayaInputKategori();

protected:
    JendelaEntriUang *pembuka() const override;
};
