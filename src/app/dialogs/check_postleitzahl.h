#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace zv
{

// The town of a country and postal code from Plz_Tabelle of PlzDB, into Auswahl_Ort: the town when
// exactly one row of the country has the code (matched by its numeric value, so leading zeros do not
// matter; country without regard to case), the choice of the town picker OrtAusw (shown modally over
// `parent`) when there are several, the empty text otherwise or when the code is not numeric.
// Callers pass the trimmed contents of their fields and copy Auswahl_Ort into their town field only
// when it is not empty. Errors show the error box and "Funktion Check_Postleitzahl".
void Check_Postleitzahl(const QString& land, const QString& postleitzahl, QWidget* parent = nullptr);

// What a record window does when its postal-code box is left: with country and code given (blanks
// around them ignored), the town Check_Postleitzahl finds; nothing when it finds none.
std::optional<QString> ortZurPostleitzahl(const QString& land, const QString& postleitzahl, QWidget* parent);

} // namespace zv
