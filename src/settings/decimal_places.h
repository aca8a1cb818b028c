#pragma once

#include "platform/db/database/database.h"

#include <QString>
#include <optional>

// The decimal places of quantities (0 to 5) and prices (2 to 5): the one row of Nachkomma_Tabelle.
// The display formats Format_Menge and Format_Preis are derived from it by the per-firm settings
// of the start-up (ladeFirmeneinstellungen with Firmenteil::Formate, app/state/firm_settings.h).
namespace zv
{

// The check of the two boxes, in order: the first failing one with its message.
struct NachkommaPruefung {
    int feld = 0; // 0 quantity box, 1 price box
    QString meldung;
};
std::optional<NachkommaPruefung> pruefeNachkommastellen(const QString& menge, const QString& preis);

// The two numbers as stored (the boxes' trimmed texts, checked before).
struct Nachkommastellen {
    int menge = 2;
    int preis = 2;
};
// The stored row; nothing when the table has none. A Null field gives nothing for that field.
std::optional<std::pair<QVariant, QVariant>> ladeNachkommastellen(db::Database& db);
// Replaces the row in one transaction: a failure leaves the old row.
void speichereNachkommastellen(db::Database& db, const Nachkommastellen& stellen);

} // namespace zv
