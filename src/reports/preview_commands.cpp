#include "reports/preview_commands.h"

#include <cmath>

namespace zv
{

int toInt16(double value)
{
    const double rounded = std::nearbyint(value); // the default rounding mode: halves to even
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) {
        throw OverflowError();
    }
    return static_cast<int>(rounded);
}

std::optional<int> previewPageFor(int mode, double previewPage, double pageCount)
{
    switch (mode) {
    case 0:
        return 1;
    case 1:
        return toInt16(toInt16(previewPage) - 1);
    case 2:
        return toInt16(toInt16(previewPage) + 1);
    case 3:
        return toInt16(pageCount);
    default:
        return std::nullopt;
    }
}

int previewZoomFor(int mode, double zoom, double zoomMin, double zoomMax, double zoomStep)
{
    int z = 0;
    switch (mode) {
    case 0:
        z = toInt16(zoomMin);
        break;
    case 1:
        z = toInt16(zoom - toInt16(zoomStep));
        break;
    case 2:
        z = toInt16(zoom + toInt16(zoomStep));
        break;
    case 3:
        z = toInt16(zoomMax);
        break;
    default:
        break;
    }
    if (z < toInt16(zoomMin)) {
        z = toInt16(zoomMin);
    }
    if (z > toInt16(zoomMax)) {
        z = toInt16(zoomMax);
    }
    return z;
}

} // namespace zv
