#include "platform/ui/editing/group_frame_picture.h"
#include "platform/ui/editing/record_editor_fields.h"
#include "platform/ui/editing/text_laid_out_when_drawn.h"
#include "support/drawn_both_ways.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace zv::ui::test
{
namespace
{

// A record window's group box and boxes, drawn from their kept pictures, show on the screen what
// Qt's Fusion style draws for their state at every moment, as the window changes between browsing
// and input (boxes switched on and off, clicked into and left, made read-only, written, resized,
// coloured): the screen holds what the window drew when it was told to draw again, part by part,
// not a picture of a look it had before.
class BrowsingBoxesOnScreenTest : public ::testing::Test
{
  public:
    BrowsingBoxesOnScreenTest()
    {
        fusion.reset(QStyleFactory::create(QStringLiteral("Fusion")));
        window.setStyle(fusion.get());
        window.resize(480, 220);
        group = new QGroupBox(QStringLiteral("Anschrift"), &window);
        group->setStyle(fusion.get());
        group->setGeometry(10, 10, 440, 160);
        drawFrameFromPicture(group);
        const QString texte[] = {QStringLiteral("Müller & Söhne GmbH"), QStringLiteral("Hauptstraße 1"),
                                 QStringLiteral("53111")};
        for (int i = 0; i < 3; ++i) {
            auto* box = new QLineEdit(group);
            box->setStyle(fusion.get());
            box->setGeometry(12, 30 + 36 * i, 300, 24);
            readableWhenDisabled(box);
            box->setEnabled(false);
            box->setText(texte[i]);
            boxes.push_back(box);
        }
        other = new QLineEdit(QStringLiteral("Suche"), &window);
        other->setStyle(fusion.get());
        other->setGeometry(10, 186, 200, 24);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    // What the screen shows of the window: the parts the window drew again over what it drew
    // before.
    QImage onScreen()
    {
        settle();
        return window.screen()
            ->grabWindow(window.winId())
            .toImage()
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    // The window as Fusion itself draws it in its present state (behind a proxy the parts draw
    // themselves).
    QImage itself()
    {
        std::vector<QWidget*> parts{group, other};
        parts.insert(parts.end(), boxes.begin(), boxes.end());
        QImage drawn = zv::test::drawnBothWays(window, parts, fusion.get()).second;
        settle(); // the parts drawn again after their style came back
        return drawn;
    }

    std::unique_ptr<QStyle> fusion;
    QWidget window;
    QGroupBox* group = nullptr;
    std::vector<QLineEdit*> boxes;
    QLineEdit* other = nullptr;
};

TEST_F(BrowsingBoxesOnScreenTest, TheScreenFollowsEveryChangeOfLook)
{
    const auto colour = [](QWidget& widget, QPalette::ColorRole role, const QColor& c) {
        QPalette palette = widget.palette();
        palette.setColor(role, c);
        widget.setPalette(palette);
    };
    struct Case {
        const char* name;
        std::function<void(BrowsingBoxesOnScreenTest&)> change;
    };
    const Case cases[] = {
        {"shown", [](BrowsingBoxesOnScreenTest&) {}},
        {"switched on for input",
         [](BrowsingBoxesOnScreenTest& t) {
             for (QLineEdit* box : t.boxes)
                 box->setEnabled(true);
         }},
        {"clicked into", [](BrowsingBoxesOnScreenTest& t) { QTest::mouseClick(t.boxes[0], Qt::LeftButton); }},
        {"left for the next box",
         [](BrowsingBoxesOnScreenTest& t) { QTest::keyClick(t.boxes[0], Qt::Key_Tab); }},
        {"left for a box outside",
         [](BrowsingBoxesOnScreenTest& t) { QTest::mouseClick(t.other, Qt::LeftButton); }},
        {"switched off for browsing",
         [](BrowsingBoxesOnScreenTest& t) {
             for (QLineEdit* box : t.boxes)
                 box->setEnabled(false);
         }},
        {"written while browsing",
         [](BrowsingBoxesOnScreenTest& t) {
             setLineText(t.boxes[0], QStringLiteral("Schmidt KG"));
             setLineText(t.boxes[2], QStringLiteral("50667"));
         }},
        {"switched on with the focus given",
         [](BrowsingBoxesOnScreenTest& t) {
             t.boxes[1]->setEnabled(true);
             t.boxes[1]->setFocus();
         }},
        {"switched off with the focus", [](BrowsingBoxesOnScreenTest& t) { t.boxes[1]->setEnabled(false); }},
        {"read-only", [](BrowsingBoxesOnScreenTest& t) { t.boxes[2]->setReadOnly(true); }},
        {"read-only switched on",
         [](BrowsingBoxesOnScreenTest& t) {
             t.boxes[2]->setEnabled(true);
             QTest::mouseClick(t.boxes[2], Qt::LeftButton);
         }},
        {"resized",
         [](BrowsingBoxesOnScreenTest& t) {
             t.boxes[0]->resize(200, 28);
             t.group->resize(400, 150);
         }},
        {"coloured",
         [&](BrowsingBoxesOnScreenTest& t) { colour(*t.boxes[0], QPalette::Base, QColor(255, 250, 205)); }},
        {"on another colour",
         [&](BrowsingBoxesOnScreenTest& t) {
             colour(*t.group, QPalette::Window, QColor(200, 220, 160));
             t.group->setAutoFillBackground(true);
         }},
        {"retitled",
         [](BrowsingBoxesOnScreenTest& t) { t.group->setTitle(QStringLiteral("Lieferanschrift")); }},
        {"switched off together", [](BrowsingBoxesOnScreenTest& t) { t.group->setEnabled(false); }},
        {"switched on together", [](BrowsingBoxesOnScreenTest& t) { t.group->setEnabled(true); }},
    };
    for (const Case& fall : cases) {
        SCOPED_TRACE(fall.name);
        fall.change(*this);
        const QImage shown = onScreen();
        EXPECT_EQ(shown, itself());
    }
}

} // namespace
} // namespace zv::ui::test
