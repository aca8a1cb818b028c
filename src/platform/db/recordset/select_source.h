#pragma once

#include "platform/db/recordset/record_source.h"

#include <optional>

namespace zv::db::detail
{

// A SELECT whose every field is a column of one table and whose rows are rows of that table
// (no join, grouping, DISTINCT or compound): it stays a keyset over that table, so it can be
// edited. `rowidSelect` is the SELECT with the row id as its first column "__zv_rowid".
struct KeysetSelect {
    QString table;
    std::vector<SourceColumn> columns;
    QString rowidSelect;
};
std::optional<KeysetSelect> keysetSelect(sqlite3* handle, const QString& sql, const QVariantList& params);

// Any other SELECT: its rows copied once into a temporary table (read-only record set);
// keySql is left to the caller.
RecordSource snapshotSelect(sqlite3* handle, const QString& sql, const QVariantList& params);

bool isSelect(const QString& sql);

} // namespace zv::db::detail
