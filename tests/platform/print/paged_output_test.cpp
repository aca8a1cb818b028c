#include "platform/print/paged_output.h"

#include "support/temp_folder.h"

#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPdfWriter>
#include <gtest/gtest.h>

using namespace zv::print;

namespace
{

constexpr double kTwipsPerMillimetre = kTwipsPerInch / kMillimetresPerInch;

TextItem text(const QString& s, double unitsPerMillimetre, const QFont& font)
{
    return TextItem{QRectF(20 * unitsPerMillimetre, 20 * unitsPerMillimetre, 150 * unitsPerMillimetre,
                           20 * unitsPerMillimetre),
                    s, font, Qt::AlignLeft | Qt::AlignTop};
}

} // namespace

TEST(PagedOutput, EachPageInItsOwnSizeAndOrientationWithItsTexts)
{
    zv::test::TempFolder folder;
    const QString file = folder.file(QStringLiteral("seiten.pdf"));
    Page portrait; // A4 in millimetres
    QFont points(QStringLiteral("DejaVu Sans"));
    points.setPointSize(12);
    portrait.items.push_back(text(QStringLiteral("Rechnung Nr. 4711"), 1, points));
    Page landscape; // A4 across, in twips
    landscape.unitsPerInch = kTwipsPerInch;
    landscape.width = 297 * kTwipsPerMillimetre;
    landscape.height = 210 * kTwipsPerMillimetre;
    QFont twips(QStringLiteral("DejaVu Sans"));
    twips.setPixelSize(240);
    landscape.items.push_back(text(QStringLiteral("Umsätze je Kunde"), kTwipsPerMillimetre, twips));
    {
        QPdfWriter writer(file);
        writer.setResolution(600);
        PagedOutput output(writer);
        ImageStore images;
        ASSERT_TRUE(output.addPage(portrait, images));
        ASSERT_TRUE(output.addPage(landscape, images));
        ASSERT_TRUE(output.addPage(portrait, images));
        ASSERT_TRUE(output.finish());
        EXPECT_EQ(output.pageCount(), 3);
    }
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(file), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), 3);
    const QSizeF a4(595.3, 841.9); // points
    const QSizeF sizes[] = {a4, a4.transposed(), a4};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(pdf.pagePointSize(i).width(), sizes[i].width(), 1.0);
        EXPECT_NEAR(pdf.pagePointSize(i).height(), sizes[i].height(), 1.0);
    }
    EXPECT_TRUE(pdf.getAllText(0).text().contains(QStringLiteral("Rechnung Nr. 4711")));
    EXPECT_TRUE(pdf.getAllText(1).text().contains(QStringLiteral("Umsätze je Kunde")));
}

TEST(PagedOutput, ADeviceThatCannotBeginFailsAtTheFirstPage)
{
    QPdfWriter writer(QStringLiteral("/no/such/folder/seiten.pdf"));
    PagedOutput output(writer);
    ImageStore images;
    EXPECT_FALSE(output.addPage(Page{}, images));
    EXPECT_EQ(output.failure(), PagedOutput::Failure::CannotBegin);
    EXPECT_EQ(output.pageCount(), 0);
}

