#pragma once
// The sales report: one row per saved sale of a period, narrowed by terms, operator, sales
// person and customer, with its totals before and after returns, and its printout. The report
// window of the system in its canonical form: the other report windows are built on the same
// base (JendelaLaporan) with their own parameters. The rows, the totals and the printed layout
// come from LaporanJual.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

#include <array>

class EeLaporanJual : public JendelaLaporan, public platform::SingleForm<EeLaporanJual>
{
    Q_OBJECT
public:
    EeLaporanJual();
    static Bingkai bingkai();

    // The sixteen columns.
    void Header() override;
    // Refills the list, the eight totals and the title from the dates and the filter texts.
    void IsiLV1() override;
    // Prints the report as the window shows it.
    void CetakLAPORAN() override;

    // The filter lists ("SEMUA" and every operator's name, sales person's or customer's code,
    // the text back to "SEMUA"), and the party cards of the sales and customer codes.
    void TampilkanUserName() { isiSaringan("TxtOperator"); }
    void TampilkanSales() { isiSaringan("TxtSalesKode"); }
    void TampilkanPelanggan() { isiSaringan("TxtPelangganKode"); }
    void TampilkanSalesName() { tampilkanKartu("TxtSalesKode"); }
    void TampilkanPelangganName() { tampilkanKartu("TxtPelangganKode"); }

    QComboBox *TxtTunaiKredit = nullptr, *TxtOperator = nullptr, *TxtSalesKode = nullptr, *TxtPelangganKode = nullptr;
    QLabel *TxtSalesNama = nullptr, *TxtSalesAlamat = nullptr, *TxtSalesTelpon = nullptr;
    QLabel *TxtPelangganNama = nullptr, *TxtPelangganAlamat = nullptr, *TxtPelangganTelpon = nullptr;
    // The eight total labels, in LaporanJual::Total order.
    std::array<QLabel *, 8> total{};
};
