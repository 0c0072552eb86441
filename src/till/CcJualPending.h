#pragma once
// The held-sales list "Daftar Transaksi Pending": owned by the till, which it keeps disabled
// while it is open. It lists the operator's own held sales (or everyone's, or those a search
// finds), deletes one after a question, and resumes one: the sale open at the till is held first,
// then the chosen one is taken up into the till's cart and boxes and leaves the held tables. The
// lists, the delete and the taking up are PenjualanTertunda's.
#include "PenjualanTertunda.h"

#include "platform/FormBuilder.h"
#include "platform/Forms.h"
#include "platform/JendelaDaftar.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
namespace platform {
class StripedList;
}

class CcJualPending : public platform::JendelaDaftar, public platform::SingleForm<CcJualPending>
{
    Q_OBJECT
public:
    CcJualPending();
    void FormLoad();

    void Header();
    void IsiLV1();
    void IsiLV1All();
    void LakukanPencarian();
    void HapusPendingPenjualanGlobal();
    // Holds the till's open sale, resumes the selected held sale and closes.
    void Pilih();
    // Takes the selected held sale up into the till. False when nothing was taken up.
    bool LIHAT();
    void CmdKeluar_Click();

    void isi() override { IsiLV1(); }
    void cari(const QString &) override { LakukanPencarian(); }
    void pilih() override { Pilih(); }
    void tutup() override { Unload(); }

    platform::StripedList *LV1 = nullptr;
    QLineEdit *TxtCari = nullptr;
    QPushButton *CmdPilih = nullptr, *CmdShowAll = nullptr, *CmdHapus = nullptr, *CmdKeluar = nullptr;

private:
    void isi(const std::function<QList<QStringList>()> &baca);
    QString kunciTerpilih() const;
    void isiTill(const DataPenjualan &p);

    platform::FormBuilder m_ui;
};
