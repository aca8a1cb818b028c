#pragma once

#include <QString>

namespace zv::report
{

// Formats the text of a variable or field with a mask of the layout ("#,##0.00", "dd.mm.yyyy", ...)
// through the program's Format, a number in the separators the user reads (format::FormatShown):
// the value is the stored text, the result is only printed. An empty mask, an empty text, or a value the mask
// cannot show give the text unchanged.
QString formatValue(const QString& text, const QString& mask);

// True for the texts that mean yes in a yes/no value ("1", "-1", "True", "Wahr", "Ja", "yes").
bool isTrueText(const QString& text);

} // namespace zv::report
