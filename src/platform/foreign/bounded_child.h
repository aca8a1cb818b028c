#pragma once

#include <functional>

namespace zv::foreign
{

// What a piece of work run in a child process came to.
enum class ChildOutcome {
    Succeeded, // it ended and answered true
    Failed,    // it ended and answered false
    Stopped,   // it crashed, used up its processor time or memory, or did not end in time
};

struct ChildBounds {
    int cpuSeconds = 2;               // processor time the child may use
    int wallSeconds = 30;             // time the child may take, also while it waits for the machine
    long long memoryMegabytes = 1024; // memory the child may take beyond what the program holds
};

// Runs `work` in a child process, a copy of this one, and waits for it. For a third-party
// library that can loop without end or take memory without limit on a damaged file, where no
// check beforehand can tell: the library's answer is taken only from a child that ended in bounds.
// The child writes nothing to the program's output and ends without running the program's exit
// handlers. While it runs, the waiting thread keeps handling its events except the user's input,
// so that windows stay painted. Where no child can be made, the work is not run and the answer is
// Succeeded: the caller then reads as it would without the check.
ChildOutcome runInBoundedChild(const std::function<bool()>& work, const ChildBounds& bounds = {});

} // namespace zv::foreign
