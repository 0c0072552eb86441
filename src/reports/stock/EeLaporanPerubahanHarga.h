#pragma once
// The price-change report: the price changes saved in a period, by direction, in invoice order,
// refilled at every change of the direction, of a date and at every return to the window; its
// printout and its export to a new workbook. The rows, layout and export come from
// LaporanPerubahanHarga.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanPerubahanHarga : public JendelaLaporan, public platform::SingleForm<EeLaporanPerubahanHarga>
{
    Q_OBJECT
public:
    EeLaporanPerubahanHarga();
    static Bingkai bingkai();

    void Header() override;
    void IsiLV1() override;
    void CetakLAPORAN() override;
    void CmdEksportFilter_Click();

    QComboBox *TxtNaikTurun = nullptr;
    QPushButton *CmdEksportFilter = nullptr;
};
