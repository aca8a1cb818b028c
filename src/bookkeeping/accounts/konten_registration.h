#pragma once

namespace zv
{

// Registers the chart-of-accounts editor ("mnuStammKonten"), the fixed-asset editor
// ("mnuStammAnlagen") and the account picker ("KontoAusw") in the window registry.
void registerAccountWindows();

} // namespace zv
