#pragma once
// The daily chart window: one bar a day of a month for the kind of figure picked (turnover,
// profit, number of sales, value of purchases), redrawn on every change of the kind, the month
// or the year, and copied to the clipboard as a picture. The values and texts come from
// GrafikHarian.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class QBarSet;
class QChart;
class QFrame;

namespace platform {
class BarChart;
}

class EeLaporanGrafik : public JendelaLaporan, public platform::SingleForm<EeLaporanGrafik>
{
    Q_OBJECT
public:
    EeLaporanGrafik();
    static Bingkai bingkai();

    // The report menu's fill and every change of a box draw the chart.
    void isiLaporan() override { GambarGrafik(); }
    void IsiLV1() override { GambarGrafik(); }
    void GambarGrafik();
    // Puts the chart's picture on the clipboard and says so.
    void CmdKopi_Click();

    QComboBox *TxtJenis = nullptr, *TxtBulan = nullptr, *TxtTahun = nullptr;
    QPushButton *CmdKopi = nullptr;
    // The chart's view (a label saying so when the chart module cannot be loaded).
    QWidget *Grafik1 = nullptr;
    QFrame *Line1 = nullptr, *Line2 = nullptr;

    // What the chart shows: its 31 bars, title and colour (null without the chart module).
    QBarSet *batang() const;
    QChart *grafik() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    platform::BarChart *m_grafik = nullptr; // owned by its view, a child of this window
};