// A print job gives the glyphs of consecutive texts in one font and colour to the PDF writer in one
// piece: each glyph lands where its text drawn alone puts it, colours and the order of drawing kept.
TEST(PagedOutput, TextsDrawnTogetherLandWhereEachTextAloneLands)
{
    constexpr int kTopLeftLine = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(11);
    QFont bold = font;
    bold.setBold(true);
    QFont underlined = font;
    underlined.setUnderline(true);
    // A letter's pieces at the places its layout gave them, in millimetres, off the dots of the
    // device; the grey box of a field reaches back over the colon before it, and a red field
    // follows a black one.
    const auto piece = [&](double x, double y, const QString& s, const QFont& f, QColor color = Qt::black) {
        return TextItem{QRectF(x, y, 20, 5), s, f, kTopLeftLine, color};
    };
    Page page; // A4 in millimetres
    page.items = {
        piece(25.0013, 25.4031, QStringLiteral("0: "), font),
        piece(29.3171, 25.4031, QStringLiteral("Müller & Söhne"), font),
        piece(59.6289, 25.4031, QStringLiteral("   1: "), font),
        BoxItem{QRectF(66.5, 25.0, 15, 5), 0.0, Qt::black, QColor(200, 200, 200)},
        piece(69.3337, 25.4031, QStringLiteral("Köln"), font),
        piece(77.0117, 25.4031, QStringLiteral("Hauptstraße 5"), font, Qt::red),
        piece(110.7093, 25.4031, QStringLiteral("Summe"), underlined),
        piece(25.0013, 29.8877, QStringLiteral("Mit freundlichen Grüßen"), bold),
        piece(93.1569, 29.8877, QStringLiteral("i. A."), bold),
        piece(25.0013, 280.0071, QStringLiteral("Seite 1 von 1"), font),
    };
    ImageStore images;
    zv::test::TempFolder folder;
    const QString together = folder.file(QStringLiteral("zusammen.pdf"));
    const QString alone = folder.file(QStringLiteral("einzeln.pdf"));
    {
        QPdfWriter writer(together);
        PagedOutput output(writer);
        ASSERT_TRUE(output.addPage(page, images));
        ASSERT_TRUE(output.addPage(page, images)); // from the kept shapes
        ASSERT_TRUE(output.finish());
    }
    {
        QPdfWriter writer(alone);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        const double dotsPerMillimetre = writer.resolution() / kMillimetresPerInch;
        paintPage(painter, page, dotsPerMillimetre, images);
        writer.newPage();
        paintPage(painter, page, dotsPerMillimetre, images);
    }
    QPdfDocument expected;
    QPdfDocument actual;
    ASSERT_EQ(expected.load(alone), QPdfDocument::Error::None);
    ASSERT_EQ(actual.load(together), QPdfDocument::Error::None);
    ASSERT_EQ(actual.pageCount(), 2);
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        const QString text = expected.getAllText(p).text();
        ASSERT_TRUE(text.contains(QStringLiteral("Müller & Söhne")));
        ASSERT_EQ(actual.getAllText(p).text(), text);
        for (int i = 0; i < text.size(); ++i) {
            SCOPED_TRACE(i);
            const QRectF want = expected.getSelectionAtIndex(p, i, 1).boundingRectangle();
            const QRectF got = actual.getSelectionAtIndex(p, i, 1).boundingRectangle();
            // A glyph 1/64 dot away is 0.0009 points away; one whose start the writer did not cut
            // is 0.0000003 points away.
            EXPECT_NEAR(got.left(), want.left(), 0.0001);
            EXPECT_NEAR(got.top(), want.top(), 0.0001);
            EXPECT_NEAR(got.right(), want.right(), 0.0001);
        }
        const QSize size(1240, 1754); // 150 dots per inch
        const QImage picture = expected.render(p, size);
        ASSERT_FALSE(picture.isNull());
        EXPECT_TRUE(actual.render(p, size) == picture);
    }
}

#if defined(__GLIBC__)
#include <malloc.h>

// The PDF writer fetches and frees buffers of ten megabytes on every page: once an output has begun,
// blocks of that size come from the heap and stay there, instead of being mapped and unmapped.
TEST(PagedOutput, LargeBlocksStayInTheHeapOnceAnOutputBegan)
{
    zv::test::TempFolder folder;
    {
        QPdfWriter writer(folder.file(QStringLiteral("eine.pdf")));
        PagedOutput output(writer);
        ImageStore images;
        ASSERT_TRUE(output.addPage(Page(), images));
        ASSERT_TRUE(output.finish());
    }
    const std::size_t mappedBefore = mallinfo2().hblkhd;
    constexpr std::size_t kBlock = 20 * 1024 * 1024;
    auto block = std::make_unique<char[]>(kBlock);
    block[kBlock - 1] = 1;
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore);
}
#endif
