#pragma once
// The stock-movement report window: the stock movements of a period by item, direction and operator.
// Opened from the report menu; its list, totals and printout are built on this frame.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanKeluarMasuk : public JendelaLaporan, public platform::SingleForm<EeLaporanKeluarMasuk>
{
    Q_OBJECT
public:
    EeLaporanKeluarMasuk();
    static Bingkai bingkai();
};
