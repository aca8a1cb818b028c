#pragma once

#include <QString>

namespace zv::report
{

// Formats the text of a variable or field with a mask of the layout.
// Number masks: "#,##0.00", "0.000", "#,##0.00 €" (German output: "." groups thousands, "," is the
// decimal sign; rounding half away from zero, done on the decimal digits). Date masks use d, dd, m, mm,
// mmm, mmmm, yy, yyyy, hh, nn (minutes) and ss. An empty mask, an empty text or a text that does not
// read as a number or date for its mask gives the text unchanged.
QString formatValue(const QString& text, const QString& mask);

// True for the texts that mean yes in a yes/no value ("1", "-1", "True", "Wahr", "Ja", "yes").
bool isTrueText(const QString& text);

} // namespace zv::report
