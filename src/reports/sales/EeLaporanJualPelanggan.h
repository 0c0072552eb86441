#pragma once
// The per-customer sales report window: the sales of a period per customer, by terms.
// Opened from the report menu; its list, totals and printout are built on this frame.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanJualPelanggan : public JendelaLaporan, public platform::SingleForm<EeLaporanJualPelanggan>
{
    Q_OBJECT
public:
    EeLaporanJualPelanggan();
    static Bingkai bingkai();
};
