#pragma once
// The payable-instalment history window: the instalments paid on supplier debts in a period.
// Opened from the report menu; its list, totals and printout are built on this frame.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanBayarHutang : public JendelaLaporan, public platform::SingleForm<EeLaporanBayarHutang>
{
    Q_OBJECT
public:
    EeLaporanBayarHutang();
    static Bingkai bingkai();
};
