#pragma once
// The till: one full screen on which the cashier rings up a sale from the keyboard, pays it and
// saves it. It runs owned by its backdrop CcJualBack; its controls are the state of the open sale
// (other windows read and fill them by name). The work behind the keys lives in poscore: the entry
// rule (EntriKode), the item lookup (BarangKasir), the open cart (Keranjang), the arithmetic
// (HitungJual), the posting (PenjualanKasir), the parties and terms (PihakKasir) and the held
// sales (PenjualanTertunda); the shop's permissions and rounding unit come from PengaturanToko.
// Its pickers, the walk-in customer entry and the held-sales window are owned by it and disable
// it while they are open.
// What it shares with the purchase entry (the input list, the permissions, the cash and change
// boxes, the list's Delete and right press) is in kit/EntriTransaksi. Its body is in three
// files: CcJual.cpp (the window's logic), KontrolKasir.cpp (the control table and its layout rule)
// and DaftarKeranjang.cpp (the cart list).
#include "BarangKasir.h"
#include "HitungJual.h"
#include "PenjualanKasir.h"
#include "PihakKasir.h"
#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QPointer>
#include <QWidget>
#include <optional>
#include <utility>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QTimer;

namespace platform {
class StripedList;
}
namespace EntriTransaksi {
struct KotakBayar;
}

class CcJual : public QWidget, public platform::SingleForm<CcJual>
{
    Q_OBJECT
public:
    CcJual();
    void FormLoad();

    // Before the till opens in this copy (the sales menu, the view of a stored sale): makes this
    // copy the holder of the operator's till (KunciKasir), held until the till closes. True when
    // the till may open; otherwise the operator has been told why (another running copy uses the
    // operator's till, or its lock file cannot be made) over `jendela`, the window that opens the
    // till, and nothing changed.
    static bool ambilKasir(QWidget *jendela);
    // Before another window takes the till over (the sales list shows a stored sale on it): what
    // closing does with an open sale, the same question and the same hold. True when the till
    // may be taken over (no open sale, or the question answered Yes and the sale held); false
    // when it was answered No or the hold failed: the sale stays as it was.
    bool serahkan();

