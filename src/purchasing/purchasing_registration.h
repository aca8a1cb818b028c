#pragma once

namespace zv
{

// Registers the supplier-order commands of the main window and of the supplier window.
void registerPurchasingWindows();

} // namespace zv
