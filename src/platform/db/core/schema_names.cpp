#include "platform/db/core/schema_names.h"

#include "platform/db/core/db_error.h"
#include "platform/db/core/sql_name.h"

namespace zv::db::detail
{

namespace
{

constexpr int kMaxTextSize = 255;
const QString kExtraPrefix = QStringLiteral("zvx_");
const QString kSeparator = QStringLiteral("__");

} // namespace

int textSize(const FieldDef& field)
{
    return field.size > 0 && field.size <= kMaxTextSize ? field.size : kMaxTextSize;
}

QString declaredType(const FieldDef& field)
{
    switch (field.type) {
    case FieldType::Integer:
        return QStringLiteral("INT16");
    case FieldType::Long:
        return QStringLiteral("INT32");
    case FieldType::Double:
        return QStringLiteral("DOUBLE");
    case FieldType::Date:
        return QStringLiteral("DATETIME");
    case FieldType::Text:
        return QStringLiteral("TEXT(%1)").arg(textSize(field));
    case FieldType::Memo:
        return QStringLiteral("MEMOTEXT");
    }
    throw jetError(err::General, QStringLiteral("unknown field type %1").arg(int(field.type)));
}

FieldDef fieldOfDeclared(const QString& name, const QString& declared)
{
    const QString type = declared.trimmed().toUpper();
    if (type == QLatin1String("INT16"))
        return {name, FieldType::Integer, 0};
    if (type == QLatin1String("INT32"))
        return {name, FieldType::Long, 0};
    if (type == QLatin1String("DOUBLE"))
        return {name, FieldType::Double, 0};
    if (type == QLatin1String("DATETIME"))
        return {name, FieldType::Date, 0};
    if (type == QLatin1String("MEMOTEXT"))
        return {name, FieldType::Memo, 0};
    if (type.startsWith(QLatin1String("TEXT(")) && type.endsWith(QLatin1Char(')'))) {
        bool ok = false;
        const int size = type.mid(5, type.size() - 6).trimmed().toInt(&ok);
        if (ok)
            return {name, FieldType::Text, size};
    }
    // Tables made by other programs: SQLite's affinity rules.
    if (type.contains(QLatin1String("INT")))
        return {name, FieldType::Long, 0};
    if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA")) ||
        type.contains(QLatin1String("DOUB")))
        return {name, FieldType::Double, 0};
    if (type.contains(QLatin1String("DATE")) || type.contains(QLatin1String("TIME")))
        return {name, FieldType::Date, 0};
    return {name, FieldType::Memo, 0};
}

bool isValidName(const QString& name)
{
    if (name.isEmpty() || name.size() > 64)
        return false;
    for (const QChar c : name) {
        const bool latinLetter = c.unicode() < 0x180 && c.isLetter();
        const bool asciiDigit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!latinLetter && !asciiDigit && c != QLatin1Char('_'))
            return false;
    }
    return true;
}

QString checkedName(const QString& name)
{
    if (!isValidName(name))
        throw jetError(err::InvalidName, name);
    return quotedName(name);
}

QString schemaIndexName(const QString& table, const QString& original)
{
    return table + kSeparator + original;
}

QString extraIndexName(const QString& table, const QString& original)
{
    return kExtraPrefix + table + kSeparator + original;
}

std::optional<ParsedIndexName> parseIndexName(const QString& table, const QString& sqliteName)
{
    ParsedIndexName parsed;
    QString rest = sqliteName;
    if (rest.startsWith(kExtraPrefix, Qt::CaseInsensitive)) {
        parsed.extra = true;
        rest = rest.mid(kExtraPrefix.size());
    }
    const QString prefix = table + kSeparator;
    if (!rest.startsWith(prefix, Qt::CaseInsensitive) || rest.size() == prefix.size())
        return std::nullopt;
    parsed.original = rest.mid(prefix.size());
    return parsed;
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace zv::db::detail
