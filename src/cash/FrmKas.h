#pragma once
// The cash book: the rows of the cash ledger for a period, whoever posted them, filtered by
// direction and operator, with the money in, the money out and the balance; manual entries
// are added and any row edited through FrmKasInput, rows deleted after two questions, and the
// listed rows printed in the variant of the direction filter.
#include "CetakKas.h"
#include "JendelaBukuUang.h"

#include "platform/Forms.h"

class FrmKas : public JendelaBukuUang, public platform::SingleForm<FrmKas>
{
    Q_OBJECT
public:
    FrmKas();
    void FormLoad();

    // The nine columns of the list.
    void Header();
    // The all-rows book, after the print question; the income and expense books at once.
    void CmdCetak_Click();
    void CmdCetakPemasukan_Click();
    void CmdCetakPengeluaran_Click();
    void CetakLAPORAN(CetakKas::Varian varian);

    QComboBox *TxtPemasukanPengeluaran = nullptr;
    QLabel *TxtPemasukan = nullptr, *TxtPengeluaran = nullptr, *TxtSaldo = nullptr;
    QPushButton *CmdCetak = nullptr, *CmdCetakPemasukan = nullptr, *CmdCetakPengeluaran = nullptr;

protected:
    BukuKas::Daftar baris() override;
    void setelahIsi() override;
    void bukaEntri(std::optional<qint64> id) override;
};
