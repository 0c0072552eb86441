#pragma once
// The purchase list: a child window of the main window, opened from the purchase menu, that lists
// the stored purchases of a date range (optionally of one operator), finds purchases by number,
// terms or supplier over the whole history, and totals the listed grand totals. The selected row
// is the purchase that viewing in the purchase entry, the detail window and the cancel window
// work on; each of the three checks the right of the list (pembelianB) when it runs. The rows and
// the total come from DaftarPembelian.
#include "platform/FormBuilder.h"
#include "platform/Forms.h"
#include "platform/JendelaDaftar.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class StripedList;
}

class BbBeliTabel : public platform::JendelaDaftar, public platform::SingleForm<BbBeliTabel>
{
    Q_OBJECT
public:
    BbBeliTabel();
    void FormLoad();

    // The ten columns of the list.
    void Header();
    // Refills the list and the total from the two dates and the operator filter.
    void IsiLV1();
    // Refills the list and the total with the purchases that match the search box.
    void LakukanPencarian();
    // The operator filter: "Semua", then every operator's name.
    void TampilkanUserName();
    // Opens the selected purchase in the purchase entry, in view mode.
    void LIHAT();

    void CmdLihat_Click();
    void CmdDetail_Click();
    void CmdHapus_Click();
    void CmdKeluar_Click();

    // The selected purchase's row as the list shows it (its cells, KolFaktur the number); empty
    // with no row. The view, the detail window and the cancel window read it.
    QStringList barisDipilih() const;
    QString fakturDipilih() const;

    // Activation: the refill by range and the search box's placeholder.
    void saatAktif() override;
    void isi() override { IsiLV1(); }
    void cari(const QString &) override { LakukanPencarian(); }
    // A double click on a row: the view.
    void pilih() override { CmdLihat_Click(); }

    QLabel *TxtJudul = nullptr, *TxtTotalGrandTotal = nullptr;
    QGroupBox *Frame1 = nullptr;
    QDateEdit *TxtTanggal1 = nullptr, *TxtTanggal2 = nullptr;
    QComboBox *TxtOperator = nullptr;
    platform::StripedList *LV1 = nullptr;
    QLineEdit *TxtCari = nullptr;
    QPushButton *CmdLihat = nullptr, *CmdDetail = nullptr, *CmdHapus = nullptr, *CmdKeluar = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void tampilkan(const QList<QStringList> &baris, double total);
    // The buttons act on a listed purchase for an operator holding the list's right.
    bool bolehBertindak() const;

    platform::FormBuilder m_ui;
    // The operator filter's text changed in the pick now being delivered (its click then adds no
    // refill).
    bool m_baruBerubah = false;
};
