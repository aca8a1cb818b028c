/*
 * Turns a parsed condition into an SQL expression with '?' parameters, and sort keys into ORDER BY
 * terms. The tree is walked depth first: each method returns the SQL of its node, while literal
 * values go into one shared parameter list and column names into another. SQLite assigns '?' by
 * position, so literals must be bound in the order in which their marks appear in the finished
 * text. Types set by the parser decide how literals are converted and where the German collation
 * applies. The finished SQL is checked for acceptance before it is handed out.
 */
#include "platform/db/condition/jet_sql_emitter.h"

#include "platform/db/condition/jet_functions.h"
#include "platform/db/condition/jet_lexer.h"
#include "platform/db/condition/jet_like.h"
#include "platform/db/condition/jet_values.h"
#include "platform/db/condition/like_prefix_range.h"
#include "platform/db/condition/sqlite_acceptance.h"
#include "platform/db/core/german_collation.h"
#include "platform/db/core/sql_name.h"

#include <QDateTime>
#include <functional>

namespace zv::db
{

namespace
{

QString collated(const QString& sql)
{
    return sql + QLatin1String(" COLLATE ") + QLatin1String(kGermanCollation);
}

// Operands of an associative chain joined per group, groups joined the same way: the depth of
// the SQL grows with the logarithm of the chain's length, not with the length.
constexpr qsizetype kGroupSize = 50;

QString grouped(QStringList parts, const std::function<QString(const QStringList&)>& join)
{
    // 3000 parts become 60 groups, then 2, then one expression. The parts keep their order, so
    // parameters bound while they were built still match their marks.
    while (parts.size() > kGroupSize) {
        QStringList groups;
        for (qsizetype i = 0; i < parts.size(); i += kGroupSize)
            groups << join(parts.mid(i, kGroupSize));
        parts = std::move(groups);
    }
    return join(parts);
}

bool isLiteral(const JetNode& node)
{
    return node.kind == JetNode::Kind::Literal;
}

// Good for one condition: run() moves the result out, and the parameter and column lists are not
// reset.
class Emitter
{
  public:
    SqlFragment run(const JetNode& root)
    {
        // Must come before the check, because walking the tree is what fills columns_.
        fragment_.sql = sqlOf(root);
        if (!detail::sqliteAcceptsCondition(fragment_.sql, columns_))
            fail(QStringLiteral("zu umfangreich oder zu tief geschachtelt"));
        return std::move(fragment_);
    }

  private:
    [[noreturn]] static void fail(const QString& detail) { throw JetSyntaxError{detail}; }

    // Call this at the moment the mark takes its place in the SQL; binding earlier or later than
    // the neighbouring marks would swap values.
    QString bind(const QVariant& value)
    {
        // The empty text is written as such: parameters of empty text may be bound as Null.
        if (value.typeId() == QMetaType::QString && value.toString().isEmpty())
            return QStringLiteral("''");
        fragment_.params.push_back(value);
        return QStringLiteral("?");
    }

    // A literal converted to the type of what it is compared with, the way the engine would
    // read it: '80000' against a number column is the number 80000, 5 against a text column "5".
    QVariant converted(const JetNode& literal, JetType target) const
    {
        const QVariant& value = literal.value;
        // Text that cannot be read as the target type is an error, not a comparison that fails
        // quietly. With target Unknown a literal keeps its own type, and a date still becomes its
        // stored text.
        switch (literal.type) {
        case JetType::Date: {
            const QDateTime date = value.toDateTime();
            if (target == JetType::Text)
                return jet::germanDateText(date);
            if (target == JetType::Number)
                return jet::serialFromDate(date);
            return jet::storedDateText(date);
        }
        case JetType::Text: {
            const QString text = value.toString();
            if (target == JetType::Number) {
                const auto number = jet::parseGermanNumber(text);
                if (!number)
                    fail(QStringLiteral("'%1' ist keine Zahl").arg(text));
                return jet::numberValue(*number);
            }
            if (target == JetType::Date) {
                const auto date = jet::parseDateText(text);
                if (!date)
                    fail(QStringLiteral("'%1' ist kein Datum").arg(text));
                return jet::storedDateText(*date);
            }
            return text;
        }
        case JetType::Number:
        case JetType::Bool:
            if (target == JetType::Text)
                return jet::germanNumberText(value.toDouble());
            if (target == JetType::Date) {
                const auto date = jet::dateFromSerial(value.toDouble());
                if (!date)
                    fail(QStringLiteral("%1 ist kein Datum").arg(value.toString()));
                return jet::storedDateText(*date);
            }
            return value;
        case JetType::Null:
        case JetType::Unknown:
            break;
        }
        return value;
    }

