#include "bound_grid_fixture.h"

#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/grid/bound_grid_delegate.h"

#include <QHeaderView>
#include <QImage>
#include <QStyledItemDelegate>
#include <QTest>
#include <functional>

namespace zv::ui::test
{
namespace
{

// The grid draws its cells exactly as Qt's styled item delegate does: texts that fit, texts cut
// with an ellipsis, texts wrapped onto a second line, numbers and dates aligned right, empty cells,
// line feeds, the selected and current row, frozen columns and larger fonts.
class BoundGridDelegateTest : public BoundGridFixture
{
  protected:
    BoundGridDelegateTest()
    {
        // Sorted so that the row with the line feed and rows with empty first names are in view.
        grid.bind(db, {"Kunden", {}, "[Nummer] DESC"});
        grid.resize(620, 420);
        grid.setColumnWidthTwips(Nummer, 700);
        grid.setColumnWidthTwips(Name, 600);     // "Name297" cut
        grid.setColumnWidthTwips(Vorname, 1000); // "Vorname 297" wraps or is cut
        grid.setColumnWidthTwips(Betrag, 1300);
        grid.setColumnWidthTwips(Datum, 600); // dates cut
        grid.setColumnWidthTwips(Bemerkung, 2000);
        grid.setColumnMask(Betrag, "#,##0.00");
        grid.gridModel().setColumnAlignment(Name, Qt::AlignRight | Qt::AlignVCenter);
        grid.gridModel().setColumnAlignment(Vorname, Qt::AlignHCenter | Qt::AlignTop);
        grid.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    // The grid drawn with its own delegate, and drawn again with Qt's.
    std::pair<QImage, QImage> drawnBothWays()
    {
        const QImage own = grid.grab().toImage();
        grid.setItemDelegate(new QStyledItemDelegate(&grid));
        grid.frozenView()->setItemDelegate(new QStyledItemDelegate(grid.frozenView()));
        const QImage styled = grid.grab().toImage();
        return {own, styled};
    }

    BoundGrid grid;
};

TEST_F(BoundGridDelegateTest, CellsLookAsTheStyledDelegateDrawsThem)
{
    struct Case {
        const char* name;
        std::function<void(BoundGrid&)> setUp;
    };
    const Case cases[] = {
        {"plain", [](BoundGrid&) {}},
        {"selected and current row",
         [](BoundGrid& grid) {
             grid.setCurrentRecordRow(298); // the row with the line feed
             grid.activateWindow();
             grid.setFocus();
         }},
        {"no word wrap", [](BoundGrid& grid) { grid.setWordWrap(false); }},
        {"frozen columns",
         [](BoundGrid& grid) {
             grid.freezeColumns({Bemerkung, Name});
             grid.setCurrentRecordRow(3);
         }},
        {"large font",
         [](BoundGrid& grid) {
             QFont font = grid.font();
             font.setPointSize(font.pointSize() * 2);
             grid.setFont(font);
         }},
        {"disabled", [](BoundGrid& grid) { grid.setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.setItemDelegate(new BoundGridDelegate(&grid));
        grid.frozenView()->setItemDelegate(new BoundGridDelegate(grid.frozenView()));
        c.setUp(grid);
        const auto [own, styled] = drawnBothWays();
        ASSERT_EQ(own.size(), styled.size());
        EXPECT_TRUE(own == styled);
    }
}

} // namespace
} // namespace zv::ui::test
