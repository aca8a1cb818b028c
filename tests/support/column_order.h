#pragma once

#include <QString>

namespace zv::db
{
class Database;
}

namespace zv::test
{

// Rebuilds a table with its columns in the reverse order, rows and indexes kept, as a migration
// may leave a table whose columns stand in another order than the schema's.
void kehreSpaltenUm(db::Database& db, const QString& tabelle);

} // namespace zv::test
