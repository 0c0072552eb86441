#pragma once
// The sales list: a child window of the main window that lists the saved sales of a date range,
// narrowed by terms, operator, sales person and customer (and a hidden doctor filter), finds
// sales by number, terms or customer over the whole history, and totals the listed grand
// totals. The selected row is the sale that viewing in the till, the detail window and the
// cancel window work on. The rows and the total come from DaftarPenjualan.
#include "DaftarPenjualan.h"
#include "core/CariPihak.h"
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

class CcJualTabel : public platform::JendelaDaftar, public platform::SingleForm<CcJualTabel>
{
    Q_OBJECT
public:
    CcJualTabel();
    void FormLoad();

    // The 18 columns of the list.
    void Header();
    // Puts titled columns (widths in twips) on a list of the sales windows.
    static void pasangKolom(platform::StripedList *list, const QList<DaftarPenjualan::JudulKolom> &judul);
    // Refills the list and the total from the two dates and the filters.
    void IsiLV1();
    // Refills the list and the total with the sales that match the search box.
    void LakukanPencarian();
    // Shows the view, detail and cancel buttons by the operator's rights.
    void AturKetersediaanTombol();
    // The filter lists (operators, customer, doctor and sales codes), each ending with "SEMUA".
    void TampilkanUserName();
    void TampilkanPelanggan();
    void TampilkanDokter();
    void TampilkanSales();
    // The cards of the codes in the filters: name, address and telephone, or nothing.
    void TampilkanPelangganName();
    void TampilkanDokterName();
    void TampilkanSalesName();
    // What a change, click or double click of a filter box does: the refill, then the three cards.
    void FilterBerubah();
    // Opens the selected sale read-only in the till.
    void LIHAT();

    void CmdLihat_Click();
    void CmdDetail_Click();
    void CmdHapus_Click();
    void CmdKeluar_Click();

    // The selected sale's row as the list shows it (its cells, KolFaktur the invoice number);
    // empty with no row. The view, the detail window and the cancel window read it.
    QStringList barisDipilih() const;
    // The selected sale's invoice number (column "Faktur" of the selected row); empty with no row.
    QString fakturDipilih() const;

    // Activation: the rights, the refill by range, the search box's placeholder.
    void saatAktif() override;
    void isi() override { IsiLV1(); }
    void cari(const QString &) override { LakukanPencarian(); }
    // A double click on a row opens it in the till, while the view button is shown.
    void pilih() override;

    QLabel *TxtJudul = nullptr, *TxtTotalGrandTotal = nullptr;
    QGroupBox *Frame1 = nullptr;
    QDateEdit *TxtTanggal1 = nullptr, *TxtTanggal2 = nullptr;
    QComboBox *TxtTunaiKredit = nullptr, *TxtOperator = nullptr, *TxtSalesKode = nullptr, *TxtPelangganKode = nullptr,
              *TxtDokterKode = nullptr;
    QLabel *TxtSalesNama = nullptr, *TxtSalesAlamat = nullptr, *TxtSalesTelpon = nullptr;
    QLabel *TxtPelangganNama = nullptr, *TxtPelangganAlamat = nullptr, *TxtPelangganTelpon = nullptr;
    QLabel *TxtDokterNama = nullptr, *TxtDokterAlamat = nullptr, *TxtDokterTelpon = nullptr;
    platform::StripedList *LV1 = nullptr;
    QLineEdit *TxtCari = nullptr;
    QPushButton *CmdLihat = nullptr, *CmdDetail = nullptr, *CmdHapus = nullptr, *CmdKeluar = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tampilkan(platform::ListRows baris, double total);
    // A filter box's choices: "SEMUA", then each of `pilihan`; the box then reads "SEMUA".
    void isiPilihan(QComboBox *kotak, const QStringList &pilihan);
    void isiPilihanPihak(QComboBox *kotak, CariPihak::Tabel tabel, const char *di);
    // A party card: the name, address and telephone of the code in the box, or nothing.
    void tampilkanKartu(CariPihak::Tabel tabel, const QComboBox *kotak, QLabel *nama, QLabel *alamat, QLabel *telpon);
    // The detail window follows the selected row, shown or not.
    void segarkanDetail();

    platform::FormBuilder m_ui;
    // A filter's text changed in the pick now being delivered (its click then adds no refill).
    bool m_baruBerubah = false;
};
