#pragma once
// The receivable-instalment history window: the instalments received on customer debts in a period.
// Opened from the report menu; its list, totals and printout are built on this frame.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanBayarPiutang : public JendelaLaporan, public platform::SingleForm<EeLaporanBayarPiutang>
{
    Q_OBJECT
public:
    EeLaporanBayarPiutang();
    static Bingkai bingkai();
};
