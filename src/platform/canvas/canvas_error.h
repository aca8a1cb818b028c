#pragma once

#include <stdexcept>
#include <string>

namespace zv::canvas
{

// A call the drawing surface cannot carry out (a table format it cannot read, a page setting
// out of range). The surface is left as it was before the call.
class CanvasError : public std::runtime_error
{
  public:
    explicit CanvasError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace zv::canvas
