#include "platform/canvas/font_map.h"

namespace zv::canvas
{

QString systemFontFamily(const QString& reportFontName)
{
    struct Substitute {
        const char* reportName;
        const char* family;
    };
    static constexpr Substitute kSubstitutes[] = {
        {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"Cambria", "Caladea"},
        {"Verdana", "DejaVu Sans"},
    };
    const QString name = reportFontName.trimmed();
    for (const auto& s : kSubstitutes) {
        if (name.compare(QLatin1String(s.reportName), Qt::CaseInsensitive) == 0) {
            return QString::fromLatin1(s.family);
        }
    }
    return name;
}

} // namespace zv::canvas
