#include "platform/db/database/table_columns.h"

#include "platform/db/database/database.h"

#include <memory>

namespace zv::db
{

ColumnLookup tableColumns(const Database& database, const QString& table)
{
    auto fields = std::make_shared<std::vector<FieldDef>>(database.tableFields(table));
    return [fields](const QString& name) -> std::optional<ColumnRef> {
        for (const FieldDef& f : *fields) {
            if (f.name.compare(name, Qt::CaseInsensitive) == 0)
                return ColumnRef{f.name, f.type};
        }
        return std::nullopt;
    };
}

void checkJetCondition(const Database& database, const QString& table, const QString& condition)
{
    translateJetCondition(condition, tableColumns(database, table));
}

} // namespace zv::db
