#pragma once

#include "platform/db/database/database.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

// The one writer of stored supplier orders: every insert, update and delete of
// Bestellungen_Lieferanten_Tabelle and of their positions in Lft_Gesamt_Bestell_Tabelle runs here,
// each as one transaction that, before it commits, checks
// that a stored order's totals match its positions (SummeNetto the net and SummeBrutto the gross
// total). A write that would break the rule stores nothing and raises error 51 naming the order.
namespace zv::einkauf
{

// A save of the order in hand: the header row and the positions of the work table.
struct LftBestellablage {
    QString ersetzt;    // the stored order the save replaces; empty for a new one
    QString nummer;     // the number wished; the next free one when it is taken
    QStringList felder; // the header row without Laufende_Bestellnummer, which the writer sets
    QVariantList werte;
};

// Stores the order: the one it replaces removed, the header row written under the number or the
// next free one, the work table's positions stored under it, the order counter advanced (never
// backwards). The number used; nothing when a taken number is no whole number (nothing written).
std::optional<QString> legeLftBestellungAb(db::Database& db, const LftBestellablage& ablage);

// Deletes the stored order, its positions and its header, in one transaction: a failure leaves both.
// False, with nothing changed, while another program edits the order (documents/store/belegsperre.h).
bool loescheLftBestellung(db::Database& db, const QString& bestellnummer);

} // namespace zv::einkauf
