#include "reports/preview_commands.h"

#include <gtest/gtest.h>

using namespace zv;

TEST(PreviewCommands, ZoomStepsAndBounds)
{
    EXPECT_EQ(previewZoomFor(1, 100, 10, 400, 25), 75);
    EXPECT_EQ(previewZoomFor(2, 100, 10, 400, 25), 125);
    EXPECT_EQ(previewZoomFor(0, 100, 10, 400, 25), 10);
    EXPECT_EQ(previewZoomFor(3, 100, 10, 400, 25), 400);
    EXPECT_EQ(previewZoomFor(1, 20, 10, 400, 25), 10);
    EXPECT_EQ(previewZoomFor(2, 390, 10, 400, 25), 400);
    EXPECT_EQ(previewZoomFor(9, 100, 10, 400, 25), 10);      // any other mode: 0, held to the smallest
    EXPECT_EQ(previewZoomFor(0, 100, 300, 200, 25), 200);    // crossed bounds: the largest wins
    EXPECT_EQ(previewZoomFor(2, 100.5, 10, 400, 24.5), 124); // 24.5 -> 24, 124.5 -> 124 (halves to even)
}

TEST(PreviewCommands, PagesAndOverflow)
{
    EXPECT_EQ(previewPageFor(0, 5, 9), 1);
    EXPECT_EQ(previewPageFor(1, 5, 9), 4);
    EXPECT_EQ(previewPageFor(2, 5, 9), 6);
    EXPECT_EQ(previewPageFor(3, 5, 9), 9);
    EXPECT_EQ(previewPageFor(1, 1, 9), 0); // not held to the first page here
    EXPECT_FALSE(previewPageFor(4, 5, 9).has_value());
    EXPECT_THROW(previewPageFor(2, 32767, 40000), OverflowError);
    EXPECT_THROW(previewPageFor(3, 1, 40000), OverflowError);
    EXPECT_EQ(toInt16(2.5), 2);
    EXPECT_EQ(toInt16(3.5), 4);
    EXPECT_THROW(toInt16(-32768.6), OverflowError);
}
