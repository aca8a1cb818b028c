#pragma once

#include <QString>

namespace zv::runtime
{

// A shared library the program loads when one of its commands first needs it instead of at
// every start: a library with many libraries of its own (the mail transport, a foreign table
// format) would otherwise cost each start the time to load and bind all of them. Loaded once per
// run and kept till the end; safe to use from several threads.
class SharedLibrary
{
  public:
    // `name` is the library's file name as the loader finds it ("libcurl.so.4").
    explicit SharedLibrary(const char* name) : name_(name) {}

    // The function `symbol` of the library, typed as `Function` (ZV_SHARED_FUNCTION below names
    // both at once).
    // Raises RuntimeError 53 "File not found" naming the library when it cannot be loaded or lacks
    // the function.
    template <typename Function> Function function(const char* symbol) const
    {
        return reinterpret_cast<Function>(address(symbol));
    }

  private:
    void* address(const char* symbol) const;
    void* handle() const;

    const char* name_;
    mutable void* handle_ = nullptr;
};

} // namespace zv::runtime

// The function `name` of the SharedLibrary `library`, typed as the library's header declares it.
#define ZV_SHARED_FUNCTION(library, name) (library).function<decltype(&name)>(#name)
