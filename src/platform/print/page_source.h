#pragma once

#include "platform/print/page.h"

namespace zv::print
{

// The pages a preview shows, asked for one at a time: a growing document of the drawing surface or
// the pages of a preview file.
class PageSource
{
  public:
    virtual ~PageSource() = default;
    virtual int pageCount() const = 0;
    // The page as it is drawn, counted from 0.
    virtual Page page(int index) const = 0;
    // The page's size and unit without its items, for placing pages; a source with long pages
    // answers it without copying them.
    virtual Page pageFrame(int index) const
    {
        Page frame = page(index);
        frame.items.clear();
        return frame;
    }
    // The pictures the pages show.
    virtual ImageStore& images() = 0;
};

} // namespace zv::print
