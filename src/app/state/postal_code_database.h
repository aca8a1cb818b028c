#pragma once

#include "platform/db/core/table_def.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <vector>

namespace zv
{

// File name of the postal-code database in the program folder.
inline constexpr const char* PlzDB_Dateiname = "Postlz.mdb";

// The one table of the postal-code database: Land (Text 3), Postleitzahl (Text 10), Ort (Text 50),
// Postleitzahl_Long (Long), with the non-unique indexes Land_Index, Plz_Index and Plz_Long_Index.
db::TableDef plzTabellendefinition();

// Creates "Postlz.mdb" in the program folder with its table and indexes, sets PlzDB_Pfad and leaves
// the new file open in PlzDB. When the file cannot be created it says "Konnte Postleitzahl-Datenbank
// nicht erstellen"; when a later step fails, "Fehler während der Datenbank-Erstellung der
// Postleitzahl-Datenbank", a line break and the error's text (the half-built file is removed).
// Returns false after such a message: the program does not run without its postal-code database,
// and the caller ends it.
bool Neue_Plz_Datenbank();

// The main window's step that opens the postal-code database: sets PlzDB_Pfad, opens the file as
// PlzDB and, when it is missing, creates it with Neue_Plz_Datenbank. Any other failure shows the
// error box. Returns false when no postal-code database is open afterwards (a message has been
// shown; the caller ends the program).
bool oeffnePlzDatenbank();

// The Ort values (Null included) of the Plz_Tabelle rows of PlzDB whose Postleitzahl_Long is `plz`
// and whose Land equals `land` without regard to case, in the order of Plz_Long_Index. Throws the
// database layer's error when PlzDB is not open.
std::vector<QVariant> orteZurPostleitzahl(const QString& land, std::int32_t plz);

// The value with one leading and then one trailing double quote removed, where present
// (the postal-code import strips its fields with it).
QString Ohne_Anfuehrungszeichen(const QString& wert);

} // namespace zv
