#pragma once

#include "documents/store/position.h"
#include "platform/db/database/database.h"

#include <QStringList>
#include <optional>
#include <vector>

// The work table Bestell_Tabelle: the positions of the one document in hand. Each connection to a
// firm file has its own: a temporary table of that name with the fields, length checks, empty-text
// rules and indexes of the file's table, made on first use. It hides the file's table from every
// statement of this connection, so two programs on one file never see or overwrite each other's
// positions, while every reader keeps the name Bestell_Tabelle.
namespace zv::belege
{

// Makes this connection's work table when it has none yet (nothing otherwise).
void richteArbeitstabelleEin(db::Database& db);

// The positions of the work table in Positionsnummer order.
std::vector<Position> liesArbeitstabelle(db::Database& db);
std::optional<Position> arbeitsposition(db::Database& db, int positionsnummer);
bool arbeitstabelleHatZeilen(db::Database& db);
// The highest Positionsnummer plus one, 1 for an empty table.
int naechstePositionsnummer(db::Database& db);

void leereArbeitstabelle(db::Database& db);
void fuegeArbeitspositionAn(db::Database& db, const Position& position);
// Rewrites the row of the position's Positionsnummer; 3021 when there is none.
void ersetzeArbeitsposition(db::Database& db, const Position& position);
// Removes the row of the number; false when there was none.
bool loescheArbeitsposition(db::Database& db, int positionsnummer);
// Every row whose number is at least `ab` moves down by one (insertion above `ab`).
void rueckeArbeitspositionenAb(db::Database& db, int ab);

// Where the positions of stored documents are kept: those of customer documents with their article
// group and subgroup, those of supplier orders without.
enum class Positionsablage { Kundenbelege, Lieferantenbestellungen };

// The position fields that the store of the kind keeps, in the work table's order: all, or the 18
// without article group and subgroup.
QStringList abgelegteFelder(Positionsablage ablage);
// The stored positions of a document in stored order (a supplier order's without group and subgroup).
std::vector<Position> liesGespeichertePositionen(db::Database& db, const QString& rechnungsnummer,
                                                 Positionsablage ablage = Positionsablage::Kundenbelege);
// The work table emptied and filled with the stored positions of the document.
void ladeGespeichertePositionen(db::Database& db, const QString& rechnungsnummer,
                                Positionsablage ablage = Positionsablage::Kundenbelege);

} // namespace zv::belege
