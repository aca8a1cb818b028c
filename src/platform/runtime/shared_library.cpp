#include "platform/runtime/shared_library.h"

#include "platform/runtime/runtime_error.h"

#include <dlfcn.h>
#include <mutex>

namespace zv::runtime
{
namespace
{

[[noreturn]] void notFound(const char* name)
{
    const char* reason = dlerror();
    throw RuntimeError(
        runtime_err::FileNotFound,
        runtimeErrorText(runtime_err::FileNotFound) + QStringLiteral(": ") + QString::fromLocal8Bit(name) +
            (reason ? QStringLiteral(" (") + QString::fromLocal8Bit(reason) + QLatin1Char(')') : QString()));
}

std::mutex& loading()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

void* SharedLibrary::handle() const
{
    const std::lock_guard<std::mutex> lock(loading());
    if (!handle_) {
        handle_ = dlopen(name_, RTLD_NOW | RTLD_LOCAL);
        if (!handle_)
            notFound(name_);
    }
    return handle_;
}

void* SharedLibrary::address(const char* symbol) const
{
    void* library = handle();
    const std::lock_guard<std::mutex> lock(loading());
    void* found = dlsym(library, symbol);
    if (!found)
        notFound(symbol);
    return found;
}

} // namespace zv::runtime
