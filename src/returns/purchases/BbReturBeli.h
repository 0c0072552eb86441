#pragma once
// The purchase return window: the operator names a purchase by its invoice number (typed, or
// chosen in the invoice picker), enters each item going back with its quantity, sees the value,
// splits it into cash received back and the payable cut, draws or types the return number, saves
// the return and prints its receipt. An owned entry window of the main window, which stays disabled until it
// closes; the picker is owned by it in turn.
//
// The return is a value (DataReturBeli, poscore) that the window holds, shows and edits: an edit
// in a box goes to the value through ReturBeli's rules and the value is written back into the
// boxes (their own change handling does not run for that). The lookups, the quantity rule, the
// figures, the split, the checks, the posting, the number drawing and the receipt are in
// poscore (ReturBeli, StrukRetur).
#include "ReturBeli.h"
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

class BbReturBeli : public QWidget, public platform::SingleForm<BbReturBeli>
{
    Q_OBJECT
public:
    BbReturBeli();
    void FormLoad();

    // The return the window holds, as it stands.
    const DataReturBeli &retur() const { return m_r; }
    // What the invoice picker hands over: the number box emptied, then given the purchase's number
    // (two lookups, the first of which clears the purchase's display).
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
    QLineEdit *TxtFakturReturBeli = nullptr, *TxtFaktur = nullptr;
    QPushButton *CmdNoReturAuto = nullptr, *CmdNoFakturBrowse = nullptr;
    QGroupBox *FramePelanggan = nullptr, *FrameTransaksi = nullptr, *FrameBack = nullptr, *Frame2 = nullptr;
    QLabel *TxtSuplierKode = nullptr, *TxtSuplierNama = nullptr, *TxtSuplierAlamat = nullptr,
           *TxtSuplierTelpon = nullptr, *TxtFaktur2 = nullptr, *TxtTanggalFaktur = nullptr, *TxtTunaiKredit = nullptr;
    platform::StripedList *LVa = nullptr, *LV1 = nullptr;
    QLineEdit *TxtKode = nullptr, *TxtNama = nullptr, *TxtJumlah = nullptr, *TxtSatuan = nullptr, *TxtIsi = nullptr,
              *TxtTotalIsi = nullptr, *TxtHargaBersih = nullptr, *TxtTotal = nullptr;
    QLabel *TxtSubTotal = nullptr, *LblTunai = nullptr, *LblHutang = nullptr;
    QLineEdit *TxtTunai = nullptr, *TxtHutang = nullptr;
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
    DataReturBeli m_r;
    bool m_menulis = false;
    PesanGagal::Sekali m_kodeGagal; // the code box's lookup
    bool m_dicari = false; // an invoice lookup ran: the labels show what it found, dashes before
};
