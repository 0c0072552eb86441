#pragma once
// The payables report window: the supplier debts of a period by their status.
// Opened from the report menu; its list, totals and printout are built on this frame.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanHutang : public JendelaLaporan, public platform::SingleForm<EeLaporanHutang>
{
    Q_OBJECT
public:
    EeLaporanHutang();
    static Bingkai bingkai();
};
