#pragma once

// The cash book's evaluations that total the bookings before their statement: the VAT return,
// the income-surplus statement, the profit statement, the private shares and non-deductible costs,
// the five account sums and the previous-year comparison. Each checks that there is something to
// total, asks its dialog, totals the bookings in one reading and shows its report modally; a run
// that fails or finds nothing leaves the sums of the run before and opens no report.

namespace zv
{

// Registers the evaluations as commands of the cash book under their menu items' names.
void registriereAuswertungen();

} // namespace zv
