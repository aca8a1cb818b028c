#pragma once

#include "documents/store/belegkopf.h"
#include "documents/store/positions_erfassung.h"
#include "platform/db/database/database.h"

#include <variant>

// Storing the document in hand, as one transaction: the stored version it replaces removed, the
// header row and every position of the work table written under a free number, the counter of its
// kind advanced. When anything fails, nothing of it is written and the editor keeps the document.
namespace zv::belege
{

// The number under which the document was stored.
struct Gespeichert {
    QString nummer;
};

// Refusals (missing date, number or positions; part payments above the gross; a taken number that
// is no whole number) come back as Ablehnung with the header box to focus (1 date, 2 number, 11, 13
// or 15 the part payment); database and conversion errors are thrown, after everything was rolled
// back. On success the header's number is the one used.
std::variant<Gespeichert, Ablehnung> speichereBeleg(db::Database& db, const Belegauftrag& auftrag,
                                                    const Belegkopf& kopf, const QString& waehrung);

} // namespace zv::belege
