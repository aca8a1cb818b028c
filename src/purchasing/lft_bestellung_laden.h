#pragma once

#include "platform/db/database/database.h"
#include "purchasing/lft_bestellkopf.h"

#include <optional>

// A stored supplier order taken up again, and what the cancel of an entry puts back.
namespace zv::einkauf
{

// The stored header fields that the editor shows (BestellDaten); nothing when no order has the
// number. The date as "dd.mm.yyyy"; the address lines are not read back.
std::optional<LftBestellkopf> liesLftBestellkopf(db::Database& db, const QString& nummer);

// The work table emptied and filled with the stored positions of the order.
void ladeLftBestellpositionen(db::Database& db, const QString& nummer);

// After a confirmed cancel: a changed order gets its stored positions back into the work table; a
// new or duplicated entry leaves the work table as it is. Nothing stored changes.
void verwirfLftBestellung(db::Database& db, const LftBestellauftrag& auftrag);

} // namespace zv::einkauf
