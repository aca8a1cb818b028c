/*
 * Tests a grid whose view holds a short run of rows while its model, row scroll bar, selection and
 * current record still speak of all of them. Two numberings meet here: grid rows count the whole
 * result, window rows count what the view holds, and gridRow and windowRow translate between them.
 * Keys, wheel, scroll bar, find and sort move the window, and with it the translation, so a window
 * row is good only until the next move. The helpers translate on each call, and several tests take
 * their expected values from a second grid of the same size that needs no window.
 */
#include "bound_grid_fixture.h"

#include "platform/ui/grid/bound_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <utility>
#include <vector>

namespace zv::ui::test
{
namespace
{

// A grid whose view holds 40 of the 300 rows at a time, beside one that holds them all: keys,
// wheel, scroll bar and clicks must give the same rows on both.
class BoundGridWindowTest : public BoundGridFixture
{
  protected:
    static constexpr int kCapacity = 40;

    BoundGridWindowTest()
    {
        for (BoundGrid* view : {&grid, &whole}) {
            view->resize(400, 300);
            view->bind(db, {"Kunden"});
            view->show();
            // EXPECT again, since ASSERT cannot return from a constructor.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
        }
        // The capacity is cut on a grid already bound and shown, so the window has to take effect
        // on rows the view holds. The other grid keeps the default capacity, into which the 300
        // rows fit.
        grid.setWindowCapacity(kCapacity);
    }

    // rowAt(0) gives the view's row at the upper edge, which the window turns into a grid row. It
    // takes any table view, so the frozen part can be measured with the same window.
    static int topRow(const QTableView& view, const BoundGridWindow& window)
    {
        return window.gridRow(view.rowAt(0));
    }
    int topRow() const { return topRow(grid, grid.rowWindow()); }
    // The row is shown whole (whatever the columns scrolled sideways).
    bool inView(int row) const
    {
        // A row outside the window has no valid rectangle and counts as not in view. The bottom of
        // a QRect is its last pixel row, hence the strict comparison with the height.
        const QRect cell = grid.visualRect(grid.gridModel().index(row, Nummer));
        return cell.isValid() && cell.top() >= 0 && cell.bottom() < grid.viewport()->height();
    }
    // The grid row the view shows as current (-1: none).
    int shownCurrentRow() const
    {
        // Comes from the view's own current index, unlike currentRecordRow. The two can differ,
        // because the current record may lie outside the window.
        return grid.currentIndex().isValid() ? grid.rowWindow().gridRow(grid.currentIndex().row()) : -1;
    }
    int currentNummer() const { return grid.gridModel().recordset()->field("Nummer").toInt(); }
    static void wheel(BoundGrid& view, int notches)
    {
        const QPoint point = view.viewport()->rect().center();
        for (int i = 0; i < notches; ++i) {
            // An angle of 120 is one notch of a usual wheel, and the minus sign scrolls down. The
            // event goes to the viewport, where a real wheel event would arrive.
            QWheelEvent event(point, view.viewport()->mapToGlobal(point), {}, {0, -120}, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view.viewport(), &event);
        }
    }

