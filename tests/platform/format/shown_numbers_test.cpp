#include "platform/format/shown_numbers.h"

#include <gtest/gtest.h>

namespace zv::format
{
namespace
{

TEST(ShownNumbers, ExchangeTheSeparatorsOnlyWhereTheShownOneIsThePoint)
{
    struct Fall {
        char16_t shown;
        const char* stored;
        const char* shownText;
    };
    const Fall faelle[] = {
        {u',', "1.190,00", "1.190,00"},
        {u',', "-0,5", "-0,5"},
        {u'.', "1.190,00", "1,190.00"},
        {u'.', "-0,005", "-0.005"},
        {u'.', "19,00 %", "19.00 %"},
        {u'.', "1.234.567", "1,234,567"},
        {u'.', "58", "58"},
        {u'.', "", ""},
    };
    for (const Fall& fall : faelle) {
        const ScopedShownDecimalSeparator shown{QChar(fall.shown)};
        EXPECT_EQ(shownNumberText(QString::fromUtf8(fall.stored)), QString::fromUtf8(fall.shownText))
            << fall.stored;
        EXPECT_EQ(storedNumberText(QString::fromUtf8(fall.shownText)), QString::fromUtf8(fall.stored))
            << fall.shownText;
    }
}

TEST(ShownNumbers, TheScopedSeparatorTakesOnlyTheTwoSeparatorsAndRestoresTheOneBefore)
{
    ASSERT_EQ(shownDecimalSeparator(), u',');
    {
        const ScopedShownDecimalSeparator english{u'.'};
        EXPECT_EQ(shownDecimalSeparator(), u'.');
        EXPECT_EQ(shownThousandsSeparator(), u',');
        const ScopedShownDecimalSeparator odd{u';'};
        EXPECT_EQ(shownDecimalSeparator(), u'.');
    }
    EXPECT_EQ(shownDecimalSeparator(), u',');
    EXPECT_EQ(shownThousandsSeparator(), u'.');
}

} // namespace
} // namespace zv::format
