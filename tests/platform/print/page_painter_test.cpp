#include "platform/print/page_painter.h"

#include <QFont>
#include <QPainter>
#include <gtest/gtest.h>

using namespace zv::print;

namespace
{

constexpr double kTwipsPerMillimetre = kTwipsPerInch / kMillimetresPerInch;
// A text of one line placed by the top-left corner of its box, as the drawing surface places texts.
constexpr int kTopLeftLine = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;

// The bounds of the pixels darker than mid-grey; empty on a blank picture.
QRect inkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

Page millimetrePage(std::vector<PageItem> items)
{
    Page page;
    page.width = 100;
    page.height = 50;
    page.items = std::move(items);
    return page;
}

// The same page in twips: every length times the twips of a millimetre.
Page twipPage(std::vector<PageItem> items)
{
    Page page;
    page.width = 100 * kTwipsPerMillimetre;
    page.height = 50 * kTwipsPerMillimetre;
    page.unitsPerInch = kTwipsPerInch;
    page.items = std::move(items);
    return page;
}

QRectF millimetres(double x, double y, double w, double h, double unitsPerMillimetre = 1)
{
    return QRectF(x * unitsPerMillimetre, y * unitsPerMillimetre, w * unitsPerMillimetre,
                  h * unitsPerMillimetre);
}

QFont pointFont(double points)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    return font;
}

// A font sized in twips, as the drawing surface sizes its fonts.
QFont twipFont(double points)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qRound(points * 20));
    return font;
}

} // namespace

TEST(PagePainter, PicturesHaveThePageSizeAtTheirResolution)
{
    ImageStore images;
    // 254 dots per inch: ten dots per millimetre.
    EXPECT_EQ(renderPageImage(millimetrePage({}), 254, images).size(), QSize(1000, 500));
    EXPECT_EQ(renderPageImage(twipPage({}), 254, images).size(), QSize(1000, 500));
}

TEST(PagePainter, BoxesAndLinesLandWhereThePageUnitsSay)
{
    ImageStore images;
    for (double unitsPerMm : {1.0, kTwipsPerMillimetre}) {
        const std::vector<PageItem> items{
            BoxItem{millimetres(10, 20, 30, 10, unitsPerMm), 0.0, Qt::black, Qt::black},
            LineItem{QLineF(60 * unitsPerMm, 5 * unitsPerMm, 90 * unitsPerMm, 5 * unitsPerMm),
                     1.0 * unitsPerMm},
        };
        const Page page = unitsPerMm == 1.0 ? millimetrePage(items) : twipPage(items);
        const QImage image = renderPageImage(page, 254, images);
        SCOPED_TRACE(unitsPerMm);
        EXPECT_EQ(qGray(image.pixel(250, 250)), 0);   // inside the box
        EXPECT_EQ(qGray(image.pixel(95, 250)), 255);  // left of it
        EXPECT_EQ(qGray(image.pixel(405, 250)), 255); // right of it
        EXPECT_EQ(qGray(image.pixel(250, 305)), 255); // below it
        EXPECT_EQ(qGray(image.pixel(750, 50)), 0);    // on the line
        EXPECT_EQ(qGray(image.pixel(750, 70)), 255);  // beside the line
    }
}

TEST(PagePainter, AHairlineStaysVisibleOnACoarseDevice)
{
    ImageStore images;
    const Page page = millimetrePage({LineItem{QLineF(0, 25, 100, 25), 0.0}});
    const QRect ink = inkBounds(renderPageImage(page, 72, images));
    EXPECT_FALSE(ink.isEmpty());
}

TEST(PagePainter, FontsInPointsAndFontsInPageUnitsGiveTheSameText)
{
    ImageStore images;
    const QString text = QStringLiteral("MMMM");
    const Page inPoints =
        millimetrePage({TextItem{QRectF(10, 10, 80, 30), text, pointFont(20), Qt::AlignLeft}});
    const Page inTwips = twipPage(
        {TextItem{millimetres(10, 10, 80, 30, kTwipsPerMillimetre), text, twipFont(20), Qt::AlignLeft}});
    const QRect a = inkBounds(renderPageImage(inPoints, 254, images));
    const QRect b = inkBounds(renderPageImage(inTwips, 254, images));
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    // A 20-point capital is about five millimetres (fifty dots) high.
    EXPECT_NEAR(a.height(), 50, 8);
    EXPECT_NEAR(b.height(), a.height(), 3);
    EXPECT_NEAR(b.width(), a.width(), 6);
    EXPECT_NEAR(b.left(), a.left(), 3);
}

