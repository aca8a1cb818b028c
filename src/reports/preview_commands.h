#pragma once

#include <optional>
#include <stdexcept>

namespace zv
{

// A whole-number result outside -32768 to 32767 in the report window's page and zoom arithmetic.
class OverflowError : public std::overflow_error
{
  public:
    OverflowError() : std::overflow_error("Overflow") {}
};

// Rounds to a 16-bit whole number, halves to the even neighbour; OverflowError outside the range.
int toInt16(double value);

// The preview page that GoToPreviewPage sets: mode 0 first page, 1 the page before, 2 the page
// after, 3 the last page (the page count); nothing for any other mode. The result is not held to
// the document's pages (the preview holds it).
std::optional<int> previewPageFor(int mode, double previewPage, double pageCount);

// The zoom that SetPreviewZoom sets: mode 0 the smallest zoom, 1 one step smaller, 2 one step
// larger, 3 the largest zoom, any other 0; then held to the smallest and, winning over it, the
// largest zoom. Every value passes through toInt16, the step before it is added.
int previewZoomFor(int mode, double zoom, double zoomMin, double zoomMax, double zoomStep);

} // namespace zv
