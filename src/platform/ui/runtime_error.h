#pragma once

#include "platform/error/numbered_error.h"

#include <QString>

namespace zv::ui
{

// Numbers of the runtime errors that the program raises and branches on.
namespace runtime_err
{
inline constexpr int InvalidCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int InternalError = 51;
inline constexpr int FileNotFound = 53;
inline constexpr int DeviceIoError = 57;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEndOfFile = 62;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
} // namespace runtime_err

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

} // namespace zv::ui
