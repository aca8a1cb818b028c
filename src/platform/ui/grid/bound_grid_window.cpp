/*
 * Presents a bounded slice of the grid model as a table model of its own, by shifting row numbers
 * by first_ and leaving columns as they are. Reads are passed through to the grid model, so no
 * cell is stored here. Signals of the grid model are translated into the window's own. Resets,
 * removals and insertions put the window back at row 0, while cover and moveTo shift it and carry
 * the views' persistent indexes along.
 */
#include "platform/ui/grid/bound_grid_window.h"

#include <algorithm>
#include <utility>

namespace zv::ui
{

BoundGridWindow::BoundGridWindow(BoundGridModel& rows, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows)
{
    connect(&rows_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&rows_, &QAbstractItemModel::modelReset, this, [this] {
        first_ = 0;
        endResetModel();
    });
    // The grid model replaces its rows as a whole (all of them removed, then the new ones
    // inserted): the window empties and fills again from the first row.
    connect(&rows_, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] {
        // The grid model still has its old rows at this point, so rowCount() is the number the
        // views know. An empty window announces nothing, because a removal range of 0 to -1 is not
        // valid.
        removing_ = rowCount() > 0;
        if (removing_)
            beginRemoveRows({}, 0, rowCount() - 1);
    });
    connect(&rows_, &QAbstractItemModel::rowsRemoved, this, [this] {
        first_ = 0;
        // The flag pairs each end call with a begin call that was really made, and is cleared in
        // the same step.
        if (std::exchange(removing_, false))
            endRemoveRows();
    });
    connect(&rows_, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) {
                first_ = 0;
                // With capacity 4096, an empty grid and 10,000 new rows, shown is min(4096, 0 +
                // 9999 - 0 + 1) = 4096, so rows 0 to 4095 are announced. A window that is already
                // full gains no rows and announces none.
                const int shown = std::min(capacity_, rowCount() + last - first + 1);
                inserting_ = shown > rowCount();
                if (inserting_)
                    beginInsertRows({}, rowCount(), shown - 1);
            });
    connect(&rows_, &QAbstractItemModel::rowsInserted, this, [this] {
        if (std::exchange(inserting_, false))
            endInsertRows();
    });
    connect(&rows_, &QAbstractItemModel::dataChanged, this, &BoundGridWindow::onRowsChanged);
    connect(&rows_, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation orientation, int first, int last) {
                if (orientation == Qt::Horizontal)
                    Q_EMIT headerDataChanged(orientation, first, last);
            });
}

void BoundGridWindow::setCapacity(int rows)
{
    beginResetModel();
    // Zero or a negative number becomes 1.
    capacity_ = std::max(1, rows);
    first_ = 0;
    endResetModel();
}

int BoundGridWindow::windowRow(int gridRow) const
{
    const int row = gridRow - first_;
    // With first_ at 1000 and 4096 rows held, grid row 1200 is window row 200, while grid row 6000
    // gives 5000 and so -1.
    return gridRow >= 0 && row >= 0 && row < rowCount() ? row : -1;
}

QModelIndex BoundGridWindow::fromGrid(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != &rows_)
        return {};
    const int row = windowRow(index.row());
    return row < 0 ? QModelIndex() : this->index(row, index.column());
}

QModelIndex BoundGridWindow::toGrid(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return {};
    return rows_.index(gridRow(index.row()), index.column());
}

void BoundGridWindow::moveTo(int first)
{
    // The last possible start is the grid's row count less the window's, so the window stays full
    // at the grid's end; a grid that fits wholly allows only 0.
    const int bounded = std::clamp(first, 0, std::max(0, rows_.rowCount() - rowCount()));
    if (bounded == first_)
        return;
    // The rows keep their order: a view only needs its indexes moved, per row.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    // Moving from 0 to 1000 gives a shift of -1000: window row 1500 becomes 500, and row 900
    // becomes -100 and thus invalid.
    const int shift = first_ - bounded;
    for (const QModelIndex& index : before) {
        const int row = index.row() + shift;
        after.append(row >= 0 && row < rowCount() ? this->index(row, index.column()) : QModelIndex());
    }
    first_ = bounded;
    // Both lists must match entry by entry, which is why rows that left get an invalid index
    // instead of being skipped.
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

bool BoundGridWindow::covers(int from, int to, int margin) const
{
    // The margin is cut at the grid's ends; otherwise a range near the first or last row could
    // never count as covered.
    const int wantedFrom = std::max(0, from - margin);
    const int wantedTo = std::min(rows_.rowCount() - 1, to + margin);
    return wantedFrom >= first_ && wantedTo < first_ + rowCount();
}

void BoundGridWindow::cover(int from, int to, int margin)
{
    // For rows 5000 to 5040 and 4096 rows held, the start is 5000 + 20 - 2048 = 2972; moveTo
    // bounds it near the ends.
    if (!covers(from, to, margin))
        moveTo(from + (to - from) / 2 - rowCount() / 2);
}

int BoundGridWindow::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::min(capacity_, rows_.rowCount());
}

int BoundGridWindow::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_.columnCount();
}

QVariant BoundGridWindow::data(const QModelIndex& index, int role) const
{
    return rows_.data(toGrid(index), role);
}

QVariant BoundGridWindow::headerData(int section, Qt::Orientation orientation, int role) const
{
    return rows_.headerData(orientation == Qt::Vertical ? gridRow(section) : section, orientation, role);
}

void BoundGridWindow::onRowsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                    const QList<int>& roles)
{
    // Only the part inside the window is passed on: with first_ at 1000, a change of grid rows 990
    // to 1010 is reported as window rows 0 to 10.
    const int from = std::max(topLeft.row(), first_);
    const int to = std::min(bottomRight.row(), first_ + rowCount() - 1);
    if (from <= to)
        Q_EMIT dataChanged(index(from - first_, topLeft.column()), index(to - first_, bottomRight.column()),
                           roles);
}

} // namespace zv::ui
