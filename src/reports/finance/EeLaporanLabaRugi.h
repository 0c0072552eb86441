#pragma once
// The profit-and-loss report window: the statement of a period.
// Opened from the report menu; its list, totals and printout are built on this frame.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanLabaRugi : public JendelaLaporan, public platform::SingleForm<EeLaporanLabaRugi>
{
    Q_OBJECT
public:
    EeLaporanLabaRugi();
    static Bingkai bingkai();
};
