#pragma once

#include "platform/canvas/document.h"

class QPainter;

namespace zv::canvas
{

// Paints one page of the document, its footer included. The painter's coordinates must be twips
// from the paper's top-left corner (see scaleToTwips); preview, print and PDF all paint through here.
void paintPage(QPainter& painter, const Document& document, int pageIndex);

// Scales the painter so that one unit is one twip on a device of the given resolution (dots per inch).
void scaleToTwips(QPainter& painter, double deviceDpi);

} // namespace zv::canvas
