#pragma once
// The sales detail report: one row per sold line of a period, narrowed by terms, operator, sales
// person and customer, with the party cards of the two codes above their boxes, and its
// printout. The rows and the printed layout come from LaporanJualDetail.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanJualDetail : public JendelaLaporan, public platform::SingleForm<EeLaporanJualDetail>
{
    Q_OBJECT
public:
    EeLaporanJualDetail();
    static Bingkai bingkai();

    void Header() override;
    // Refills the list and the title from the dates and the filter texts.
    void IsiLV1() override;
    void CetakLAPORAN() override;

    void TampilkanUserName() { isiSaringan("TxtOperator"); }
    void TampilkanSales() { isiSaringan("TxtSalesKode"); }
    void TampilkanPelanggan() { isiSaringan("TxtPelangganKode"); }
    void TampilkanSalesName() { tampilkanKartu("TxtSalesKode"); }
    void TampilkanPelangganName() { tampilkanKartu("TxtPelangganKode"); }

    QComboBox *TxtTunaiKredit = nullptr, *TxtOperator = nullptr, *TxtSalesKode = nullptr, *TxtPelangganKode = nullptr;
    QLabel *TxtSalesNama = nullptr, *TxtSalesAlamat = nullptr, *TxtSalesTelpon = nullptr;
    QLabel *TxtPelangganNama = nullptr, *TxtPelangganAlamat = nullptr, *TxtPelangganTelpon = nullptr;
};
