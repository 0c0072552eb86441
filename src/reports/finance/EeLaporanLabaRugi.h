#pragma once
// The profit-and-loss report window: the statement of a period in thirteen lines, and its
// printout. The sums, the lines and the printed layout come from LaporanLabaRugi.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanLabaRugi : public JendelaLaporan, public platform::SingleForm<EeLaporanLabaRugi>
{
    Q_OBJECT
public:
    EeLaporanLabaRugi();
    static Bingkai bingkai();

    void Header() override;
    // Computes the statement of the pickers' days; a failed read shows no statement.
    void IsiLV1() override;
    void CetakLAPORAN() override;
};
