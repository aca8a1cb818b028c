#pragma once

namespace zv
{

// Registers the customer record half of the main window (registerCustomerRecordHalfFactory) and the
// master-data windows that the main window's menu opens (registerWindow): "mnuWorkAnreden",
// "mnuWorkBriefAnreden", "mnuWorkGrNamen1", "mnuWorkStichworte1", "mnuWorkFreifeld1",
// "mnuWorkAusbl1", "mnuArtikel", "mnuStammPlzImport" and "mnuStammPlzInp". Each opener says "Noch keine
// Datenbank geladen" without an open firm database and, after its window closes, brings the record half of
// the main window (a child of the opener's window) up to date.
void registerMasterdataWindows();

} // namespace zv
