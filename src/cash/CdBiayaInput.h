#pragma once
// The expense entry: one expense as its Biaya row and its twin row in the cash ledger, written
// together in one transaction, or a change of the expense chosen in the expense book (both rows
// rewritten together). A new expense kicks the cash drawer after its confirmations.
#include "JendelaEntriUang.h"

#include "platform/Forms.h"

class CdBiayaInput : public JendelaEntriUang, public platform::SingleForm<CdBiayaInput>
{
    Q_OBJECT
public:
    CdBiayaInput();
    void FormLoad();
    // Shows the expense category window owned by this window, which stays disabled until it closes.
    void CmdKategori_Click() override;

protected:
    bool simpanBaru(const BukuKas::Entri &e) override;
    bool simpanEdit(qint64 id, const BukuKas::Entri &e) override;
    void isiDaftar() override;
};
