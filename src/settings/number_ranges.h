#pragma once

#include "app/state/nummernzaehler.h"
#include "platform/db/database/database.h"

#include <QString>
#include <array>

// The seven counters that the number-range window shows (zaehler::Nummernkreise, in its row order),
// as the window's texts; the firm's counter store reads and writes them.
namespace zv
{

using Nummernkreise = std::array<QString, 7>;

// The counters as text. When a counter is Null (error 94) or the table has no row (3021) it
// throws; `gelesen` then holds the counters read before the failing one.
void ladeNummernkreise(db::Database& db, Nummernkreise& gelesen);

// Stores the seven counters in the first row: an empty box stores 1, any other its digits as a
// whole number. Every box is converted before anything is written, so a box that is no whole
// number (RuntimeError 13 or 6) leaves the row as it was. The other fields stay.
void speichereNummernkreise(db::Database& db, const Nummernkreise& texte);

} // namespace zv
