#pragma once

#include <cstdio>

// The lines a benchmark prints for one case, written out at once so a long run shows its progress.
namespace zv::bench
{

// The program's milliseconds, its ratio to the raw side doing the same work, and the raw
// milliseconds ("MS <case>", "RATIO <case>", "MS <case>_raw").
inline void bericht(const char* fall, double programm, double roh)
{
    std::printf("MS %s %.2f\n", fall, programm);
    std::printf("RATIO %s %.2f\n", fall, roh > 0 ? programm / roh : 0.0);
    std::printf("MS %s_raw %.2f\n", fall, roh);
    std::fflush(stdout);
}

// A case measured alone, without a raw side: "MS <case>".
inline void zeit(const char* fall, double programm)
{
    std::printf("MS %s %.2f\n", fall, programm);
    std::fflush(stdout);
}

// A window step against the same window written in bare Qt (the same reads, the same number of
// plain boxes set): "MS <case>", "RATIO <case> <program / bare>", "MS <case>_bare"; the raw reads
// alone, without any display, on an "INFO <case>_raw" line.
inline void vergleich(const char* fall, double programm, double bare, double roh)
{
    std::printf("MS %s %.2f\n", fall, programm);
    std::printf("RATIO %s %.2f\n", fall, bare > 0 ? programm / bare : 0.0);
    std::printf("MS %s_bare %.2f\n", fall, bare);
    std::printf("INFO %s_raw %.2f ms, program / raw %.2f\n", fall, roh, roh > 0 ? programm / roh : 0.0);
    std::fflush(stdout);
}

} // namespace zv::bench
