#include "reports/charts/chart_registration.h"

#include "reports/charts/statistik_befehle.h"

namespace zv
{

void registerChartWindows()
{
    charts::registriereStatistikbefehle();
    charts::registriereKategoriestatistik();
}

} // namespace zv
