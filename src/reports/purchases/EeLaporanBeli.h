#pragma once
// The purchase report window: the purchases of a period by terms and operator.
// Opened from the report menu; its list, totals and printout are built on this frame.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanBeli : public JendelaLaporan, public platform::SingleForm<EeLaporanBeli>
{
    Q_OBJECT
public:
    EeLaporanBeli();
    static Bingkai bingkai();
};
