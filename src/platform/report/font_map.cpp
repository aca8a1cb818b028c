#include "platform/report/font_map.h"

#include "platform/print/font_table.h"

namespace zv::report
{

QFont makeFont(const FontSpec& spec)
{
    QFont font(print::systemFontFamily(spec.family));
    font.setPointSizeF(spec.pointSize);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setKerning(false);
    return font;
}

} // namespace zv::report
