#pragma once

#include "platform/db/database.h"

#include <QString>
#include <optional>

// The decimal places of quantities (0 to 5) and prices (2 to 5): the one row of Nachkomma_Tabelle
// and the display formats Format_Menge and Format_Preis derived from it.
namespace zv
{

// The display format of a number of decimal places: 0 "#0", 1 "#,#0.0", 2 "#,##0.00",
// 3 "#,###0.000", 4 "#,####0.0000", 5 "#,#####0.00000"; nothing for any other number.
std::optional<QString> Zahlenformat(int stellen);

// The format of quantities (0 to 5 places) and of prices (2 to 5); nothing outside the range.
std::optional<QString> Mengenformat(int stellen);
std::optional<QString> Preisformat(int stellen);

// Reads the first row of Nachkomma_Tabelle and sets Format_Menge and Format_Preis; a value
// outside its range leaves that format as it was. Throws db::DbError (3021 without a row).
void Lade_Zahlenformate(db::Database& db);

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
