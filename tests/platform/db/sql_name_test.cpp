#include "db_test_support.h"
#include "platform/db/core/sql_name.h"

namespace zv::db::test
{
namespace
{

struct QuotedCase {
    const char* name;
    const char* quoted;
};

void PrintTo(const QuotedCase& c, std::ostream* out)
{
    *out << c.name;
}

class QuotedNameTest : public ::testing::TestWithParam<QuotedCase>
{
};

TEST_P(QuotedNameTest, EnclosesTheNameAndDoublesEveryQuoteInside)
{
    EXPECT_EQ(quotedName(QString::fromUtf8(GetParam().name)), QString::fromUtf8(GetParam().quoted));
}

INSTANTIATE_TEST_SUITE_P(Names, QuotedNameTest,
                         ::testing::Values(QuotedCase{"Kunden_Tabelle", "\"Kunden_Tabelle\""},
                                           QuotedCase{"Währung_Tabelle", "\"Währung_Tabelle\""},
                                           QuotedCase{"", "\"\""}, QuotedCase{"a\"b", "\"a\"\"b\""},
                                           QuotedCase{"\"", "\"\"\"\""},
                                           QuotedCase{"x\"; DROP TABLE t; --", "\"x\"\"; DROP TABLE t; --\""},
                                           QuotedCase{"[Name]", "\"[Name]\""}));

using QuotedNameInSqlTest = DatabaseFixture;

// Names with quotes, brackets, blanks and semicolons stay one identifier in real statements: the
// table and column are created, written and read under exactly their own names.
TEST_F(QuotedNameInSqlTest, NamesHoldingTheQuoteCharacterStayOneIdentifier)
{
    const QStringList tables = {QStringLiteral("Liste \"alt\""), QStringLiteral("a\"; DROP TABLE b; --"),
                                QStringLiteral("]x[")};
    const QString column = QStringLiteral("Feld \"1\"");
    db.execute(QStringLiteral("CREATE TABLE b (x)"));
    for (const QString& table : tables) {
        db.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(quotedName(table), quotedName(column)));
        db.execute(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(quotedName(table), quotedName(column)),
            {table});
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT %1 FROM %2").arg(quotedName(column), quotedName(table))),
                  QVariant(table));
    }
    for (const QString& table : tables) {
        EXPECT_TRUE(db.tableExists(table)) << table.toStdString();
    }
    EXPECT_TRUE(db.tableExists(QStringLiteral("b")));
}

} // namespace
} // namespace zv::db::test
