/*
 * Answers a section's size from a kept measurement as long as the caption and look it was taken
 * with compare equal, and has the base class measure again otherwise.
 */
#include "platform/ui/bound_grid_header.h"

#include <QAbstractItemModel>

namespace zv::ui
{

// A value in one of these roles could change the size without showing in `Measured`, so such a
// section is measured on each call.
bool BoundGridHeader::hasPlainCaption(int logicalIndex) const
{
    for (int role : {Qt::SizeHintRole, Qt::FontRole, Qt::DecorationRole}) {
        if (model()->headerData(logicalIndex, orientation(), role).isValid())
            return false;
    }
    return true;
}

QSize BoundGridHeader::sectionSizeFromContents(int logicalIndex) const
{
    if (!model() || logicalIndex < 0 || !hasPlainCaption(logicalIndex))
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    ensurePolished(); // as the measuring does: polishing may set the font
    Measured now{model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString(),
                 font(),
                 style(),
                 isSortIndicatorShown(),
                 {}};
    if (std::size_t(logicalIndex) >= measured_.size())
        measured_.resize(std::size_t(logicalIndex) + 1);
    std::optional<Measured>& kept = measured_[std::size_t(logicalIndex)];
    // The comparison leaves out `size`, so `now` can be compared before it is measured.
    if (!kept || !(*kept == now)) {
        now.size = QHeaderView::sectionSizeFromContents(logicalIndex);
        kept = std::move(now);
    }
    return kept->size;
}

} // namespace zv::ui
