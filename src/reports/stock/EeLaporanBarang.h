#pragma once
// The item and stock-value report window: the items with their stock and its value.
// Opened from the report menu; its list, totals and printout are built on this frame.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanBarang : public JendelaLaporan, public platform::SingleForm<EeLaporanBarang>
{
    Q_OBJECT
public:
    EeLaporanBarang();
    static Bingkai bingkai();
};
