/*
 * Makes charts through the entry looked up in the chart module; without it, returns null.
 */
#include "BarChart.h"

#include "Modules.h"

namespace platform {

BarChart *makeBarChart(QWidget *parent, const QStringList &labels, QString *error)
{
    MakeBarChart *make = moduleEntry<MakeBarChart>(ChartModule, ChartModuleEntry, error);
    return make ? make(parent, &labels) : nullptr;
}

} // namespace platform
