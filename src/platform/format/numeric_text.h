#pragma once

#include "platform/format/decimal_digits.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace zv::format
{

// The runtime's reading of number texts under the current decimal separator (number_convention.h),
// "," on the German settings:
//   - blanks (and other white space) before and after are ignored;
//   - an optional leading "+" or "-";
//   - digits with thousands separators between digits ("1.234,56", also "1.2.3" = 123, as the
//     runtime did not check the grouping), a decimal separator and decimals (",5" and "5," too);
//   - an optional exponent "e" or "E" with an optional sign ("1e3" = 1000).
// Not numbers: the empty text, blanks only, a trailing sign ("5-"), brackets ("(5)"), a second
// decimal separator ("1,2,3"), a thousands separator after the decimal separator, letters
// ("12a"), currency signs, and values beyond the range of a double.

// True when the text reads as a number.
bool IsNumeric(QStringView text);

// The number the text reads as, or nothing when it is no number.
std::optional<double> parseNumber(QStringView text);

// The runtime's conversion to a double: the number of the text; ConversionError 13 when the text is
// no number (an empty text included).
double CDbl(QStringView text);

// The runtime's Val: blanks, tabs and line feeds anywhere are skipped, then the longest leading
// part that forms a number with "." as the decimal point (whatever the regional settings say) and an
// optional exponent is read; 0 when there is none ("1.234,56" gives 1.234, "12a" 12, "abc" 0).
double Val(QStringView text);

// The runtime's conversion of a double to text: at most 15 significant digits, the current decimal
// separator, no thousands separators, no trailing zeros, no separator for whole numbers ("30",
// "21,42", "84,0336134453782"); scientific notation ("1E+15", "1,5E-05") from 10^15 up and
// below 10^-4. Infinite and NaN values raise ConversionError 6.
QString CStr(double value);

// The runtime's conversions to whole numbers: rounded to the nearest whole number, halves to the
// even one (2,5 gives 2, 3,5 gives 4); ConversionError 6 beyond the 32-bit or 16-bit range, 13 for
// a text that is no number.
std::int32_t CLng(double value);
std::int32_t CLng(QStringView text);
std::int16_t CInt(double value);
std::int16_t CInt(QStringView text);

namespace detail
{
// The exact value of a number text under the current separators, or nothing when it is no number.
std::optional<DecimalDigits> scanNumericText(QStringView text);
// The digits written out without exponent: "-1234,5", "0,001", "0".
QString plainNumberText(const DecimalDigits& digits);
} // namespace detail

} // namespace zv::format
