#pragma once

namespace zv
{

// Registers the transfer-form commands of the main window: the window "SEPA-Überweisung"
// (mnuWorkGut), the choice of the master form (mnuDateiMaster1) and the print of the master form
// for the current customer (the toolbar's Print_Überweisung), and the cash book's print of the master
// form for the booking shown (its toolbar's GutschriftKey).
void registerBankingWindows();

} // namespace zv
