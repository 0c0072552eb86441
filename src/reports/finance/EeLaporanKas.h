#pragma once
// The cash report window: the cash-book rows of a period by direction and operator.
// Opened from the report menu; its list, totals and printout are built on this frame.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanKas : public JendelaLaporan, public platform::SingleForm<EeLaporanKas>
{
    Q_OBJECT
public:
    EeLaporanKas();
    static Bingkai bingkai();
};
