// The record sets a Database opens.
#include "platform/db/database/database.h"

#include "platform/db/condition/jet_condition.h"
#include "platform/db/core/schema_names.h"
#include "platform/db/core/sql_name.h"
#include "platform/db/database/read_scope.h"
#include "platform/db/recordset/keyset_recordset.h"
#include "platform/db/recordset/select_source.h"
#include "platform/db/recordset/table_recordset.h"
#include "platform/db/statement/schema_reader.h"
#include "platform/db/statement/statement_cache.h"

#include <functional>

namespace zv::db
{

using namespace detail;

namespace
{

// Reads every field of a row by its id.
QString rowSql(const QString& tableSql)
{
    return QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(tableSql);
}

RecordSource tableSource(const std::shared_ptr<StatementPool>& statements, const QString& table)
{
    RecordSource source;
    source.tableSql = quotedName(table);
    source.statements = statements;
    // One compiled statement tells the fields (the names and declared types of its columns) and
    // reads a row by its id: compiling a statement of every field costs more than the rest of an
    // opening but the count.
    source.rowStatement = statements->take(rowSql(source.tableSql));
    for (const FieldDef& field : columnFields(source.rowStatement->get()))
        source.columns.push_back({field.name, field.name, field.type, field.size});
    return source;
}

// The SQL that reads the ordered row ids, from the filter and sort translated: rows of equal sort
// keys keep the order in which they were added, and so do all rows without a sort when
// `addedOrderUnsorted`.
void orderKeys(RecordSource& source, const QString& selectFrom, const SqlFragment& filter,
               const std::vector<SortTerm>& sort, const QString& rowid, bool addedOrderUnsorted)
{
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(rowid, selectFrom);
    if (!filter.sql.isEmpty())
        sql += QStringLiteral(" WHERE (") + filter.sql + QLatin1Char(')');
    if (!sort.empty())
        sql += QStringLiteral(" ORDER BY ") + sortSql(sort) + QStringLiteral(", ") + rowid;
    else if (addedOrderUnsorted)
        sql += QStringLiteral(" ORDER BY ") + rowid;
    source.keySql = sql;
    source.keyParams += filter.params;
}

// Filter and sort through the Jet parser.
void orderKeys(RecordSource& source, const QString& selectFrom, const ColumnLookup& columns,
               const QString& jetFilter, const QString& jetSort, const QString& rowid,
               bool addedOrderUnsorted)
{
    orderKeys(source, selectFrom, translateJetCondition(jetFilter, columns),
              translateJetSortTerms(jetSort, columns), rowid, addedOrderUnsorted);
}

// A table's rows under a Jet filter and sort (each translated once): the SQL of their ordered ids
// and the order for reading them in windows.
void tableOrder(RecordSource& source, const QString& jetFilter, const QString& jetSort)
{
    const ColumnLookup columns = source.storedColumns();
    TranslatedFilter filter = translateJetFilter(jetFilter, columns);
    std::vector<SortTerm> sort = translateJetSortTerms(jetSort, columns);
    orderKeys(source, source.tableSql, filter.whole, sort, QStringLiteral("rowid"), true);
    source.order =
        KeyOrder{source.tableSql, std::move(filter.whole), std::move(sort), std::move(filter.alternatives)};
}

// The record source of a table opened by `key` the way a plan kept by the connection says, or
// worked out by `workOut` from the table's name as the file spells it (and kept for the next
// opening); the plan's table name goes to `table`.
RecordSource plannedSource(const std::shared_ptr<StatementPool>& statements, sqlite3* handle,
                           const QString& name, const QString& key,
                           const std::function<void(RecordSource&)>& workOut, QString* table = nullptr)
{
    std::shared_ptr<const OpeningPlan> plan = statements->keptPlan(key);
    if (!plan) {
        const std::int64_t schema = statements->schemaVersion();
        auto made = std::make_shared<OpeningPlan>();
        made->table = requireTable(handle, name, err::TableNotFound, statements);
        made->source = tableSource(statements, made->table);
        workOut(made->source);
        made->source.names = ColumnNames::of(made->source.columns);
        RecordSource source = made->source;
        made->source.rowStatement.reset();
        made->source.statements.reset();
        statements->keepPlan(key, made, schema);
        if (table)
            *table = made->table;
        return source;
    }
    RecordSource source = plan->source;
    source.statements = statements;
    source.rowStatement = statements->take(rowSql(source.tableSql));
    if (table)
        *table = plan->table;
    return source;
}

// Jet names of a SELECT's fields resolve to its result columns.
ColumnLookup resultColumns(const std::vector<SourceColumn>& columns)
{
    return [columns](const QString& name) -> std::optional<ColumnRef> {
        for (const SourceColumn& column : columns) {
            if (sameName(column.name, name))
                return ColumnRef{column.name, column.type};
        }
        return std::nullopt;
    };
}

} // namespace

std::unique_ptr<Recordset> Database::openTable(const QString& table)
{
    requireOpen();
    const ReadScope reads(*this); // the plan's checks, the count and the ids under one lock
    QString realTable;
    RecordSource source = plannedSource(
        statements_->pool(), handle_, table, QStringLiteral("table\n") + table,
        [](RecordSource& planned) {
            planned.keySql = QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(planned.tableSql);
        },
        &realTable);
    return std::make_unique<TableRecordset>(handle_, std::move(source), realTable);
}

std::unique_ptr<Recordset> Database::openDynaset(const QString& tableOrSelect, const QString& jetFilter,
                                                 const QString& jetSort, const QVariantList& params)
{
    requireOpen();
    if (!isSelect(tableOrSelect)) {
        const ReadScope reads(*this); // the plan's checks, the count and the ids under one lock
        // The texts are not parsed again while the schema is unchanged (the translation depends on
        // nothing else).
        RecordSource source =
            plannedSource(statements_->pool(), handle_, tableOrSelect,
                          QStringLiteral("dynaset\n%1\n%2\n%3").arg(tableOrSelect, jetFilter, jetSort),
                          [&](RecordSource& planned) { tableOrder(planned, jetFilter, jetSort); });
        return std::make_unique<KeysetRecordset>(handle_, std::move(source));
    }
    if (std::optional<KeysetSelect> select = keysetSelect(handle_, tableOrSelect, params)) {
        RecordSource source;
        source.tableSql = quotedName(select->table);
        source.statements = statements_->pool();
        source.columns = select->columns;
        source.keyParams = params;
        if (jetFilter.trimmed().isEmpty() && jetSort.trimmed().isEmpty()) {
            source.keySql = select->rowidSelect; // its own order
        } else {
            orderKeys(source, QLatin1Char('(') + select->rowidSelect + QLatin1Char(')'),
                      resultColumns(select->columns), jetFilter, jetSort, QStringLiteral("\"__zv_rowid\""),
                      false);
        }
        return std::make_unique<KeysetRecordset>(handle_, std::move(source));
    }
    // Joins, groups and computed fields: a read-only copy of the rows, which filter, sort and Find
    // work on like on a table.
    RecordSource source = snapshotSelect(handle_, tableOrSelect, params);
    try {
        orderKeys(source, source.tableSql, source.storedColumns(), jetFilter, jetSort,
                  QStringLiteral("rowid"), true);
        return std::make_unique<KeysetRecordset>(handle_, std::move(source));
    } catch (...) {
        Statement(handle_, source.dropOnClose).step();
        throw;
    }
}

} // namespace zv::db
