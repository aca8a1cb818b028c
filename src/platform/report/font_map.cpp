#include "platform/report/font_map.h"

#include <QHash>

namespace zv::report
{

QString systemFontFamily(const QString& family)
{
    static const QHash<QString, QString> map{
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("cambria"), QStringLiteral("Caladea")},
        {QStringLiteral("verdana"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("tahoma"), QStringLiteral("DejaVu Sans")},
    };
    return map.value(family.trimmed().toLower(), family);
}

QFont makeFont(const FontSpec& spec)
{
    QFont font(systemFontFamily(spec.family));
    font.setPointSizeF(spec.pointSize);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setKerning(false);
    return font;
}

} // namespace zv::report