    // The till-wide key map: each key is seen here before the focused control gets it.
    void KeyDown(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The "x" label: closes at once, without the question that Esc asks.
    void cmdTutup_Click();

    // New sale and the input states.
    void AturTransaksiBaru();
    void BersihkanIsianBaru();
    void EnableIsian();
    void DisableISIAN();
    void MenampilkanRubahTanggalHarga();
    void CmdBaru_Click();

    // Item entry.
    void TampilkanDataBarangENTER();
    void TampilkanDataBarang();
    void CekBarangCukup();
    void IsiKolomBelanja();
    QString LIHATKODE() const;
    double LIHATJUMLAH() const;
    bool LIHATCUKUP(const QString &strBarangKode, double nJumlah) const;
    void TimerJumlah_Timer();

    // The cart list.
    void Header();
    void TampilkanDaftarBelanjadariTEMPKASIRall();
    void HapusItem(const QString &kode);
    void HapusDaftarBelanjaTEMPKASIR();
    void mnuHapus_Click();

    // Arithmetic and display.
    void AturHitungan();
    void TampilkanUangFormatAngkaBesar();
    void TxtSubTotal_Change();

    // Customer, sales person, doctor, payment terms and the receipt choice.
    void TampilkanPelanggan();
    void IsiSales();
    void IsiDokter();
    void TampilkanSales();
    void TampilkanDokter();
    // The term logic: what the terms box's text sets (cash or credit mode, the days).
    void AturTunaiKredit();
    void Tunai();
    void Kredit();
    // The due date from the sale date and the days box.
    void TxtHari_Change();
    // A variant or font size picked from its list: both are remembered for the next sales.
    void SimpanPilihanStruk();
    // The customer picker and the walk-in customer entry, owned by the till.
    void TampilkanPencarianPelanggan();
    void CmdPelangganInput_Click();

    // Saving.
    void CmdSimpan_Click();
    void BukaCashDrawer();
    // The sale as the controls hold it now.
    DataPenjualan dataPenjualan() const { return penjualan(); }

    // The open sale as a value: what the till shows now, its figures as the recalculation left
    // them, and whether it is stored (the save button is disabled).
    DataPenjualan penjualan() const;
    // Shows a sale another window hands over: a held sale taken up (open for editing and saving;
    // the resume has already made its lines the operator's cart) or a stored sale for viewing
    // (p.tersimpan: read-only, never posted again). Its lines become the cart list's rows; the terms, the codes and the boxes run their own reactions as they
    // are set, and the handed names and figures are written over what the lookups found.
    void tampilkan(const DataPenjualan &p);
    // A customer chosen in the customer picker or stored by the walk-in entry: its code goes
    // into the customer box and the customer panel follows it.
    void pilihPelanggan(const QString &kode);
    // An item chosen in the item picker (empty: none): its code goes into the entry box with the
    // quantity typed before it, and the line boxes show the item.
    void pilihBarang(const QString &kodeBarang);


    // Printing the receipt.
    void CmdCetak_Click();

    // Holding a sale and the held-sales list.
    void CmdPending_Click();
    // Holds the open sale and starts a new one. True when the till may go on (nothing to hold, or
    // held); false when the hold failed: the message has been shown and the sale stays open.
    bool PendingPenjualanGLOBAL();
    void CmdDaftarPending_Click();
    // The item picker, searching for the text (the code part of an entry).
    void TampilkanPencarianBarang(const QString &cari);

    // Title band
    QLabel *TxtHeader01A = nullptr, *TxtHeader01 = nullptr, *cmdTutup = nullptr;
    // Sale header
    QLabel *Label12 = nullptr, *Label3 = nullptr, *LblHari = nullptr, *LblJatuhTempo = nullptr, *TxtJatuhTempo = nullptr,
           *Label2 = nullptr;
    QDateEdit *TxtTanggal = nullptr;
    QComboBox *TxtTunaiKredit = nullptr;
    QLineEdit *TxtHari = nullptr, *TxtFaktur = nullptr;
    // Customer
    QGroupBox *Frame2 = nullptr;
    QLabel *Label15 = nullptr, *TxtPelangganNama = nullptr, *TxtPelangganAlamat = nullptr, *TxtPelangganTelpon = nullptr,
           *TxtPelangganLevel = nullptr, *TxtPelangganJenis = nullptr;
    QLineEdit *TxtPelangganKode = nullptr;
    QPushButton *CmdPelanggan = nullptr, *CmdPelangganInput = nullptr;
    // Sales person and doctor
    QGroupBox *Frame4 = nullptr, *Frame3 = nullptr;
    QLabel *Label37 = nullptr, *TxtSalesNama = nullptr, *TxtSalesAlamat = nullptr, *TxtSalesTelpon = nullptr;
    QLabel *Label27 = nullptr, *TxtDokterNama = nullptr, *TxtDokterAlamat = nullptr, *TxtDokterTelpon = nullptr;
    QComboBox *TxtSalesKode = nullptr, *TxtDokterKode = nullptr;
    // Big display
    QLabel *LblTampil = nullptr, *LblTampilKet = nullptr;
    // Item entry
    QLabel *Label6 = nullptr, *Label8 = nullptr;
    QLineEdit *TxtKode = nullptr, *TxtNama = nullptr;
    QGroupBox *FrameHargaAtas = nullptr;
    QLineEdit *TxtJumlah = nullptr, *TxtSatuan = nullptr, *TxtHargaJual = nullptr, *TxtDiskRp = nullptr,
              *TxtDiskPersen = nullptr, *TxtHargaBersih = nullptr, *TxtTotal = nullptr;
    QLineEdit *TxtHargaBeli = nullptr, *TxtLaba = nullptr;
    // Cart
    platform::StripedList *LV1 = nullptr;
    QMenu *mnuMenu = nullptr;
    QAction *mnuHapus = nullptr;
    // Totals and payment
    QGroupBox *FrameBawah = nullptr;
    QLabel *TxtSubTotal = nullptr, *TxtGrandTotal = nullptr, *TxtKembali = nullptr, *LblTunai = nullptr,
           *LblKembali = nullptr;
    QLineEdit *TxtPembulatan = nullptr, *TxtDiskonRp = nullptr, *TxtTunai = nullptr;
    QGroupBox *LblCukup = nullptr, *LblTersimpan = nullptr;
    QPushButton *CmdPending = nullptr, *CmdDaftarPending = nullptr, *CmdSimpan = nullptr, *CmdCetak = nullptr,
                *CmdBaru = nullptr;
    QComboBox *TxtStruk = nullptr, *TxtFontSize = nullptr;
    QLineEdit *TxtTotalHargaBeli = nullptr, *TxtTotalLaba = nullptr;
    // The stored sale's returns (hidden; shown and handed on, never written by the till).
    QLineEdit *TxtReturRp = nullptr;
    // Border
    QWidget *Line1 = nullptr, *Line2 = nullptr, *Line3 = nullptr, *Line4 = nullptr;
    // Timers: the live recalculation and the quantity mirror
    QTimer *Timer1 = nullptr, *TimerJumlah = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The checks shared by the save and the print command; true when one refused (its message
    // shown and the focus moved).
    bool DitolakPeriksa(const DataPenjualan &d);
    // Esc's question, "Keluar dari jendela Penjualan ?": true when answered Yes.
    bool tanyaKeluar();
    void bangun();
    void sambungkan();
    void AturUkuran();
    QList<QWidget *> isian() const;
    bool aktif(const QWidget *w) const;
    // The term, cash and change boxes and the lower frame's panels (EntriTransaksi).
    EntriTransaksi::KotakBayar kotakBayar() const;
    void isiKotakBarang(const QString &kode, bool jalankanEnter);
    void kosongkanKotakBarang();
    // The line boxes and the figures as the recalculation has them, when Enter has kept the line's
    // figures back: before any question or message while Enter's line is on its way to the cart.
    void tampilkanHitunganEnter();
    void kotakJumlahEnter(QLineEdit *kotak);
    // What the line boxes bring to the cart as they stand (Enter's figures while it keeps them).
    MasukanKeranjang masukanKeranjang() const;
    // The cashier is told of an entry's number the codec refuses, its box named and focused;
    // false when every number passes.
    bool angkaEntriDitolak();
    // The cashier is told of a figure of the line beyond a double's range (the discount per unit,
    // net price, total or profit the boxes give), the figure named (the percent box focused for
    // the discount and the net price); false when every figure is a number.
    bool barisMeluap();
    // The same told for a figure the cart write found so.
    void tampilkanMeluap(const QString &angka);
    // The Pending button's hold; false when it failed.
    bool tahan();
    void isiPihak(PihakKasir::Daftar daftar);
    void tampilkanPihak(PihakKasir::Daftar daftar);
    QList<BarisKeranjang> barisDaftar() const;
    // Shows the line a write left in the open cart: its row alone is added, or moved to where
    // the cart now lists it, while the list shows the cart as this copy last read and wrote it;
    // otherwise (another copy committed since, or the list was filled from elsewhere) the whole
    // list is read again.
    void tampilkanBarisTertulis(const BarisTertulis &t);
    // The other copies' commits on the shared connection so far (PRAGMA data_version), -1 when
    // unknown.
    static std::pair<QString, qint64> versiData();
    // The shop's rounding unit; 0 when it cannot be read (the cashier is told once).
    double satuanPembulatan();

    platform::FormBuilder m_ui;
    // The cart list as last read from or written to the open cart: where each line stands, the
    // rows the list then held, and the other copies' commits then.
    QList<UrutanKeranjang> m_urutanKeranjang;
    QList<QStringList> m_barisKeranjang;
    std::pair<QString, qint64> m_versiKeranjang{QString(), -1};
    // The item Enter in the code box read (its code and record), while the stock check and
    // the line that Enter goes on to run.
    std::optional<std::pair<QString, BarangKasir::DataBarang>> m_barangEnter;
    // The line's figures Enter computed and has not yet written into the line boxes: the line
    // goes to the cart from them and the boxes are cleared, so the boxes take them only when
    // something is shown before (a question or a message), as they stand then.
    std::optional<HitungJual::TeksBaris> m_hitunganEnter;
    bool m_hargaTerkunci = true;
    bool m_pembulatanGagal = false;
    // The key press being delivered and the control it reached last.
    const QEvent *m_kunciTerakhir = nullptr;
    QPointer<QWidget> m_penerimaKunci;
};
