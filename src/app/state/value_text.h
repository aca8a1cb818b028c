#pragma once

#include <QString>
#include <QVariant>

namespace zv
{

// A stored value as text: Null gives the empty text, numbers and dates are written as the number
// conversions write them (current decimal separator, dates "dd.mm.yyyy").
QString Null_zu_Leer(const QVariant& wert);

// A copy of the text in which every character below code 32 except line feed becomes a blank
// (carriage return and tab too), so that lists, grids and export lines stay on one row per value.
QString Entferne_Steuerzeichen(const QString& text);

// A text handed back by the banking code in a buffer: cut before its first NUL, trailing blanks removed.
QString DLL_String(const QString& text);

} // namespace zv
