#pragma once

// The balances a year file keeps beside its bookings, so that the cash book shows them without a
// pass over the year: the sums per place as of the last fold (table zvx_kassenstand, one row), and
// every booking added, changed or deleted since (table zvx_kassenbewegung, written by three
// triggers on EinAus_Tabelle, whichever program writes the file). The balances are the sums plus
// the changes; the opening of the year folds the changes into the sums once there are many of
// them (a few are read beside the sums, and the opening writes nothing). A file without them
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
    std::int64_t aenderungen = 0; // of the kept balances: the changes read beside the sums
};

// The number of changes beside the kept sums from which the opening of a year folds them into the
// sums.
constexpr std::int64_t FaltenAbAenderungen = 1000;

// One pass over the bookings of the year. Throws ConversionError for an amount that is no number.
Saldenstand zaehleSalden(const db::Database& jahr);

// The balances the file keeps, with the changes since the last fold: nothing when the file keeps
// none or they cannot be trusted (a table or trigger missing or not ours, a change that cannot be
// read).
std::optional<Saldenstand> gespeicherteSalden(const db::Database& jahr);

// Creates the kept balances with the sums `stand` (replacing any the file holds), in the caller's
// transaction: for a new file, or with the sums of a pass over its bookings.
void legeSaldenAn(db::Database& jahr, const Saldenstand& stand);

// How the opening of a year file builds kept balances it lacks: at once from one pass, or
// piecewise afterwards (Saldenaufbau), so that a window shows the year at once.
enum class Saldenpflege { Sofort, Schrittweise };

// At the opening of a year file (held exclusively): the changes folded into the kept sums once
// there are FaltenAbAenderungen of them (fewer are left beside the sums, and nothing is written),
// or, when the file keeps none, they cannot be trusted or their number of bookings differs from
// the file's, the kept balances built again from one pass. A year whose bookings cannot be summed
// (an amount that is no number) keeps none; the cash book then sums them itself and reports the
// error. Schrittweise leaves the pass to a Saldenaufbau and removes balances that cannot be
// trusted, so that the file keeps none until then; false when it did so.
bool pflegeGespeicherteSalden(db::Database& jahr, Saldenpflege pflege = Saldenpflege::Sofort);

// The kept balances of a year file built piecewise: its bookings summed some at a time in the
// order of their row ids, the kept balances created from the sums once the last is summed. The
// file is held exclusively, so only its own connection writes into it: any write on it between
// two steps (or a rebuild of the file, vonVorn) starts the pass again, so the sums are always
// those of the bookings as they stand. Until the pass is done the file keeps no balances, and
// whoever needs them meanwhile sums the year itself.
class Saldenaufbau
{
  public:
    explicit Saldenaufbau(const db::Database& jahr);
    // Sums up to `zeilen` more bookings of `jahr`; true once the kept balances are built (or, for
    // a year whose amounts cannot be summed, left out). Throws db::DbError.
    bool weiter(db::Database& jahr, int zeilen);
    // From the first booking again.
    void vonVorn(const db::Database& jahr);

  private:
    Saldenstand stand_;
    std::int64_t letzteZeile_ = 0; // the row id of the last booking summed
    std::int64_t aenderungen_ = 0; // the connection's count of changed rows when the pass began
};

// Deletes every booking of the year; the kept balances become zero with them, in one transaction.
void loescheAlleBuchungenDesJahres(db::Database& jahr);

} // namespace zv::kasse
