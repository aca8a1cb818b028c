#pragma once

namespace zv
{

// Registers the overview windows of customer documents and supplier orders that the main window
// opens from its menu.
void registerOverviewWindows();

} // namespace zv
