#pragma once

namespace zv::briefe
{

// The page of a letter in millimetres: paper, margins of the text, and where header and footer
// stand (the header's top below the paper's top edge, the footer's bottom above the lower edge;
// both lie within the margins above and below the text).
struct PageSetup {
    double paperWidth = 210.0;
    double paperHeight = 297.0;
    double marginLeft = 25.0;
    double marginRight = 20.0;
    double marginTop = 25.0;
    double marginBottom = 20.0;
    double headerDistance = 10.0;
    double footerDistance = 10.0;

    double textWidth() const { return paperWidth - marginLeft - marginRight; }
    double textHeight() const { return paperHeight - marginTop - marginBottom; }
    // Whether a text area of at least 20 mm remains in both directions.
    bool isUsable() const
    {
        return paperWidth > 0 && paperHeight > 0 && marginLeft >= 0 && marginRight >= 0 && marginTop >= 0 &&
               marginBottom >= 0 && textWidth() >= 20 && textHeight() >= 20;
    }
    bool operator==(const PageSetup&) const = default;
};

// Document lengths (indents, table widths, picture sizes, tab stops) are in units of 1/96 inch,
// the unit in which the text is laid out for screen and pages alike.
inline constexpr double kUnitsPerInch = 96.0;
inline constexpr double kUnitsPerMillimetre = kUnitsPerInch / 25.4;
inline constexpr double kUnitsPerPoint = kUnitsPerInch / 72.0;

} // namespace zv::briefe
