#include "error_number.h"
#include "platform/format/format.h"

#include <gtest/gtest.h>

namespace zv::format
{
namespace
{

struct DateCase {
    const char* mask;
    const char* expected;
};

class FormatDate : public ::testing::TestWithParam<DateCase>
{
};

// Sunday, 3 March 2024, 09:05:07
const QDateTime sample(QDate(2024, 3, 3), QTime(9, 5, 7));

TEST_P(FormatDate, WritesGermanDates)
{
    EXPECT_EQ(Format(sample, GetParam().mask), QString::fromUtf8(GetParam().expected)) << GetParam().mask;
}

INSTANTIATE_TEST_SUITE_P(
    Masks, FormatDate,
    ::testing::Values(
        DateCase{"dd.mm.yyyy", "03.03.2024"}, DateCase{"dd/mm/yyyy", "03.03.2024"},
        DateCase{"dd.mm.yy", "03.03.24"}, DateCase{"d.m.yyyy", "3.3.2024"}, DateCase{"hh:mm", "09:05"},
        DateCase{"hh:mm:ss", "09:05:07"}, DateCase{"h:m:s", "9:5:7"}, DateCase{"hh:nn", "09:05"},
        DateCase{"mm:ss", "05:07"}, DateCase{"yyyymmdd", "20240303"}, DateCase{"yyyy", "2024"},
        DateCase{"mm", "03"}, DateCase{"dd", "03"}, DateCase{"mmmm", "März"}, DateCase{"mmm", "Mrz"},
        DateCase{"dddd", "Sonntag"}, DateCase{"ddd", "So"}, DateCase{"DD.MM.YYYY", "03.03.2024"},
        DateCase{"y", "63"}, DateCase{"dddd, d. mmmm yyyy", "Sonntag, 3. März 2024"},
        DateCase{"\\#m\\/d\\/yyyy#", "#3/3/2024#"}, DateCase{"dd.mm.yyyy\"/\"hh:mm", "03.03.2024/09:05"}));

TEST(FormatDateValues, DatesComeAsQDateDateTextStoredTextOrSerialNumber)
{
    EXPECT_EQ(Format(QDate(2017, 3, 5), "dd.mm.yyyy"), "05.03.2017");
    EXPECT_EQ(Format(QVariant(QDate(2017, 3, 5)), "yyyymmdd"), "20170305");
    EXPECT_EQ(Format("5.3.17", "dd/mm/yyyy"), "05.03.2017");
    EXPECT_EQ(Format("05.03.2017", "yyyymmdd"), "20170305");
    EXPECT_EQ(Format("2017-03-05 14:30:00", "dd.mm.yyyy hh:mm"), "05.03.2017 14:30");
    EXPECT_EQ(Format(42799.5, "dd.mm.yyyy hh:mm"), "05.03.2017 12:00");
    EXPECT_EQ(Format(QTime(14, 7), "hh:mm"), "14:07");
    EXPECT_EQ(Format(QDate(), "dd.mm.yyyy"), QString());
    EXPECT_EQ(Format("kein Datum", "dd.mm.yyyy"), "kein Datum");
}

TEST(FormatDateValues, DateWithNumberMaskIsItsSerialNumber)
{
    EXPECT_EQ(Format(QDate(2017, 3, 5), "0"), "42799");
    EXPECT_EQ(Format(QDateTime(QDate(1899, 12, 31), QTime(12, 0)), "0.00"), "1,50");
}

TEST(FormatDateValues, NumberOutsideTheDateRangeRaisesOverflowButTextStays)
{
    EXPECT_EQ(test::errorNumberOf([] { Format(1e9, "dd.mm.yyyy"); }), err::Overflow);
    EXPECT_EQ(Format("20240201", "dd.mm.yyyy"), "20240201"); // a text stays as it is
}

TEST(FormatDateValues, EmptyMaskGivesTheSystemForm)
{
    EXPECT_EQ(Format(QDate(2024, 2, 1)), "01.02.2024");
    EXPECT_EQ(Format(QDateTime(QDate(2024, 2, 1), QTime(14, 30))), "01.02.2024 14:30:00");
    EXPECT_EQ(ToText(QVariant(QDateTime(QDate(2024, 2, 1), QTime(0, 0)))), "01.02.2024");
    EXPECT_EQ(ToText(QVariant(QTime(8, 0))), "08:00:00");
}

TEST(DateSerial, CountsDaysFromTheEndOf1899)
{
    EXPECT_EQ(toDateSerial(QDate(1899, 12, 30)), 0.0);
    EXPECT_EQ(toDateSerial(QDate(2017, 3, 5)), 42799.0);
    EXPECT_EQ(toDateSerial(QDate(1899, 12, 29), QTime(6, 0)), -1.25);
    EXPECT_EQ(fromDateSerial(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_EQ(fromDateSerial(42799.999999999), QDateTime(QDate(2017, 3, 6), QTime(0, 0)));
    EXPECT_FALSE(fromDateSerial(3e6).has_value());
}

} // namespace
} // namespace zv::format
