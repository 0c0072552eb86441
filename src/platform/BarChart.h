#pragma once
// A bar chart in a view of its own: one bar for each label. Drawn by Qt Charts in the chart
// module (modules/ChartModule.cpp), loaded with the first chart made.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QBarSet;
class QChart;
class QWidget;

namespace platform {

class BarChart
{
public:
    virtual ~BarChart() = default;
    // The chart's view, a child of the widget the chart was made for, which deletes it (and the
    // chart with it).
    virtual QWidget *view() = 0;
    // One value a label, the bars in that colour, the title above them, and the value axis from
    // `low` to `high`.
    virtual void fill(const QList<double> &values, const QColor &colour, const QString &title, double low,
                      double high) = 0;
    // The chart's own objects, for reading what it shows.
    virtual QBarSet *bars() const = 0;
    virtual QChart *chart() const = 0;
};

// A new chart in a view that is a child of `parent`, its labels upright along the bottom; null,
// with the reason in *error, when the chart module cannot be loaded.
BarChart *makeBarChart(QWidget *parent, const QStringList &labels, QString *error = nullptr);

// The chart module: its name and its entry, which makes the chart as makeBarChart does.
inline constexpr const char *ChartModule = "poschart";
inline constexpr const char *ChartModuleEntry = "pos_makeBarChart";
using MakeBarChart = BarChart *(QWidget *parent, const QStringList *labels);

} // namespace platform
