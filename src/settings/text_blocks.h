#pragma once

#include <QStringList>

namespace zv
{

namespace db
{
class Database;
}

// The text modules of Bausteine_Tabelle in alphabetical order (the table's German order: without
// regard to case, umlauts with their base letter), as "Textbaustein auswählen" offers them.
QStringList textbausteine(db::Database& db);

} // namespace zv
