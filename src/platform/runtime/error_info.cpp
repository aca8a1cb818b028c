#include "platform/runtime/error_info.h"

#include "platform/runtime/numbered_error.h"
#include "platform/runtime/runtime_error.h"

#include <new>
#include <stdexcept>

namespace zv::runtime
{

ErrorInfo errorInfoFrom(const std::exception& error)
{
    if (const auto* numbered = dynamic_cast<const NumberedError*>(&error)) {
        return {numbered->number(), numbered->text()};
    }
    const auto standard = [](int number) { return ErrorInfo{number, runtimeErrorText(number)}; };
    if (dynamic_cast<const std::bad_alloc*>(&error)) {
        return standard(runtime_err::OutOfMemory);
    }
    if (dynamic_cast<const std::out_of_range*>(&error)) {
        return standard(runtime_err::SubscriptOutOfRange);
    }
    if (dynamic_cast<const std::overflow_error*>(&error)) {
        return standard(runtime_err::Overflow);
    }
    return {runtime_err::InternalError, QString::fromUtf8(error.what())};
}

ErrorInfo errorInfoFrom(const std::exception_ptr& error)
{
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const std::exception& e) {
        return errorInfoFrom(e);
    } catch (...) {
    }
    return {runtime_err::InternalError, runtimeErrorText(runtime_err::InternalError)};
}

ErrorInfo currentErrorInfo()
{
    return errorInfoFrom(std::current_exception());
}

} // namespace zv::runtime
