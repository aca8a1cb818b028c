#pragma once

#include <QList>
#include <QString>

namespace zv
{

namespace db
{
class Database;
}

// The marks of a hide table, one row per field in stored order: true where the row holds 1.
QList<bool> leseAusblendmarken(db::Database& db, const QString& tabelle);

// Replaces the rows of a hide table by one row per mark (1 marked, 0 in use) as one unit: the
// table always holds one row per field, the old ones when writing fails.
void schreibeAusblendmarken(db::Database& db, const QString& tabelle, const QList<bool>& marken);

} // namespace zv
