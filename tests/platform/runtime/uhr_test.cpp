#include "platform/runtime/uhr.h"

#include <gtest/gtest.h>

namespace zv::runtime
{
namespace
{

TEST(Uhr, StandsWhereItIsSetAndGoesBackToTheOneBefore)
{
    // The days set are taken years away from the system's today, so that the system's clock is
    // never one of them, whatever day the suite runs on.
    const QDate systemVorher = QDate::currentDate();
    const QDate spaeter = systemVorher.addYears(3).addDays(17);
    const QDate frueher = systemVorher.addYears(-28).addDays(-5);
    const QDateTime gestellt(spaeter, QTime(10, 15));
    {
        GestellteUhr uhr(gestellt);
        EXPECT_EQ(jetzt(), gestellt);
        EXPECT_EQ(heute(), spaeter);
        {
            GestellteUhr innen(QDateTime(frueher, QTime(8, 0)));
            EXPECT_EQ(heute(), frueher);
            EXPECT_EQ(jetzt(), QDateTime(frueher, QTime(8, 0)));
        }
        EXPECT_EQ(heute(), spaeter);
        EXPECT_EQ(jetzt(), gestellt);
    }
    // The system's clock again: its today lies between the system's days read before and after
    // (two days only when midnight passed in between).
    const QDate wieder = heute();
    const QDate systemNachher = QDate::currentDate();
    EXPECT_GE(wieder, systemVorher);
    EXPECT_LE(wieder, systemNachher);
    EXPECT_TRUE(jetzt().isValid());
}

TEST(Uhr, AnInvalidMomentGivesTheSystemsClockBack)
{
    const QDate systemVorher = QDate::currentDate();
    stelleUhr(QDateTime(systemVorher.addYears(5), QTime(12, 0)));
    EXPECT_EQ(heute(), systemVorher.addYears(5));
    stelleUhr(QDateTime());
    EXPECT_GE(heute(), systemVorher);
    EXPECT_LE(heute(), QDate::currentDate());
}

} // namespace
} // namespace zv::runtime