    BoundGrid grid;
    // The view holds all its rows, so its row numbers are grid rows and its own scroll bar gives
    // the expected values.
    BoundGrid whole;
};

TEST_F(BoundGridWindowTest, TheViewHoldsTheWindowAndTheRowScrollBarSpansAllRows)
{
    // The view has 40 rows while the model still counts 300.
    EXPECT_EQ(grid.verticalHeader()->count(), kCapacity);
    EXPECT_EQ(grid.gridModel().rowCount(), kRows);
    EXPECT_TRUE(grid.rowScrollBar()->isVisible());
    EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
    // Both grids have the same size, so equal range and page step mean that the bar spans all rows
    // and not the 40 in the window.
    EXPECT_EQ(grid.rowScrollBar()->maximum(), whole.verticalScrollBar()->maximum());
    EXPECT_EQ(grid.rowScrollBar()->pageStep(), whole.verticalScrollBar()->pageStep());

    // Rows that fit into the window: the view's own scroll bar, as before.
    grid.setWindowCapacity(BoundGridWindow::kDefaultCapacity);
    EXPECT_EQ(grid.verticalHeader()->count(), kRows);
    EXPECT_FALSE(grid.rowScrollBar()->isVisible());
    EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
}

TEST_F(BoundGridWindowTest, KeysReachTheSameRowsAsOnAGridThatHoldsAllRows)
{
    using Keys = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
    // Round brackets pick the vector constructor that repeats one key the given number of times.
    const auto times = [](int count, Qt::Key key) { return Keys(std::size_t(count), {key, Qt::NoModifier}); };
    // The first sequence is taken by value, so toEnd can serve as the start of several cases.
    const auto then = [](Keys first, const Keys& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };
    const Keys toEnd{{Qt::Key_End, Qt::ControlModifier}};
    const Keys toHome{{Qt::Key_Home, Qt::ControlModifier}};
    const struct {
        const char* name;
        Keys keys;
    } cases[] = {
        {"down past the window", times(55, Qt::Key_Down)},
        {"ctrl end", toEnd},
        {"ctrl end, ctrl home", then(toEnd, toHome)},
        {"up from the end", then(toEnd, times(70, Qt::Key_Up))},
        {"pages down", times(12, Qt::Key_PageDown)},
        {"pages down and up", then(times(12, Qt::Key_PageDown), times(5, Qt::Key_PageUp))},
        {"pages up from the end", then(toEnd, times(9, Qt::Key_PageUp))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (BoundGrid* view : {&grid, &whole}) {
            // Both grids start at row 0 again, which keeps the cases independent. 55 steps down
            // end at row 55, beyond the 40 rows of the first window; 70 steps up from row 299 end
            // at 229.
            view->setCurrentRecordRow(0);
            view->setFocus();
            for (const auto& [key, modifiers] : c.keys)
                QTest::keyClick(view, key, modifiers);
        }
        const int row = whole.currentRecordRow();
        EXPECT_EQ(grid.currentRecordRow(), row);
        EXPECT_EQ(shownCurrentRow(), row);
        // The rows are in table order, so the recordset must stand on the Nummer one above the
        // row.
        EXPECT_EQ(currentNummer(), row + 1);
        EXPECT_TRUE(inView(row));
        EXPECT_EQ(grid.rowScrollBar()->value(), whole.verticalScrollBar()->value());
        EXPECT_EQ(grid.selectedRecordRows(), QList<int>{row});
    }
}

TEST_F(BoundGridWindowTest, TheWheelScrollsPastTheWindowAsFarAsOnAGridThatHoldsAllRows)
{
    // The notches add up, since nothing scrolls back in between: the comparisons come after 10, 15
    // and 55 notches.
    for (const int notches : {10, 5, 40}) {
        wheel(grid, notches);
        wheel(whole, notches);
        EXPECT_EQ(topRow(), whole.rowAt(0));
        EXPECT_EQ(grid.rowScrollBar()->value(), whole.verticalScrollBar()->value());
    }
    // Makes sure the comparison went past the first window; within it, a window that never moved
    // would pass too.
    EXPECT_GT(topRow(), kCapacity);
}

TEST_F(BoundGridWindowTest, TheRowScrollBarScrollsWithoutChangingTheCurrentRecord)
{
    grid.setCurrentRecordRow(2);
    grid.rowScrollBar()->setValue(200);
    EXPECT_EQ(topRow(), 200);
    // The point lies just inside the first cell. Grid row 200 shows Nummer 201, so the right data
    // moved along and not just the number.
    EXPECT_EQ(grid.indexAt({1, 1}).data().toString(), "201");
    // Scrolling takes row 2 out of the view but leaves the record alone, as on a plain table.
    EXPECT_EQ(grid.currentRecordRow(), 2);
    EXPECT_EQ(currentNummer(), 3);
    EXPECT_FALSE(inView(2));

    grid.rowScrollBar()->setValue(grid.rowScrollBar()->maximum());
    // The end of the bar must show the last row whole, not cut off at the lower edge.
    EXPECT_TRUE(inView(kRows - 1));

    // Back at the top, the current record is shown as current and selected again.
    grid.rowScrollBar()->setValue(0);
    EXPECT_EQ(topRow(), 0);
    EXPECT_EQ(shownCurrentRow(), 2);
    EXPECT_EQ(grid.selectedRecordRows(), QList<int>{2});
    EXPECT_EQ(grid.currentRecordRow(), 2);
}

TEST_F(BoundGridWindowTest, ClicksBeyondTheWindowNameTheGridRow)
{
    QSignalSpy clicks(&grid, &BoundGrid::rowClicked);
    QSignalSpy doubleClicks(&grid, &BoundGrid::rowDoubleClicked);
    grid.rowScrollBar()->setValue(150);
    // With row 150 on top, 152 is the third row in sight. A signal that passed on the view's own
    // row would name a number below 40.
    const QRect cell = grid.visualRect(grid.gridModel().index(152, Nummer));
    ASSERT_TRUE(grid.viewport()->rect().contains(cell.center()));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(grid.currentRecordRow(), 152);
    EXPECT_EQ(currentNummer(), 153);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(doubleClicks.count(), 1);
    EXPECT_EQ(doubleClicks.first().at(0).toInt(), 152);
    EXPECT_EQ(clicks.first().at(0).toInt(), 152);

    grid.setMultiSelection(true);
    // The rectangle is fetched anew for the second click; Ctrl then adds row 156 and keeps 152.
    const QRect other = grid.visualRect(grid.gridModel().index(156, Nummer));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ControlModifier, other.center());
    EXPECT_EQ(grid.selectedRecordRows(), (QList<int>{152, 156}));
}

TEST_F(BoundGridWindowTest, SelectedRowsStaySelectedWhileTheWindowMoves)
{
    grid.setMultiSelection(true);
    // Clicks a row that is already in view; the caller has to scroll there first. The lambda
    // returns nothing because ASSERT_TRUE needs that, and a failure leaves the lambda, not the
    // test.
    const auto click = [this](int row, Qt::KeyboardModifiers modifiers) {
        const QRect cell = grid.visualRect(grid.gridModel().index(row, Nummer));
        ASSERT_TRUE(cell.isValid());
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers, cell.center());
    };
    click(5, Qt::NoModifier);
    click(7, Qt::ControlModifier);
    // Rows 5 and 7 leave the window here, so the grid has to remember them while the view holds
    // other rows.
    grid.rowScrollBar()->setValue(200);
    click(202, Qt::ControlModifier);
    EXPECT_EQ(grid.selectedRecordRows(), (QList<int>{5, 7, 202}));
    grid.rowScrollBar()->setValue(0);
    // Back in the window, the row must also look selected in the view and not just be listed by
    // the grid.
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(grid.rowWindow().windowRow(5), {}));
    click(7, Qt::ControlModifier); // deselects it
    grid.rowScrollBar()->setValue(grid.rowScrollBar()->maximum());
    EXPECT_EQ(grid.selectedRecordRows(), (QList<int>{5, 202}));

