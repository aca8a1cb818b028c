#include "platform/db/database/lock_wait.h"

#include <algorithm>
#include <array>
#include <sqlite3.h>
#include <utility>

namespace zv::db
{
namespace
{

int& suspensions()
{
    static int count = 0;
    return count;
}

std::function<void()>& waitStarts()
{
    static std::function<void()> starts;
    return starts;
}

std::function<void(int, int)>& waitSleep()
{
    static std::function<void(int, int)> sleep;
    return sleep;
}

// The pauses between the tries, as SQLite's own wait takes them: short at first, for a commit that
// is about to end, then a tenth of a second each.
constexpr std::array<int, 12> kPausesMs{1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};

// The pause after the try numbered `tries` (0 for the first).
int pauseAfter(int tries)
{
    return kPausesMs.at(std::min(std::size_t(tries), kPausesMs.size() - 1));
}

// The milliseconds waited before the try numbered `tries`.
int waitedBefore(int tries)
{
    int waited = 0;
    for (int i = 0; i < tries && waited < kLockWaitMs; ++i)
        waited += pauseAfter(i);
    return waited;
}

// SQLite's busy handler: true while the statement is to try again.
int waitForTheLock(void* /*unused*/, int tries)
{
    const int waited = waitedBefore(tries);
    if (waited >= kLockWaitMs || suspensions() > 0)
        return 0;
    if (tries == 0 && waitStarts())
        waitStarts()();
    const int pause = std::min(pauseAfter(tries), kLockWaitMs - waited);
    if (waitSleep())
        waitSleep()(tries, pause);
    else
        sqlite3_sleep(pause);
    return 1;
}

} // namespace

void waitForLocks(sqlite3* handle)
{
    sqlite3_busy_handler(handle, &waitForTheLock, nullptr);
}

NoLockWait::NoLockWait()
{
    ++suspensions();
}

NoLockWait::~NoLockWait()
{
    --suspensions();
}

void setLockWaitStarts(std::function<void()> starts)
{
    waitStarts() = std::move(starts);
}

void setLockWaitSleep(std::function<void(int tries, int ms)> sleep)
{
    waitSleep() = std::move(sleep);
}

} // namespace zv::db
