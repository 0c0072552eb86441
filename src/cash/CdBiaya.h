#pragma once
// The expense book: the expenses of a period, narrowed by expense category and operator, with
// the total of the listed amounts; expenses are added and edited through CdBiayaInput, deleted
// after two questions (the twin row stays in the cash book), and the listed ones printed.
#include "JendelaBukuUang.h"

#include "platform/Forms.h"

class CdBiaya : public JendelaBukuUang, public platform::SingleForm<CdBiaya>
{
    Q_OBJECT
public:
    CdBiaya();
    void FormLoad();

    // The nine columns of the list.
    void Header();
    // "SEMUA" and the expense categories, the text kept.
    void IsiKATEGORI2();
    // The expense book, after the print question.
    void CmdCetak_Click();

    QComboBox *TxtKategori = nullptr;
    QLabel *TxtPengeluaran = nullptr;
    QPushButton *CmdCetak = nullptr;

protected:
    BukuKas::Daftar baris() override;
    void setelahIsi() override;
    void bukaEntri(std::optional<qint64> id) override;
};
