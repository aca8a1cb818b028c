#include "db_test_support.h"
#include "platform/db/money_total.h"

namespace zv::db
{
namespace
{

using format::Decimal;
using test::DatabaseFixture;

class MoneyTotalTest : public DatabaseFixture
{
  protected:
    void SetUp() override
    {
        db.createTable({QStringLiteral("Posten"),
                        {{QStringLiteral("Betrag"), FieldType::Double, 0},
                         {QStringLiteral("Text"), FieldType::Text, 15}},
                        {}});
    }
};

TEST_F(MoneyTotalTest, AHundredThousandTimesTenCentsIsExactlyTenThousand)
{
    db.execute(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                       "INSERT INTO Posten (Betrag) SELECT 0.1 FROM n"));
    const double sqlSum = db.scalar(QStringLiteral("SELECT SUM(Betrag) FROM Posten")).toDouble();
    EXPECT_NE(sqlSum, 10000.0); // why SUM is never used for money
    EXPECT_EQ(moneyTotal(db, QStringLiteral("SELECT Betrag FROM Posten")), Decimal(10000));
    EXPECT_EQ(moneyTotal(db, QStringLiteral("SELECT Betrag FROM Posten WHERE rowid <= ?"), {3}),
              Decimal::fromRaw(300000));
}

TEST_F(MoneyTotalTest, EachStoredAmountCountsRoundedToTheCent)
{
    const std::pair<QVariant, std::int64_t> cases[] = {
        {0.1, 100000},
        {2.675, 2680000},
        {-0.005, -10000},
        {1.004999, 1000000},
        {19.99 * 3, 59970000},
        {qlonglong(7), 7000000},
        {QVariant(), 0},
        {QStringLiteral("12"), 12000000},
        {QStringLiteral(" "), 0},
    };
    for (const auto& [stored, millionths] : cases)
        EXPECT_EQ(centAmount(stored), Decimal::fromRaw(millionths)) << stored.toString().toStdString();
    // each amount counts as it is shown, 0,33 + 0,33 + 0,33, not as the unrounded 1,000
    db.execute(QStringLiteral("INSERT INTO Posten (Betrag) VALUES (0.333), (0.333), (0.334), (NULL)"));
    EXPECT_EQ(moneyTotal(db, QStringLiteral("SELECT Betrag FROM Posten")), Decimal::fromRaw(990000));
}

} // namespace
} // namespace zv::db
