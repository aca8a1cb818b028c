#pragma once

#include <QString>

namespace zv::print
{

// The font family that stands in on this system for a font named by a layout or a report (they name
// Windows fonts): Arial, Helvetica and MS Sans Serif → Liberation Sans, Times New Roman → Liberation
// Serif, Courier New and Courier → Liberation Mono, Cambria → Caladea, Verdana and Tahoma → DejaVu
// Sans, whatever the case of the name. Any other name is kept (without surrounding blanks).
QString systemFontFamily(const QString& fontName);

} // namespace zv::print
