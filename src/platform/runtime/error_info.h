#pragma once

#include <QString>
#include <exception>

namespace zv::runtime
{

// What the error box shows of an error: its number and its text.
struct ErrorInfo {
    int number = 0;
    QString text{};

    friend bool operator==(const ErrorInfo&, const ErrorInfo&) = default;
};

// The number and text of an exception:
//  - every zv::NumberedError (database, runtime and conversion errors): its own number and text;
//  - std::bad_alloc: 7 "Out of memory"; std::out_of_range: 9 "Subscript out of range";
//    std::overflow_error: 6 "Overflow";
//  - any other std::exception: 51 with the exception's what() as text.
ErrorInfo errorInfoFrom(const std::exception& error);

// The number and text of an exception pointer; an exception that is no std::exception gives
// 51 "Internal error".
ErrorInfo errorInfoFrom(const std::exception_ptr& error);

// Inside a catch block: the number and text of the exception being handled.
ErrorInfo currentErrorInfo();

} // namespace zv::runtime
