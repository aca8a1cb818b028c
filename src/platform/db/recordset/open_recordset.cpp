// The record sets a Database opens.
#include "platform/db/database/database.h"

#include "platform/db/condition/jet_condition.h"
#include "platform/db/recordset/keyset_recordset.h"
#include "platform/db/core/schema_names.h"
#include "platform/db/statement/schema_reader.h"
#include "platform/db/recordset/select_source.h"
#include "platform/db/core/sql_name.h"
#include "platform/db/statement/statement_cache.h"
#include "platform/db/recordset/table_recordset.h"

namespace zv::db
{

using namespace detail;

namespace
{

RecordSource tableSource(const std::shared_ptr<StatementPool>& statements, const QString& table)
{
    RecordSource source;
    source.tableSql = quotedName(table);
    source.statements = statements;
    // One compiled statement tells the fields (the names and declared types of its columns) and
    // reads a row by its id: compiling a statement of every field costs more than the rest of an
    // opening but the count.
    source.rowStatement =
        statements->take(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(source.tableSql));
    for (const FieldDef& field : columnFields(source.rowStatement->get()))
        source.columns.push_back({field.name, field.name, field.type, field.size});
    return source;
}

// Filter and sort through the Jet parser; rows of equal sort keys keep the order in which they
// were added, and so do all rows without a sort when `addedOrderUnsorted`.
void orderKeys(RecordSource& source, const QString& selectFrom, const ColumnLookup& columns,
               const QString& jetFilter, const QString& jetSort, const QString& rowid,
               bool addedOrderUnsorted)
{
    const SqlFragment filter = translateJetCondition(jetFilter, columns);
    const SqlFragment sort = translateJetSort(jetSort, columns);
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(rowid, selectFrom);
    if (!filter.sql.isEmpty())
        sql += QStringLiteral(" WHERE (") + filter.sql + QLatin1Char(')');
    if (!sort.sql.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + sort.sql + QStringLiteral(", ") + rowid;
    else if (addedOrderUnsorted)
        sql += QStringLiteral(" ORDER BY ") + rowid;
    source.keySql = sql;
    source.keyParams += filter.params;
    source.keyParams += sort.params;
}

// A table's rows in the order of a Jet sort, for reading the keys in windows.
KeyOrder tableOrder(const RecordSource& source, const QString& jetFilter, const QString& jetSort)
{
    const ColumnLookup columns = source.storedColumns();
    KeyOrder order{source.tableSql, translateJetCondition(jetFilter, columns),
                   translateJetSortTerms(jetSort, columns)};
    if (std::vector<SqlFragment> alternatives = translateJetAlternatives(jetFilter, columns);
        alternatives.size() > 1)
        order.alternatives = std::move(alternatives);
    return order;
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
    const QString realTable = requireTable(handle_, table, err::TableNotFound, statements_->pool());
    RecordSource source = tableSource(statements_->pool(), realTable);
    source.keySql = QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(source.tableSql);
    return std::make_unique<TableRecordset>(handle_, std::move(source), realTable);
}

std::unique_ptr<Recordset> Database::openDynaset(const QString& tableOrSelect, const QString& jetFilter,
                                                 const QString& jetSort, const QVariantList& params)
{
    requireOpen();
    if (!isSelect(tableOrSelect)) {
        RecordSource source =
            tableSource(statements_->pool(),
                        requireTable(handle_, tableOrSelect, err::TableNotFound, statements_->pool()));
        orderKeys(source, source.tableSql, source.storedColumns(), jetFilter, jetSort,
                  QStringLiteral("rowid"), true);
        source.order = tableOrder(source, jetFilter, jetSort);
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