TEST(PagePainter, TextGrowsWithTheResolution)
{
    ImageStore images;
    for (const QFont& font : {pointFont(12), twipFont(12)}) {
        const bool twips = font.pixelSize() > 0;
        const double k = twips ? kTwipsPerMillimetre : 1.0;
        const TextItem item{millimetres(5, 5, 90, 40, k), QStringLiteral("Rechnung"), font, Qt::AlignLeft};
        const Page page = twips ? twipPage({item}) : millimetrePage({item});
        const QRect coarse = inkBounds(renderPageImage(page, 150, images));
        const QRect fine = inkBounds(renderPageImage(page, 600, images));
        SCOPED_TRACE(twips ? "twips" : "points");
        EXPECT_NEAR(double(fine.width()) / coarse.width(), 4.0, 0.3);
    }
}

TEST(PagePainter, PicturesKeepTheirAspectRatioWhenAsked)
{
    ImageStore images;
    QImage square(10, 10, QImage::Format_RGB32);
    square.fill(Qt::black);
    images.insert(QStringLiteral("square"), square);
    const QRectF wide(10, 10, 40, 20);
    const QRect kept = inkBounds(
        renderPageImage(millimetrePage({ImageItem{wide, QStringLiteral("square"), true}}), 254, images));
    const QRect stretched = inkBounds(
        renderPageImage(millimetrePage({ImageItem{wide, QStringLiteral("square"), false}}), 254, images));
    EXPECT_NEAR(kept.width(), 200, 2);
    EXPECT_NEAR(kept.left(), 200, 2); // centred in the 40 mm box
    EXPECT_NEAR(stretched.width(), 400, 2);
    // A missing picture draws nothing.
    EXPECT_TRUE(inkBounds(renderPageImage(millimetrePage({ImageItem{wide, QStringLiteral("/no/such.png")}}),
                                          254, images))
                    .isEmpty());
}

// The drawing surface places each text as one line by the top-left corner of its box. Such a line
// must land on the same dots as the general layout of its box gives it (a text without tabs lays
// out alike with tab expansion, which takes the general way).
TEST(PagePainter, ALineByItsTopLeftCornerLandsWhereTheLayoutOfItsBoxPutsIt)
{
    QFont underlined = twipFont(9);
    underlined.setUnderline(true);
    QFont bold = pointFont(11);
    bold.setBold(true);
    struct Fall {
        const char* name;
        bool twips;
        QFont font;
        QRectF box; // in millimetres
        QString text;
        double dpi;
    };
    const Fall faelle[] = {
        {"twips on a device of one dot per twip", true, twipFont(8), QRectF(3.3, 2.71, 40, 5),
         QStringLiteral("Buchung Empfänger 1.234,56"), kTwipsPerInch},
        {"underlined", true, underlined, QRectF(10.07, 20.013, 40, 5), QStringLiteral("Summe & Übertrag"),
         kTwipsPerInch},
        {"points", false, bold, QRectF(5.55, 7.777, 60, 8), QStringLiteral("Gesamt-Provision: 99,95"), 300},
    };
    ImageStore images;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const double unitsPerMm = f.twips ? kTwipsPerMillimetre : 1.0;
        const auto seite = [&](int flags) {
            Page page;
            page.width = 70 * unitsPerMm;
            page.height = 30 * unitsPerMm;
            page.unitsPerInch = f.twips ? kTwipsPerInch : kMillimetresPerInch;
            const QRectF box = millimetres(f.box.x(), f.box.y(), f.box.width(), f.box.height(), unitsPerMm);
            page.items = {TextItem{box, f.text, f.font, flags}};
            return renderPageImage(page, f.dpi, images);
        };
        const QImage direkt = seite(kTopLeftLine);
        ASSERT_FALSE(inkBounds(direkt).isEmpty());
        EXPECT_TRUE(direkt == seite(kTopLeftLine | Qt::TextExpandTabs));
    }
}