    // The type a side of a comparison has once a literal on it is converted to the other side's.
    static JetType comparedType(const JetNode& side, const JetNode& other)
    {
        if (isLiteral(side) && !isLiteral(other) && side.type != JetType::Null &&
            (other.type == JetType::Text || other.type == JetType::Number || other.type == JetType::Date))
            return other.type;
        return side.type;
    }

    // An operand compared with `other`: a literal becomes a parameter of the other side's type.
    QString operand(const JetNode& node, const JetNode& other)
    {
        // Anything but a literal is emitted as it is: two columns of different types are compared
        // without conversion.
        if (!isLiteral(node))
            return sqlOf(node);
        if (node.type == JetType::Null)
            return QStringLiteral("NULL");
        // Two literals have no column to follow, so each keeps its own type.
        return bind(isLiteral(other) ? converted(node, JetType::Unknown) : converted(node, other.type));
    }

    // An argument where text is expected: dates as the German date text.
    QString textOperand(const JetNode& node)
    {
        // Like and & work on what the user would read, so a date column compared with '*2017' is
        // tested as German date text.
        if (node.type == JetType::Date)
            return QStringLiteral("jet_date_text(") + sqlOf(node) + QLatin1Char(')');
        return sqlOf(node);
    }

    QString sqlOf(const JetNode& node)
    {
        switch (node.kind) {
        case JetNode::Kind::Literal:
            if (node.type == JetType::Null)
                return QStringLiteral("NULL");
            return bind(converted(node, JetType::Unknown));
        case JetNode::Kind::Column:
            // Each column is noted once, however often the condition uses it. The list goes to the
            // acceptance check in run().
            if (!columns_.contains(node.name))
                columns_ << node.name;
            return quotedName(node.name);
        case JetNode::Kind::Function:
            return function(node);
        case JetNode::Kind::Negate:
            return QStringLiteral("(- ") + sqlOf(*node.children[0]) + QLatin1Char(')');
        case JetNode::Kind::Arithmetic:
            return arithmetic(node);
        case JetNode::Kind::Compare:
            return compare(node);
        case JetNode::Kind::Like:
            return like(node);
        case JetNode::Kind::IsNull:
            return QLatin1Char('(') + sqlOf(*node.children[0]) +
                   (node.negated ? QLatin1String(" IS NOT NULL)") : QLatin1String(" IS NULL)"));
        case JetNode::Kind::Between:
            return between(node);
        case JetNode::Kind::In:
            return in(node);
        case JetNode::Kind::Logical:
            return logical(node);
        case JetNode::Kind::Not:
            return QStringLiteral("(NOT ") + sqlOf(*node.children[0]) + QLatin1Char(')');
        }
        fail(QStringLiteral("unbekannter Ausdruck"));
    }

    QString function(const JetNode& node)
    {
        // The node holds the table's own name, so this finds the same entry the parser used.
        const JetFunction* function = findJetFunction(node.name);
        if (!function)
            fail(QStringLiteral("unbekannte Funktion '%1'").arg(node.name));
        QStringList arguments;
        for (const JetNodePtr& argument : node.children)
            arguments << (function->takesText ? textOperand(*argument) : sqlOf(*argument));
        // With a single argument the replacement for Null depends on the type: 0 for a number, the
        // empty text otherwise. It is written into the SQL directly and so leaves the parameter
        // order alone.
        if (node.name == QLatin1String("Nz") && arguments.size() == 1)
            arguments << (node.type == JetType::Number ? QStringLiteral("0") : QStringLiteral("''"));
        return QLatin1String(function->sqlName) + QLatin1Char('(') + arguments.join(QStringLiteral(", ")) +
               QLatin1Char(')');
    }

