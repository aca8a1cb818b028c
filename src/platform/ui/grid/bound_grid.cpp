#include "platform/ui/grid/bound_grid.h"

#include "platform/db/core/db_error.h"
#include "platform/ui/grid/bound_grid_delegate.h"
#include "platform/ui/grid/bound_grid_header.h"
#include "platform/ui/grid/bound_grid_scroll_bar.h"
#include "platform/ui/messages/busy_guard.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <functional>

namespace zv::ui
{

namespace
{

constexpr double kTwipsPerInch = 1440.0;

// Pixels of a width in twips at `dpi` dots per inch.
int pixelsOf(int twips, double dpi)
{
    return int(std::lround(double(std::clamp(twips, 0, MaxColumnWidthTwips)) * dpi / kTwipsPerInch));
}

// The view's selection, telling when a command clears it (a click without Ctrl, a jump, a reload):
// the rows kept outside the window go with it.
class GridSelectionModel : public QItemSelectionModel
{
  public:
    GridSelectionModel(QAbstractItemModel* model, QObject* parent, std::function<void()> cleared)
        : QItemSelectionModel(model, parent), cleared_(std::move(cleared))
    {
    }
    using QItemSelectionModel::select;
    void select(const QItemSelection& selection, SelectionFlags command) override
    {
        if (command & Clear)
            cleared_();
        QItemSelectionModel::select(selection, command);
    }
    void clear() override
    {
        cleared_();
        QItemSelectionModel::clear();
    }
    void reset() override
    {
        cleared_();
        QItemSelectionModel::reset();
    }

  private:
    std::function<void()> cleared_;
};

} // namespace

BoundGrid::BoundGrid(QWidget* parent)
    : QTableView(parent), model_(new BoundGridModel(this)), window_(new BoundGridWindow(*model_, this)),
      rowBar_(new QScrollBar(Qt::Vertical, this))
{
    setHorizontalHeader(new BoundGridHeader(Qt::Horizontal, this));
    setModel(window_);
    QItemSelectionModel* plain = selectionModel();
    setSelectionModel(new GridSelectionModel(window_, this, [this] { forgetSelectionOutsideWindow(); }));
    delete plain;
    setItemDelegate(new BoundGridDelegate(this));
    setVerticalScrollMode(ScrollPerItem);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    setShowGrid(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setHighlightSections(false);

    // The scroll bar over all rows stands where the view's own one stands; the view's one keeps
    // scrolling inside the window, hidden while the window holds only a part of the rows.
    addScrollBarWidget(rowBar_, Qt::AlignTop);
    rowBar_->hide();
    for (QScrollBar* bar : {rowBar_, horizontalScrollBar(), verticalScrollBar()})
        bar->installEventFilter(this); // drawn from kept pictures (see bound_grid_scroll_bar.h)
    connect(rowBar_, &QScrollBar::valueChanged, this, &BoundGrid::scrollToTopRow);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        keepViewInsideWindow();
        syncRowScrollBar();
    });

    horizontalHeader()->viewport()->installEventFilter(this);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &BoundGrid::onHeaderClicked);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { syncFrozenView(); });
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, [this] { syncFrozenView(); });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { onCurrentChanged(current); });
    connect(model_, &BoundGridModel::rowsReloaded, this, &BoundGrid::onRowsReloaded);
    connectRowClicks(*this);
}

void BoundGrid::connectRowClicks(QTableView& view)
{
    connect(&view, &QTableView::clicked, this,
            [this](const QModelIndex& index) { Q_EMIT rowClicked(window_->gridRow(index.row())); });
    connect(&view, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { Q_EMIT rowDoubleClicked(window_->gridRow(index.row())); });
}

