#pragma once
// The receivables report window: the customer debts of a period by their status.
// Opened from the report menu; its list, totals and printout are built on this frame.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanPiutang : public JendelaLaporan, public platform::SingleForm<EeLaporanPiutang>
{
    Q_OBJECT
public:
    EeLaporanPiutang();
    static Bingkai bingkai();
};
