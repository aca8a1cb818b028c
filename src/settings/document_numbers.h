#pragma once

#include "platform/db/database/database.h"

#include <cstdint>
#include <optional>

// The order-confirmation and delivery-note numbers given at a document's first output on such a
// layout. Each counter of Version_Tabelle holds the next number to give; numbers that rows of
// Rechnung_Tabelle already carry in the field of that kind are skipped.
namespace zv
{

enum class Belegnummernkreis { Auftragsbestaetigung, Lieferschein };

// The next number of the kind, the counter then standing at that number plus one, given by the
// firm's counter store (app/state/nummernzaehler.h) in the caller's transaction or one of its own,
// so two programs on one file never get the same number. Throws
// db::DbError (3021 without a counter row) or runtime::RuntimeError (94 counter Null, 6 overflow);
// the counter is then unchanged.
std::int32_t naechsteBelegnummer(db::Database& db, Belegnummernkreis kreis);

// The procedures of the document printing and mailing: the next number of the firm database, or,
// after a failure shown in the error box, nothing (the caller then stores and prints no number).
std::optional<std::int32_t> Next_VendrakbestNummer();
std::optional<std::int32_t> Next_LieferNummer();

} // namespace zv
