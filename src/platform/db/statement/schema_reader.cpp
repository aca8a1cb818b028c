#include "platform/db/statement/schema_reader.h"

#include "platform/db/core/db_error.h"
#include "platform/db/core/schema_names.h"
#include "platform/db/statement/sqlite_statement.h"

#include <sqlite3.h>

namespace zv::db::detail
{

namespace
{

QString text(const Statement& statement, int column)
{
    // fromUtf8 copies the bytes, which matters because SQLite's pointer is good only until the
    // next step or reset. A NULL column gives a null QString, since fromUtf8 accepts a null
    // pointer.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column)));
}

} // namespace

QString indexFieldsText(sqlite3* handle, const QString& index)
{
    Statement columns(handle, QStringLiteral("SELECT name, desc FROM pragma_index_xinfo(?) WHERE key = 1 "
                                             "ORDER BY seqno"));
    columns.bind(1, index);
    QStringList parts;
    while (columns.step()) {
        const QString name = text(columns, 0);
        // A descending column gets a leading minus: an index on A and B DESC yields "A" and "-B",
        // joined as "A;-B".
        parts << (sqlite3_column_int(columns.get(), 1) ? QLatin1Char('-') + name : name);
    }
    return parts.join(QLatin1Char(';'));
}

namespace
{

std::optional<QString> lookUpTable(sqlite3* handle, const QString& name,
                                   const std::shared_ptr<StatementPool>& statements)
{
    // Looked up by its name first (SQLite folds the case of ASCII letters); only a name that differs
    // from the stored one in the case of other letters needs the whole list.
    const std::shared_ptr<Statement> taken =
        takeStatement(handle, statements,
                      QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 "
                                     "COLLATE NOCASE AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"));
    Statement& byName = *taken;
    // Declared after the shared pointer, so it is destroyed first: the statement is reset on each
    // way out, a throw included, while this function still holds it.
    ResetGuard guard(byName);
    byName.bind(1, name);
    if (byName.step())
        return text(byName, 0);
    // Reached only when the direct query found nothing, so the full list costs time just for
    // missing names and for those differing in the case of non-ASCII letters.
    for (const QString& table : listTables(handle)) {
        if (sameName(table, name))
            return table;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> findTable(sqlite3* handle, const QString& name,
                                 const std::shared_ptr<StatementPool>& statements)
{
    // The schema is read row by row for the name: a name found before is kept by the connection
    // while the schema is unchanged.
    if (!statements)
        return lookUpTable(handle, name, statements);
    if (std::optional<QString> kept = statements->keptTableName(name))
        return kept;
    // Taken before the lookup, so the name is kept with the version that preceded the read; taken
    // afterwards, a schema change in between could tie an old name to a newer version.
    const std::int64_t schema = statements->schemaVersion();
    std::optional<QString> found = lookUpTable(handle, name, statements);
    // Only a hit is kept. A name that was not found is looked up again on the next call, so a
    // table created later is seen.
    if (found)
        statements->keepTableName(name, *found, schema);
    return found;
}

QString requireTable(sqlite3* handle, const QString& name, int errorNumber,
                     const std::shared_ptr<StatementPool>& statements)
{
    const std::optional<QString> table = findTable(handle, name, statements);
    if (!table)
        throw jetError(errorNumber, name);
    return *table;
}

QStringList listTables(sqlite3* handle)
{
    // The underscore is a LIKE wildcard for any one character, hence the escape: without it a user
    // table such as "zvxAreas" would be left out too.
    Statement tables(
        handle,
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                       "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND name NOT LIKE 'zvx\\_%' ESCAPE '\\' "
                       "ORDER BY rowid"));
    QStringList names;
    while (tables.step())
        names << text(tables, 0);
    return names;
}

std::vector<FieldDef> readFields(sqlite3* handle, const QString& table)
{
    Statement columns(handle, QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY cid"));
    columns.bind(1, table);
    std::vector<FieldDef> fields;
    while (columns.step())
        fields.push_back(fieldOfDeclared(text(columns, 0), text(columns, 1)));
    return fields;
}

std::vector<FieldDef> columnFields(sqlite3_stmt* statement)
{
    std::vector<FieldDef> fields;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        // SQLite gives a declared type only for a result column taken straight from a table
        // column; for an expression it returns null, passed on here as an empty type.
        const char* declared = sqlite3_column_decltype(statement, i);
        fields.push_back(fieldOfDeclared(QString::fromUtf8(sqlite3_column_name(statement, i)),
                                         declared ? QString::fromUtf8(declared) : QString()));
    }
    return fields;
}

std::vector<IndexEntry> readIndexNames(sqlite3* handle, const QString& table)
{
    // Only the schema rows of the table's own indexes are joined with its index list: without the
    // table's name SQLite reads that list again for every row of the schema (hundreds in a firm).
    Statement indexes(handle, QStringLiteral("SELECT m.name, l.\"unique\" FROM sqlite_master m "
                                             "JOIN pragma_index_list(?1) l ON l.name = m.name "
                                             "WHERE m.type = 'index' AND m.tbl_name = ?1 COLLATE NOCASE "
                                             "AND m.sql IS NOT NULL ORDER BY m.rowid"));
    // One bind serves both uses of ?1. The test on m.sql leaves out the indexes SQLite makes
    // itself for UNIQUE and PRIMARY KEY constraints, which have no SQL text.
    indexes.bind(1, table);
    std::vector<IndexEntry> entries;
    while (indexes.step()) {
        IndexEntry entry;
        entry.sqliteName = text(indexes, 0);
        const std::optional<ParsedIndexName> parsed = parseIndexName(table, entry.sqliteName);
        // An index whose name does not parse is still reported, under its SQLite name and as not
        // extra.
        entry.def.name = parsed ? parsed->original : entry.sqliteName;
        entry.extra = parsed && parsed->extra;
        entry.def.unique = sqlite3_column_int(indexes.get(), 1) != 0;
        entries.push_back(std::move(entry));
    }
    indexes.reset();
    return entries;
}

std::vector<ExtraIndexEntry> readExtraIndexes(sqlite3* handle)
{
    // One row per key column of each index whose name is one of ours; the index lists and column
    // lists are read only for those.
    Statement columns(handle, QStringLiteral("SELECT m.tbl_name, m.name, l.\"unique\", x.name, x.desc "
                                             "FROM sqlite_master m "
                                             "JOIN pragma_index_list(m.tbl_name) l ON l.name = m.name "
                                             "JOIN pragma_index_xinfo(m.name) x "
                                             "WHERE m.type = 'index' AND m.sql IS NOT NULL "
                                             "AND m.name LIKE 'zvx\\_%' ESCAPE '\\' AND x.key = 1 "
                                             "ORDER BY m.rowid, x.seqno"));
    std::vector<ExtraIndexEntry> entries;
    QString lastIndex;
    bool ours = false;
    while (columns.step()) {
        const QString sqliteName = text(columns, 1);
        // The rows of one index are adjacent thanks to the ordering by m.rowid, so a change of
        // name marks the start of the next index. The name is parsed once there, and the result in
        // `ours` holds for its remaining rows.
        if (sqliteName != lastIndex) {
            lastIndex = sqliteName;
            const QString table = text(columns, 0);
            const std::optional<ParsedIndexName> parsed = parseIndexName(table, sqliteName);
            ours = parsed && parsed->extra;
            if (ours)
                entries.push_back({table, {parsed->original, {}, sqlite3_column_int(columns.get(), 2) != 0}});
        }
        // Without this skip, the columns of a rejected index would be appended to the entry before
        // it, or back() would be called on an empty vector.
        if (!ours)
            continue;
        // Builds the same text as indexFieldsText, one row at a time: A ascending gives "A", then
        // B descending adds ";", "-" and "B" for "A;-B".
        QString& fields = entries.back().def.fields;
        if (!fields.isEmpty())
            fields += QLatin1Char(';');
        if (sqlite3_column_int(columns.get(), 4))
            fields += QLatin1Char('-');
        fields += text(columns, 3);
    }
    return entries;
}

QHash<QString, QString> readExtraIndexStatements(sqlite3* handle)
{
    Statement indexes(handle, QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' "
                                             "AND sql IS NOT NULL AND name LIKE 'zvx\\_%' ESCAPE '\\'"));
    QHash<QString, QString> statements;
    while (indexes.step())
        statements.insert(text(indexes, 0), text(indexes, 1));
    return statements;
}

std::vector<IndexEntry> readIndexes(sqlite3* handle, const QString& table)
{
    std::vector<IndexEntry> entries = readIndexNames(handle, table);
    // Runs one more query per index, so a caller that needs no key columns does better with
    // readIndexNames.
    for (IndexEntry& entry : entries)
        entry.def.fields = indexFieldsText(handle, entry.sqliteName);
    return entries;
}

IndexEntry requireIndex(sqlite3* handle, const QString& table, const QString& original)
{
    for (IndexEntry& entry : readIndexes(handle, table)) {
        // Extra indexes are passed over even when their original name matches. The returned entry
        // is a copy, as the vector lives only as long as the loop.
        if (!entry.extra && sameName(entry.def.name, original))
            return entry;
    }
    throw jetError(err::ItemNotFound, original);
}

} // namespace zv::db::detail
