/*
 * Builds the SQL that makes SQLite enforce field types, sizes and ranges and replace empty texts
 * by Null, and turns a failed check back into an error code. The link between the two directions
 * is the constraint name: its prefix tells which kind of rule was broken. Nothing is executed
 * here; the caller gets SQL text to run.
 */
#include "platform/db/core/column_rules.h"

#include "platform/db/core/db_error.h"
#include "platform/db/core/schema_names.h"
#include "platform/db/core/sql_name.h"

#include <limits>

namespace zv::db::detail
{

namespace
{

// SQLite stores these prefixes in the schema as part of the constraint names. After a change here,
// constraintError would no longer recognise failures in tables created earlier.
const QString kSizeRule = QStringLiteral("zv_size_");
const QString kTypeRule = QStringLiteral("zv_type_");
const QString kRangeRule = QStringLiteral("zv_range_");

QString rule(const QString& prefix, const FieldDef& field, const QString& condition)
{
    return QStringLiteral(" CONSTRAINT %1 CHECK (%2)").arg(quotedName(prefix + field.name), condition);
}

// Both ends are included: std::int16_t gives -32768 to 32767. A Null makes BETWEEN null, and a
// CHECK fails only on false, so Null passes.
template <typename Int> QString rangeCondition(const QString& column)
{
    return QStringLiteral("%1 BETWEEN %2 AND %3")
        .arg(column)
        .arg(std::numeric_limits<Int>::min())
        .arg(std::numeric_limits<Int>::max());
}

bool isText(const FieldDef& field)
{
    return field.type == FieldType::Text || field.type == FieldType::Memo;
}

// The trigger that sets the empty texts of the row just written to Null.
QString emptyTextTrigger(const QString& table, const std::vector<FieldDef>& fields, bool added)
{
    QStringList columns;
    QStringList anyEmpty;
    QStringList updates;
    for (const FieldDef& field : fields) {
        if (!isText(field))
            continue;
        const QString column = quotedName(field.name);
        // BINARY keeps the column's own collation from deciding what equals the empty text. For a
        // Null the comparison is null, which does not set off the trigger.
        const QString empty = QStringLiteral("NEW.%1 = '' COLLATE BINARY").arg(column);
        columns << column;
        anyEmpty << empty;
        updates << QStringLiteral("%1 = CASE WHEN %1 = '' COLLATE BINARY THEN NULL ELSE %1 END").arg(column);
    }
    const QString name = quotedName(QStringLiteral("zv_empty_%1_%2").arg(added ? "added" : "changed", table));
    const QString event =
        added ? QStringLiteral("INSERT") : QStringLiteral("UPDATE OF ") + columns.join(QStringLiteral(", "));
    // The inner UPDATE writes the columns the "changed" trigger watches, but leaves no empty text
    // in them, so that trigger's WHEN is false and the chain ends.
    return QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 WHEN %4 BEGIN UPDATE %3 SET %5 WHERE rowid = "
                          "NEW.rowid; END")
        .arg(name, event, quotedName(table), anyEmpty.join(QStringLiteral(" OR ")),
             updates.join(QStringLiteral(", ")));
}

} // namespace

QString columnConstraints(const FieldDef& field, const QString& quotedName)
{
    // Written as three comparisons, not as "typeof(x) IN (...)": SQLite builds a temporary index for
    // an IN list on every row it checks, which made inserts into tables of many number columns
    // several times slower. The meaning is the same.
    const QString isNumber =
        QStringLiteral("typeof(%1) = 'integer' OR typeof(%1) = 'real' OR %1 IS NULL").arg(quotedName);
    switch (field.type) {
    case FieldType::Text:
        return rule(kSizeRule, field,
                    QStringLiteral("length(%1) <= %2").arg(quotedName).arg(textSize(field)));
    case FieldType::Integer:
        // Two rules, so that the failures can be told apart: 40000 passes the type rule and breaks
        // the range rule, which constraintError reports as NumericOverflow.
        return rule(kTypeRule, field, isNumber) +
               rule(kRangeRule, field, rangeCondition<std::int16_t>(quotedName));
    case FieldType::Long:
        return rule(kTypeRule, field, isNumber) +
               rule(kRangeRule, field, rangeCondition<std::int32_t>(quotedName));
    case FieldType::Double:
        return rule(kTypeRule, field, isNumber);
    case FieldType::Date:
    case FieldType::Memo:
        break;
    }
    return {};
}

QStringList emptyTextTriggers(const QString& table, const std::vector<FieldDef>& fields)
{
    // Without a text column the trigger's WHEN would have no condition, which is invalid SQL.
    if (std::none_of(fields.begin(), fields.end(), isText))
        return {};
    return {emptyTextTrigger(table, fields, true), emptyTextTrigger(table, fields, false)};
}

std::optional<int> constraintError(const QString& sqliteMessage)
{
    // "CHECK constraint failed: zv_range_Anzahl"
    const QString name = sqliteMessage.section(QStringLiteral(": "), -1).trimmed();
    if (name.startsWith(kTypeRule))
        return err::TypeConversion;
    if (name.startsWith(kRangeRule))
        return err::NumericOverflow;
    if (name.startsWith(kSizeRule))
        return err::FieldTooSmall;
    return std::nullopt;
}

} // namespace zv::db::detail
