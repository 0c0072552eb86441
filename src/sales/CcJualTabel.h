#pragma once
// The sales list: a child window of the main window that lists the saved sales of a date range,
// narrowed by terms, operator, sales person and customer (and a hidden doctor filter), finds
// sales by number, terms or customer over the whole history, and totals the listed grand
// totals. The selected row is the sale that viewing in the till, the detail window and the
// cancel window work on. The rows and the total come from DaftarPenjualan; the window is the
// document list (JendelaTabelDokumen) with the party filters and their cards.
#include "DaftarPenjualan.h"
#include "core/CariPihak.h"
#include "platform/Forms.h"
#include "kit/JendelaDokumen.h"

class CcJualTabel : public JendelaTabelDokumen, public platform::SingleForm<CcJualTabel>
{
    Q_OBJECT
public:
    CcJualTabel();
    void FormLoad();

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
    void LIHAT() override;

    // Activation: the rights, the refill by range, the search box's placeholder.
    void saatAktif() override;

    QComboBox *TxtTunaiKredit = nullptr, *TxtSalesKode = nullptr, *TxtPelangganKode = nullptr, *TxtDokterKode = nullptr;
    QLabel *TxtSalesNama = nullptr, *TxtSalesAlamat = nullptr, *TxtSalesTelpon = nullptr;
    QLabel *TxtPelangganNama = nullptr, *TxtPelangganAlamat = nullptr, *TxtPelangganTelpon = nullptr;
    QLabel *TxtDokterNama = nullptr, *TxtDokterAlamat = nullptr, *TxtDokterTelpon = nullptr;

protected:
    DaftarDokumen::HasilDaftar bacaIsi() override;
    DaftarDokumen::HasilDaftar bacaCari(const QString &teks) override;
    void saringanBerubah() override { FilterBerubah(); }
    QWidget *muatDetail() override;
    JendelaHapusDokumen *muatHapus() override;
    void tutupJendela() override { Unload(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A filter box's choices: "SEMUA", then each of `pilihan`; the box then reads "SEMUA".
    void isiPilihan(QComboBox *kotak, const QStringList &pilihan);
    void isiPilihanPihak(QComboBox *kotak, CariPihak::Tabel tabel, const char *di);
    // A party card: the name, address and telephone of the code in the box, or nothing.
    void tampilkanKartu(CariPihak::Tabel tabel, const QComboBox *kotak, QLabel *nama, QLabel *alamat, QLabel *telpon);
    // The detail window follows the selected row, shown or not.
    void segarkanDetail();
    QList<QComboBox *> saringan() const;
};
