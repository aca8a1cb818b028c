#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace zv
{

namespace db
{
class Database;
}

// The caption stored for the renameable field at `position` (counted from 0): the text itself, or
// for an empty text "Leer", the position counted from 1 and ":".
QString gespeicherteFreifeldBeschriftung(int position, const QString& text);

// Writes the captions into the rows of a caption table, row by row in table order, as one unit:
// a table with fewer rows than captions is left as it was (error 3021).
void schreibeFreifelder(db::Database& db, const QString& tabelle, const QStringList& texte);

// The renameable article fields in the order of Freifeld_Tabelle2, by their default captions.
inline const std::vector<const char*> Artikel_Freifelder = {
    "Einheit:", "Abmessungen:", "Grösse:", "Farbe:", "Freifeld1:", "Freifeld2:", "Freifeld3:"};

// Writes a caption table anew as one unit: every row deleted, then one row per caption in order,
// an empty caption as the default of its position (a text of blanks is stored as it is).
void schreibeFreifelderNeu(db::Database& db, const QString& tabelle, const QStringList& texte,
                           const std::vector<const char*>& vorgaben);

} // namespace zv
