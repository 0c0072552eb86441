#pragma once
// The supplier picker: owned by the purchase entry, which it keeps disabled while it is open.
// It lists every supplier, narrows the list to those whose code joined to the name contains the
// typed text, and hands the chosen supplier's code to the purchase entry, which looks it up.
// Every way of closing it enables the purchase entry again. A picker of the list window base;
// Enter in the list does not choose (the focused "Pilih" button does).
#include "platform/FormBuilder.h"
#include "platform/Forms.h"
#include "platform/JendelaDaftar.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
namespace platform {
class StripedList;
}

class BbBeliSuplier : public platform::JendelaDaftar, public platform::SingleForm<BbBeliSuplier>
{
    Q_OBJECT
public:
    BbBeliSuplier();
    void FormLoad();

    void IsiLV1();
    void LakukanPencarian();
    void Pilih();
    void CmdKeluar_Click();

    void cari(const QString &) override { LakukanPencarian(); }
    void pilih() override { Pilih(); }
    void tutup() override { Unload(); }

    platform::StripedList *LV1 = nullptr;
    QLineEdit *TxtCari = nullptr;
    QPushButton *CmdPilih = nullptr, *CmdKeluar = nullptr;

private:
    platform::FormBuilder m_ui;
};
