#pragma once
// The daily chart window: a bar chart of the days of a month, by the kind of figure.
// Opened from the report menu; its list, totals and printout are built on this frame.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanGrafik : public JendelaLaporan, public platform::SingleForm<EeLaporanGrafik>
{
    Q_OBJECT
public:
    EeLaporanGrafik();
    static Bingkai bingkai();

    // The report menu's fill operation is the drawing of the chart.
    void isiLaporan() override { GambarGrafik(); }
    void GambarGrafik();
};
