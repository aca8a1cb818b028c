#pragma once

#include "platform/print/page.h"
#include "platform/print/page_painter.h"

#include <QPainter>

class QPagedPaintDevice;

namespace zv::print
{

// Pages drawn one after the other on a paged device (a PDF writer or a printer), each page in its own
// paper size and orientation, taken from the page's size. The device begins with the first page.
class PagedOutput
{
  public:
    enum class Failure { None, CannotBegin, CannotStartPage, CannotFinish };

    // The device is not owned and must outlive the output.
    explicit PagedOutput(QPagedPaintDevice& device) : device_(device) {}
    ~PagedOutput();
    PagedOutput(const PagedOutput&) = delete;
    PagedOutput& operator=(const PagedOutput&) = delete;

    // Adds one page; false on a failure (failure() says which).
    bool addPage(const Page& page, ImageStore& images);
    // Completes the output; false on a failure.
    bool finish();
    int pageCount() const { return pages_; }
    Failure failure() const { return failure_; }

  private:
    bool fail(Failure failure);
    QPagedPaintDevice& device_;
    QPainter painter_;
    ShapedTexts shaped_;
    int pages_ = 0;
    Failure failure_ = Failure::None;
};

} // namespace zv::print
