#pragma once

#include "documents/store/belegkopf.h"
#include "platform/db/database/database.h"

#include <optional>

// The stored header of a document as the editor shows it (BestellDaten).
namespace zv::belege
{

// The header fields that the editor loads; nothing when no row has the number. The payment date
// and way only of a paid document; dates as "dd.mm.yyyy".
std::optional<Belegkopf> liesBelegkopf(db::Database& db, const QString& nummer);

} // namespace zv::belege
