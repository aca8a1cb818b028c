#pragma once

#include "platform/db/database/database.h"

#include <QString>
#include <array>
#include <optional>

// The one settings row of Mahntage_Tabelle as the dunning settings dialog MahnTage edits it: the
// days over the payment target of the three levels and the payment target of new orders and
// invoices, and per level its description, copies and list project (a file name without folder).
namespace zv::mahnung
{

// The longest description of a level and the longest file name of its list project.
inline constexpr int kMaxBeschreibung = 30;
inline constexpr int kMaxDateiname = 25;

struct Mahneinstellungen {
    std::array<QString, 4> tage;         // Anz_Tage1 to Anz_Tage4, digits or empty
    std::array<QString, 3> beschreibung; // Beschreibung1 to 3
    std::array<QString, 3> kopien;       // Kopien1 to 3, digits or empty
    std::array<QString, 3> dateiname;    // Dateiname1 to 3
    bool operator==(const Mahneinstellungen&) const = default;
};

// The first row; all empty when the table holds none.
Mahneinstellungen ladeMahneinstellungen(db::Database& db);

// The first refused value as the message the dialog shows, none when every value fits: numbers of
// at most two digits, descriptions of at most 30 and file names of at most 25 characters.
std::optional<QString> pruefeMahneinstellungen(const Mahneinstellungen& werte);

// Writes the values into the first row (a new row when there is none); an empty value is stored
// as Null. Checks first and writes nothing when a value is refused (DbError 3163 with the message
// as its text).
void speichereMahneinstellungen(db::Database& db, const Mahneinstellungen& werte);

// The file name that the choice of a list project keeps: the part after the last folder separator.
QString projektdateiname(const QString& pfad);

} // namespace zv::mahnung
