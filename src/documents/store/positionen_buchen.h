#pragma once

#include "documents/store/position.h"
#include "platform/db/database/database.h"

// Writing one position of the document in hand into the work table with its stock booking, as one
// transaction: the stock of an article position and the row it belongs to are written together or
// not at all.
namespace zv::belege
{

enum class Platzierung {
    Anhaengen, // a new position at the end, numbered from the next position number
    Einfuegen, // above the position `bezug`, which moves down with all after it
    Ersetzen,  // in place of the position `bezug`, which keeps its number
};

struct Positionsbuchung {
    int positionsnummer = 0;
    bool unterMindestbestand = false; // the booked article fell below its minimum stock
};

// Writes the position (stock first given back for the position it replaces, then taken for the new
// one) and raises `naechstePositionsnummer` for a new row. Error 3021 when the row to replace or the
// row to insert above is gone; then nothing is written. `mitLager` false books no stock (documents
// whose positions do not move stock).
Positionsbuchung speicherePosition(db::Database& db, Position position, Platzierung platzierung, int bezug,
                                   int& naechstePositionsnummer, bool mitLager = true);

// Removes the position and gives its stock back; false when there was no such row.
bool loeschePosition(db::Database& db, int positionsnummer, bool mitLager = true);

} // namespace zv::belege
