#include "platform/db/jet_condition.h"

#include "platform/db/db_error.h"
#include "platform/db/jet_lexer.h"
#include "platform/db/jet_parser.h"
#include "platform/db/jet_sql_emitter.h"

namespace zv::db
{

SqlFragment translateJetCondition(const QString& condition, const ColumnLookup& columns)
{
    if (condition.trimmed().isEmpty())
        return {};
    try {
        const JetNodePtr root = parseJetCondition(condition, columns);
        return emitJetCondition(*root);
    } catch (const JetSyntaxError& error) {
        throw DbError(
            err::InvalidCriteria,
            QStringLiteral("Syntaxfehler in Abfrageausdruck '%1': %2.").arg(condition, error.detail));
    }
}

SqlFragment translateJetSort(const QString& sort, const ColumnLookup& columns)
{
    if (sort.trimmed().isEmpty())
        return {};
    try {
        return emitJetSort(parseJetSort(sort, columns));
    } catch (const JetSyntaxError& error) {
        throw DbError(err::InvalidCriteria,
                      QStringLiteral("Syntaxfehler in Sortierausdruck '%1': %2.").arg(sort, error.detail));
    }
}

} // namespace zv::db
