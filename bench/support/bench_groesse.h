#pragma once

#include <cstdlib>

// The size a benchmark runs at. ctest runs every benchmark at its smoke size (ZV_BENCH_SMOKE set,
// a few hundred rows) so that a change that breaks a benchmark fails the tests, not the next
// measurement; a measurement runs the full size.
namespace zv::bench
{

inline bool smoke()
{
    return std::getenv("ZV_BENCH_SMOKE") != nullptr;
}

// `voll` for a measurement, `klein` at the smoke size.
inline int groesse(int voll, int klein)
{
    return smoke() ? klein : voll;
}

} // namespace zv::bench
