#pragma once
// The stock-count list: a child window of the main window that lists the counts of a date
// range, narrowed by reason and operator, with the total of their differences in money; a
// search over every count; "Tambah" opens the entry window for a new count, "Cetak" prints
// the list. The rows and the total come from DaftarStokOpname, the printout from
// LaporanStokOpname.
//
// Its edit and delete buttons are hidden from the start and nothing shows them (their rights
// StokOpnameB and StokOpnameC can only hide them, Hak::TampakTerbalik); CmdRubah_Click and
// CmdHapus_Click are the entry points of the correction and the deletion windows all the same.
#include "DaftarStokOpname.h"
#include "platform/FormBuilder.h"
#include "platform/Forms.h"
#include "platform/JendelaDaftar.h"
#include "kit/PesanGagal.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class StripedList;
}

class DjStokOpname : public platform::JendelaDaftar, public platform::SingleForm<DjStokOpname>
{
    Q_OBJECT
public:
    DjStokOpname();
    void FormLoad();

    // Refills the list and the total from the two dates and the two filter boxes: the one
    // refill of the stock count (the entry and deletion windows call it after their postings).
    void IsiLV1();
    // Lists every count the search box's text finds, whatever the filters.
    void LakukanPencarian();
    // The operator filter's list, its text back at "SEMUA".
    void TampilkanUserName();
    // "Tambah" by StokOpnameA; edit and delete stay hidden.
    void AturKetersediaanTombol();
    // Each activation: the buttons, the operator list, the fill, the search box's "Cari..." and
    // the placeholder row of an empty list.
    void Activate();

    void CmdTambah_Click();
    void CmdRubah_Click();
    void CmdHapus_Click();
    void CmdCetak_Click();
    void CmdKeluar_Click();

    void isi() override { IsiLV1(); }
    void cari(const QString &) override { LakukanPencarian(); }
    void aturTombol() override { AturKetersediaanTombol(); }
    void saatAktif() override { Activate(); }
    // A double click edits, only while the edit button is shown.
    void pilih() override;

    platform::StripedList *LV1 = nullptr;
    QDateEdit *TxtTanggal1 = nullptr, *TxtTanggal2 = nullptr;
    QLineEdit *TxtTgl1 = nullptr, *TxtTgl2 = nullptr, *TxtCari = nullptr;
    QComboBox *TxtAlasan = nullptr, *TxtOperator = nullptr;
    QLabel *TxtTotalGrandTotal = nullptr;
    QPushButton *CmdTambah = nullptr, *CmdRubah = nullptr, *CmdHapus = nullptr, *CmdCetak = nullptr,
                *CmdKeluar = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tampilkan(DaftarStokOpname::HasilDaftar hasil);
    // A fill or a search that failed: no rows and no total, and the operator is told (once
    // while the reads keep failing, as each keystroke in a filter box refills).
    void gagalBaca(const char *di, const std::exception &e);
    void salinTanggal();
    void aturTampil();

    platform::FormBuilder m_ui;
    PesanGagal::Sekali m_gagalDaftar, m_gagalOperator;
};