    // A click without Ctrl selects only its row, also when the others lie outside the window.
    click(kRows - 1, Qt::NoModifier);
    EXPECT_EQ(grid.selectedRecordRows(), QList<int>{kRows - 1});
    // Row 202 was outside the window when the plain click cleared the selection. Bringing it back
    // shows that no old mark returns with it.
    grid.rowScrollBar()->setValue(200);
    EXPECT_FALSE(grid.selectionModel()->isRowSelected(grid.rowWindow().windowRow(202), {}));

    // Select all: every row, wherever the window stands.
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier);
    // The view can mark at most its 40 rows, so the count of 300 has to come from the grid.
    EXPECT_EQ(grid.selectedRecordRows().size(), kRows);
    grid.rowScrollBar()->setValue(0);
    EXPECT_EQ(grid.selectedRecordRows().size(), kRows);
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(grid.rowWindow().windowRow(3), {}));
    // One plain click must end the selection of all rows, including those outside the window.
    click(4, Qt::NoModifier);
    EXPECT_EQ(grid.selectedRecordRows(), QList<int>{4});
}

TEST_F(BoundGridWindowTest, JumpsSortAndFindShowTheirRowBeyondTheWindow)
{
    grid.setCurrentRecordRow(kRows - 1);
    EXPECT_TRUE(inView(kRows - 1));
    EXPECT_EQ(currentNummer(), kRows);

    EXPECT_TRUE(grid.findFirst("Nummer = 250"));
    EXPECT_EQ(grid.currentRecordRow(), 249);
    EXPECT_TRUE(inView(249));
    EXPECT_EQ(shownCurrentRow(), 249);

    grid.setCurrentRecordRow(199); // Bach, row 3 in name order
    grid.sortByColumns({{Name, Qt::AscendingOrder}});
    EXPECT_EQ(grid.currentRecordRow(), 3);
    EXPECT_EQ(shownCurrentRow(), 3);
    EXPECT_TRUE(inView(3));
    grid.sortByColumns({{Name, Qt::DescendingOrder}});
    // Three names precede Bach in ascending order, so in descending order three follow it: row 296
    // of 0 to 299.
    EXPECT_EQ(grid.currentRecordRow(), kRows - 4);
    EXPECT_TRUE(inView(kRows - 4));
    EXPECT_EQ(grid.gridModel().recordset()->field("Name").toString(), "Bach");
}

TEST_F(BoundGridWindowTest, TheFrozenPartFollowsTheWindow)
{
    grid.freezeColumns({Name});
    QTableView* frozen = grid.frozenView();
    grid.rowScrollBar()->setValue(200);
    // The frozen view is measured with the grid's window, because both have to hold the same run
    // of rows.
    EXPECT_EQ(topRow(*frozen, grid.rowWindow()), 200);
    EXPECT_EQ(frozen->indexAt({1, 1}).data().toString(), grid.cellText(200, Name));
}

} // namespace
} // namespace zv::ui::test
