#include "platform/foreign/bounded_child.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define ZV_UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZV_UNDER_ADDRESS_SANITIZER 1
#endif
#endif

namespace zv::foreign
{

namespace
{

// The address space the process takes now, in bytes; 0 where it can not be told.
long long addressSpaceNow()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    long long pages = 0;
    const bool read = std::fscanf(statm, "%lld", &pages) == 1;
    std::fclose(statm);
    return read ? pages * sysconf(_SC_PAGESIZE) : 0;
}

[[noreturn]] void runChild(const std::function<bool()>& work, const ChildBounds& bounds,
                           long long addressSpace)
{
    const int nothing = open("/dev/null", O_WRONLY);
    if (nothing >= 0) {
        dup2(nothing, STDOUT_FILENO);
        dup2(nothing, STDERR_FILENO);
    }
    // A crash or a bound reached ends the child by its signal, whatever handlers the program set.
    for (const int deadly : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGXCPU})
        signal(deadly, SIG_DFL);
    const rlimit cpu{rlim_t(bounds.cpuSeconds), rlim_t(bounds.cpuSeconds + 1)};
    setrlimit(RLIMIT_CPU, &cpu);
#ifndef ZV_UNDER_ADDRESS_SANITIZER
    // The address sanitizer reserves more address space than any limit would leave it.
    if (addressSpace > 0) {
        const rlim_t memory = rlim_t(addressSpace + bounds.memoryMegabytes * 1024 * 1024);
        const rlimit limit{memory, memory};
        setrlimit(RLIMIT_AS, &limit);
    }
#else
    (void)addressSpace;
#endif
    bool answer = false;
    try {
        answer = work();
    } catch (...) {
        answer = false;
    }
    _exit(answer ? 0 : 1);
}

// The reading end of a pipe whose writing end the child holds until it ends, so that the waiting
// thread learns of the end at once instead of at its next look. Without a pipe the wait looks every
// two milliseconds.
class EndSignal
{
  public:
    EndSignal()
    {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) == 0) {
            read_ = ends[0];
            write_ = ends[1];
        }
    }
    EndSignal(const EndSignal&) = delete;
    EndSignal& operator=(const EndSignal&) = delete;
    ~EndSignal()
    {
        closeEnd(read_);
        closeEnd(write_);
    }
    void inChild() { closeEnd(read_); }
    void inParent() { closeEnd(write_); }

    // Waits at most `milliseconds` for the child to end.
    void wait(int milliseconds)
    {
        if (read_ < 0) {
            QThread::msleep(2);
            return;
        }
        if (closing_) {
            // The pipe closed: the child is ending, its exit status follows in microseconds.
            QThread::usleep(50);
            return;
        }
        pollfd watch{read_, POLLIN, 0};
        if (poll(&watch, 1, milliseconds) > 0 && watch.revents != 0)
            closing_ = true;
    }

  private:
    static void closeEnd(int& end)
    {
        if (end >= 0)
            close(end);
        end = -1;
    }
    int read_ = -1;
    int write_ = -1;
    bool closing_ = false;
};

} // namespace

ChildOutcome runInBoundedChild(const std::function<bool()>& work, const ChildBounds& bounds)
{
    const long long addressSpace = addressSpaceNow();
    EndSignal end;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return ChildOutcome::Succeeded;
    if (child == 0) {
        end.inChild();
        runChild(work, bounds, addressSpace);
    }
    end.inParent();

    QCoreApplication* application = QCoreApplication::instance();
    const bool handleEvents = application && QThread::currentThread() == application->thread();
    QElapsedTimer clock;
    clock.start();
    int status = 0;
    for (;;) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child)
            break;
        if (ended < 0 && errno != EINTR)
            return ChildOutcome::Stopped;
        if (clock.elapsed() > qint64(bounds.wallSeconds) * 1000) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return ChildOutcome::Stopped;
        }
        if (handleEvents)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
        end.wait(5);
    }
    if (!WIFEXITED(status))
        return ChildOutcome::Stopped;
    return WEXITSTATUS(status) == 0 ? ChildOutcome::Succeeded : ChildOutcome::Failed;
}

} // namespace zv::foreign
