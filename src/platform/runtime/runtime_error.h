#pragma once

#include "platform/runtime/error_numbers.h"
#include "platform/runtime/numbered_error.h"

#include <QString>

namespace zv::runtime
{

// Numbers of the runtime errors that the program raises and branches on.
namespace runtime_err = error_numbers::runtime;

// An error of the program's own runtime (file access, conversions, ranges): a number and a text,
// shown by the error box like a database error.
class RuntimeError : public NumberedError
{
  public:
    using NumberedError::NumberedError;
    // The error with the runtime's own text for the number ("File not found" for 53).
    static RuntimeError standard(int number);
};

// The runtime's own text for one of the numbers above; "Application-defined or object-defined error"
// for any other.
QString runtimeErrorText(int number);

} // namespace zv::runtime
