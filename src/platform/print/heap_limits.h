#pragma once

namespace zv::print
{

// Sets the memory allocator's limits, for the rest of the process, to the highest ones its own
// adjustment reaches: blocks below 32 MiB come from the heap, and free memory at the heap's end goes
// back to the system from 64 MiB on. A PDF writer or printer allocates and frees two buffers of ten
// megabytes for every page (the page's drawing and its compression); with the limits the allocator
// starts with, they are fetched from the system and handed back page after page, and mapping and
// clearing them costs more than drawing the page. Setting the limits stops the allocator's own
// adjustment for good, so they are never set back to the first ones (128 KiB): from then on every
// large block of the program would be mapped and unmapped. Without the GNU C library this does
// nothing.
void raiseHeapLimits();

} // namespace zv::print
