#pragma once

#include <QString>
#include <QStringList>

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

} // namespace zv
