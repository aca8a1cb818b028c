#pragma once

#include "platform/error/numbered_error.h"

namespace zv::format
{

// Run-time error numbers of the conversions, as the original runtime numbered them.
namespace err
{
inline constexpr int Overflow = 6;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13; // a text that is no number or no date
} // namespace err

// Raised by the conversions and the exact arithmetic: the runtime's error number and its text.
class ConversionError : public NumberedError
{
  public:
    explicit ConversionError(int number);
};

} // namespace zv::format
