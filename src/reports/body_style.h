#pragma once

#include <QString>

namespace zv::canvas
{
class Surface;
}

namespace zv
{

// The style in which a report writes its body: font, size and whether bold and italic are on.
struct BodyStyle {
    QString font;
    double size = 10;
    bool boldItalic = true;
};

// The six body styles of the report windows: the table reports write in Cambria, the statements
// whose lines are aligned with blanks in Courier New.
namespace body_styles
{
inline const BodyStyle kCambria8{QStringLiteral("Cambria"), 8, true};
inline const BodyStyle kCambria9{QStringLiteral("Cambria"), 9, true};
inline const BodyStyle kCambria10{QStringLiteral("Cambria"), 10, true};
inline const BodyStyle kCourier10{QStringLiteral("Courier New"), 10, false};
inline const BodyStyle kCourier11{QStringLiteral("Courier New"), 11, false};
inline const BodyStyle kCourier12{QStringLiteral("Courier New"), 12, false};
} // namespace body_styles

// SetNormal: font name and size, text alignment and left indent back to their defaults, bold and
// italic as the style says, underline off, first-line and right indents 0, text colour black,
// paragraph spacing 0.
void SetNormal(canvas::Surface& vp, const BodyStyle& style);

// The style of every report header: the font in the size given, bold and italic, left-aligned,
// black, no paragraph spacing.
void setHeaderStyle(canvas::Surface& vp, const QString& font, double size);

} // namespace zv
