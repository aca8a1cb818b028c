#include "platform/ui/editing/line_panel_picture.h"
#include "platform/ui/editing/record_editor_fields.h"
#include "support/drawn_both_ways.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleFactory>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace zv::ui::test
{
namespace
{

// The boxes of a browsing record window (off, their texts laid out when drawn), drawn with their frames
// from kept pictures, look exactly as Qt's Fusion style draws them: over the whole window and over
// the parts a written box has drawn again, on the window, in a group box and on other backgrounds,
// also after their size, state, colours or direction changed.
class LinePanelPictureTest : public ::testing::Test
{
  public:
    LinePanelPictureTest()
    {
        fusion.reset(QStyleFactory::create(QStringLiteral("Fusion")));
        window.setStyle(fusion.get());
        window.resize(520, 260);
        group = new QGroupBox(QStringLiteral("Lieferanschrift"), &window);
        group->setStyle(fusion.get());
        group->setGeometry(10, 100, 480, 140);
        const auto browsing = [this](QLineEdit* box, const QRect& where, const QString& text) {
            box->setStyle(fusion.get());
            box->setGeometry(where);
            readableWhenDisabled(box);
            box->setEnabled(false);
            box->setText(text);
            boxes.push_back(box);
        };
        browsing(new QLineEdit(&window), {12, 12, 417, 22}, QStringLiteral("Müller & Söhne GmbH"));
        browsing(new QLineEdit(&window), {12, 44, 75, 22}, QStringLiteral("53111"));
        browsing(new QLineEdit(&window), {100, 44, 22, 22}, QStringLiteral("D"));
        browsing(new QLineEdit(group), {12, 30, 417, 22}, QStringLiteral("Hauptstraße 1"));
        browsing(new QLineEdit(group), {12, 62, 241, 22}, QString());
        window.show();
    }

    // The window as shown, and as drawn by Fusion itself (behind a proxy the boxes draw their
    // frames themselves).
    std::pair<QImage, QImage> drawnBothWays(const QRegion& region = {})
    {
        return zv::test::drawnBothWays(window, {boxes.begin(), boxes.end()}, fusion.get(), region);
    }

    std::unique_ptr<QStyle> fusion;
    QWidget window;
    QGroupBox* group = nullptr;
    std::vector<QLineEdit*> boxes;
};

TEST_F(LinePanelPictureTest, TheBoxesLookAsTheStyleDrawsThem)
{
    const auto colours = [](QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
        QPalette palette = widget.palette();
        palette.setColor(role, colour);
        widget.setPalette(palette);
    };
    struct Case {
        const char* name;
        std::function<void(LinePanelPictureTest&)> change;
    };
    const Case cases[] = {
        {"shown", [](LinePanelPictureTest&) {}},
        {"drawn again", [](LinePanelPictureTest&) {}}, // from the pictures kept by the case before
        {"other sizes",
         [](LinePanelPictureTest& t) {
             t.boxes[0]->resize(300, 26);
             t.boxes[3]->resize(90, 22);
         }},
        {"other texts",
         [](LinePanelPictureTest& t) {
             t.boxes[0]->setText(QStringLiteral("Schmidt"));
             t.boxes[4]->setText(QStringLiteral("Köln"));
         }},
        {"read-only", [](LinePanelPictureTest& t) { t.boxes[1]->setReadOnly(true); }},
        {"switched on", [](LinePanelPictureTest& t) { t.boxes[2]->setEnabled(true); }},
        {"without a frame", [](LinePanelPictureTest& t) { t.boxes[3]->setFrame(false); }},
        {"an empty box with a placeholder",
         [](LinePanelPictureTest& t) { t.boxes[4]->setPlaceholderText(QStringLiteral("Ort")); }},
        {"right to left", [](LinePanelPictureTest& t) { t.boxes[0]->setLayoutDirection(Qt::RightToLeft); }},
        {"other box colours",
         [&](LinePanelPictureTest& t) {
             for (QLineEdit* box : t.boxes) {
                 colours(*box, QPalette::Base, QColor(255, 250, 205));
                 colours(*box, QPalette::Window, QColor(120, 60, 200));
             }
         }},
        {"on another colour",
         [&](LinePanelPictureTest& t) {
             t.group->setAutoFillBackground(true);
             colours(*t.group, QPalette::Window, QColor(200, 220, 160));
         }},
        {"on a gradient",
         [](LinePanelPictureTest& t) {
             QLinearGradient verlauf(0, 0, 0, 40);
             verlauf.setColorAt(0, QColor(250, 20, 20));
             verlauf.setColorAt(1, QColor(20, 20, 250));
             QPalette palette = t.window.palette();
             palette.setBrush(QPalette::Window, verlauf);
             t.window.setPalette(palette);
             t.window.setAutoFillBackground(true);
         }},
    };
    for (const Case& fall : cases) {
        SCOPED_TRACE(fall.name);
        fall.change(*this);
        const auto [shown, itself] = drawnBothWays();
        EXPECT_EQ(shown, itself);
    }
}

TEST_F(LinePanelPictureTest, PartsDrawnAgainLookAsTheStyleDrawsThem)
{
    const QRect first = boxes[0]->geometry();
    const QRect inGroup = boxes[3]->geometry().translated(group->pos());
    const struct {
        const char* name;
        QRegion region;
    } cases[] = {
        {"one box", QRegion(first)},
        {"a rounded corner", QRegion(first.left(), first.top(), 3, 3)},
        {"the middle, no corner", QRegion(first.left() + 20, first.top() + 5, 100, 10)},
        {"the corners of two boxes",
         QRegion(first.left(), first.top(), 4, 4) + QRegion(inGroup.right() - 3, inGroup.bottom() - 3, 4, 4)},
        {"across a box's edge", QRegion(first.left() - 4, first.top() + 2, 30, 30)},
        {"a box in the group", QRegion(inGroup)},
    };
    for (int round = 0; round < 2; ++round) { // then drawn again from the pictures kept
        for (const auto& fall : cases) {
            SCOPED_TRACE(fall.name);
            const auto [shown, itself] = drawnBothWays(fall.region);
            EXPECT_EQ(shown, itself);
        }
    }
}

TEST(LinePanelPicture, NotDrawnWhereThePainterWouldScaleOrFadeIt)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QLineEdit box;
    box.setStyle(fusion.get());
    box.resize(120, 22);
    QImage image(240, 44, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const struct {
        const char* name;
        std::function<void(QPainter&)> set;
    } cases[] = {
        {"scaled", [](QPainter& p) { p.scale(2, 2); }},
        {"moved by half a pixel", [](QPainter& p) { p.translate(0.5, 0); }},
        {"faded", [](QPainter& p) { p.setOpacity(0.5); }},
    };
    for (const auto& fall : cases) {
        SCOPED_TRACE(fall.name);
        QPainter painter(&image);
        fall.set(painter);
        EXPECT_FALSE(drawLinePanelFromPicture(painter, box, QRegion(box.rect())));
    }
}

} // namespace
} // namespace zv::ui::test
