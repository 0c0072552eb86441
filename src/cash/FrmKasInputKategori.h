#pragma once
// The cash category window: income categories (KasKategori1) on the left, expense categories
// (KasKategori2) on the right.
#include "JendelaKategoriUang.h"

#include "platform/Forms.h"

class FrmKasInputKategori : public JendelaKategoriUang, public platform::SingleForm<FrmKasInputKategori>
{
    Q_OBJECT
public:
    FrmKasInputKategori();

protected:
    JendelaEntriUang *pembuka() const override;
};
