#pragma once

#include "platform/print/page.h"

#include <QGlyphRun>
#include <QString>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QPainter;
class QTextLayout;

namespace zv::print
{

// A text laid out as one line, and the glyphs its layout places from the layout's origin when they
// all come from one font that is drawn as it is (empty when the text needs a second font for some
// of its characters, or its font is bold, slanted or narrowed and may be made so by the device).
struct ShapedLine {
    std::unique_ptr<QTextLayout> layout;
    QGlyphRun glyphs;
};

// Texts of one line shaped for one device, kept for the pages still to come: the pages of one print
// job repeat most of their words (a serial letter's text around its fields), and shaping a text
// costs more than drawing its glyphs.
class ShapedTexts
{
  public:
    ShapedTexts();
    ~ShapedTexts();
    ShapedTexts(const ShapedTexts&) = delete;
    ShapedTexts& operator=(const ShapedTexts&) = delete;

    // The text laid out as one line in the painter's font (`font` as the item gives it).
    const ShapedLine& line(const QFont& font, const QString& text, const QPainter& painter);
    // Whether the text in the font was kept or asked for before; remembers that it is asked for.
    bool metBefore(const QFont& font, const QString& text);

  private:
    struct Shaped;
    std::unordered_map<QString, std::vector<Shaped>> shaped_;
    std::unordered_set<std::size_t> met_;
    int count_ = 0;
};

// Draws a page on a painter whose origin is the page's top left corner, at `dotsPerUnit` device dots
// per page unit. Fonts sized in points are drawn at their size on the page also where the device's
// logical resolution differs from its dots (a screen showing the page at a zoom). The shaped texts,
// when given, belong to the painter's device; with them, the glyphs of consecutive one-line texts in
// one font and colour go to the device in one call, each glyph where its text alone would put it.
void paintPage(QPainter& painter, const Page& page, double dotsPerUnit, ImageStore& images,
               ShapedTexts* shaped = nullptr);

// The page as a picture of `dpi` dots per inch on white.
QImage renderPageImage(const Page& page, double dpi, ImageStore& images);

} // namespace zv::print
