#pragma once

namespace zv
{

// Registers the statistics charts under the names their menu items open.
void registerChartWindows();

} // namespace zv
