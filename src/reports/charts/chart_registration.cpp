#include "reports/charts/chart_registration.h"

namespace zv
{

void registerChartWindows() {}

} // namespace zv
