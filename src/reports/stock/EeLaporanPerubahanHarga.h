#pragma once
// The price-change report window: the purchase price changes of a period.
// Opened from the report menu; its list, totals and printout are built on this frame.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanPerubahanHarga : public JendelaLaporan, public platform::SingleForm<EeLaporanPerubahanHarga>
{
    Q_OBJECT
public:
    EeLaporanPerubahanHarga();
    static Bingkai bingkai();
};
