#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace zv
{

namespace db
{
class Database;
}

// The rows of a postal-code file: one postal code a line, country, postal code and town separated
// by ";" (further pieces ignored), each piece trimmed, stripped of one pair of quotes and cut to its
// field. The whole file is read and checked before anything is written.
struct PlzZeile {
    QVariant land; // Null when empty
    QVariant postleitzahl;
    QVariant ort;
    QVariant postleitzahlLong; // the postal code as a whole number; Null when it is empty
};

struct PlzDatei {
    std::vector<PlzZeile> zeilen;
    QStringList fehler; // "Zeile n: ..." for every line that cannot be read
};

PlzDatei lesePlzDatei(const QString& text);

// Writes the rows into Plz_Tabelle in one transaction, after deleting the rows there when asked.
void schreibePlzZeilen(db::Database& plzDB, const std::vector<PlzZeile>& zeilen, bool vorherLoeschen);

// One postal code as typed in "Postleitzahl hinzufügen": the pieces trimmed, the code also as a
// whole number where it is a number (Null otherwise).
PlzZeile eingegebenePlz(const QString& land, const QString& postleitzahl, const QString& ort);

// Appends one row to Plz_Tabelle.
void fuegePlzHinzu(db::Database& plzDB, const PlzZeile& zeile);

} // namespace zv
