#include "platform/print/ui/preview_widget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace zv::print;

namespace
{

// Pages held in memory: the first one black all over, the others blank.
class HeldPages : public PageSource
{
  public:
    HeldPages(int count, double unitsPerInch)
    {
        const double perMm = unitsPerInch / kMillimetresPerInch;
        for (int i = 0; i < count; ++i) {
            Page page;
            page.unitsPerInch = unitsPerInch;
            page.width = 210 * perMm;
            page.height = 297 * perMm;
            if (i == 0) {
                page.items.push_back(
                    BoxItem{QRectF(0, 0, page.width, page.height), 0.0, Qt::black, Qt::black});
            }
            pages_.push_back(page);
        }
    }
    int pageCount() const override { return int(pages_.size()); }
    Page page(int index) const override { return pages_.at(size_t(index)); }
    ImageStore& images() override { return images_; }

  private:
    std::vector<Page> pages_;
    ImageStore images_;
};

int blackPixels(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += (image.pixel(x, y) & 0xffffff) == 0 ? 1 : 0;
        }
    }
    return count;
}

} // namespace

TEST(PreviewWidget, ShowsThePagesOfASourceAndPagesWithTheKeys)
{
    HeldPages pages(2, kMillimetresPerInch);
    PreviewWidget widget;
    widget.resize(500, 600);
    widget.setZoom(25);
    widget.setPages(&pages);
    widget.show();
    EXPECT_EQ(widget.pageCount(), 2);
    EXPECT_EQ(widget.previewPage(), 1);
    QScrollArea* scroll = widget.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // A4 at a quarter of its size: about 198 by 281 pixels of black.
    const int black = blackPixels(*scroll->widget());
    const double expected = 210 / 25.4 * widget.logicalDpiX() / 4 * 297 / 25.4 * widget.logicalDpiY() / 4;
    EXPECT_NEAR(black, expected, expected * 0.05);

    QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(scroll->widget(), &pageDown);
    EXPECT_EQ(widget.previewPage(), 2);
    EXPECT_EQ(blackPixels(*scroll->widget()), 0);

    widget.setPages(nullptr);
    EXPECT_EQ(widget.pageCount(), 0);
    EXPECT_EQ(widget.previewPage(), 0);
}

TEST(PreviewWidget, FitsPagesByTheirRealSizeWhateverTheirUnits)
{
    HeldPages millimetres(1, kMillimetresPerInch);
    HeldPages twips(1, kTwipsPerInch);
    double zoom[2] = {};
    for (int i = 0; i < 2; ++i) {
        PreviewWidget widget;
        widget.resize(700, 500);
        widget.setPages(i == 0 ? static_cast<PageSource*>(&millimetres) : &twips);
        widget.setZoomMode(PreviewWidget::ZoomMode::PageWidth);
        widget.show();
        zoom[i] = widget.zoom();
    }
    EXPECT_GT(zoom[0], 10);
    EXPECT_NEAR(zoom[1], zoom[0], 0.01);
}

// A window with a preview is opened again and again (the payments window shows one beside its
// grid): the buttons' pictures are read from the style's files once, not by each new preview.
TEST(PreviewWidget, LaterPreviewsShareTheButtonPicturesOfTheFirst)
{
    PreviewWidget first;
    PreviewWidget second;
    const auto* firstButton = first.findChild<QToolButton*>(QStringLiteral("firstPageButton"));
    const auto* secondButton = second.findChild<QToolButton*>(QStringLiteral("firstPageButton"));
    ASSERT_NE(firstButton, nullptr);
    ASSERT_NE(secondButton, nullptr);
    EXPECT_FALSE(firstButton->icon().isNull());
    EXPECT_EQ(firstButton->icon().cacheKey(), secondButton->icon().cacheKey());
}
