#pragma once

#include <algorithm>
#include <vector>

namespace zv::bench
{

// The middle of the measured times (the upper middle of an even number), 0 when there are none.
inline double median(std::vector<double> zeiten)
{
    if (zeiten.empty())
        return 0.0;
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

} // namespace zv::bench
