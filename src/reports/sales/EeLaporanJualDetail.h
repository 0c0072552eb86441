#pragma once
// The sales detail report window: the sold lines of a period, by terms, operator, sales person, doctor and customer.
// Opened from the report menu; its list, totals and printout are built on this frame.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanJualDetail : public JendelaLaporan, public platform::SingleForm<EeLaporanJualDetail>
{
    Q_OBJECT
public:
    EeLaporanJualDetail();
    static Bingkai bingkai();
};