    QString arithmetic(const JetNode& node)
    {
        QStringList parts;
        // Only & is grouped here, since joining texts gives the same result however it is
        // bracketed. Subtraction does not: 10 - 3 - 2 is 5, but 10 - (3 - 2) is 9.
        if (node.name == QLatin1String("&")) {
            for (const JetNodePtr& operand : node.children)
                parts << textOperand(*operand);
            return grouped(parts, [](const QStringList& group) {
                return QStringLiteral("jet_concat(") + group.join(QStringLiteral(", ")) + QLatin1Char(')');
            });
        }
        for (const JetNodePtr& operand : node.children) {
            if (operand->type == JetType::Date)
                fail(QStringLiteral("Rechnen mit Datumswerten wird nicht unterstützt"));
            parts << sqlOf(*operand);
        }
        // In SQLite || gives Null as soon as one operand is Null.
        if (node.type == JetType::Text) // + of texts joins them
            return QLatin1Char('(') + parts.join(QStringLiteral(" || ")) + QLatin1Char(')');
        // Casting the first operand is enough, because evaluation runs from the left: 1 / 2 / 2
        // becomes 0.5 and then 0.25, where whole numbers would give 0.
        if (node.name == QLatin1String("/")) // never SQLite's whole-number division
            parts.first() = QStringLiteral("CAST(") + parts.first() + QStringLiteral(" AS REAL)");
        // From the left, in one bracket: SQLite's own precedence keeps the order.
        return QLatin1Char('(') + parts.join(QLatin1Char(' ') + node.name + QLatin1Char(' ')) +
               QLatin1Char(')');
    }

    QString compare(const JetNode& node)
    {
        const JetNode& left = *node.children[0];
        const JetNode& right = *node.children[1];
        const bool texts =
            comparedType(left, right) == JetType::Text && comparedType(right, left) == JetType::Text;
        // Two statements on purpose: within one expression C++ would not fix which operand binds
        // its parameter first.
        const QString a = operand(left, right);
        const QString b = operand(right, left);
        // An explicit COLLATE on one side governs the whole comparison in SQLite. Numbers and
        // stored dates need none.
        const QString rhs = texts ? collated(b) : b;
        return QLatin1Char('(') + a + QLatin1Char(' ') + node.name + QLatin1Char(' ') + rhs +
               QLatin1Char(')');
    }

    QString like(const JetNode& node)
    {
        const JetNode& value = *node.children[0];
        const JetNode& pattern = *node.children[1];
        const QString a = textOperand(value);
        if (isLiteral(pattern) && pattern.type != JetType::Null) {
            const QString text = converted(pattern, JetType::Text).toString();
            // Compiled only to report a malformed pattern now, before any row is read; the result
            // is dropped and jet_like receives the text.
            if (!JetLikePattern::compile(text))
                fail(QStringLiteral("ungültiges Muster '%1'").arg(text));
            // The range marks out where matches can lie, so it would be wrong for Not Like. Its
            // text stands before `a` although `a` was built first; that keeps the parameters in
            // order because a range exists only for a plain column, which binds none. The pattern
            // must be bound after the range.
            const QString range = node.negated ? QString() : prefixRange(value, text);
            const QString call = likeCall(a, bind(text), node.negated);
            return range.isEmpty()
                       ? call
                       : QLatin1Char('(') + range + QStringLiteral(" AND ") + call + QLatin1Char(')');
        }
        return likeCall(a, textOperand(pattern), node.negated);
    }

    static QString likeCall(const QString& value, const QString& pattern, bool negated)
    {
        const QString call =
            QStringLiteral("jet_like(") + value + QStringLiteral(", ") + pattern + QLatin1Char(')');
        return negated ? QStringLiteral("(NOT ") + call + QLatin1Char(')') : call;
    }

    // A text column compared with a pattern that begins with a literal: the collation range of its
    // matches, which an index on the column reads directly (like_prefix_range.h). Empty otherwise.
    QString prefixRange(const JetNode& value, const QString& pattern)
    {
        // Number and date columns are left out because they are not ordered by the text that the
        // pattern is matched against.
        if (value.kind != JetNode::Kind::Column || value.type != JetType::Text)
            return {};
        const std::optional<LikePrefixRange> range = likePrefixRange(pattern);
        if (!range)
            return {};
        const QString column = sqlOf(value);
        QString sql = column + QStringLiteral(" >= ") + collated(bind(range->low));
        // Without an upper bound the range stays open at the top. The jet_like call beside it
        // still decides each row, so the range only narrows the search.
        if (range->high)
            sql += QStringLiteral(" AND ") + column + QStringLiteral(" < ") + collated(bind(*range->high));
        return sql;
    }

