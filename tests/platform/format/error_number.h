#pragma once

#include "platform/format/conversion_error.h"

namespace zv::format::test
{

// The number of the ConversionError that the action raises, 0 when it raises none.
template <typename Action> int errorNumberOf(Action&& action)
{
    try {
        action();
    } catch (const ConversionError& e) {
        return e.number();
    }
    return 0;
}

} // namespace zv::format::test
