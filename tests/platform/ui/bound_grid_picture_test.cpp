#include "bound_grid_fixture.h"

#include "platform/ui/grid/bound_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>
#include <functional>
#include <memory>

namespace zv::ui::test
{
namespace
{

// The grid's scroll bars and column headers, drawn from kept pictures, look exactly as Qt's Fusion
// style draws them, also after their positions, ranges, captions, colours and fonts changed.
class BoundGridPictureTest : public BoundGridFixture
{
  protected:
    BoundGridPictureTest()
    {
        grid.bind(db, {"Kunden"});
        grid.setWindowCapacity(60); // the row scroll bar of a long grid
        grid.resize(520, 300);
        grid.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    QList<QWidget*> parts()
    {
        return {grid.horizontalScrollBar(), grid.verticalScrollBar(), grid.rowScrollBar(),
                grid.horizontalHeader(), grid.frozenView()->horizontalHeader()};
    }

    // The grid as shown, and as drawn by Fusion itself (behind a proxy, drawn the usual way).
    std::pair<QImage, QImage> drawnBothWays()
    {
        const QImage shown = grid.grab().toImage();
        QProxyStyle fusionItself(QStyleFactory::create(QStringLiteral("Fusion")));
        for (QWidget* part : parts())
            part->setStyle(&fusionItself);
        const QImage drawn = grid.grab().toImage();
        for (QWidget* part : parts())
            part->setStyle(nullptr);
        return {shown, drawn};
    }

    BoundGrid grid;
};

TEST_F(BoundGridPictureTest, ScrollBarsAndHeadersLookAsTheStyleDrawsThem)
{
    struct Case {
        const char* name;
        std::function<void(BoundGrid&)> change;
    };
    const Case cases[] = {
        {"opened", [](BoundGrid&) {}},
        {"last row", [](BoundGrid& grid) { grid.setCurrentRecordRow(kRows - 1); }},
        {"middle row", [](BoundGrid& grid) { grid.setCurrentRecordRow(kRows / 2); }},
        {"scrolled sideways", [](BoundGrid& grid) { grid.horizontalScrollBar()->setValue(120); }},
        {"column wider", [](BoundGrid& grid) { grid.setColumnWidthTwips(Name, 4000); }},
        {"caption changed", [](BoundGrid& grid) { grid.setColumnCaption(Nummer, QStringLiteral("Nr.")); }},
        {"sorted",
         [](BoundGrid& grid) {
             grid.sortByColumns({{Nummer, Qt::DescendingOrder}});
         }},
        {"frozen columns",
         [](BoundGrid& grid) {
             grid.freezeColumns({Vorname, Name});
         }},
        {"other colours",
         [](BoundGrid& grid) {
             QPalette palette = grid.palette();
             palette.setColor(QPalette::Button, QColor(200, 220, 160));
             palette.setColor(QPalette::Window, QColor(240, 200, 200));
             grid.setPalette(palette);
         }},
        {"larger font",
         [](BoundGrid& grid) {
             QFont font = grid.font();
             font.setPointSize(font.pointSize() * 2);
             grid.setFont(font);
         }},
        {"narrower", [](BoundGrid& grid) { grid.resize(380, 260); }},
        {"disabled", [](BoundGrid& grid) { grid.setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(grid);
        QApplication::processEvents();
        const auto [shown, drawn] = drawnBothWays();
        ASSERT_EQ(shown.size(), drawn.size());
        EXPECT_TRUE(shown == drawn);
    }
}

} // namespace
} // namespace zv::ui::test