    // The value, collated when it is text, for Between and In whose bounds follow its type.
    QString rangeValue(const JetNode& value)
    {
        // The collation goes on the value because SQLite takes the collation of In from its left
        // side; the comparisons behind Between follow it as well.
        const QString sql = sqlOf(value);
        return value.type == JetType::Text ? collated(sql) : sql;
    }

    QString between(const JetNode& node)
    {
        const JetNode& value = *node.children[0];
        // Value, low and high are built in the order in which they stand in the SQL, which keeps
        // their parameters in order.
        const QString a = rangeValue(value);
        const QString low = operand(*node.children[1], value);
        const QString high = operand(*node.children[2], value);
        return QLatin1Char('(') + a +
               (node.negated ? QLatin1String(" NOT BETWEEN ") : QLatin1String(" BETWEEN ")) + low +
               QStringLiteral(" AND ") + high + QLatin1Char(')');
    }

    QString in(const JetNode& node)
    {
        const JetNode& value = *node.children[0];
        const QString a = rangeValue(value);
        QStringList items;
        // Child 0 is the value itself, so the entries start at 1. Each literal is converted on its
        // own, so a number column accepts both 5 and '5' in one list.
        for (size_t i = 1; i < node.children.size(); ++i)
            items << operand(*node.children[i], value);
        return QLatin1Char('(') + a + (node.negated ? QLatin1String(" NOT IN (") : QLatin1String(" IN (")) +
               items.join(QStringLiteral(", ")) + QStringLiteral("))");
    }

    QString logical(const JetNode& node)
    {
        const bool exclusive = node.name == QLatin1String("Xor");
        QStringList parts;
        for (const JetNodePtr& operand : node.children) {
            const QString sql = sqlOf(*operand);
            // Reduces each operand to 0 or 1 before comparing. A literal True is -1 and a true
            // comparison is 1, so without this True Xor 1 = 1 would become -1 <> 1 and count as
            // true.
            parts << (exclusive ? QStringLiteral("((") + sql + QStringLiteral(") <> 0)") : sql);
        }
        // Read from the left, a chain of <> over 0 and 1 is true for an odd number of true
        // operands: 1 <> 1 <> 1 gives 0 <> 1, which is 1.
        QString op = QStringLiteral(" <> ");
        if (!exclusive)
            op = node.name == QLatin1String("And") ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
        // an exclusive group yields 0 or 1 (or Null), so groups join like their operands
        return grouped(parts, [&](const QStringList& group) {
            return QLatin1Char('(') + group.join(op) + QLatin1Char(')');
        });
    }

    SqlFragment fragment_;
    QStringList columns_; // the columns the condition reads
};

} // namespace

SqlFragment emitJetCondition(const JetNode& root)
{
    return Emitter().run(root);
}

// The terms keep the order of the keys, so the first key sorts first. The direction stays separate
// from the SQL and is added only by sortSql.
std::vector<SortTerm> emitJetSortTerms(const std::vector<JetSortKey>& keys)
{
    std::vector<SortTerm> terms;
    for (const JetSortKey& key : keys) {
        QString sql = quotedName(key.column.name);
        if (key.column.type == FieldType::Text || key.column.type == FieldType::Memo)
            sql = collated(sql);
        terms.push_back({sql, key.descending});
    }
    return terms;
}

// Ascending is SQLite's default and is not written out. No terms give an empty text, without ORDER
// BY or anything in its place.
QString sortSql(const std::vector<SortTerm>& terms)
{
    QStringList parts;
    for (const SortTerm& term : terms)
        parts << (term.descending ? term.sql + QLatin1String(" DESC") : term.sql);
    return parts.join(QStringLiteral(", "));
}

// The parameter list stays empty because a sort consists only of column names.
SqlFragment emitJetSort(const std::vector<JetSortKey>& keys)
{
    return {sortSql(emitJetSortTerms(keys)), {}};
}

} // namespace zv::db
