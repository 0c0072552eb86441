#pragma once
// The body the cash entry (FrmKasInput) and the expense entry (CdBiayaInput) share: an owned
// entry window of the main window, loaded afresh for every opening, with the date, the number
// and its "Auto", the direction and the category with its category window, the remark, the two
// amounts, the save buttons of a new entry and of an edit, the voucher's "Cetak" with its font
// size, and "Keluar". The save runs the service of BukuKas (one transaction, its right checked
// there); the confirmation follows the commit, then the saved state: inputs locked, "Cetak"
// enabled, "Keluar" reads "Selesai". A save that fails keeps the entry as typed.
#include "BukuKas.h"

#include "platform/FormBuilder.h"
#include "kit/PesanGagal.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class JendelaEntriUang : public QWidget
{
    Q_OBJECT
public:
    // Opening: a new entry dated today, or the stored row with that rowid (false when it is
    // gone: the window then shows nothing of it and the caller closes it).
    void tampilkanBaru();
    bool tampilkanEdit(qint64 id);

    // The category box refilled from the first or second category list, its text kept.
    void IsiKATEGORI1();
    void IsiKATEGORI2();
    // What the category window's closing asks for: the list of the direction.
    void isiKategoriMenurutArah();
    // The direction switch (every change, click and key of the direction box).
    void aturArah();
    void DisableISIAN();

    void CmdKodeAuto_Click();
    void CmdSimpan_Click();
    void CmdSimpanEdit_Click();
    void CmdCetak_Click();
    void CmdKeluar_Click();
    virtual void CmdKategori_Click() = 0;

    // The entry as the boxes hold it.
    BukuKas::Entri entri() const;
    bool tersimpan() const { return m_tersimpan; }
    std::optional<qint64> idEdit() const { return m_id; }

    const platform::FormBuilder &ui() const { return m_ui; }
    QDateEdit *TxtTanggal = nullptr;
    QLineEdit *TxtFaktur = nullptr, *TxtPemasukan = nullptr, *TxtPengeluaran = nullptr;
    QComboBox *TxtPemasukanPengeluaran = nullptr, *TxtKategori = nullptr, *TxtUkuranFont = nullptr;
    QPlainTextEdit *TxtKeterangan = nullptr;
    QPushButton *CmdKodeAuto = nullptr, *CmdKategori = nullptr, *CmdSimpan = nullptr, *CmdSimpanEdit = nullptr,
                *CmdCetak = nullptr, *CmdKeluar = nullptr;

protected:
    struct Konfigurasi
    {
        posting::Buku buku;
        QString labelFaktur;
    };
    explicit JendelaEntriUang(const Konfigurasi &k);
    // The load's shared steps: the look and the connection.
    void muat();
    // The save of each book, and what each says after it; false when nothing was written.
    virtual bool simpanBaru(const BukuKas::Entri &e) = 0;
    virtual bool simpanEdit(qint64 id, const BukuKas::Entri &e) = 0;
    // The list window refilled when the entry closes.
    virtual void isiDaftar() = 0;
    void closeEvent(QCloseEvent *event) override;

    platform::FormBuilder m_ui;

private:
    void simpan(bool baru);
    // The focus to the box a failed check names.
    void tunjukkan(BukuKas::Kurang kurang);
    void isiKategori(bool pertama);

    Konfigurasi m_k;
    std::optional<qint64> m_id;
    bool m_tersimpan = false;
    PesanGagal::Sekali m_gagalKategori;
};
