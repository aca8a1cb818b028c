#pragma once

#include "platform/db/database/database.h"
#include "platform/format/decimal.h"

#include <QString>
#include <optional>

// Stock of the articles that positions name. A position counts for stock when its article number
// names an article whose Lagerartikel is 1 and whose AktBestand is not Null; every booking and
// give-back uses this one test and the article number trimmed the same way.
namespace zv::belege
{

// The article's stock after a booking.
struct Lagerstand {
    double bestand = 0.0;
    bool unterMindestbestand = false; // Mindestbestand is set and above the new stock
};

// Adds `aenderung` (negative to take stock) to the article's AktBestand when the article counts
// for stock; nothing for an empty number, a missing article, a non-stock article or one without a
// stock figure.
std::optional<Lagerstand> bucheLager(db::Database& db, const QString& artikelnummer,
                                     const format::Decimal& aenderung);

// The quantity of a position as a number for stock: 0 when the text is empty or no number.
format::Decimal lagermenge(const QString& menge);

} // namespace zv::belege
