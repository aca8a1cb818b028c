#include "platform/print/paged_output.h"

#include "support/temp_folder.h"

#include <QPdfDocument>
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
