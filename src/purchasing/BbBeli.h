#pragma once
// The purchase entry: the window in which an operator enters a supplier's invoice (its header,
// supplier and terms, the lines, the invoice discount and the cash paid), saves it, prints its
// slip and starts the next one. It runs owned by its backdrop BbBeliBack.
//
// The purchase is a value (DataPembelian, poscore) that the window holds, shows and edits: an edit
// in a box changes the value, and the value's changes are written back into the boxes. The work
// is in poscore: the recalculation (HitungBeli::AturHitungan, which the 200 ms timer calls), the
// cost-price rules (HargaPokok), the checks and the posting (PembelianKasir), the slip model
// (StrukBeli); the item is read through the item master (DataBarang); the terms rule and the big
// display's rule are the till's. The item and supplier pickers and the cost-price window are owned by
// it and disable it while they are open; they hand it an item code, a supplier code and a line.
// What it shares with the till (the input list, the permissions, the cash and change boxes, the
// list's Delete and right press) is in shell/EntriTransaksi.
#include "Pembelian.h"
#include "PembelianKasir.h"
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
namespace EntriTransaksi {
struct KotakBayar;
}

class BbBeli : public QWidget, public platform::SingleForm<BbBeli>
{
    Q_OBJECT
public:
    BbBeli();
    void FormLoad();

    // The purchase the window holds, as it stands.
    const DataPembelian &pembelian() const { return m_p; }
    // Shows a purchase: a new one for entry, or a stored one (tersimpan) in view mode, where
    // nothing of it can be changed and only printing and a new purchase remain.
    void tampilkan(const DataPembelian &p);

    // New purchase and the input states.
    void AturTransaksiBaru();
    void BersihkanIsianBaru();
    void EnableIsian();
    void DisableISIAN();
    void MenampilkanRubahTanggalHarga();
    void CmdBaru_Click();

    // The item lookups: live, on every change of the code box, and on Enter or F1 with the
    // picker when nothing is found.
    void TampilkanDataBarang();
    void TampilkanDataBarangENTER();
    // The cost-price window for the entry row, when its quantity is above 0.
    void BukaHargaPokok();
    // The line the cost-price window confirmed: appended, and the entry row emptied.
    void tambahBaris(const BarisBeli &baris);
    // What the item picker hands back: the chosen item's code, looked up at once.
    void pilihBarang(const QString &kode);
    void TampilkanPencarianBarang();

    // Supplier, terms and the due date.
    void TampilkanSuplier();
    void pilihSuplier(const QString &kode);
    void CmdSuplier_Click();
    void AturTunaiKredit();
    void Tunai();
    void Kredit();
    void TxtHari_Change();

    // The list.
    void Header();
    void mnuHapus_Click();

    // Figures and the big display.
    void AturHitungan();
    void TampilkanUangFormatAngkaBesar();
    void Timer1_Timer();

    // Saving, the drawer, printing and the slip model.
    void CmdSimpan_Click();
    void BukaCashDrawer();
    void CmdCetak_Click();
    void TxtStruk_Click();

    // The window's place and the list's and lower frame's from the screen's height in twips.
    struct TataLetak
    {
        int tinggiJendela, tinggiDaftar, atasBawah, atasJendela;
    };
    static TataLetak tataLetak(int tinggiLayar);
    void AturUkuran();

    // Header
    QDateEdit *TxtTanggal = nullptr;
    QLineEdit *TxtFaktur = nullptr, *TxtHari = nullptr, *TxtSuplierKode = nullptr;
    QComboBox *TxtTunaiKredit = nullptr;
    QLabel *LblHari = nullptr, *LblJatuhTempo = nullptr, *TxtJatuhTempo = nullptr, *TxtSuplierKet = nullptr,
           *TxtSuplierNama = nullptr, *TxtSuplierAlamat = nullptr, *TxtSuplierTelpon = nullptr;
    QPushButton *CmdSuplier = nullptr;
    // Big display
    QLabel *LblTampil = nullptr, *LblTampilKet = nullptr;
    // Entry row
    QLineEdit *TxtKode = nullptr, *TxtNama = nullptr, *TxtJumlah = nullptr, *TxtHargaBeli = nullptr,
              *TxtSatuan = nullptr, *TxtTotal = nullptr, *TxtDiskPersen = nullptr, *TxtDisk = nullptr,
              *TxtHargaBersih = nullptr;
    // List
    platform::StripedList *LV1 = nullptr;
    QMenu *mnuMenu = nullptr;
    QAction *mnuHapus = nullptr;
    // Totals
    QGroupBox *FrameBawah = nullptr, *LblCukup = nullptr, *LblTersimpan = nullptr;
    QLabel *TxtSubTotal = nullptr, *TxtDiskonRp = nullptr, *TxtGrandTotal = nullptr, *TxtKembali = nullptr,
           *LblTunai = nullptr, *LblKembali = nullptr;
    QLineEdit *TxtDiskonPersen = nullptr, *TxtTunai = nullptr, *TxtTotalHargaBELI = nullptr,
              *TxtTotalDiskon = nullptr;
    // Commands
    QPushButton *CmdSimpan = nullptr, *CmdCetak = nullptr, *CmdBaru = nullptr;
    QComboBox *TxtStruk = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void bangun();
    void sambungkan();
    QList<QWidget *> isian() const;
    bool aktif(const QWidget *w) const;
    // The term, cash and change boxes and the lower frame's panels (EntriTransaksi).
    EntriTransaksi::KotakBayar kotakBayar() const;
    // Writes the value into every box, label and the list; the boxes' own change handling
    // does not run for it.
    void tulisKontrol();
    // Runs `ubah` on the value for an edit in a box (nothing while the value is being written).
    template <class Fn>
    void saatDiubah(Fn &&ubah);
    void cariBarang(bool denganPemilih);
    void kotakEntriEnter(QLineEdit *kotak);
    // Tells a refusal of the checks and moves the focus to what it names; false for none.
    bool ditolak(PembelianKasir::Penolakan tolak);
    // Esc and the close box ask first; `tanpaTanya` when Esc has asked already.
    bool bolehTutup();

    platform::FormBuilder m_ui;
    DataPembelian m_p;
    bool m_menulis = false;
    bool m_hargaTerkunci = true;
    bool m_sudahDitanya = false;
};
