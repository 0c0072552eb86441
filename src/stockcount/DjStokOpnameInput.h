#pragma once
// The stock-count entry "STOK OPNAME / KOREKSI STOK": owned by the main window, which it keeps
// disabled while it is open. The operator types, scans or picks an item code (the item shows
// as soon as the text is a stored code), types the counted quantity and a reason, and saves:
// the posting (StokOpname::simpan) sets the stock, logs the movement and stores the count in
// one transaction; only after it the messages, the window closes and the count list refills.
// A failed save keeps the window open with what was typed.
//
// The correction mode (the list's hidden edit button) shows a stored count and saves it with
// CmdSimpanEdit (StokOpname::simpanKoreksi).
#include "StokOpname.h"

#include "platform/FormBuilder.h"
#include "platform/Forms.h"
#include "kit/PesanGagal.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

class DjStokOpnameInput : public QWidget, public platform::SingleForm<DjStokOpnameInput>
{
    Q_OBJECT
public:
    DjStokOpnameInput();
    void FormLoad();

    // A new count: empty boxes, today's date, "Simpan" shown.
    void tampilkanModeBaru();
    // A correction of a stored count: its item looked up, then its values in the boxes, the
    // correction's "Simpan" shown in place of the new count's.
    void tampilkanModeKoreksi(const StokOpname::Baris &baris);
    bool modeKoreksi() const { return !m_id.isEmpty(); }

    // Looks the code box's item up and fills the item boxes (every change of the code box).
    void TampilkanDataBarang();
    // What the item picker calls with the code it picked (empty: none).
    void pilihBarang(const QString &kode);

    void CmdKodeBarang_Click();
    void CmdSimpan_Click();
    void CmdSimpanEdit_Click();
    void CmdKeluar_Click();

    // The count as the boxes hold it.
    StokOpname::Hitungan hitungan() const;

    QLineEdit *TxtKode = nullptr, *TxtNama = nullptr, *TxtSatuan = nullptr, *TxtHargaBeli = nullptr,
              *TxtStokKomputer = nullptr, *TxtStokNyata = nullptr, *TxtSelisih = nullptr, *TxtTotalSelisih = nullptr;
    QComboBox *TxtAlasan = nullptr;
    QDateEdit *TxtTanggal = nullptr;
    QPushButton *CmdKodeBarang = nullptr, *CmdSimpan = nullptr, *CmdSimpanEdit = nullptr, *CmdKeluar = nullptr;

private:
    // The live difference: counted minus system stock, and its value at the unit cost.
    void hitungSelisih();
    // Both saves: the checks, the posting, then the messages, the close and the list's refill.
    void simpan(bool koreksi);

    platform::FormBuilder m_ui;
    QString m_id; // the count being corrected; empty for a new count
    PesanGagal::Sekali m_gagalBaca;
};
