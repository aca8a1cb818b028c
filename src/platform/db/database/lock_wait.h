#pragma once

#include <functional>

struct sqlite3;

// How every connection of the program waits for another program that holds the file it needs.
namespace zv::db
{

// A statement that finds the file held waits this long, in milliseconds, and then fails with
// DatabaseLocked: its message names the file and says that nothing was written, and the window
// keeps what was typed for another try. A few seconds, so that no window is frozen for longer.
inline constexpr int kLockWaitMs = 3000;

// Lets the connection wait by this rule. A connection that keeps its file exclusively does not
// wait (the other program lets go only when it closes the file): it is not given the rule.
void waitForLocks(sqlite3* handle);

// While an object of it lives, no statement waits: one that finds its file held fails at once (a
// run of steps that already waited once does not wait again for each step). Guards nest.
class NoLockWait
{
  public:
    NoLockWait();
    ~NoLockWait();
    NoLockWait(const NoLockWait&) = delete;
    NoLockWait& operator=(const NoLockWait&) = delete;
};

// Called once as a statement starts to wait (the windows show the hourglass); none by default.
void setLockWaitStarts(std::function<void()> starts);

// How the time of a wait passes: called with the tries made so far in this wait (0 as it starts) and
// the milliseconds of the pause before the next; by default the thread sleeps. Tests pass the time
// without sleeping and add the pauses up. An empty function sets the default back.
void setLockWaitSleep(std::function<void(int tries, int ms)> sleep);

} // namespace zv::db
