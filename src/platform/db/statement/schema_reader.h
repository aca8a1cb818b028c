#pragma once

#include "platform/db/core/table_def.h"
#include "platform/db/statement/statement_pool.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zv::db::detail
{

// The table's name as the file spells it, found without regard to case (with a statement from
// `statements` where given).
std::optional<QString> findTable(sqlite3* handle, const QString& name,
                                 const std::shared_ptr<StatementPool>& statements = {});
QString requireTable(sqlite3* handle, const QString& name, int errorNumber,
                     const std::shared_ptr<StatementPool>& statements = {}); // throws errorNumber
// In creation order, without SQLite's tables and the tables of our own ("zvx_...").
QStringList listTables(sqlite3* handle);
std::vector<FieldDef> readFields(sqlite3* handle, const QString& table);
// The fields of a statement's result columns of a table, by their names and declared types.
std::vector<FieldDef> columnFields(sqlite3_stmt* statement);

struct IndexEntry {
    QString sqliteName;
    IndexDef def; // original name, fields text "A;-B", unique flag
    bool extra = false;
};
std::vector<IndexEntry> readIndexes(sqlite3* handle, const QString& table); // in creation order
// The same without the fields of each index, which indexFieldsText reads for one index.
std::vector<IndexEntry> readIndexNames(sqlite3* handle, const QString& table);
QString indexFieldsText(sqlite3* handle, const QString& sqliteName);
// Every extra index of the file with its fields, in one reading of the schema.
struct ExtraIndexEntry {
    QString table; // as the file spells it
    IndexDef def;
};
std::vector<ExtraIndexEntry> readExtraIndexes(sqlite3* handle);
// The statement each extra index of the file was made with, by its SQLite name: the schema's own
// rows alone, without the index and column lists.
QHash<QString, QString> readExtraIndexStatements(sqlite3* handle);
// A schema index chosen by its original name (without regard to case); 3265 when missing.
IndexEntry requireIndex(sqlite3* handle, const QString& table, const QString& original);

} // namespace zv::db::detail
