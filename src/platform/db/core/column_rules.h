#pragma once

#include "platform/db/core/table_def.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zv::db::detail
{

// The rules a column keeps on every write, whoever writes (record sets, SQL of the program, the
// sqlite3 tool): written into the table's definition, so no write path can miss them.

// The constraints after a column's type: a text at most its size; a number no text; a 16- or
// 32-bit integer within its range. Each constraint is named, so a failed write tells which.
QString columnConstraints(const FieldDef& field, const QString& quotedName);

// Triggers that store an empty text as Null after a row is added or changed, for SQL that writes
// '' itself (bound parameters are Null already). Empty when the table has no text column.
QStringList emptyTextTriggers(const QString& table, const std::vector<FieldDef>& fields);

// The error number for a failed named constraint, from SQLite's message; nothing for others.
std::optional<int> constraintError(const QString& sqliteMessage);

} // namespace zv::db::detail
