#pragma once
// The gross-profit report: the sales of a period with their cost and gross profit, the two
// totals and the printout (CetakLaporanDetail). No menu opens it; JendelaLaporan's entry points
// do. The rows, totals and printed layout come from LaporanLabaKotor.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanLabaKotor : public JendelaLaporan, public platform::SingleForm<EeLaporanLabaKotor>
{
    Q_OBJECT
public:
    EeLaporanLabaKotor();
    static Bingkai bingkai();

    void Header() override;
    void IsiLV1() override;
    void CetakLAPORAN() override { CetakLaporanDetail(); }
    void CetakLaporanDetail();

    QLabel *TxtTotalHPP = nullptr, *TxtTotalLaba = nullptr;
};
