#pragma once

#include "platform/report/layout.h"

#include <QFont>

namespace zv::report
{

// The font for a layout font, its family substituted by the print backend's font table; its size is
// in points, so it is right on every paint device.
QFont makeFont(const FontSpec& spec);

} // namespace zv::report
