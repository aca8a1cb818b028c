#pragma once

namespace zv
{

// Registers the transfer-form commands of the main window: the window "SEPA-Überweisung"
// (mnuWorkGut), the choice of the master form (mnuDateiMaster1) and the print of the master form
// for the current customer (the toolbar's Print_Überweisung).
void registerBankingWindows();

} // namespace zv
