// Schema definition and schema reading of Database.
#include "platform/db/database/database.h"

#include "platform/db/core/column_rules.h"
#include "platform/db/core/german_collation.h"
#include "platform/db/core/schema_names.h"
#include "platform/db/core/sql_name.h"
#include "platform/db/statement/schema_reader.h"
#include "platform/db/statement/statement_cache.h"

#include <QHash>
#include <algorithm>
#include <functional>

namespace zv::db
{

using namespace detail;

namespace
{

QString columnDefinition(const FieldDef& field)
{
    const QString name = checkedName(field.name);
    QString definition = name + QLatin1Char(' ') + declaredType(field);
    if (field.type == FieldType::Text || field.type == FieldType::Memo)
        definition += QStringLiteral(" COLLATE ") + QLatin1String(kGermanCollation);
    return definition + columnConstraints(field, name);
}

// "A;-B" as an SQL column list, each field spelt as `column` gives it (empty when it has none).
QString indexColumns(const QString& fieldsText, const std::function<QString(const QString&)>& column)
{
    QStringList columns;
    for (QString part : fieldsText.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        part = part.trimmed();
        bool descending = false;
        if (part.startsWith(QLatin1Char('-')) || part.startsWith(QLatin1Char('+'))) {
            descending = part.startsWith(QLatin1Char('-'));
            part = part.mid(1).trimmed();
        }
        const QString name = column(part);
        if (name.isEmpty())
            return {};
        columns << quotedName(name) + (descending ? QStringLiteral(" DESC") : QString());
    }
    return columns.join(QStringLiteral(", "));
}

// "A;-B" as an SQL column list with the table's own spelling of each field.
QString indexColumns(const std::vector<FieldDef>& fields, const QString& fieldsText)
{
    const QString columns = indexColumns(fieldsText, [&fields](const QString& part) {
        const auto field = std::find_if(fields.begin(), fields.end(),
                                        [&](const FieldDef& f) { return sameName(f.name, part); });
        if (field == fields.end())
            throw jetError(err::ItemNotFound, part);
        return field->name;
    });
    if (columns.isEmpty())
        throw jetError(err::General, QStringLiteral("index without fields"));
    return columns;
}

// The statement createIndex makes an index with.
QString indexStatement(bool unique, const QString& sqliteName, const QString& table, const QString& columns)
{
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(unique ? QStringLiteral("UNIQUE ") : QString(), quotedName(sqliteName), quotedName(table),
             columns);
}

// True when each index of `indexes` is in the file as createIndex makes it with the names as given:
// the file holds exactly the statement it would write. (Another spelling of a name, or an index
// made otherwise, is for the thorough check.)
bool extraIndexesAsMade(sqlite3* handle, const std::vector<std::pair<QString, IndexDef>>& indexes)
{
    const QHash<QString, QString> made = readExtraIndexStatements(handle);
    return std::all_of(indexes.begin(), indexes.end(), [&made](const auto& entry) {
        const auto& [table, index] = entry;
        const QString columns = indexColumns(index.fields, [](const QString& part) { return part; });
        const QString name = extraIndexName(table, index.name);
        return !columns.isEmpty() && made.value(name) == indexStatement(index.unique, name, table, columns);
    });
}

// "A; -b" and "a;-B" name the same index columns.
bool sameIndexFields(const QString& a, const QString& b)
{
    const auto parts = [](const QString& fields) {
        QStringList list;
        for (const QString& part : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            QString field = part.trimmed();
            if (field.startsWith(QLatin1Char('+')))
                field = field.mid(1).trimmed();
            else if (field.startsWith(QLatin1Char('-')))
                field = QLatin1Char('-') + field.mid(1).trimmed();
            list << field;
        }
        return list;
    };
    const QStringList left = parts(a);
    const QStringList right = parts(b);
    if (left.size() != right.size())
        return false;
    for (qsizetype i = 0; i < left.size(); ++i) {
        if (!sameName(left[i], right[i]))
            return false;
    }
    return true;
}

} // namespace

void Database::createTable(const TableDef& table)
{
    requireOpen();
    const QString name = checkedName(table.name);
    if (findTable(handle_, table.name))
        throw jetError(err::TableExists, table.name);
    if (table.fields.empty())
        throw jetError(err::General, QStringLiteral("table without fields: ") + table.name);
    QStringList columns;
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (sameName(table.fields[i].name, table.fields[j].name))
                throw jetError(err::General, QStringLiteral("field defined twice: ") + table.fields[i].name);
        }
        columns << columnDefinition(table.fields[i]);
    }
    Transaction transaction(*this);
    execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(name, columns.join(QStringLiteral(", "))));
    for (const QString& trigger : emptyTextTriggers(table.name, table.fields))
        execute(trigger);
    for (const IndexDef& index : table.indexes)
        createIndex(table.name, index);
    transaction.commit();
}

