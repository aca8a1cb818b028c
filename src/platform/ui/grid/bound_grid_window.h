#pragma once

#include "platform/ui/grid/bound_grid_model.h"

#include <QAbstractTableModel>

// The rows of a bound grid that its table view holds at a time: a window of at most `capacity`
// consecutive rows of the grid model, starting at `firstRow`. A table view keeps state per row
// (its row header); through the window it keeps it for a few thousand rows, so a grid over a
// million rows opens and jumps to its last row in the time a few index reads take. Window row r
// is grid row firstRow() + r; the grid moves the window as the user scrolls.
namespace zv::ui
{

class BoundGridWindow : public QAbstractTableModel
{
    Q_OBJECT

  public:
    static constexpr int kDefaultCapacity = 4096;

    explicit BoundGridWindow(BoundGridModel& rows, QObject* parent = nullptr);

    BoundGridModel& rows() const { return rows_; }
    int capacity() const { return capacity_; }
    void setCapacity(int rows); // at least 1; the window starts again at the first row
    int firstRow() const { return first_; }
    // True when the grid has more rows than the window holds.
    bool isPartial() const { return rows_.rowCount() > rowCount(); }

    int gridRow(int windowRow) const { return windowRow < 0 ? -1 : first_ + windowRow; }
    int windowRow(int gridRow) const; // -1 outside the window
    // An index of the grid model as an index of the window (invalid outside it), and back.
    QModelIndex fromGrid(const QModelIndex& index) const;
    QModelIndex toGrid(const QModelIndex& index) const;

    // Lets the window start at `first` (bounded so that it stays filled). Indexes kept by views
    // (current index, selection) follow their rows; those of rows that leave the window become
    // invalid.
    void moveTo(int first);
    // Moves the window, when needed, so that the rows `from`..`to` lie inside it with `margin`
    // rows on each side where the grid has them; the rows then stand in the window's middle.
    void cover(int from, int to, int margin);
    bool covers(int from, int to, int margin) const; // cover would leave the window where it is

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  private:
    void onRowsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);

    BoundGridModel& rows_;
    int capacity_ = kDefaultCapacity;
    int first_ = 0;
    bool removing_ = false;
    bool inserting_ = false;
};

} // namespace zv::ui
