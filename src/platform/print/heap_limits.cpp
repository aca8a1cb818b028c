#include "platform/print/heap_limits.h"

#include <cstdlib> // defines __GLIBC__ with the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zv::print
{

void raiseHeapLimits()
{
#if defined(__GLIBC__)
    static const bool raised = [] {
        constexpr int kHeapBlock = 32 * 1024 * 1024; // the largest the allocator accepts
        mallopt(M_MMAP_THRESHOLD, kHeapBlock);
        mallopt(M_TRIM_THRESHOLD, 2 * kHeapBlock);
        return true;
    }();
    (void)raised;
#endif
}

} // namespace zv::print
