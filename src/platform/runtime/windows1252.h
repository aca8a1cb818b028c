#pragma once

#include <QChar>
#include <QStringView>

namespace zv::runtime
{

// The Windows-1252 byte of a character, -1 when the encoding lacks it.
int windows1252Byte(char16_t c);
// The character of a Windows-1252 byte (U+FFFD for the five bytes the encoding leaves unused).
QChar windows1252Char(unsigned char byte);
// The number of characters of the text that Windows-1252 lacks, each written as one "?" (a
// character outside the 16-bit range, two UTF-16 units, counts once).
qsizetype charactersOutsideWindows1252(QStringView text);

} // namespace zv::runtime
