#pragma once
// The sales return window: the operator names a sale by its number (typed, or chosen in the
// invoice picker), enters each item coming back with its quantity, sees the value and the profit
// going back, splits the value into cash paid back and the receivable cut, saves the return and
// prints its receipt. An owned entry window of the main window, which stays disabled until it
// closes; the picker is owned by it in turn.
//
// The return is a value (DataReturJual, poscore) that the window holds, shows and edits: an edit
// in a box goes to the value through ReturJual's rules and the value is written back into the
// boxes (their own change handling does not run for that). The lookups, the quantity rule, the
// figures, the split, the checks, the posting, the number drawing and the receipt are in
// poscore (ReturJual, StrukRetur).
#include "ReturJual.h"
#include "returns/JendelaRetur.h"
#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QWidget>

class QAction;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;

namespace platform {
class StripedList;
}

class CcReturJual : public QWidget, public platform::SingleForm<CcReturJual>
{
    Q_OBJECT
public:
    CcReturJual();
    void FormLoad();

    // The return the window holds, as it stands.
    const DataReturJual &retur() const { return m_r; }
    // What the invoice picker hands over: the number box emptied, then given the sale's number
    // (two lookups, the first of which clears the sale's display).
    void pilihFaktur(const QString &faktur);

    void Header();
    void AturTransaksiBaru();
    void EnableIsian();
    void DisableISIAN();
    void AturFaktur();
    void CmdNoFakturBrowse_Click();
    void CmdSimpan_Click();
    void CmdCetak_Click();
    void CmdBaru_Click();
    void TxtStruk_Click();
    void mnuHapus_Click();
    void TampilkanDataBarangENTER();
    void CekBarangCukup();

    QDateEdit *TxtTanggal = nullptr;
    QLineEdit *TxtFakturReturJual = nullptr, *TxtFaktur = nullptr;
    QPushButton *CmdNoReturAuto = nullptr, *CmdNoFakturBrowse = nullptr;
    QGroupBox *FramePelanggan = nullptr, *FrameTransaksi = nullptr, *FrameBack = nullptr, *Frame2 = nullptr;
    QLabel *TxtPelangganKode = nullptr, *TxtPelangganNama = nullptr, *TxtPelangganAlamat = nullptr,
           *TxtPelangganTelpon = nullptr, *TxtFaktur2 = nullptr, *TxtTanggalFaktur = nullptr, *TxtTunaiKredit = nullptr;
    platform::StripedList *LVa = nullptr, *LV1 = nullptr;
    QLineEdit *TxtKode = nullptr, *TxtNama = nullptr, *TxtJumlah = nullptr, *TxtSatuan = nullptr,
              *TxtHargaBersih = nullptr, *TxtTotal = nullptr, *TxtLabaPerunit = nullptr;
    QLabel *TxtSubTotal = nullptr, *TxtReturLaba = nullptr, *LblTunai = nullptr, *LblPiutang = nullptr;
    QLineEdit *TxtTunai = nullptr, *TxtPiutang = nullptr;
    QPushButton *CmdSimpan = nullptr, *CmdCetak = nullptr, *CmdBaru = nullptr;
    QComboBox *TxtStruk = nullptr;
    QMenu *mnuMenu = nullptr;
    QAction *mnuHapus = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void bangun();
    void sambungkan();
    QList<QWidget *> isian() const;
    bool aktif(const QWidget *w) const;
    void tulisKontrol();
    void aturFaktur(const QString &teks);
    PolaEntriRetur::KotakCek kotakCek() const;
    void kodeGagal(const QString &teks, const std::exception &e);
    template <class Fn>
    void saatDiubah(Fn &&ubah);

    platform::FormBuilder m_ui;
    DataReturJual m_r;
    bool m_menulis = false;
    PesanGagal::Sekali m_kodeGagal; // the code box's lookup
};
