#pragma once
// The sales-invoice picker of the sales return window: owned by it, which it keeps disabled while
// it is open. It lists every stored sale, narrows the list to those whose number, customer code,
// customer name and terms joined contain the typed text, and hands the chosen sale's number to
// the return window, which looks it up. Every way of closing it enables the return window again.
// A picker of the list window base.
#include "platform/FormBuilder.h"
#include "platform/Forms.h"
#include "platform/JendelaDaftar.h"

class QLineEdit;
class QPushButton;

class CcReturJualBarang : public platform::JendelaDaftar, public platform::SingleForm<CcReturJualBarang>
{
    Q_OBJECT
public:
    CcReturJualBarang();
    void FormLoad();

    void Header();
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
    void tampilkan(const std::function<QList<QStringList>()> &baca);
    platform::FormBuilder m_ui;
};
