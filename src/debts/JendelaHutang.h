#pragma once
// The one list window of the payables (DdHutang) and the receivables (DdPiutang), a child of
// the main window on the list base: the period (today less 360 days to today), the party
// selector with the chosen party's name, address and telephone, the three totals, the legend,
// the striped list of open debts (due ones red), the search, "Bayar" (the instalment window),
// "Daftar Angsuran" (the instalment history), "Refresh", "Cetak" (the printed list) and
// "Keluar". The rows and totals come from DaftarHutang, the printout from CetakHutang.
//
// The first fill comes 200 ms after the load, so the window is on the screen, striped and
// empty, before the query runs. The list changes only with a date or the selector (through the
// same 200 ms timer), "Refresh", Enter in the search box, and an instalment window posting or
// closing; never on activation. No button depends on a right beyond the ribbon's. A read that
// fails says so (PesanGagal): the list is then empty and the totals blank, never an empty
// list and zeros that look like an answer.
#include "DaftarHutang.h"

#include "platform/FormBuilder.h"
#include "platform/JendelaDaftar.h"
#include "kit/PesanGagal.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class JendelaHutang : public platform::JendelaDaftar
{
    Q_OBJECT
public:
    DaftarHutang::Sisi sisi() const { return m_sisi; }

    // Refills the list and the totals from the dates and the selector.
    void IsiLV1();
    // Lists the open debts of the period that the search box's text finds; the totals stay.
    void LakukanPencarian();
    // The selector's list: "SEMUA" and every party code; its text "SEMUA".
    void TampilkanPihak();
    // The chosen party's three labels (empty for none).
    void TampilkanPihakNama();
    // The date copies for the printout.
    void SalinTanggal();

    void CmdBayar_Click();
    void CmdDaftarBayar_Click();
    void CmdRefresh_Click();
    void CmdCetak_Click();
    void CmdKeluar_Click();

    // The debt "Bayar" acts on: the selected row, else the first; -1 for an empty list.
    int barisBayar() const;
    // Its number cell; empty for none.
    QString fakturTerpilih() const;
    // The rowid of each listed row, in list order.
    const QList<qint64> &idBaris() const { return m_id; }

    void isi() override { IsiLV1(); }
    void cari(const QString &) override { LakukanPencarian(); }
    void pilih() override { CmdBayar_Click(); }
    // Coming to the front changes nothing.
    void saatAktif() override {}

    platform::StripedList *LV1 = nullptr;
    QDateEdit *TxtTanggal1 = nullptr, *TxtTanggal2 = nullptr;
    QLineEdit *TxtTgl1 = nullptr, *TxtTgl2 = nullptr, *TxtCari = nullptr;
    QComboBox *TxtPihakKode = nullptr;         // TxtSuplierKode / TxtPelangganKode
    QLabel *TxtPihakNama = nullptr, *TxtPihakAlamat = nullptr, *TxtPihakTelpon = nullptr;
    QLabel *TxtTotalAwal = nullptr, *TxtTotalDibayar = nullptr, *TxtTotalSisa = nullptr;
    QPushButton *CmdBayar = nullptr, *CmdDaftarBayar = nullptr, *CmdRefresh = nullptr, *CmdCetak = nullptr,
                *CmdKeluar = nullptr;
    QTimer *TimerLV1 = nullptr, *Timer1 = nullptr;

protected:
    explicit JendelaHutang(DaftarHutang::Sisi sisi);
    // The load: look, connection, dates, the selector, the placeholder row; the timers run.
    void muat();
    void resizeEvent(QResizeEvent *event) override;
    // "Bayar" and "Daftar Angsuran" open the side's own windows.
    virtual void bukaBayar() = 0;
    virtual void bukaRiwayat() = 0;

private:
    void tampilkan(DaftarHutang::Daftar daftar);
    void ukuranDanTataLetak();

    DaftarHutang::Sisi m_sisi;
    platform::FormBuilder m_ui;
    QList<qint64> m_id;
    // A read that fails is told once (the selector reads at every keystroke), until one succeeds.
    PesanGagal::Sekali m_daftarGagal, m_pihakGagal;
};
