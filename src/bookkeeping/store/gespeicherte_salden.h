#pragma once

// The balances a year file keeps beside its bookings, so that the cash book shows them without a
// pass over the year: the sums per place as of the last fold (table zvx_kassenstand, one row), and
// every booking added, changed or deleted since (table zvx_kassenbewegung, written by three
// triggers on EinAus_Tabelle, whichever program writes the file). The balances are the sums plus
// the changes; the opening of the year folds the changes into the sums. A file without them
// (older versions, other programs that made the file) gets them at its opening, built from one
// pass over the bookings.

#include "platform/db/database/database.h"
#include "platform/format/decimal.h"

#include <array>
#include <cstdint>
#include <optional>

namespace zv::kasse
{

// The balances of the seven places (0 to 4 the banks, 5 "Kasse", 6 "Sonstiges"): income ("E")
// less every other booking, each amount rounded to the cent; the number of bookings and of those
// without a place 0 to 6 (which have no balance).
struct Saldenstand {
    std::array<format::Decimal, 7> salden;
    std::int64_t buchungen = 0;
    std::int64_t ohnePlatz = 0;
};

// One pass over the bookings of the year. Throws ConversionError for an amount that is no number.
Saldenstand zaehleSalden(const db::Database& jahr);

// The balances the file keeps, with the changes since the last fold: nothing when the file keeps
// none or they cannot be trusted (a table or trigger missing or not ours, a change that cannot be
// read).
std::optional<Saldenstand> gespeicherteSalden(const db::Database& jahr);

// Creates the kept balances with the sums `stand` (replacing any the file holds), in the caller's
// transaction: for a new file, or with the sums of a pass over its bookings.
void legeSaldenAn(db::Database& jahr, const Saldenstand& stand);

// At the opening of a year file (held exclusively): the changes folded into the kept sums, or,
// when the file keeps none, they cannot be trusted or their number of bookings differs from the
// file's, the kept balances built again from one pass. A year whose bookings cannot be summed
// (an amount that is no number) keeps none; the cash book then sums them itself and reports the
// error.
void pflegeGespeicherteSalden(db::Database& jahr);

// Deletes every booking of the year; the kept balances become zero with them, in one transaction.
void loescheAlleBuchungenDesJahres(db::Database& jahr);

} // namespace zv::kasse
