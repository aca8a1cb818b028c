#pragma once

#include <cstdio>
#include <initializer_list>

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

// A case whose raw side does less than the program (statements without the window, the dialog or the
// drawing the program does): "MS <case>", and the raw figure on an "INFO <case>_raw" line saying what
// it leaves out, not graded.
inline void ungleich(const char* fall, const char* weniger, double programm, double roh)
{
    std::printf("MS %s %.2f\n", fall, programm);
    std::printf("INFO %s_raw %.2f ms, program / raw %.2f (%s)\n", fall, roh, roh > 0 ? programm / roh : 0.0,
                weniger);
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

// What the "MS <case>" lines of a benchmark measure, for the summary of tools/run-benches.sh: each
// case named here is an interactive step (a key, a click, a move; "STEP <case>", goal under 20 ms) or
// a first opening of a window, a list or a file ("OPEN <case>", cold, goal under 50 ms). A case with a
// goal of its own gives it in milliseconds ("STEP next_1000 50"). Cases named nowhere are whole runs
// (a print, an import, an export) graded by their ratio alone.
struct Ziel {
    const char* fall;
    double ms;
};

// One line "<kind> <case>" (or "<kind> <case> <goal>") per case.
inline void arten(const char* art, std::initializer_list<const char*> faelle)
{
    for (const char* fall : faelle)
        std::printf("%s %s\n", art, fall);
    std::fflush(stdout);
}

inline void arten(const char* art, std::initializer_list<Ziel> faelle)
{
    for (const Ziel& fall : faelle)
        std::printf("%s %s %g\n", art, fall.fall, fall.ms);
    std::fflush(stdout);
}

inline void schritte(std::initializer_list<const char*> faelle)
{
    arten("STEP", faelle);
}

inline void schritte(std::initializer_list<Ziel> faelle)
{
    arten("STEP", faelle);
}

inline void oeffnungen(std::initializer_list<const char*> faelle)
{
    arten("OPEN", faelle);
}

inline void oeffnungen(std::initializer_list<Ziel> faelle)
{
    arten("OPEN", faelle);
}

} // namespace zv::bench
