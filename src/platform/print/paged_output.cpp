/*
 * Writes pages one after another to a paged device through a single painter that stays open
 * between calls. addPage must come once per page in order, then finish; the first addPage begins
 * the device and later ones only ask it for a new sheet.
 */
#include "platform/print/paged_output.h"

#include "platform/print/heap_limits.h"
#include "platform/print/page_painter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>

namespace zv::print
{

namespace
{

QPageLayout layoutOf(const Page& page)
{
    const double width = page.widthInMillimetres();
    const double height = page.heightInMillimetres();
    // The size is given upright and the turn goes into the orientation: 297 x 210 mm becomes 210 x
    // 297 in landscape.
    const QPageSize size(QSizeF(std::min(width, height), std::max(width, height)), QPageSize::Millimeter);
    const auto orientation = width > height ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0));
}

bool sameSize(const QPageLayout& a, const QPageLayout& b)
{
    // fullRect follows the orientation, so a turned page counts as another size.
    const QSizeF sa = a.fullRect(QPageLayout::Millimeter).size();
    const QSizeF sb = b.fullRect(QPageLayout::Millimeter).size();
    return qAbs(sa.width() - sb.width()) <= 0.5 && qAbs(sa.height() - sb.height()) <= 0.5;
}

} // namespace

PagedOutput::~PagedOutput()
{
    if (painter_.isActive())
        painter_.end();
}

bool PagedOutput::fail(Failure failure)
{
    failure_ = failure;
    return false;
}

bool PagedOutput::addPage(const Page& page, ImageStore& images)
{
    const QPageLayout layout = layoutOf(page);
    // The layout must be set before begin or newPage, since it applies to the page these start.
    if (pages_ == 0) {
        raiseHeapLimits();
        device_.setPageLayout(layout);
        if (!painter_.begin(&device_))
            return fail(Failure::CannotBegin);
    } else {
        if (!sameSize(device_.pageLayout(), layout))
            device_.setPageLayout(layout);
        if (!device_.newPage())
            return fail(Failure::CannotStartPage);
    }
    ++pages_;
    paintPage(painter_, page, device_.logicalDpiX() / page.unitsPerInch, images, &shaped_);
    return true;
}

bool PagedOutput::finish()
{
    // Without a page the painter never began, and finishing succeeds.
    if (painter_.isActive() && !painter_.end())
        return fail(Failure::CannotFinish);
    return true;
}

} // namespace zv::print
