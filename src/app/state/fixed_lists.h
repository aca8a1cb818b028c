#pragma once

namespace zv
{

struct GlobalState;

// Fills the fixed lists of the start: the default captions of the renameable customer, article
// and employee fields, the federal states, the form types, month names, days per month, weekday
// names, the maximum lengths of the transfer-form fields and the transfer-form placeholders with
// their customer fields.
void fuelleFesteListen(GlobalState& state);

// Days of February in the given year of the Gregorian calendar (29 in a leap year, else 28).
int Februartage(int jahr);

// Sets February in Monatstage for the year a window shows; the value stays for later readers.
void setzeFebruar(GlobalState& state, int jahr);

} // namespace zv
