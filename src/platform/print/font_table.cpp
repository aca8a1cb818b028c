/*
 * Maps a Windows font name to a substitute family through a fixed table, and passes unknown names
 * on trimmed.
 */
#include "platform/print/font_table.h"

namespace zv::print
{

QString systemFontFamily(const QString& fontName)
{
    struct Substitute {
        const char* fontName;
        const char* family;
    };
    static constexpr Substitute kSubstitutes[] = {
        {"Arial", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
        {"Cambria", "Caladea"},
        {"Verdana", "DejaVu Sans"},
        {"Tahoma", "DejaVu Sans"},
    };
    const QString name = fontName.trimmed();
    for (const auto& s : kSubstitutes) {
        // The whole name must match, apart from case: " arial " gives Liberation Sans, while
        // "Arial Narrow" is not in the table and stays.
        if (name.compare(QLatin1String(s.fontName), Qt::CaseInsensitive) == 0) {
            return QString::fromLatin1(s.family);
        }
    }
    return name;
}

} // namespace zv::print
