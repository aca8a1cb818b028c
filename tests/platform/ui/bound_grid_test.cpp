/*
 * Drives a grid that shows the rows of a table or query, and checks sorting, finding, frozen
 * columns, widths, binding again and stored layouts. The shared test class binds one grid to
 * Kunden and shows it, so that simulated clicks and keys land on real cells. After an action the
 * tests compare views of the same state that must agree: the row the grid calls current, its
 * selection, and the record its recordset stands on. Rows count from 0 in display order, while
 * Nummer starts at 1 in table order, so row 2 holds Nummer 3 until something sorts or binds again.
 */
#include "bound_grid_fixture.h"

#include "platform/db/core/db_error.h"
#include "platform/ui/grid/bound_grid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <limits>

namespace zv::ui::test
{
namespace
{

class BoundGridTest : public BoundGridFixture
{
  protected:
    BoundGridTest()
    {
        // At 96 dpi, 2000 twips are about 133 pixels, so the six columns need some 800 pixels in a
        // grid 400 wide. That surplus is what lets the sideways scrolling test scroll at all.
        grid.resize(400, 300);
        // The widths follow the binding, because binding to new fields starts the columns afresh.
        grid.bind(db, {"Kunden"});
        for (int column = 0; column < 6; ++column)
            grid.setColumnWidthTwips(column, 2000);
        grid.show();
        // Clicks and cell rectangles need a window that is laid out. EXPECT is used because the
        // ASSERT macros return from their function, which a constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    // Clicks the middle of a section. The column is a logical index, so the helper still finds it
    // after columns were moved, but the section has to be scrolled into view for the click to hit
    // it.
    void clickHeader(int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QHeaderView* header = grid.horizontalHeader();
        const QPoint point(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                           header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers, point);
    }
    // The name as the grid displays it, whereas currentName asks the recordset. Comparing the two
    // kinds of answer shows whether the record really moved along with the row.
    QString nameAt(int row) const { return grid.cellText(row, Name); }
    QString currentName() const { return grid.gridModel().recordset()->field("Name").toString(); }

    BoundGrid grid;
};

TEST_F(BoundGridTest, HeaderClicksSortAscendingThenDescendingAndCtrlAddsAColumn)
{
    clickHeader(Name);
    // Ä sorts among the A names, by its next letter: Apfel comes before Ärger, and both before
    // Bach. A sort by character code would put Ärger behind Zander.
    EXPECT_EQ(QStringList({nameAt(0), nameAt(1), nameAt(2), nameAt(3)}),
              QStringList({"Adler", "Apfel", "Ärger", "Bach"}));
    EXPECT_EQ(grid.horizontalHeader()->sortIndicatorSection(), Name);
    clickHeader(Name);
    EXPECT_EQ(nameAt(0), "Zander");
    EXPECT_EQ(grid.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

    // A plain click on another column replaces the sort keys. The first Ctrl click then adds
    // Nummer ascending behind Vorname, and the second turns just that key to descending.
    clickHeader(Vorname);
    clickHeader(Nummer, Qt::ControlModifier);
    clickHeader(Nummer, Qt::ControlModifier);
    EXPECT_EQ(grid.gridModel().sortKeys(),
              (QList<GridSortKey>{{Vorname, Qt::AscendingOrder}, {Nummer, Qt::DescendingOrder}}));
    EXPECT_EQ(grid.cellText(0, Nummer), "300");
}

TEST_F(BoundGridTest, ARefusedSortIsReportedAndChangesNothing)
{
    // The column name contains a closing bracket, and a sort by it is refused with
    // InvalidCriteria. The query brings its own descending order, so row 0 shows 300 as long as
    // nothing was sorted.
    grid.bind(db, {"SELECT Nummer AS \"Nr]\", Name FROM Kunden ORDER BY Nummer DESC"});
    QSignalSpy failures(&grid, &BoundGrid::sortFailed);
    clickHeader(0);
    ASSERT_EQ(failures.count(), 1);
    EXPECT_EQ(failures.first().at(0).toInt(), db::err::InvalidCriteria);
    // An indicator left on the header would announce an order that the rows do not have.
    EXPECT_FALSE(grid.horizontalHeader()->isSortIndicatorShown());
    EXPECT_EQ(grid.cellText(0, 0), "300");
    // The refusal leaves the grid usable: the next click on a sortable column works.
    clickHeader(1);
    EXPECT_EQ(grid.cellText(0, 1), "Adler");
}

TEST_F(BoundGridTest, SortKeepsTheSelectedRecord)
{
    grid.setCurrentRecordRow(199); // Bach
    clickHeader(Name);
    // The record moves from row 199 to row 3, behind Adler, Apfel and Ärger. Current row and
    // selection have to follow the record rather than stay at the old number.
    EXPECT_EQ(grid.currentRecordRow(), 3);
    EXPECT_EQ(grid.selectedRecordRows(), QList<int>{3});
    EXPECT_EQ(currentName(), "Bach");
}

TEST_F(BoundGridTest, FindFirstNextAndNotFound)
{
    QSignalSpy changes(&grid, &BoundGrid::currentRecordChanged);
    // The search runs in display order, here the table's: Ärger at row 49, then Adler, then Apfel
    // at row 149. The pattern A* also matches Ä.
    EXPECT_TRUE(grid.findFirst("Name Like 'A*'"));
    EXPECT_EQ(grid.currentRecordRow(), 49);
    EXPECT_EQ(currentName(), "Ärger");
    EXPECT_TRUE(grid.findNext());
    EXPECT_EQ(currentName(), "Adler");
    EXPECT_TRUE(grid.findNext());
    EXPECT_EQ(grid.currentRecordRow(), 149);
    const QRect visible = grid.viewport()->rect();
    // A hit must be scrolled into sight as well as made current.
    EXPECT_TRUE(visible.contains(grid.visualRect(grid.gridModel().index(149, Name)).center()));
    // A search without a hit leaves the current record where it was, both when the matches run out
    // and when a new criterion matches nothing.
    EXPECT_FALSE(grid.findNext());
    EXPECT_EQ(grid.currentRecordRow(), 149);
    EXPECT_FALSE(grid.findFirst("Name Like '*xyz*'"));
    EXPECT_EQ(currentName(), "Apfel");
    // Three hits give three signals; the two failed searches give none.
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(changes.last().at(0).toInt(), 149);
}

TEST_F(BoundGridTest, FrozenColumnsStayWhileTheOthersScroll)
{
    // Freezing moves the named columns to the front of the header in the given order, so Nummer,
    // otherwise first, becomes the third.
    grid.freezeColumns({Name, Vorname});
    QTableView* frozen = grid.frozenView();
    ASSERT_TRUE(frozen->isVisible());
    EXPECT_EQ(grid.horizontalHeader()->logicalIndex(0), Name);
    EXPECT_EQ(grid.horizontalHeader()->logicalIndex(2), Nummer);

    grid.scrollTo(grid.gridModel().index(0, Bemerkung));
    EXPECT_GT(grid.horizontalScrollBar()->value(), 0);
    // The frozen view has all six columns too and hides those that scroll; what remains visible
    // must be exactly the frozen pair.
    QList<int> shown;
    for (int column = 0; column < 6; ++column) {
        if (!frozen->isColumnHidden(column))
            shown << column;
    }
    EXPECT_EQ(shown, (QList<int>{Name, Vorname}));
    EXPECT_EQ(frozen->columnViewportPosition(Name), 0);
    EXPECT_EQ(frozen->width(), grid.columnWidth(Name) + grid.columnWidth(Vorname));
    // The first scrolling column is kept clear of the frozen ones when it becomes current.
    grid.scrollTo(grid.gridModel().index(0, Nummer));
    EXPECT_GE(grid.columnViewportPosition(Nummer), frozen->width());

    // Both views have to scroll vertically together, or the frozen cells would stand beside the
    // wrong rows.
    grid.verticalScrollBar()->setValue(100);
    EXPECT_EQ(frozen->verticalScrollBar()->value(), 100);

    grid.releaseFrozenColumns();
    EXPECT_FALSE(frozen->isVisible());
    // Releasing also undoes the move to the front: each column is back at the position of its own
    // index.
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(grid.horizontalHeader()->logicalIndex(column), column);
}

TEST_F(BoundGridTest, KeysMoveTheCurrentRecord)
{
    grid.setFocus();
    grid.setCurrentRecordRow(0);
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.currentRecordRow(), 2);
    EXPECT_EQ(grid.gridModel().recordset()->field("Nummer").toInt(), 3);
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid.currentRecordRow(), kRows - 1);
    EXPECT_EQ(grid.gridModel().recordset()->field("Nummer").toInt(), kRows);
    QTest::keyClick(&grid, Qt::Key_PageUp);
    // How far a page reaches depends on the height of the viewport, so the test asks merely that
    // the row went up.
    EXPECT_LT(grid.currentRecordRow(), kRows - 1);
    QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid.currentRecordRow(), 0);
}

TEST_F(BoundGridTest, ClicksAndDoubleClicksNameTheRow)
{
    QSignalSpy doubleClicks(&grid, &BoundGrid::rowDoubleClicked);
    const QRect cell = grid.visualRect(grid.gridModel().index(3, Nummer));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(grid.currentRecordRow(), 3);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    // The single click before it must not count as a double click.
    ASSERT_EQ(doubleClicks.count(), 1);
    EXPECT_EQ(doubleClicks.first().at(0).toInt(), 3);
    EXPECT_EQ(grid.cellText(3, Nummer), "4");
}

TEST_F(BoundGridTest, TheFrozenPartShowsTheRowsAndSelectionOfTheGrid)
{
    // The row is selected before the frozen view is put to use, which shows that the view takes
    // over an existing selection and not just later changes.
    grid.setCurrentRecordRow(5);
    grid.freezeColumns({Name});
    QTableView* frozen = grid.frozenView();
    ASSERT_EQ(frozen->model()->rowCount(), grid.gridModel().rowCount());
    EXPECT_EQ(frozen->model()->index(5, Name).data().toString(), nameAt(5));
    EXPECT_TRUE(frozen->selectionModel()->isRowSelected(5, {})); // selected before the freeze

    // The spy listens to the grid while the clicks go to the frozen viewport: the grid has to
    // report them as its own, with its own row number.
    QSignalSpy doubleClicks(&grid, &BoundGrid::rowDoubleClicked);
    const QRect cell = frozen->visualRect(frozen->model()->index(3, Name));
    QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(grid.currentRecordRow(), 3);
    EXPECT_EQ(grid.selectedRecordRows(), (QList<int>{3}));
    QTest::mouseDClick(frozen->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(doubleClicks.count(), 1);
    EXPECT_EQ(doubleClicks.first().at(0).toInt(), 3);
}

TEST_F(BoundGridTest, WidthsInTwipsAndHiddenColumns)
{
    // Width 0 hides the column, and a positive width shows it again.
    grid.setColumnWidthTwips(Vorname, 0);
    EXPECT_TRUE(grid.isColumnHidden(Vorname));
    EXPECT_EQ(grid.columnWidthTwips(Vorname), 0);
    grid.setColumnWidthTwips(Vorname, 1440);
    EXPECT_FALSE(grid.isColumnHidden(Vorname));
    // An inch has 1440 twips, so the column is as many pixels wide as the screen has dots per
    // inch.
    EXPECT_EQ(grid.columnWidth(Vorname), grid.logicalDpiX());
    EXPECT_EQ(grid.columnWidthTwips(Vorname), 1440);
}

TEST_F(BoundGridTest, ABindingToTheSameFieldsWithWidthsKeepsTheHeaderAndShowsTheNewRows)
{
    const int widths[] = {2880, 0, 1440, 2880}; // Datum and Bemerkung beyond the list: hidden
    grid.bind(db, {"Kunden", "[Nummer] <= 3"}, widths);
    grid.setColumnCaption(Name, "Familienname");
    grid.horizontalHeader()->moveSection(grid.horizontalHeader()->visualIndex(Betrag), 0); // by the user
    grid.setCurrentRecordRow(1);
    // Releasing drops the rows but keeps the columns and field names. The next binding compares
    // its fields with these to decide whether the header can stay.
    grid.gridModel().releaseRows();
    EXPECT_EQ(grid.gridModel().rowCount(), 0);
    EXPECT_FALSE(grid.gridModel().isBound());
    EXPECT_EQ(grid.gridModel().columnCount(), 6);
    EXPECT_EQ(grid.gridModel().fieldName(Betrag), "Betrag");

    db.execute("INSERT INTO Kunden (Nummer, Name) VALUES (0, 'Neu')");
    // The spies start after the first binding, so they count what the second one does to the
    // header.
    QSignalSpy sections(grid.horizontalHeader(), &QHeaderView::sectionCountChanged);
    QSignalSpy resized(grid.horizontalHeader(), &QHeaderView::sectionResized);
    // Nummer 0 also meets the criterion, which makes four rows, and the order by Nummer puts it
    // first. The order is new but the fields are the same, so the header is kept.
    grid.bind(db, {"Kunden", "[Nummer] <= 3", "[Nummer]"}, widths);
    EXPECT_EQ(sections.count(), 0); // the header was not built again
    EXPECT_EQ(resized.count(), 0);  // nor its columns hidden, shown or sized again
    EXPECT_EQ(grid.horizontalHeader()->visualIndex(Betrag), Betrag); // back in field order
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(grid.columnWidthTwips(column), column < 4 ? widths[column] : 0) << column;
    EXPECT_EQ(grid.gridModel().headerData(Name, Qt::Horizontal).toString(), "Name"); // captions afresh
    EXPECT_EQ(grid.currentRecordRow(), -1);
    ASSERT_EQ(grid.gridModel().rowCount(), 4); // the row added between the bindings is shown
    EXPECT_EQ(grid.rowWindow().rowCount(), 4);
    EXPECT_EQ(nameAt(0), "Neu");
    EXPECT_EQ(nameAt(3), "Name003");

    // Other fields: the columns and the header start afresh.
    grid.gridModel().releaseRows();
    grid.bind(db, {"SELECT Nummer, Name FROM Kunden WHERE Nummer = 1"}, widths);
    EXPECT_EQ(grid.gridModel().columnCount(), 2);
    EXPECT_EQ(grid.horizontalHeader()->count(), 2);
    EXPECT_EQ(nameAt(0), "Name001");
    // Two fields take the first two widths of the list, 2880 and 0, so Name is hidden. Its text
    // can still be read, as nameAt shows.
    EXPECT_EQ(grid.columnWidthTwips(Name), 0);
}

TEST_F(BoundGridTest, LayoutRoundTripAndFilesThatGiveDefaults)
{
    const QString path = folder.file("grid1.cnf");
    grid.horizontalHeader()->moveSection(grid.horizontalHeader()->visualIndex(Betrag), 0);
    grid.setColumnWidthTwips(Name, 3000);
    grid.setColumnWidthTwips(Bemerkung, 0);
    // Betrag was moved to the front above, so freezing one column by count freezes Betrag.
    grid.setFrozenColumnCount(1);
    grid.saveLayout(path, "sevDataGrid");
    const GridLayout saved = grid.columnLayout("sevDataGrid");

    BoundGrid other;
    other.bind(db, {"Kunden"});
    const GridLayout defaults = other.columnLayout("sevDataGrid");
    EXPECT_FALSE(other.loadLayout(folder.file("fehlt.cnf"), "sevDataGrid"));
    // The file exists but was saved under another key, so it is not applied.
    EXPECT_FALSE(other.loadLayout(path, "andererSchluessel"));
    // JSON that breaks off, bytes that are no JSON, and valid JSON that is an array instead of an
    // object. The explicit length keeps the bytes behind the leading zero, which would otherwise
    // end the string.
    for (const QByteArray& broken : {QByteArray("{\"key\": \"sevDataGrid\", \"columns\": [{\"fi"),
                                     QByteArray("\x00\xff garbage", 10), QByteArray("[1, 2]")}) {
        EXPECT_FALSE(other.loadLayout(folder.write("kaputt.cnf", broken), "sevDataGrid"));
        EXPECT_EQ(other.columnLayout("sevDataGrid"), defaults);
    }
    // The same grid that turned down the broken files still accepts the good one and then matches
    // the saved layout in order, widths, hidden and frozen columns.
    ASSERT_TRUE(other.loadLayout(path, "sevDataGrid"));
    EXPECT_EQ(other.columnLayout("sevDataGrid"), saved);
    EXPECT_EQ(other.horizontalHeader()->logicalIndex(0), Betrag);
    EXPECT_EQ(other.columnWidthTwips(Name), 3000);
    EXPECT_TRUE(other.isColumnHidden(Bemerkung));
    EXPECT_EQ(other.frozenColumnCount(), 1);
}

// A width beyond what a layout keeps is shown as the widest column, not as an overflow.
TEST_F(BoundGridTest, AWidthBeyondTheRangeShowsTheWidestColumn)
{
    // A value beyond the limit, the limit itself and the largest int all end at the limit. The
    // largest int times the dots per inch no longer fits an int, so converting it carelessly could
    // give a negative width.
    for (const int twips : {30'018'030, MaxColumnWidthTwips, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(twips);
        grid.setColumnWidthTwips(Name, twips);
        EXPECT_FALSE(grid.isColumnHidden(Name));
        EXPECT_GT(grid.columnWidth(Name), 0);
        EXPECT_EQ(grid.columnWidthTwips(Name), MaxColumnWidthTwips);
    }
}

// A layout file with a number out of its range, or not whole, is broken: the defaults stand.
TEST(GridLayoutFile, NumbersOutOfRangeMakeTheFileBroken)
{
    // The values go into the JSON as raw text, which lets a case write a fraction, an exponent or
    // a quoted string. The markers are filled by number, so %1 is the width although %2 stands
    // first.
    const auto text = [](const char* width, const char* frozen) {
        return QStringLiteral(R"({"key": "g", "frozenColumns": %2,
                                  "columns": [{"field": "Name", "width": %1, "hidden": false}]})")
            .arg(QLatin1String(width), QLatin1String(frozen));
    };
    struct Case {
        const char* width;
        const char* frozen;
        bool read;
    };
    // The text lists one column, so one frozen column is accepted and two are refused. 4294967297
    // is 2 to the power of 32 plus 1 and would pass as 1 if it were cut to 32 bits. A quoted 1500
    // is a string, not a number.
    const Case cases[] = {
        {"1500", "1", true},
        {"1000000", "0", true},
        {"30018030", "0", false},
        {"6666666663", "0", false},
        {"-1", "0", false},
        {"1500.5", "0", false},
        {"1e300", "0", false},
        {"\"1500\"", "0", false},
        {"1500", "2", false},
        {"1500", "-1", false},
        {"1500", "4294967297", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " " + c.frozen);
        const std::optional<GridLayout> layout = parseGridLayout(text(c.width, c.frozen), "g");
        EXPECT_EQ(layout.has_value(), c.read);
        if (layout) {
            EXPECT_EQ(layout->columns.front().widthTwips, QString::fromLatin1(c.width).toInt());
        }
    }
}

TEST_F(BoundGridTest, ALayoutOfAnotherTableAppliesToTheFieldsItNames)
{
    // The unknown field is skipped and takes no position, so Vorname, second in the list, becomes
    // the first column. Name is not listed and stays visible.
    GridLayout layout{
        "sevDataGrid", {{"Gibtsnicht", 500, false}, {"Vorname", 1500, false}, {"Nummer", 0, true}}, 0};
    grid.applyColumnLayout(layout);
    EXPECT_EQ(grid.horizontalHeader()->logicalIndex(0), Vorname);
    EXPECT_EQ(grid.columnWidthTwips(Vorname), 1500);
    EXPECT_TRUE(grid.isColumnHidden(Nummer));
    EXPECT_FALSE(grid.isColumnHidden(Name));
}

} // namespace
} // namespace zv::ui::test