// A print job keeps the lines it shaped for the pages still to come: drawn again from the kept
// glyphs, a line lands on the same dots as drawn alone, spaces at its ends and decorations included;
// so does a line in a bold or slanted font, drawn alone the first time it comes and kept from the
// second.
TEST(PagePainter, ALineShapedOnceForAPrintJobLandsOnTheSameDots)
{
    QFont underlined = pointFont(10);
    underlined.setUnderline(true);
    QFont bold = pointFont(11);
    bold.setBold(true);
    QFont boldItalic = bold;
    boldItalic.setItalic(true);
    Page page = millimetrePage({
        TextItem{QRectF(5.55, 7.777, 60, 8), QStringLiteral("Gesamt-Provision: 99,95"), bold, kTopLeftLine},
        TextItem{QRectF(70.2, 7.777, 30, 8), QStringLiteral("Artikel 4711"), boldItalic, kTopLeftLine},
        TextItem{QRectF(3.1, 17.013, 60, 8), QStringLiteral("   1: Müller & Söhne   "), pointFont(10),
                 kTopLeftLine},
        TextItem{QRectF(10.07, 27.3, 60, 8), QStringLiteral("Summe Übertrag"), underlined, kTopLeftLine},
        TextItem{QRectF(10.07, 37.3, 60, 8), QStringLiteral("Gesamt-Provision: 99,95"), bold, kTopLeftLine},
    });
    ImageStore images;
    const double dpi = 300;
    const QImage alone = renderPageImage(page, dpi, images);
    ASSERT_FALSE(inkBounds(alone).isEmpty());
    ShapedTexts shaped;
    for (int job = 0; job < 2; ++job) {
        SCOPED_TRACE(job == 0 ? "shaped" : "from the kept glyphs");
        QImage image(alone.size(), QImage::Format_RGB32);
        image.setDotsPerMeterX(alone.dotsPerMeterX());
        image.setDotsPerMeterY(alone.dotsPerMeterY());
        image.fill(Qt::white);
        QPainter painter(&image);
        paintPage(painter, page, dpi / page.unitsPerInch, images, &shaped);
        painter.end();
        EXPECT_TRUE(image == alone);
    }
}

// A screen shows a page at some zoom with its own resolution: a font in points keeps its size on
// the page, as on paper, instead of its size on the screen.
TEST(PagePainter, FontsInPointsKeepTheirSizeOnThePageAtAnyZoom)
{
    const Page page = millimetrePage({
        TextItem{QRectF(5, 5, 90, 20), QStringLiteral("Sehr geehrte Damen und Herren,"), pointFont(20),
                 kTopLeftLine},
        TextItem{QRectF(5, 25, 90, 20), QStringLiteral("Summe Übertrag"), pointFont(20), Qt::AlignLeft},
    });
    ImageStore images;
    const double dpi = 300;
    const QImage paper = renderPageImage(page, dpi, images);
    for (const int screenDpi : {96, 600}) {
        SCOPED_TRACE(screenDpi);
        QImage screen(paper.size(), QImage::Format_RGB32);
        screen.setDotsPerMeterX(qRound(screenDpi / 0.0254));
        screen.setDotsPerMeterY(qRound(screenDpi / 0.0254));
        screen.fill(Qt::white);
        QPainter painter(&screen);
        paintPage(painter, page, dpi / page.unitsPerInch, images);
        painter.end();
        const QRect onPaper = inkBounds(paper);
        const QRect onScreen = inkBounds(screen);
        EXPECT_NEAR(onScreen.width(), onPaper.width(), onPaper.width() / 50);
        EXPECT_NEAR(onScreen.height(), onPaper.height(), 3);
        EXPECT_NEAR(onScreen.left(), onPaper.left(), 2);
    }
}
