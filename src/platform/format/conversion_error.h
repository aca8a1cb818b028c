#pragma once

#include "platform/runtime/error_numbers.h"
#include "platform/runtime/numbered_error.h"

namespace zv::format
{

// Run-time error numbers of the conversions (Overflow, DivisionByZero, TypeMismatch), as the
// original runtime numbered them.
namespace err = error_numbers::runtime;

// Raised by the conversions and the exact arithmetic: the runtime's error number and its text.
class ConversionError : public NumberedError
{
  public:
    explicit ConversionError(int number);
};

} // namespace zv::format
