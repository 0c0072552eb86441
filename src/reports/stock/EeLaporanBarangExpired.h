#pragma once
// The expiry report window: the items whose expiry dates fall in a period.
// Opened from the report menu; its list, totals and printout are built on this frame.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanBarangExpired : public JendelaLaporan, public platform::SingleForm<EeLaporanBarangExpired>
{
    Q_OBJECT
public:
    EeLaporanBarangExpired();
    static Bingkai bingkai();
};
