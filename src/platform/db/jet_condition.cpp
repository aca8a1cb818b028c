#include "platform/db/jet_condition.h"

#include "platform/db/db_error.h"

namespace zv::db {

// First landing: only the empty condition and sort are understood; everything else is refused.
SqlFragment translateJetCondition(const QString& condition, const ColumnLookup& /*columns*/)
{
    if (condition.trimmed().isEmpty())
        return {};
    throw DbError(err::InvalidCriteria, QStringLiteral("Syntaxfehler in Abfrageausdruck '%1'.").arg(condition));
}

SqlFragment translateJetSort(const QString& sort, const ColumnLookup& /*columns*/)
{
    if (sort.trimmed().isEmpty())
        return {};
    throw DbError(err::InvalidCriteria, QStringLiteral("Syntaxfehler in Sortierausdruck '%1'.").arg(sort));
}

void registerJetFunctions(sqlite3* /*handle*/) {}

} // namespace zv::db
