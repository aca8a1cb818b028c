#include "error_number.h"
#include "platform/format/format.h"

#include <gtest/gtest.h>

#include <optional>

namespace zv::format
{
namespace
{

constexpr int yearWhenMissing = 2025;

struct NormalizeCase {
    const char* text;
    std::optional<const char*> expected; // nothing: refused
};

class DateNormalisation : public ::testing::TestWithParam<NormalizeCase>
{
};

TEST_P(DateNormalisation, WritesDdMmYyyyOrRefuses)
{
    const auto& c = GetParam();
    const auto result = NormalizeDate(QString::fromUtf8(c.text), yearWhenMissing);
    if (c.expected) {
        EXPECT_EQ(result, std::optional<QString>(QString::fromUtf8(*c.expected))) << c.text;
    } else {
        EXPECT_EQ(result, std::nullopt) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, DateNormalisation,
    ::testing::Values(NormalizeCase{"1.2.24", "01.02.2024"}, NormalizeCase{"01.02.2024", "01.02.2024"},
                      NormalizeCase{"1.2.2024", "01.02.2024"}, NormalizeCase{"1,2,07", "01.02.2007"},
                      NormalizeCase{"5,3,2024", "05.03.2024"}, NormalizeCase{"1-2-24", "01.02.2024"},
                      NormalizeCase{"1/2/2024", "01.02.2024"}, NormalizeCase{" 1.2.2024 ", "01.02.2024"},
                      NormalizeCase{"1. 2. 2024", "01.02.2024"}, NormalizeCase{"1.2", "01.02.2025"},
                      NormalizeCase{"1.2.", "01.02.2025"}, NormalizeCase{"29.02.2024", "29.02.2024"},
                      NormalizeCase{"29.2.2000", "29.02.2000"}, NormalizeCase{"1.1.29", "01.01.2029"},
                      NormalizeCase{"1.1.30", "01.01.1930"}, NormalizeCase{"31.12.99", "31.12.1999"},
                      NormalizeCase{"1.1.00", "01.01.2000"}, NormalizeCase{"1.1.5", "01.01.2005"},
                      NormalizeCase{"2024-02-01", "01.02.2024"},
                      NormalizeCase{"01.02.2024 14:30", "01.02.2024"}));

INSTANTIATE_TEST_SUITE_P(
    Refused, DateNormalisation,
    ::testing::Values(NormalizeCase{"31.02.2024", std::nullopt}, NormalizeCase{"29.02.2023", std::nullopt},
                      NormalizeCase{"29.02.1900", std::nullopt}, NormalizeCase{"29.2.23", std::nullopt},
                      NormalizeCase{"31.04.2024", std::nullopt}, NormalizeCase{"1.13.2024", std::nullopt},
                      NormalizeCase{"0.1.2024", std::nullopt}, NormalizeCase{"", std::nullopt},
                      NormalizeCase{"abc", std::nullopt}, NormalizeCase{"010224", std::nullopt},
                      NormalizeCase{"01022024", std::nullopt}, NormalizeCase{"1.2.3.4", std::nullopt},
                      NormalizeCase{"1.", std::nullopt}, NormalizeCase{"1.2.2024.", std::nullopt},
                      NormalizeCase{"1.2.024", std::nullopt}, NormalizeCase{"1.2.20245", std::nullopt},
                      NormalizeCase{"1 2 2024", std::nullopt}, NormalizeCase{"1.Feb.2024", std::nullopt},
                      NormalizeCase{"14:30", std::nullopt}, NormalizeCase{"1.2.2024 25:00", std::nullopt}));

TEST(DateText, DateTestAndConversion)
{
    EXPECT_TRUE(IsDate(u"01.02.2024"));
    EXPECT_FALSE(IsDate(u"31.02.2024"));
    EXPECT_EQ(CDate(u"1.2.24"), QDate(2024, 2, 1));
    EXPECT_EQ(parseDate(u"1.2"), QDate(QDate::currentDate().year(), 2, 1));
    EXPECT_EQ(test::errorNumberOf([] { CDate(u"abc"); }), err::TypeMismatch);
}

TEST(DateText, DateAndTimeAndTimeAlone)
{
    EXPECT_EQ(parseDateTime(u"05.03.2017 14:30"), QDateTime(QDate(2017, 3, 5), QTime(14, 30)));
    EXPECT_EQ(parseDateTime(u"2017-03-05 14:30:15"), QDateTime(QDate(2017, 3, 5), QTime(14, 30, 15)));
    EXPECT_EQ(parseDateTime(u"05.03.2017"), QDateTime(QDate(2017, 3, 5), QTime(0, 0)));
    EXPECT_EQ(parseTime(u"9:5"), QTime(9, 5));
    EXPECT_EQ(parseTime(u"09:30:15"), QTime(9, 30, 15));
    EXPECT_EQ(parseTime(u"23:59"), QTime(23, 59));
    for (const char16_t* noTime :
         {u"25:00", u"9", u"14", u"9:60", u"9:", u":5", u"a:b", u"1:2:3:4", u"123:4"}) {
        EXPECT_EQ(parseTime(noTime), std::nullopt) << QString::fromUtf16(noTime).toStdString();
    }
}

TEST(DateText, SortNumbersBothWays)
{
    EXPECT_EQ(ToSortNumber(QDate(2024, 2, 1)), 20240201);
    EXPECT_EQ(ToSortNumber(QDate()), 0);
    EXPECT_EQ(ToSortNumber(u"1.2.24"), 20240201);
    EXPECT_EQ(ToSortNumber(u"31.02.2024"), std::nullopt);
    EXPECT_EQ(FromSortNumber(20240229), QDate(2024, 2, 29));
    EXPECT_EQ(FromSortNumber(20230229), std::nullopt);
    EXPECT_EQ(FromSortNumber(0), std::nullopt);
    EXPECT_EQ(FromSortNumber(2024021), std::nullopt);
    EXPECT_EQ(dateText(QDate(2024, 2, 1)), "01.02.2024");
}

TEST(DateText, DatesAsDayMonthAndFourDigitYear)
{
    const struct {
        QDate date;
        const char* text;
    } cases[] = {
        {QDate(2024, 2, 1), "01.02.2024"},
        {QDate(1999, 12, 31), "31.12.1999"},
        {QDate(2020, 10, 9), "09.10.2020"},
        {QDate(999, 7, 4), "04.07.0999"},
        {QDate(45, 1, 1), "01.01.0045"},
        {QDate(9999, 12, 31), "31.12.9999"},
        {QDate(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dateText(c.date), QString::fromLatin1(c.text)) << c.text;
}

} // namespace
} // namespace zv::format
