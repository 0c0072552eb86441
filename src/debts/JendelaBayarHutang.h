#pragma once
// The one instalment window of the payables (DdHutangBayar) and the receivables
// (DdPiutangBayar), owned by the main window, which stays disabled until it closes. It opens
// on the debt selected in its list window: the instalment number (made from the clock as it
// opens), the debt's figures, the cash box with its formatted echo, the live remainder, the
// date and the voucher's font size. "Simpan" checks the cash, then posts the instalment
// (Angsuran::simpan, one transaction); after the commit the list refills, the window turns
// read-only with "Cetak" (the voucher) enabled, and the drawer is kicked. A failed save says so
// and keeps the input. Closing refills the list.
#include "DaftarHutang.h"

#include "platform/FormBuilder.h"

#include <QPointer>
#include <QWidget>

class JendelaHutang;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

class JendelaBayarHutang : public QWidget
{
    Q_OBJECT
public:
    // "Bayar" in the list window: a fresh window of the side (T) on the selected debt.
    template <class T>
    static void buka(JendelaHutang *daftar, const QString &faktur)
    {
        T::Unload();
        T *w = T::Load();
        if (!w->tampilkan(faktur, daftar)) {
            T::Unload();
            return;
        }
        tunjukkan(w);
    }

    // Shows the debt whose number is the list's cell as it is (the first row of it) and the new
    // instalment number; false (after telling the operator) when the row cannot be read or is gone.
    bool tampilkan(const QString &faktur, JendelaHutang *daftar);

    void CmdSimpan_Click();
    void CmdCetak_Click();
    void CmdKeluar_Click();
    bool tersimpan() const { return m_tersimpan; }

    QLineEdit *TxtFakturCicilan = nullptr, *TxtFaktur = nullptr;
    QLineEdit *TxtPihakKode = nullptr, *TxtPihakNama = nullptr;     // TxtSuplierKode... / TxtPelangganKode...
    QLineEdit *TxtAwal = nullptr, *TxtDibayar = nullptr, *TxtSisa = nullptr; // TxtHutangAwal... / TxtPiutang...
    QLineEdit *TxtTunai = nullptr, *TxtSisaBaru = nullptr, *LblTanggal = nullptr;
    QLabel *LblTunai = nullptr;
    QDateEdit *TxtTanggal = nullptr;
    QComboBox *TxtUkuranFont = nullptr;
    QPushButton *CmdSimpan = nullptr, *CmdCetak = nullptr, *CmdKeluar = nullptr;

protected:
    explicit JendelaBayarHutang(DaftarHutang::Sisi sisi);
    void muat();
    // Centred on the screen, owned by the main window, which it disables until it closes.
    static void tunjukkan(QWidget *jendela);
    void closeEvent(QCloseEvent *event) override;

private:
    void hitungSisa();
    void isiDaftar();

    DaftarHutang::Sisi m_sisi;
    platform::FormBuilder m_ui;
    QPointer<JendelaHutang> m_daftar;
    bool m_tersimpan = false;
};
