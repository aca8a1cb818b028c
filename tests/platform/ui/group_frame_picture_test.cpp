#include "platform/ui/editing/group_frame_picture.h"
#include "support/drawn_both_ways.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace zv::ui::test
{
namespace
{

// A group box of line edits whose frame is drawn from its picture looks exactly as Qt's Fusion style
// draws it, over the whole box and over parts of it (the parts a written box has drawn again), also
// after its size, title, state, colours and font changed.
class GroupFramePictureTest : public ::testing::Test
{
  protected:
    GroupFramePictureTest()
    {
        fusion.reset(QStyleFactory::create(QStringLiteral("Fusion")));
        window.setStyle(fusion.get());
        window.resize(460, 240);
        box = new QGroupBox(QStringLiteral("Lieferanschrift / Postanschrift"), &window);
        box->setStyle(fusion.get());
        box->setGeometry(10, 10, 430, 210);
        auto* grid = new QGridLayout(box);
        for (int i = 0; i < 5; ++i) {
            auto* line = new QLineEdit(QStringLiteral("Zeile %1").arg(i), box);
            line->setStyle(fusion.get());
            grid->addWidget(line, i, 0);
        }
        drawFrameFromPicture(box);
        window.show();
    }

    // The window as shown, and as drawn by Fusion itself (behind a proxy the box draws itself).
    std::pair<QImage, QImage> drawnBothWays(const QRegion& region = {})
    {
        return zv::test::drawnBothWays(window, {box}, fusion.get(), region);
    }

    std::unique_ptr<QStyle> fusion;
    QWidget window;
    QGroupBox* box = nullptr;
};

TEST_F(GroupFramePictureTest, TheFrameLooksAsTheStyleDrawsIt)
{
    struct Case {
        const char* name;
        std::function<void(QGroupBox&)> change;
    };
    const Case cases[] = {
        {"shown", [](QGroupBox&) {}},
        {"larger", [](QGroupBox& box) { box.resize(430, 225); }},
        {"other title", [](QGroupBox& box) { box.setTitle(QStringLiteral("Rechnungsanschrift")); }},
        {"no title", [](QGroupBox& box) { box.setTitle({}); }},
        {"switched off", [](QGroupBox& box) { box.setEnabled(false); }},
        {"flat", [](QGroupBox& box) { box.setFlat(true); }},
        {"with a check box", [](QGroupBox& box) { box.setCheckable(true); }},
        {"other colours",
         [](QGroupBox& box) {
             QPalette palette = box.palette();
             palette.setColor(QPalette::Window, QColor(200, 220, 160));
             palette.setColor(QPalette::WindowText, QColor(90, 20, 20));
             box.setPalette(palette);
         }},
        {"larger font",
         [](QGroupBox& box) {
             QFont font = box.font();
             font.setPointSize(font.pointSize() + 4);
             box.setFont(font);
         }},
    };
    for (const Case& fall : cases) {
        SCOPED_TRACE(fall.name);
        fall.change(*box);
        const auto [shown, itself] = drawnBothWays();
        EXPECT_EQ(shown, itself);
    }
}

TEST_F(GroupFramePictureTest, PartsDrawnAgainLookAsTheStyleDrawsThem)
{
    const QRect inside = box->geometry();
    const struct {
        const char* name;
        QRegion region;
    } cases[] = {
        {"one line", QRegion(inside.left() + 12, inside.top() + 40, 300, 22)},
        {"lines apart", QRegion(inside.left() + 12, inside.top() + 40, 300, 22) +
                            QRegion(inside.left() + 12, inside.top() + 100, 200, 22) +
                            QRegion(inside.left() + 250, inside.top() + 100, 150, 22)},
        {"taller than a band", QRegion(inside.left() + 3, inside.top() + 5, 160, 190)},
        {"across the frame's edge", QRegion(inside.left() - 4, inside.top() + 2, 60, 30)},
        {"the title's lower half", QRegion(inside.left() + 5, inside.top() + 8, 200, 12)},
        {"beside the title", QRegion(inside.right() - 20, inside.top(), 15, 14)},
    };
    for (const auto& fall : cases) {
        SCOPED_TRACE(fall.name);
        const auto [shown, itself] = drawnBothWays(fall.region);
        EXPECT_EQ(shown, itself);
    }
    // A group box with a check box, holding the focus: the focus frame stands around its title.
    box->setCheckable(true);
    window.activateWindow();
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(box->hasFocus());
    for (const auto& fall : cases) {
        SCOPED_TRACE(fall.name);
        const auto [shown, itself] = drawnBothWays(fall.region);
        EXPECT_EQ(shown, itself);
    }
    // Thin strips along the title's edges, where only its focus frame or the rim of a letter lies.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxFrame;
    option.features = QStyleOptionFrame::None;
    const QRect titel = box->style()
                            ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box)
                            .translated(box->pos());
    const QRect streifen[] = {
        {titel.left() - 3, titel.top(), 2, titel.height()},
        {titel.right() + 2, titel.top(), 2, titel.height()},
        {titel.left(), titel.top() - 2, titel.width(), 2},
        {titel.left(), titel.bottom() + 1, titel.width(), 2},
    };
    for (const QRect& teil : streifen) {
        SCOPED_TRACE(teil.y());
        const auto [shown, itself] = drawnBothWays(QRegion(teil));
        EXPECT_EQ(shown, itself);
    }
}

} // namespace
} // namespace zv::ui::test
