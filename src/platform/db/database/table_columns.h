#pragma once

#include "platform/db/condition/jet_condition.h"

#include <QString>

namespace zv::db
{

class Database;

// The fields of a table as a Jet text may name them (case-insensitive), read once from the schema
// (3265 when the table is missing).
ColumnLookup tableColumns(const Database& database, const QString& table);

// Checks a stored condition the way every reader runs it: through the condition parser against
// the table's fields. DbError 3075 for anything the parser does not take.
void checkJetCondition(const Database& database, const QString& table, const QString& condition);

} // namespace zv::db