QTableView& BoundGrid::frozenPart()
{
    if (frozen_)
        return *frozen_;
    // Built when first asked for (most grids never freeze a column): a second view with its header
    // and scroll bars costs as much to build as the grid's own.
    frozen_ = new QTableView(this);
    frozen_->setHorizontalHeader(new BoundGridHeader(Qt::Horizontal, frozen_));
    frozen_->setItemDelegate(new BoundGridDelegate(frozen_));
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->setEditTriggers(NoEditTriggers);
    frozen_->setSelectionBehavior(SelectRows);
    frozen_->setSelectionMode(selectionMode());
    frozen_->verticalHeader()->hide();
    frozen_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->horizontalHeader()->setSectionsClickable(true);
    frozen_->horizontalHeader()->setHighlightSections(false);
    frozen_->horizontalHeader()->setSortIndicatorShown(horizontalHeader()->isSortIndicatorShown());
    frozen_->horizontalHeader()->setSortIndicator(horizontalHeader()->sortIndicatorSection(),
                                                  horizontalHeader()->sortIndicatorOrder());
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setFrameShape(QFrame::NoFrame);
    frozen_->hide();
    // Over the cells, under the column header.
    frozen_->stackUnder(horizontalHeader());
    viewport()->stackUnder(frozen_);

    frozen_->horizontalHeader()->viewport()->installEventFilter(this);
    connect(frozen_->horizontalHeader(), &QHeaderView::sectionClicked, this, &BoundGrid::onHeaderClicked);
    connect(frozen_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        frozen_->horizontalScrollBar()->setValue(0);
    }); // the frozen part never scrolls sideways
    connect(verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(frozen_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
    connectRowClicks(*frozen_);
    return *frozen_;
}

BoundGrid::~BoundGrid() = default;

void BoundGrid::bind(db::Database& database, GridSource source)
{
    bindShowing(database, std::move(source), std::nullopt);
}

void BoundGrid::bind(db::Database& database, GridSource source, std::span<const int> widthsTwips)
{
    bindShowing(database, std::move(source), widthsTwips);
}

void BoundGrid::bindShowing(db::Database& database, GridSource source,
                            std::optional<std::span<const int>> widthsTwips)
{
    model_->bind(database, std::move(source));
    frozenCount_ = 0;
    orderBeforeFreeze_.clear();
    lastFind_.clear();
    horizontalHeader()->setSortIndicatorShown(false);
    showAllColumnsInFieldOrder(widthsTwips);
    syncFrozenView();
}

void BoundGrid::showAllColumnsInFieldOrder(std::optional<std::span<const int>> widthsTwips)
{
    // A column already where and as wide as asked is not touched: its header section stays.
    const double dpi = logicalDpiX(); // asked once: it is looked up on the screen each time
    for (int c = 0; c < model_->columnCount(); ++c) {
        moveColumnToVisual(c, c);
        if (widthsTwips) {
            showColumnWidth(c, c < int(widthsTwips->size()) ? (*widthsTwips)[std::size_t(c)] : 0, dpi);
            continue;
        }
        setColumnHidden(c, false);
        setColumnWidth(c, horizontalHeader()->defaultSectionSize());
    }
}

void BoundGrid::showColumnWidth(int column, int twips, double dpi)
{
    if (twips <= 0) {
        setColumnHidden(column, true);
        return;
    }
    setColumnHidden(column, false);
    setColumnWidth(column, pixelsOf(twips, dpi));
}

void BoundGrid::moveColumnToVisual(int column, int visual)
{
    QHeaderView* header = horizontalHeader();
    const int from = header->visualIndex(column);
    if (from >= 0 && from != visual)
        header->moveSection(from, visual);
}

// Columns.

int BoundGrid::twipsToPixels(int twips) const
{
    return pixelsOf(twips, logicalDpiX());
}

int BoundGrid::pixelsToTwips(int pixels) const
{
    const double twips = double(pixels) * kTwipsPerInch / logicalDpiX();
    return int(std::lround(std::clamp(twips, 0.0, double(MaxColumnWidthTwips))));
}

void BoundGrid::setColumnWidthTwips(int column, int twips)
{
    if (column < 0 || column >= model_->columnCount())
        return;
    showColumnWidth(column, twips, logicalDpiX());
    syncFrozenView();
}

void BoundGrid::setColumnWidthsTwips(std::span<const int> widthsTwips)
{
    const double dpi = logicalDpiX();
    for (int c = 0; c < model_->columnCount(); ++c)
        showColumnWidth(c, c < int(widthsTwips.size()) ? widthsTwips[std::size_t(c)] : 0, dpi);
    syncFrozenView();
}

int BoundGrid::columnWidthTwips(int column) const
{
    return isColumnHidden(column) ? 0 : pixelsToTwips(columnWidth(column));
}

// Frozen columns.

QList<int> BoundGrid::frozenColumns() const
{
    QList<int> columns;
    const QHeaderView* header = horizontalHeader();
    for (int visual = 0; visual < header->count() && columns.size() < frozenCount_; ++visual) {
        const int column = header->logicalIndex(visual);
        if (!header->isSectionHidden(column))
            columns.append(column);
    }
    return columns;
}

int BoundGrid::frozenWidth() const
{
    int width = 0;
    for (int column : frozenColumns())
        width += columnWidth(column);
    return width;
}

void BoundGrid::setFrozenColumnCount(int count)
{
    frozenCount_ = std::max(0, count);
    syncFrozenView();
}

void BoundGrid::freezeColumns(const QList<int>& columns)
{
    if (orderBeforeFreeze_.isEmpty()) {
        for (int visual = 0; visual < horizontalHeader()->count(); ++visual)
            orderBeforeFreeze_.append(horizontalHeader()->logicalIndex(visual));
    }
    int visual = 0;
    for (int column : columns) {
        if (column < 0 || column >= model_->columnCount())
            continue;
        moveColumnToVisual(column, visual++);
    }
    setFrozenColumnCount(visual);
}

void BoundGrid::releaseFrozenColumns()
{
    for (int visual = 0; visual < orderBeforeFreeze_.size(); ++visual)
        moveColumnToVisual(orderBeforeFreeze_.at(visual), visual);
    orderBeforeFreeze_.clear();
    setFrozenColumnCount(0);
}

void BoundGrid::attachFrozenView()
{
    // A view over the rows keeps a header entry per row: the frozen part takes the model only
    // when columns are frozen, so a grid of a million rows opens with one such header.
    QTableView& frozen = frozenPart();
    if (frozen.model() == window_)
        return;
    frozen.setModel(window_);
    frozen.setSelectionModel(selectionModel());
}

void BoundGrid::syncFrozenView()
{
    const QList<int> columns = frozenColumns();
    if (columns.isEmpty() && (!frozen_ || frozen_->model() != window_)) {
        if (frozen_)
            frozen_->hide();
        return;
    }
    attachFrozenView();
    QHeaderView* header = frozen_->horizontalHeader();
    for (int visual = 0; visual < horizontalHeader()->count(); ++visual) {
        const int column = horizontalHeader()->logicalIndex(visual);
        const int from = header->visualIndex(column);
        if (from >= 0 && from != visual)
            header->moveSection(from, visual);
    }
    for (int column = 0; column < model_->columnCount(); ++column) {
        frozen_->setColumnHidden(column, !columns.contains(column));
        if (columns.contains(column))
            frozen_->setColumnWidth(column, columnWidth(column));
    }
    frozen_->setVisible(!columns.isEmpty());
    placeFrozenView();
}

void BoundGrid::placeFrozenView()
{
    if (!frozen_ || frozen_->isHidden())
        return;
    frozen_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    frozen_->setGeometry(verticalHeader()->isVisible() ? verticalHeader()->width() + frameWidth()
                                                       : frameWidth(),
                         frameWidth(), frozenWidth(), viewport()->height() + horizontalHeader()->height());
    frozen_->horizontalScrollBar()->setValue(0);
    frozen_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void BoundGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    placeFrozenView();
}

void BoundGrid::updateGeometries()
{
    QTableView::updateGeometries();
    placeFrozenView();
    syncRowScrollBar();
}

// The row window.

void BoundGrid::setWindowCapacity(int rows)
{
    window_->setCapacity(rows);
    onRowsReloaded();
    syncRowScrollBar();
}

int BoundGrid::rowsInView() const
{
    const int height = verticalHeader()->defaultSectionSize();
    return height > 0 ? viewport()->height() / height + 1 : 1;
}

int BoundGrid::windowMargin() const
{
    // Rows beyond the view on each side, so that a step or a page with the keys lands inside.
    return std::max(0, std::min(2 * rowsInView(), (window_->capacity() - rowsInView()) / 2));
}

void BoundGrid::coverRows(int from, int to)
{
    if (window_->covers(from, to, windowMargin()))
        return;
    const int before = window_->firstRow();
    const int top = before + verticalScrollBar()->value();
    movingWindow_ = true;
    keepSelectionOutsideWindow();
    window_->cover(from, to, windowMargin());
    verticalScrollBar()->setValue(top - window_->firstRow()); // the view stays on its rows
    selectKeptRowsInsideWindow();
    movingWindow_ = false;
    if (window_->firstRow() != before)
        onWindowMoved();
}

void BoundGrid::keepSelectionOutsideWindow()
{
    if (selectionMode() == SingleSelection || allRowsSelected_)
        return;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        keptRows_.insert(window_->gridRow(index.row()));
}

void BoundGrid::selectKeptRowsInsideWindow()
{
    const int first = window_->firstRow();
    const int end = first + window_->rowCount();
    QItemSelection inside;
    if (allRowsSelected_) {
        inside.select(window_->index(0, 0), window_->index(window_->rowCount() - 1, 0));
    } else {
        const auto from = keptRows_.lower_bound(first);
        const auto to = keptRows_.lower_bound(end);
        for (auto row = from; row != to; ++row) {
            const QModelIndex index = window_->index(*row - first, 0);
            inside.select(index, index);
        }
        keptRows_.erase(from, to);
    }
    if (!inside.isEmpty())
        selectionModel()->select(inside, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void BoundGrid::forgetSelectionOutsideWindow()
{
    keptRows_.clear();
    allRowsSelected_ = false;
}

void BoundGrid::selectAll()
{
    QTableView::selectAll();
    allRowsSelected_ = selectionMode() != SingleSelection && window_->isPartial();
}

void BoundGrid::onWindowMoved()
{
    // The current row left the view's indexes when it left the window; back inside, it is shown
    // as current again.
    const int row = window_->windowRow(model_->currentRow());
    if (row < 0 || currentIndex().isValid())
        return;
    movingWindow_ = true;
    selectionModel()->setCurrentIndex(window_->index(row, shownColumn()),
                                      selectionMode() == SingleSelection
                                          ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                          : QItemSelectionModel::NoUpdate);
    movingWindow_ = false;
}

void BoundGrid::keepViewInsideWindow()
{
    if (movingWindow_ || !window_->isPartial())
        return;
    const int top = window_->firstRow() + verticalScrollBar()->value();
    coverRows(top, top + rowsInView() - 1);
}

void BoundGrid::scrollToTopRow(int row)
{
    coverRows(row, row + rowsInView() - 1);
    verticalScrollBar()->setValue(row - window_->firstRow());
}

void BoundGrid::syncRowScrollBar()
{
    const bool partial = window_->isPartial();
    if (verticalScrollBar()->isHidden() != partial)
        verticalScrollBar()->setHidden(partial);
    if (rowBar_->isHidden() == partial)
        rowBar_->setVisible(partial);
    if (!partial)
        return;
    const QSignalBlocker quiet(rowBar_);
    const QScrollBar* inner = verticalScrollBar();
    rowBar_->setRange(0, inner->maximum() + model_->rowCount() - window_->rowCount());
    rowBar_->setPageStep(inner->pageStep());
    rowBar_->setSingleStep(inner->singleStep());
    rowBar_->setValue(window_->firstRow() + inner->value());
}

QModelIndex BoundGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    if (!window_->isPartial())
        return QTableView::moveCursor(cursorAction, modifiers);
    if (model_->currentRow() >= 0)
        coverRows(model_->currentRow(), model_->currentRow()); // steps and pages count from it
    const QModelIndex moved = QTableView::moveCursor(cursorAction, modifiers);
    const bool toEdge =
        (cursorAction == MoveHome || cursorAction == MoveEnd) && (modifiers & Qt::ControlModifier);
    if (!toEdge || !moved.isValid())
        return moved;
    const int row = cursorAction == MoveHome ? 0 : model_->rowCount() - 1;
    coverRows(row, row);
    return window_->index(window_->windowRow(row), moved.column());
}

QRect BoundGrid::visualRect(const QModelIndex& index) const
{
    if (index.model() == model_)
        return QTableView::visualRect(window_->fromGrid(index));
    return QTableView::visualRect(index);
}

void BoundGrid::scrollTo(const QModelIndex& gridOrWindowIndex, ScrollHint hint)
{
    QModelIndex index = gridOrWindowIndex;
    if (index.isValid() && index.model() == model_) {
        coverRows(index.row(), index.row());
        index = window_->fromGrid(index);
    }
    if (!index.isValid())
        return;
    const QList<int> frozen = frozenColumns();
    const int horizontal = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    if (frozen.contains(index.column())) {
        horizontalScrollBar()->setValue(horizontal); // a frozen column is always in view
        return;
    }
    const int hiddenBehind = frozenWidth() - columnViewportPosition(index.column());
    if (!frozen.isEmpty() && hiddenBehind > 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hiddenBehind);
}

// Sort.

bool BoundGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        pressModifiers_ = static_cast<QMouseEvent*>(event)->modifiers();
    if ((watched == rowBar_ || watched == horizontalScrollBar() || watched == verticalScrollBar()) &&
        paintScrollBarFromPicture(*static_cast<QScrollBar*>(watched), event->type()))
        return true;
    return QTableView::eventFilter(watched, event);
}

void BoundGrid::onHeaderClicked(int column)
{
    if (!headerSort_ || !model_->isBound())
        return;
    QList<GridSortKey> keys = model_->sortKeys();
    const auto found = std::find_if(keys.begin(), keys.end(),
                                    [column](const GridSortKey& key) { return key.column == column; });
    const auto flipped = [](Qt::SortOrder order) {
        return order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    };
    if (pressModifiers_ & Qt::ControlModifier) {
        if (found != keys.end())
            found->order = flipped(found->order);
        else
            keys.append({column, Qt::AscendingOrder});
    } else if (keys.size() == 1 && found != keys.end()) {
        found->order = flipped(found->order);
    } else {
        keys = {{column, Qt::AscendingOrder}};
    }
    pressModifiers_ = Qt::NoModifier;
    const BusyGuard busy(this); // a sort without a matching index reads the whole table
    sortByColumns(keys);
}

bool BoundGrid::sortByColumns(const QList<GridSortKey>& keys)
{
    bool sorted = true;
    try {
        model_->sortByColumns(keys);
    } catch (const db::DbError& error) {
        Q_EMIT sortFailed(error.number(), error.text());
        sorted = false;
    }
    // The header turns its indicator at a click; it shows the order the rows really have.
    const QList<GridSortKey>& current = model_->sortKeys();
    for (QHeaderView* header : {horizontalHeader(), frozen_ ? frozen_->horizontalHeader() : nullptr}) {
        if (!header)
            continue;
        header->setSortIndicatorShown(!current.isEmpty());
        if (!current.isEmpty())
            header->setSortIndicator(current.first().column, current.first().order);
    }
    return sorted;
}

// Current row and selection.

void BoundGrid::onCurrentChanged(const QModelIndex& current)
{
    if (reloading_)
        return;
    if (movingWindow_)
        return;
    model_->setCurrentRow(current.isValid() ? window_->gridRow(current.row()) : -1);
    Q_EMIT currentRecordChanged(model_->currentRow());
}

void BoundGrid::onRowsReloaded()
{
    const int row = model_->currentRow();
    reloading_ = true;
    selectionModel()->clear();
    reloading_ = false;
    if (row >= 0)
        setCurrentRecordRow(row);
}

void BoundGrid::setCurrentRecordRow(int row)
{
    if (row < 0 || row >= model_->rowCount()) {
        selectionModel()->clear(); // reports the row change to -1
        if (model_->currentRow() >= 0) {
            model_->setCurrentRow(-1);
            Q_EMIT currentRecordChanged(-1);
        }
        return;
    }
    coverRows(row, row);
    const QModelIndex index = window_->index(window_->windowRow(row), shownColumn());
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

int BoundGrid::shownColumn() const
{
    int column = currentIndex().isValid() ? currentIndex().column() : horizontalHeader()->logicalIndex(0);
    if (isColumnHidden(column)) {
        for (int visual = 0; visual < horizontalHeader()->count(); ++visual) {
            column = horizontalHeader()->logicalIndex(visual);
            if (!isColumnHidden(column))
                break;
        }
    }
    return std::max(column, 0);
}

bool BoundGrid::setCurrentBookmark(db::Bookmark bookmark)
{
    const int row = model_->rowOfBookmark(bookmark);
    if (row < 0)
        return false;
    setCurrentRecordRow(row);
    return true;
}

QList<int> BoundGrid::selectedRecordRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.append(window_->gridRow(index.row()));
    if (allRowsSelected_) {
        for (int row = 0; row < model_->rowCount(); ++row) {
            if (window_->windowRow(row) < 0)
                rows.append(row);
        }
    }
    rows.append(QList<int>(keptRows_.begin(), keptRows_.end()));
    std::sort(rows.begin(), rows.end());
    return rows;
}

void BoundGrid::setMultiSelection(bool multiple)
{
    const SelectionMode mode = multiple ? ExtendedSelection : SingleSelection;
    setSelectionMode(mode);
    if (frozen_)
        frozen_->setSelectionMode(mode);
}

// Find.

bool BoundGrid::findFirst(const QString& jetCondition)
{
    lastFind_ = jetCondition;
    const std::optional<int> row = model_->findFirst(jetCondition);
    if (row)
        setCurrentRecordRow(*row);
    return row.has_value();
}

bool BoundGrid::findNext()
{
    if (lastFind_.isEmpty())
        return false;
    const std::optional<int> row = model_->findNext(lastFind_, currentRecordRow());
    if (row)
        setCurrentRecordRow(*row);
    return row.has_value();
}

// Layout.

GridLayout BoundGrid::columnLayout(const QString& key) const
{
    GridLayout layout;
    layout.key = key;
    layout.frozenColumns = frozenCount_;
    const QHeaderView* header = horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        layout.columns.append({model_->fieldName(column), columnWidthTwips(column), isColumnHidden(column)});
    }
    return layout;
}

