#include "reports/body_style.h"

#include "platform/canvas/surface.h"

namespace zv
{

void SetNormal(canvas::Surface& vp, const BodyStyle& style)
{
    vp.setFontName(style.font);
    vp.setFontSize(style.size);
    vp.setTextAlign(canvas::Align::Left);
    vp.setIndentLeft(0);
    vp.setFontBold(style.boldItalic);
    vp.setFontItalic(style.boldItalic);
    vp.setFontUnderline(false);
    vp.setIndentFirst(0);
    vp.setIndentRight(0);
    vp.setTextColor(Qt::black);
    vp.setSpaceAfter(0);
}

void setHeaderStyle(canvas::Surface& vp, const QString& font, double size)
{
    vp.setFontName(font);
    vp.setFontSize(size);
    vp.setFontBold(true);
    vp.setFontItalic(true);
    vp.setTextAlign(canvas::Align::Left);
    vp.setTextColor(Qt::black);
    vp.setSpaceAfter(0);
}

} // namespace zv
