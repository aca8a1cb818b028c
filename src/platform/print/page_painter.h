#pragma once

#include "platform/print/page.h"

class QPainter;

namespace zv::print
{

// Draws a page on a painter whose origin is the page's top left corner, at `dotsPerUnit` device dots
// per page unit. Fonts sized in points come out right when the device's logical resolution matches
// its dots (printers, PDF writers and pictures made by renderPageImage do).
void paintPage(QPainter& painter, const Page& page, double dotsPerUnit, ImageStore& images);

// The page as a picture of `dpi` dots per inch on white.
QImage renderPageImage(const Page& page, double dpi, ImageStore& images);

} // namespace zv::print
