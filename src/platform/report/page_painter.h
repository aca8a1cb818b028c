#pragma once

#include "platform/report/page_content.h"

class QPainter;

namespace zv::report
{

// Draws a page on a painter whose device has `dotsPerMm` device pixels per millimetre and whose
// logical resolution matches it (so that point sizes of fonts come out right).
void paintPage(QPainter& painter, const Page& page, double dotsPerMm, ImageStore& images);

// The page as a picture of `dpi` dots per inch on white.
QImage renderPageImage(const Page& page, double dpi, ImageStore& images);

} // namespace zv::report
