#pragma once
// The per-customer sales report: one row per saved sale of a period by terms and customer, the
// totals of the grand totals and profits, and its printout. The rows, totals and printed layout
// come from LaporanJualPelanggan.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanJualPelanggan : public JendelaLaporan, public platform::SingleForm<EeLaporanJualPelanggan>
{
    Q_OBJECT
public:
    EeLaporanJualPelanggan();
    static Bingkai bingkai();

    void Header() override;
    void IsiLV1() override;
    void CetakLAPORAN() override;

    void TampilkanPelanggan() { isiSaringan("TxtPelangganKode"); }

    QComboBox *TxtTunaiKredit = nullptr, *TxtPelangganKode = nullptr;
    QLabel *TxtTotalGrandTotal = nullptr, *TxtTotalLaba = nullptr;
};
