#include "platform/report/value_format.h"

#include "platform/format/format_mask.h"

namespace zv::report
{

QString formatValue(const QString& text, const QString& mask)
{
    if (mask.isEmpty() || text.trimmed().isEmpty())
        return text;
    try {
        return zv::format::FormatShown(text, mask);
    } catch (const std::exception&) {
        return text; // a value the mask cannot show (a date out of range) prints as it is
    }
}

bool isTrueText(const QString& text)
{
    const QString t = text.trimmed().toLower();
    return t == QStringLiteral("1") || t == QStringLiteral("-1") || t == QStringLiteral("true") ||
           t == QStringLiteral("wahr") || t == QStringLiteral("ja") || t == QStringLiteral("yes");
}

} // namespace zv::report
