// The chart module: a bar chart drawn by Qt Charts (BarChart.h). Loaded with the first chart
// made (Modules.h).
#include "platform/BarChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QValueAxis>

namespace {

// Draws one set of bars over category labels fixed at construction: the constructor builds the
// series and both axes once, and each fill() replaces the values, range, title and colour in
// place.
class Grafik : public QChartView, public platform::BarChart
{
public:
    Grafik(QWidget *parent, const QStringList &labels) : QChartView(new QChart(), parent)
    {
        m_bars = new QBarSet(QString(), this);
        auto *series = new QBarSeries(this);
        series->append(m_bars);
        QChart *c = chart();
        c->addSeries(series);
        c->legend()->hide();
        auto *x = new QBarCategoryAxis(c);
        x->append(labels);
        // Upright labels, so that each shows in full beside its neighbours.
        x->setLabelsAngle(-90);
        // The chart must hold both the series and the axis before attachAxis() can tie them.
        c->addAxis(x, Qt::AlignBottom);
        series->attachAxis(x);
        m_values = new QValueAxis(c);
        c->addAxis(m_values, Qt::AlignLeft);
        series->attachAxis(m_values);
    }

    QWidget *view() override { return this; }
    void fill(const QList<double> &values, const QColor &colour, const QString &title, double low,
              double high) override
    {
        // append() adds behind what is there, so the old values go first and value 0 lands on
        // label 0 again.
        m_bars->remove(0, m_bars->count());
        m_bars->append(values);
        m_values->setRange(low, high);
        chart()->setTitle(title);
        m_bars->setColor(colour);
        m_bars->setBorderColor(colour);
    }
    QBarSet *bars() const override { return m_bars; }
    // Qualified, since a bare chart() would call this override endlessly.
    QChart *chart() const override { return QChartView::chart(); }

private:
    QBarSet *m_bars = nullptr;
    QValueAxis *m_values = nullptr;
};

} // namespace

// C linkage keeps the exported name unmangled; `labels` is dereferenced, so it must not be null.
extern "C" platform::BarChart *pos_makeBarChart(QWidget *parent, const QStringList *labels)
{
    return new Grafik(parent, *labels);
}
