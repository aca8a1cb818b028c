#pragma once

#include <cstdio>

// The lines a benchmark prints for one case: the program's milliseconds, its ratio to the raw
// side doing the same work, and the raw milliseconds ("MS <case>", "RATIO <case>",
// "MS <case>_raw"), written out at once so a long run shows its progress.
namespace zv::bench
{

inline void bericht(const char* fall, double programm, double roh)
{
    std::printf("MS %s %.2f\n", fall, programm);
    std::printf("RATIO %s %.2f\n", fall, roh > 0 ? programm / roh : 0.0);
    std::printf("MS %s_raw %.2f\n", fall, roh);
    std::fflush(stdout);
}

} // namespace zv::bench