void BoundGrid::applyColumnLayout(const GridLayout& layout)
{
    int visual = 0;
    for (const GridColumnLayout& stored : layout.columns) {
        const int column = model_->columnOfField(stored.field);
        if (column < 0)
            continue;
        moveColumnToVisual(column, visual++);
        setColumnWidthTwips(column, stored.hidden ? 0 : stored.widthTwips);
    }
    orderBeforeFreeze_.clear();
    setFrozenColumnCount(layout.frozenColumns);
}

void BoundGrid::saveLayout(const QString& path, const QString& key) const
{
    writeGridLayout(path, columnLayout(key));
}

bool BoundGrid::loadLayout(const QString& path, const QString& key)
{
    const std::optional<GridLayout> layout = readGridLayout(path, key);
    if (!layout)
        return false;
    applyColumnLayout(*layout);
    return true;
}

// Export.

QList<GridExportColumn> BoundGrid::shownColumns() const
{
    QList<GridExportColumn> columns;
    const QHeaderView* header = horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (!isColumnHidden(column))
            columns.append({column, model_->columnCaption(column)});
    }
    return columns;
}

void BoundGrid::exportRows(const QString& path, GridExportFormat format, bool selectedOnly, QChar separator)
{
    GridExportOptions options;
    options.columns = shownColumns();
    if (selectedOnly)
        options.rows = selectedRecordRows();
    options.separator = separator;
    exportGrid(*model_, path, format, options);
}

} // namespace zv::ui
