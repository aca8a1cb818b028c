#pragma once

#include <QChar>

namespace zv::runtime
{

// The Windows-1252 byte of a character, -1 when the encoding lacks it.
int windows1252Byte(char16_t c);
// The character of a Windows-1252 byte (U+FFFD for the five bytes the encoding leaves unused).
QChar windows1252Char(unsigned char byte);

} // namespace zv::runtime
