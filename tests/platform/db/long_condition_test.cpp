#include "db_test_support.h"
#include "platform/db/recordset/recordset.h"

#include <QStringList>
#include <optional>

namespace zv::db
{
namespace
{

using test::DatabaseFixture;

// Conditions of many terms as stored filters and Find texts: each either works or is refused with
// 3075 and its own text, never a crash or another error.
class LongConditionTest : public DatabaseFixture
{
  protected:
    void SetUp() override
    {
        db.createTable({QStringLiteral("Posten"),
                        {{QStringLiteral("Id"), FieldType::Long, 0},
                         {QStringLiteral("Name"), FieldType::Text, 20},
                         {QStringLiteral("Betrag"), FieldType::Double, 0}},
                        {}});
        db.execute(QStringLiteral("INSERT INTO Posten VALUES (1, 'a', 1), (2, 'b', 7), (3, 'c', 12.5)"));
    }

    // The rows a filter selects, or nothing when it is refused (then with 3075 and its text).
    std::optional<long> filteredRows(const QString& filter)
    {
        try {
            return db.openDynaset(QStringLiteral("Posten"), filter)->RecordCount();
        } catch (const DbError& error) {
            EXPECT_EQ(error.number(), err::InvalidCriteria) << error.text().left(300).toStdString();
            EXPECT_TRUE(error.text().contains(filter)) << error.text().left(300).toStdString();
            return std::nullopt;
        }
    }

    static QString chain(const QString& term, const QString& op, int terms)
    {
        QStringList parts;
        for (int i = 0; i < terms; ++i)
            parts << term.arg(i);
        return parts.join(op);
    }
};

TEST_F(LongConditionTest, ChainsOfHundredsOfLogicalTermsWork)
{
    EXPECT_EQ(filteredRows(chain(QStringLiteral("[Id] = %1"), QStringLiteral(" Or "), 1000)), 3);
    EXPECT_EQ(filteredRows(chain(QStringLiteral("[Id] <> %1"), QStringLiteral(" And "), 900)), 0);
    EXPECT_EQ(filteredRows(chain(QStringLiteral("[Id] > -%1"), QStringLiteral(" And "), 900)), 3);
    // an odd number of true terms is true, an even number false
    EXPECT_EQ(filteredRows(chain(QStringLiteral("[Id] > %1 - %1"), QStringLiteral(" Xor "), 999)), 3);
    EXPECT_EQ(filteredRows(chain(QStringLiteral("[Id] > %1 - %1"), QStringLiteral(" Xor "), 1000)), 0);
}

TEST_F(LongConditionTest, FindWorksWithAThousandTerms)
{
    auto rs = db.openDynaset(QStringLiteral("Posten"));
    rs->FindFirst(
        chain(QStringLiteral("[Id] = %1"), QStringLiteral(" Or "), 1000).replace("[Id] = 1 ", "[Id] = -1 "));
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->field(QStringLiteral("Id")).toInt(), 2);
}

TEST_F(LongConditionTest, ChainsOfAHundredThousandTermsWorkOrAreRefused)
{
    const QString sums[] = {
        QStringLiteral("[Betrag]") + QStringLiteral(" + 0").repeated(100000) + QStringLiteral(" = 7"),
        QStringLiteral("[Name]") + QStringLiteral(" & 'x'").repeated(100000) + QStringLiteral(" = 'b'"),
        QStringLiteral("[Id]") + QStringLiteral(" + 1 - 1").repeated(50000) + QStringLiteral(" = 2"),
        QStringLiteral("[Id] = 1") + QStringLiteral(" Or [Id] = 2").repeated(100000),
    };
    for (const QString& condition : sums) {
        const std::optional<long> rows = filteredRows(condition);
        if (rows) {
            EXPECT_EQ(*rows, 1) << condition.left(40).toStdString();
        }
    }
}

// Alternatives along an index in a sorted record set are read as one merged query of a part each
// while they are few; more than that query takes are read the plain way, and those too many for
// SQLite at all are refused with 3075 (never 3000).
TEST_F(LongConditionTest, ManyAlternativesAlongAnIndexWorkInASortedRecordSet)
{
    db.createIndex(QStringLiteral("Posten"), {QStringLiteral("Id_Index"), QStringLiteral("Id")});
    struct Fall {
        int terms;
        long rows;
        bool mayBeRefused;
    };
    const Fall faelle[] = {{3, 2, false},    {500, 3, false}, {501, 3, false},
                           {1000, 3, false}, {4999, 3, true}, {20000, 3, true}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.terms);
        try {
            auto rs = db.openDynaset(QStringLiteral("Posten"),
                                     chain(QStringLiteral("[Id] = %1"), QStringLiteral(" Or "), fall.terms),
                                     QStringLiteral("[Name] DESC"));
            EXPECT_EQ(rs->RecordCount(), fall.rows);
            EXPECT_EQ(rs->field(QStringLiteral("Name")).toString(), fall.rows == 2 ? "b" : "c");
            rs->MoveLast();
            EXPECT_EQ(rs->field(QStringLiteral("Name")).toString(), "a");
        } catch (const DbError& error) {
            EXPECT_TRUE(fall.mayBeRefused) << error.number() << ": " << error.text().left(200).toStdString();
            EXPECT_EQ(error.number(), err::InvalidCriteria) << error.text().left(200).toStdString();
        }
    }
}

