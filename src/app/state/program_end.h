#pragma once

#include <functional>

namespace zv
{

// Ends the program at once: no further event of any window runs and no closing step of the main
// window runs (the backup dialog after its copy, a start without a postal-code database).
void programmBeenden(int exitCode = 0);

// Closes every window of the program once, each through its own close; a nested call does nothing.
void Unload_Alle_Forms();

// For tests: replaces what programmBeenden does (an empty function: the real end again);
// returns the handler installed before.
using ProgrammEndeHandler = std::function<void(int exitCode)>;
ProgrammEndeHandler setProgrammEndeHandler(ProgrammEndeHandler handler);

} // namespace zv
