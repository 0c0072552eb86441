#pragma once
// The customer picker: owned by the till, which it keeps disabled while it is open. The cashier
// finds a customer by code or name and hands its code to the till's customer box, whose own
// lookup then fills the customer panel. Every way of closing gives the till back with the focus
// in its item-code box. The lists come from CariPelanggan.
#include "platform/FormBuilder.h"
#include "platform/Forms.h"
#include "platform/JendelaDaftar.h"

class QLineEdit;
class QPushButton;
namespace platform {
class StripedList;
}

class CcJualPelanggan : public platform::JendelaDaftar, public platform::SingleForm<CcJualPelanggan>
{
    Q_OBJECT
public:
    CcJualPelanggan();
    void FormLoad();

    void IsiLV1();
    void LakukanPencarian();
    // Hands the selected customer's code to the till and closes.
    void Pilih();
    void CmdKeluar_Click();

    void isi() override { IsiLV1(); }
    void cari(const QString &) override { LakukanPencarian(); }
    void pilih() override { Pilih(); }
    void tutup() override { Unload(); }

    platform::StripedList *LV1 = nullptr;
    QLineEdit *TxtCari = nullptr;
    QPushButton *CmdPilih = nullptr, *CmdKeluar = nullptr;

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void isi(const QList<QStringList> &baris);

    platform::FormBuilder m_ui;
};