void Database::createIndex(const QString& table, const IndexDef& index, bool extra)
{
    requireOpen();
    const QString realTable = requireTable(handle_, table, err::TableNotFound);
    if (!isValidName(index.name))
        throw jetError(err::InvalidName, index.name);
    for (const IndexEntry& existing : readIndexes(handle_, realTable)) {
        if (existing.extra == extra && sameName(existing.def.name, index.name))
            throw jetError(err::IndexExists, index.name);
    }
    const QString sqliteName =
        extra ? extraIndexName(realTable, index.name) : schemaIndexName(realTable, index.name);
    const QString columns = indexColumns(readFields(handle_, realTable), index.fields);
    execute(indexStatement(index.unique, sqliteName, realTable, columns));
}

bool Database::ensureExtraIndex(const QString& table, const IndexDef& index)
{
    requireOpen();
    const QString realTable = requireTable(handle_, table, err::TableNotFound);
    for (const IndexEntry& existing : readIndexNames(handle_, realTable)) {
        if (!existing.extra || !sameName(existing.def.name, index.name))
            continue;
        if (existing.def.unique == index.unique &&
            sameIndexFields(indexFieldsText(handle_, existing.sqliteName), index.fields))
            return false;
        Transaction transaction(*this);
        execute(QStringLiteral("DROP INDEX %1").arg(quotedName(existing.sqliteName)));
        createIndex(table, index, true);
        transaction.commit();
        return true;
    }
    createIndex(table, index, true);
    return true;
}

bool Database::extraIndexesInPlace(const std::vector<std::pair<QString, IndexDef>>& indexes) const
{
    requireOpen();
    // Mostly the file holds each index as this version makes it: its statement alone tells.
    if (extraIndexesAsMade(handle_, indexes))
        return true;
    const std::vector<ExtraIndexEntry> present = readExtraIndexes(handle_);
    const QStringList tables = listTables(handle_);
    for (const auto& entry : indexes) {
        const QString& table = entry.first;
        const IndexDef& index = entry.second;
        if (std::none_of(tables.begin(), tables.end(), [&](const QString& t) { return sameName(t, table); }))
            continue;
        const auto found = std::find_if(present.begin(), present.end(), [&](const ExtraIndexEntry& p) {
            return sameName(p.table, table) && sameName(p.def.name, index.name);
        });
        if (found == present.end() || found->def.unique != index.unique ||
            !sameIndexFields(found->def.fields, index.fields))
            return false;
    }
    return true;
}

bool Database::tableExists(const QString& table) const
{
    requireOpen();
    return findTable(handle_, table, statements_->pool()).has_value();
}

QStringList Database::tableNames() const
{
    requireOpen();
    return listTables(handle_);
}

TableInfo Database::tableInfo(const QString& table) const
{
    requireOpen();
    TableInfo info;
    info.name = requireTable(handle_, table, err::ItemNotFound);
    info.fields = readFields(handle_, info.name);
    for (IndexEntry& entry : readIndexes(handle_, info.name)) {
        if (!entry.extra)
            info.indexes.push_back(std::move(entry.def));
    }
    return info;
}

std::vector<FieldDef> Database::tableFields(const QString& table) const
{
    requireOpen();
    return readFields(handle_, requireTable(handle_, table, err::ItemNotFound));
}

QString Database::sqliteIndexName(const QString& table, const QString& originalName) const
{
    requireOpen();
    return requireIndex(handle_, requireTable(handle_, table, err::ItemNotFound), originalName).sqliteName;
}

} // namespace zv::db
