#pragma once

#include <QString>

namespace zv::canvas
{

// The font family that stands in on this system for a font named by a report
// (the reports name Windows fonts): Arial, Courier New, Cambria and Verdana get metric-compatible
// or close free fonts; any other name is kept.
QString systemFontFamily(const QString& reportFontName);

} // namespace zv::canvas
