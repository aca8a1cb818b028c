#pragma once

#include "platform/print/page.h"

#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

class QPainter;
class QTextLayout;

namespace zv::print
{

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
    const QTextLayout& line(const QFont& font, const QString& text, const QPainter& painter);

  private:
    struct Shaped;
    std::unordered_map<QString, std::vector<Shaped>> shaped_;
    int count_ = 0;
};

// Draws a page on a painter whose origin is the page's top left corner, at `dotsPerUnit` device dots
// per page unit. Fonts sized in points are drawn at their size on the page also where the device's
// logical resolution differs from its dots (a screen showing the page at a zoom). The shaped texts,
// when given, belong to the painter's device.
void paintPage(QPainter& painter, const Page& page, double dotsPerUnit, ImageStore& images,
               ShapedTexts* shaped = nullptr);

// The page as a picture of `dpi` dots per inch on white.
QImage renderPageImage(const Page& page, double dpi, ImageStore& images);

} // namespace zv::print
