#pragma once

namespace zv
{

// Registers the supplier-order print windows: the presets "LftFormAusw", the print dialog after a save
// "Lft_Formausw" and the layout designer "mnuBestellDesigner".
void registerSupplierPrintWindows();

} // namespace zv
