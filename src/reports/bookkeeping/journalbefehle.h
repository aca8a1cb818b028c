#pragma once

namespace zv
{

// Registers the cash book's evaluations that open a journal or the bookings of a ledger account
// ("Einnahmen pro Monat" to "Ausgaben-Buchungen", "Buchungen Sachkonto") after their checks and
// dialogs.
void registriereJournalbefehle();

} // namespace zv
