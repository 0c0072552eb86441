#pragma once
// The cash entry: one manual movement of cash as a ledger row, or a change of the row chosen in
// the cash book (any row, an automatic posting too: its Status stays). A new entry kicks the
// cash drawer after its confirmation.
#include "JendelaEntriUang.h"

#include "platform/Forms.h"

class FrmKasInput : public JendelaEntriUang, public platform::SingleForm<FrmKasInput>
{
    Q_OBJECT
public:
    FrmKasInput();
    void FormLoad();
    // Shows the cash category window owned by this window, which stays disabled until it closes.
    void CmdKategori_Click() override;

protected:
    bool simpanBaru(const BukuKas::Entri &e) override;
    bool simpanEdit(qint64 id, const BukuKas::Entri &e) override;
    void isiDaftar() override;
};
