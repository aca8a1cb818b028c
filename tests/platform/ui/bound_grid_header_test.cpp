#include "bound_grid_fixture.h"

#include "platform/ui/grid/bound_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <functional>

namespace zv::ui::test
{
namespace
{

// The grid's header is as high and wide as Qt's header measuring every caption afresh, also after
// captions, font, sort indicator and hidden columns changed.
class BoundGridHeaderTest : public BoundGridFixture
{
  protected:
    BoundGridHeaderTest()
    {
        grid.resize(500, 300);
        grid.bind(db, {"Kunden"});
        grid.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    // A header of Qt's own over the same columns, font and indicator, measured now.
    QSize freshlyMeasured()
    {
        QHeaderView fresh(Qt::Horizontal);
        fresh.setModel(&grid.rowWindow());
        fresh.setFont(grid.horizontalHeader()->font());
        fresh.setSortIndicatorShown(grid.horizontalHeader()->isSortIndicatorShown());
        for (int column = 0; column < grid.gridModel().columnCount(); ++column)
            fresh.setSectionHidden(column, grid.isColumnHidden(column));
        return fresh.sizeHint();
    }

    BoundGrid grid;
};

TEST_F(BoundGridHeaderTest, TheHeaderFollowsWhatItsCaptionsNeed)
{
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"bound", [] {}},
        {"column resized", [this] { grid.setColumnWidthTwips(Name, 3000); }},
        {"caption of two lines", [this] { grid.setColumnCaption(Name, "Erste\nZweite Zeile"); }},
        {"column resized again", [this] { grid.setColumnWidthTwips(Vorname, 900); }},
        {"caption of one line again", [this] { grid.setColumnCaption(Name, "Name"); }},
        {"a long caption", [this] { grid.setColumnCaption(Bemerkung, QString(60, 'W')); }},
        {"long caption hidden", [this] { grid.setColumnWidthTwips(Bemerkung, 0); }},
        {"sort indicator",
         [this] {
             grid.sortByColumns({{Nummer, Qt::DescendingOrder}});
         }},
        {"larger font",
         [this] {
             QFont font = grid.font();
             font.setPointSize(font.pointSize() * 2);
             grid.setFont(font);
         }},
        {"bound anew", [this] { grid.bind(db, {"SELECT Name AS Kurz, Bemerkung FROM Kunden"}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        QApplication::processEvents();
        const QSize expected = freshlyMeasured();
        EXPECT_EQ(grid.horizontalHeader()->sizeHint(), expected);
        EXPECT_EQ(grid.horizontalHeader()->height(), expected.height());
    }
}

} // namespace
} // namespace zv::ui::test
