#pragma once

#include "platform/report/layout.h"

#include <QFont>

namespace zv::report
{

// The font family used on this system for a family named in a layout: the Windows fonts of old
// layouts become their metric-compatible Linux fonts (Arial → Liberation Sans, Times New Roman →
// Liberation Serif, Courier New → Liberation Mono, Cambria → Caladea, Verdana → DejaVu Sans).
QString systemFontFamily(const QString& family);
// The font for a layout font; its size is in points, so it is right on every paint device.
QFont makeFont(const FontSpec& spec);

} // namespace zv::report
