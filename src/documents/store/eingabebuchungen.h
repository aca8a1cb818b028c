#pragma once

#include "documents/store/lager.h"
#include "platform/db/database/database.h"
#include "platform/format/decimal.h"

#include <QString>
#include <optional>

// The stock bookings of the documents in hand, kept in the firm file under the program that made
// them. The positions of an entry live only in the program's work table and are lost when the
// program is stopped before the save; their stock bookings are not: each one is recorded together
// with its booking, the records go together with the save or the cancel, and what a program that
// no longer runs left behind is given back when a firm file is opened. So an article's stock is
// always its start less the stored documents' quantities.
namespace zv::belege
{

// Books the stock of a position of the entry in hand as bucheLager does and, when it booked,
// records the booking under this program. Call inside the transaction of the position's row.
std::optional<Lagerstand> bucheEingabelager(db::Database& db, const QString& artikelnummer,
                                            const format::Decimal& aenderung);

// Forgets this program's records: its entry was stored or abandoned. Call inside the transaction
// that stores or abandons it.
void vergissEingabebuchungen(db::Database& db);

// Gives back the bookings recorded by programs of this computer that no longer run and forgets
// them, as one transaction; those of running programs and of other computers stay. The number of
// bookings given back.
int gibVerwaisteEingabebuchungenZurueck(db::Database& db);

// This program as the records name it: computer, process number and the process's start time.
QString programmkennung();

// Whether the program a record names still runs; true for another computer's program (it cannot be
// told from here).
bool programmLaeuft(const QString& kennung);

} // namespace zv::belege
