#include "platform/runtime/uhr.h"

#include <gtest/gtest.h>

namespace zv::runtime
{
namespace
{

TEST(Uhr, StandsWhereItIsSetAndGoesBackToTheOneBefore)
{
    const QDateTime silvester(QDate(2027, 12, 31), QTime(10, 15));
    {
        GestellteUhr uhr(silvester);
        EXPECT_EQ(jetzt(), silvester);
        EXPECT_EQ(heute(), QDate(2027, 12, 31));
        {
            GestellteUhr innen(QDateTime(QDate(1999, 2, 28), QTime(8, 0)));
            EXPECT_EQ(heute(), QDate(1999, 2, 28));
        }
        EXPECT_EQ(heute(), QDate(2027, 12, 31));
    }
    // The system's clock again: no longer one of the days set.
    EXPECT_NE(heute(), QDate(2027, 12, 31));
    EXPECT_NE(heute(), QDate(1999, 2, 28));
    EXPECT_TRUE(jetzt().isValid());
}

} // namespace
} // namespace zv::runtime
