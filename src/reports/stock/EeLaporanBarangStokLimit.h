#pragma once
// The minimum-stock report window: the items whose stock lies under their minimum.
// Opened from the report menu; its list, totals and printout are built on this frame.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanBarangStokLimit : public JendelaLaporan, public platform::SingleForm<EeLaporanBarangStokLimit>
{
    Q_OBJECT
public:
    EeLaporanBarangStokLimit();
    static Bingkai bingkai();
};