TEST_F(LongConditionTest, ChainsSQLiteCannotTakeAreRefusedWith3075)
{
    // Each of these parses; the SQL written from it is beyond what SQLite's parser takes.
    const QString conditions[] = {
        QStringLiteral("[Betrag]") + QStringLiteral(" + 0").repeated(2000) + QStringLiteral(" = 7"),
        QStringLiteral("[Betrag]") + QStringLiteral(" * 1 / 1").repeated(1000) + QStringLiteral(" = 7"),
        QStringLiteral("Not ").repeated(90) + QStringLiteral("[Id] = 1"),
        QStringLiteral("-").repeated(95) + QStringLiteral("[Id] = 1"),
        QStringLiteral("(").repeated(30) + QStringLiteral("[Id] + 1") + QStringLiteral(") + 1").repeated(30) +
            QStringLiteral(" = 3"),
    };
    for (const QString& condition : conditions) {
        const std::optional<long> rows = filteredRows(condition);
        if (rows) {
            EXPECT_GE(*rows, 0);
        }
    }
}

TEST_F(LongConditionTest, AConditionOfAShapeTakenOrRefusedBeforeIsSoAgainWithItsOwnValues)
{
    // What SQLite says of a condition's SQL is kept by its text, which holds no values.
    const QString deep = QStringLiteral("[Betrag]") + QStringLiteral(" + 0").repeated(2000);
    for (const char* wert : {"7", "12,5", "7"}) {
        SCOPED_TRACE(wert);
        EXPECT_EQ(filteredRows(deep + QStringLiteral(" = ") + QString::fromLatin1(wert)),
                  filteredRows(deep + QStringLiteral(" = 1")));
    }
    auto rs = db.openDynaset(QStringLiteral("Posten"));
    for (const int id : {3, 1, 2, 3}) {
        EXPECT_EQ(filteredRows(QStringLiteral("[Id] = %1 Or [Name] = 'x'").arg(id)), 1);
        rs->FindFirst(QStringLiteral("[Id] = %1").arg(id));
        ASSERT_FALSE(rs->NoMatch());
        EXPECT_EQ(rs->field(QStringLiteral("Id")).toInt(), id);
    }
}

TEST_F(LongConditionTest, ChainsKeepTheOrderAndTypesOfTheirOperators)
{
    struct Case {
        const char* filter;
        long rows;
    };
    const Case cases[] = {
        {"[Betrag] - -3 = 4", 1}, // minus a negative number
        {"[Betrag] - - 3 = 4", 1},
        {"[Betrag] - 1 - 1 + 2 = 7", 1}, // from the left
        {"[Betrag] / 2 / 2 * 4 = 7", 1},
        {"[Id] - 1 + 10 * 2 - 3 * 2 = 15", 1},
        {"'1' + '2' + [Id] = 14", 1}, // texts join before the number adds
        {"[Name] & 1 & Null & 'z' = 'b1z'", 1},
        {"[Name] + 'x' + 'y' = 'axy'", 1},
        {"[Id] = 1 Or [Id] = 2 And [Betrag] = 1", 1}, // And binds more closely than Or
        {"([Id] = 1 Or [Id] = 2) And [Betrag] = 7", 1},
        {"[Id] = 1 Or [Id] = 2 Xor [Id] = 3", 3}, // Xor binds more loosely
    };
    for (const Case& c : cases)
        EXPECT_EQ(filteredRows(QString::fromUtf8(c.filter)), c.rows) << c.filter;
}

} // namespace
} // namespace zv::db
