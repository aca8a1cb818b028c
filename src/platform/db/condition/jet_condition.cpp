#include "platform/db/condition/jet_condition.h"

#include "platform/db/condition/jet_lexer.h"
#include "platform/db/condition/jet_parser.h"
#include "platform/db/condition/jet_sql_emitter.h"
#include "platform/db/core/db_error.h"

namespace zv::db
{

namespace
{

DbError conditionError(const QString& condition, const JetSyntaxError& error)
{
    return DbError(err::InvalidCriteria,
                   QStringLiteral("Syntaxfehler in Abfrageausdruck '%1': %2.").arg(condition, error.detail));
}

} // namespace

SqlFragment translateJetCondition(const QString& condition, const ColumnLookup& columns)
{
    if (condition.trimmed().isEmpty())
        return {};
    try {
        const JetNodePtr root = parseJetCondition(condition, columns);
        return emitJetCondition(*root);
    } catch (const JetSyntaxError& error) {
        throw conditionError(condition, error);
    }
}

std::vector<SqlFragment> translateJetAlternatives(const QString& condition, const ColumnLookup& columns)
{
    if (condition.trimmed().isEmpty())
        return {};
    try {
        const JetNodePtr root = parseJetCondition(condition, columns);
        std::vector<SqlFragment> alternatives;
        if (root->kind == JetNode::Kind::Logical && root->name == QLatin1String("Or")) {
            for (const JetNodePtr& alternative : root->children)
                alternatives.push_back(emitJetCondition(*alternative));
        } else {
            alternatives.push_back(emitJetCondition(*root));
        }
        return alternatives;
    } catch (const JetSyntaxError& error) {
        throw conditionError(condition, error);
    }
}

TranslatedFilter translateJetFilter(const QString& condition, const ColumnLookup& columns)
{
    if (condition.trimmed().isEmpty())
        return {};
    try {
        const JetNodePtr root = parseJetCondition(condition, columns);
        TranslatedFilter filter{emitJetCondition(*root), {}};
        if (root->kind == JetNode::Kind::Logical && root->name == QLatin1String("Or") &&
            root->children.size() > 1) {
            for (const JetNodePtr& alternative : root->children)
                filter.alternatives.push_back(emitJetCondition(*alternative));
        }
        return filter;
    } catch (const JetSyntaxError& error) {
        throw conditionError(condition, error);
    }
}

namespace
{

template <typename Result>
Result translateSort(const QString& sort, const ColumnLookup& columns,
                     Result (*write)(const std::vector<JetSortKey>&))
{
    if (sort.trimmed().isEmpty())
        return {};
    try {
        return write(parseJetSort(sort, columns));
    } catch (const JetSyntaxError& error) {
        throw DbError(err::InvalidCriteria,
                      QStringLiteral("Syntaxfehler in Sortierausdruck '%1': %2.").arg(sort, error.detail));
    }
}

} // namespace

SqlFragment translateJetSort(const QString& sort, const ColumnLookup& columns)
{
    return translateSort(sort, columns, emitJetSort);
}

std::vector<SortTerm> translateJetSortTerms(const QString& sort, const ColumnLookup& columns)
{
    return translateSort(sort, columns, emitJetSortTerms);
}

} // namespace zv::db
