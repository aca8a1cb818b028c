#include "masterdata/kinds/datumsstempel.h"

#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>

namespace zv
{
namespace
{

TEST(Datumsstempel, DateLabelsShowDayAndTimeOfTheStoredMoment)
{
    const struct {
        QVariant zeitpunkt;
        const char* text;
    } faelle[] = {
        {QDateTime(QDate(2016, 3, 5), QTime(14, 7), Qt::UTC), "erfasst am 05.03.2016/14:07"},
        {QDateTime(QDate(2024, 12, 31), QTime(0, 0), Qt::UTC), "erfasst am 31.12.2024/00:00"},
        {QDateTime(QDate(2009, 10, 1), QTime(23, 59, 59), Qt::UTC), "erfasst am 01.10.2009/23:59"},
        {QVariant(QDate(2020, 2, 29)), "erfasst am 29.02.2020/00:00"},
        {QVariant(), ""},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(datumsLabel(QStringLiteral("erfasst am "), fall.zeitpunkt), QString::fromLatin1(fall.text))
            << fall.text;
}

} // namespace
} // namespace zv
