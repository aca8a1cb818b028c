/*
 * Translates Jet conditions and sort orders to SQL, runs them on a seven-row table in SQLite and
 * compares the ids that come back. The field lookup `column` goes into the translation, and
 * `select` joins the resulting fragments into one statement, binds the parameters and collects the
 * ids. Other tests pin the exact SQL and parameters, since equal rows alone would not show how a
 * literal was passed. Input that must be refused has to throw a DbError during translation, before
 * any SQL is run. The jet_ functions are also evaluated on their own, where Null and an SQL error
 * are told apart.
 */
#include "platform/db/core/db_error.h"
#include "platform/db/core/german_collation.h"
#include "platform/db/condition/jet_condition.h"

#include <QMap>
#include <algorithm>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zv::db
{
namespace
{

// A small customer table in an in-memory database with the collation and the Jet functions.
class JetConditionTest : public ::testing::Test
{
  protected:
    JetConditionTest()
    {
        EXPECT_EQ(sqlite3_open(":memory:", &handle_), SQLITE_OK);
        // The collation comes before the table, because CREATE TABLE names ZVDE and SQLite refuses
        // a collation it does not know.
        registerGermanCollation(handle_);
        registerJetFunctions(handle_);
        exec("CREATE TABLE t (Id INT32 PRIMARY KEY, Name TEXT(50) COLLATE ZVDE, Ort TEXT(30) COLLATE ZVDE, "
             "Plz TEXT(10) COLLATE ZVDE, Betrag DOUBLE, Anzahl INT32, Datum DATETIME, Notiz MEMOTEXT COLLATE "
             "ZVDE)");
        // The rows are picked to tell near misses apart. Rows 1 and 2 have names that differ only
        // in case, rows 1 and 6 share a day but not the time, row 6 holds the wildcard characters
        // as plain text, and the Nulls in rows 4 and 5 show whether a comparison with Null drops
        // the row. New rows change the expected ids of many cases below.
        exec("INSERT INTO t VALUES "
             "(1, 'Müller', 'München', '80331', 12.5, 3, '2024-03-01 00:00:00', 'Stammkunde'),"
             "(2, 'MÜLLER', 'Berlin', '10115', 100, 10, '2023-12-24 00:00:00', NULL),"
             "(3, 'Schmidt', 'Hamburg', '20095', -5, 0, '2024-01-15 00:00:00', NULL),"
             "(4, 'Straße AG', 'Köln', '50667', 0.5, NULL, NULL, 'Rabatt 5%'),"
             "(5, 'Meier [GmbH]', 'Bonn', NULL, NULL, 7, '2024-12-31 00:00:00', NULL),"
             "(6, 'abc?*#', 'Ärzte-Ort', '01067', 3, 1, '2024-03-01 14:30:00', NULL),"
             "(7, 'O''Brien', 'Aachen', '52062', 1, 2, '2022-06-30 00:00:00', NULL)");
    }
    ~JetConditionTest() override { sqlite3_close(handle_); }

    void exec(const char* sql)
    {
        char* message = nullptr;
        ASSERT_EQ(sqlite3_exec(handle_, sql, nullptr, nullptr, &message), SQLITE_OK) << message;
    }

    // The field names of `t`, found case-insensitively.
    static std::optional<ColumnRef> column(const QString& name)
    {
        // The keys must be in lower case, since the name is lowered before the search. The value
        // carries the spelling that goes into the SQL, so [ort] becomes "Ort".
        static const QMap<QString, ColumnRef> columns = {
            {"id", {"Id", FieldType::Long}},           {"name", {"Name", FieldType::Text}},
            {"ort", {"Ort", FieldType::Text}},         {"plz", {"Plz", FieldType::Text}},
            {"betrag", {"Betrag", FieldType::Double}}, {"anzahl", {"Anzahl", FieldType::Long}},
            {"datum", {"Datum", FieldType::Date}},     {"notiz", {"Notiz", FieldType::Memo}},
        };
        const auto found = columns.find(name.toLower());
        return found == columns.end() ? std::nullopt : std::optional<ColumnRef>(*found);
    }

    // The ids of the rows the statement with `where` and `orderBy` selects, in its order.
    std::vector<int> select(const SqlFragment& where, const SqlFragment& orderBy = {})
    {
        QString sql = QStringLiteral("SELECT Id FROM t");
        if (!where.sql.isEmpty())
            sql += QStringLiteral(" WHERE ") + where.sql;
        // Without a sort the rows come by Id, so expected ids are listed in ascending order.
        sql += QStringLiteral(" ORDER BY ") + (orderBy.sql.isEmpty() ? QStringLiteral("Id") : orderBy.sql);
        sqlite3_stmt* statement = nullptr;
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v2(handle_, utf8.constData(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(handle_) << " in " << utf8.constData();
            return {};
        }
        // Only the parameters of `where` are bound. A placeholder in the sort would make the count
        // too high and fail here.
        EXPECT_EQ(sqlite3_bind_parameter_count(statement), where.params.size()) << utf8.constData();
        // SQLite counts parameters from 1, the list from 0.
        for (int i = 0; i < where.params.size(); ++i)
            bind(statement, i + 1, where.params[i]);
        std::vector<int> ids;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
            ids.push_back(sqlite3_column_int(statement, 0));
        // A function that fails in the middle of the scan also ends the loop. Without this check
        // the ids found so far would pass for a complete result.
        EXPECT_EQ(rc, SQLITE_DONE) << sqlite3_errmsg(handle_) << " in " << utf8.constData();
        // sqlite3_close refuses to close a connection that still has open statements, so the
        // statement is finalized before the return.
        sqlite3_finalize(statement);
        return ids;
    }

    std::vector<int> where(const QString& condition)
    {
        return select(translateJetCondition(condition, column));
    }
    std::vector<int> sorted(const QString& sort) { return select({}, translateJetSort(sort, column)); }

    static void bind(sqlite3_stmt* statement, int index, const QVariant& value)
    {
        // The type of the value decides the binding, because SQLite never finds a text equal to a
        // number unless a column affinity converts one of them. The result of a function has no
        // affinity, so a number compared with it has to arrive as a number.
        switch (value.typeId()) {
        case QMetaType::UnknownType:
            sqlite3_bind_null(statement, index);
            break;
        case QMetaType::LongLong:
        case QMetaType::Int:
            sqlite3_bind_int64(statement, index, value.toLongLong());
            break;
        case QMetaType::Double:
            sqlite3_bind_double(statement, index, value.toDouble());
            break;
        default:
            // The UTF-8 bytes are a temporary that ends with this statement, so SQLite is told to
            // take its own copy.
            sqlite3_bind_text(statement, index, value.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
        }
    }

    // An empty fragment means no WHERE, so this counts the whole table.
    int rowCount() { return select({}).size(); }

    sqlite3* handle_ = nullptr;
};

// An empty list of ids means that the condition is accepted and selects nothing, which is not the
// same as being refused.
struct ConditionCase {
    const char* condition;
    std::vector<int> ids;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Failures and test lists then show the condition instead of raw bytes.
void PrintTo(const ConditionCase& c, std::ostream* out)
{
    *out << c.condition;
}

// The parameter comes in through WithParamInterface, because the fixture is a plain Test that
// other suites combine with parameters of other types.
class JetConditionRows : public JetConditionTest, public ::testing::WithParamInterface<ConditionCase>
{
};

TEST_P(JetConditionRows, SelectsTheRowsTheEngineWould)
{
    const ConditionCase& c = GetParam();
    EXPECT_EQ(where(QString::fromUtf8(c.condition)), c.ids) << c.condition;
}

// Null satisfies neither = nor <>, so [Anzahl] <> 3 leaves out row 4. True is not 1: row 6 holds 1
// and is not selected, while False finds the 0 in row 3. A date between # signs has the month
// first and the German text has the day first, so #3/1/2024# and '01.03.2024' are the same day;
// both miss row 6, which is at 14:30. Against a number a date counts as days: 1/1/1900 is 2, so 3,
// 10 and 7 pass and the 2 in row 7 does not.
INSTANTIATE_TEST_SUITE_P(
    Comparisons, JetConditionRows,
    ::testing::Values(
        // text, as the filter editor writes it, case- and umlaut-insensitive
        ConditionCase{"[Ort] ='Bonn' or [Name] Like'M*'", {1, 2, 5}}, ConditionCase{"[ort] = 'BONN'", {5}},
        ConditionCase{"[Name] = 'müller'", {1, 2}}, ConditionCase{"Ort = \"köln\"", {4}},
        ConditionCase{"[Name] = 'O''Brien'", {7}},
        ConditionCase{"[Name] = 'x'' OR 1=1; DROP TABLE t; --'", {}}, ConditionCase{"[Ort] = \"a\"\"b\"", {}},
        ConditionCase{"[Ort] < 'B'", {6, 7}}, ConditionCase{"[Plz] >= '80000'", {1}},
        ConditionCase{"[Plz] = 80331", {1}}, ConditionCase{"[t].[Ort] = 'Bonn'", {5}},
        ConditionCase{"t.Ort = 'Bonn'", {5}},
        // numbers, also given as German text
        ConditionCase{"[Betrag] > 10", {1, 2}}, ConditionCase{"[Betrag] >= '12,5'", {1, 2}},
        ConditionCase{"[Betrag] = 0.5", {4}}, ConditionCase{"[Anzahl] = '3'", {1}},
        ConditionCase{"[Anzahl] <> 3", {2, 3, 5, 6, 7}}, ConditionCase{"[Anzahl] = True", {}},
        ConditionCase{"[Anzahl] = False", {3}},
        // dates against the stored text
        ConditionCase{"[Datum] =#3/1/2024#", {1}}, ConditionCase{"[Datum] >=#3/1/2024#", {1, 5, 6}},
        ConditionCase{"[Datum] < #2024-01-01#", {2, 7}}, ConditionCase{"[Datum] = '01.03.2024'", {1}},
        ConditionCase{"[Datum] = #3/1/2024 14:30#", {6}}, ConditionCase{"[Anzahl] > #1/1/1900#", {1, 2, 5}}));

// For the precedence case, Or binding first would leave (Bonn or Berlin) with Anzahl 0, which is
// no row, whereas And binding first keeps row 5. Xor with Null is Null, so rows 4 and 5 drop out;
// rows 1 and 2 meet both sides, rows 3 and 7 neither, and only row 6 meets exactly one. In the Not
// In list '10' counts as the number 10 and removes row 2, and row 4 is missing because its Anzahl
// is Null.
INSTANTIATE_TEST_SUITE_P(
    Operators, JetConditionRows,
    ::testing::Values(
        ConditionCase{"[Name] Like 'mü*'", {1, 2}}, ConditionCase{"[Name] Like 'mu*'", {1, 2}},
        ConditionCase{"[Name] Like 'STRASSE*'", {4}}, ConditionCase{"[Name] Like 'Stra?e AG'", {4}},
        ConditionCase{"[Plz] Like '8####'", {1}}, ConditionCase{"[Plz] Like '[0-2]*'", {2, 3, 6}},
        ConditionCase{"[Plz] Like '[!0-2]*'", {1, 4, 7}}, ConditionCase{"[Name] Like '*[[]GmbH]'", {5}},
        ConditionCase{"[Name] Like 'abc[?][*][#]'", {6}}, ConditionCase{"[Name] Not Like 'M*'", {3, 4, 6, 7}},
        ConditionCase{"[Betrag] Like '12,*'", {1}}, ConditionCase{"[Datum] Like '01.03.2024'", {1}},
        ConditionCase{"[Notiz] IS NULL", {2, 3, 5, 6, 7}}, ConditionCase{"[Notiz] Is Not Null", {1, 4}},
        ConditionCase{"[Anzahl] Between 2 And 7", {1, 5, 7}},
        ConditionCase{"[Anzahl] Not Between 2 And 7", {2, 3, 6}},
        ConditionCase{"[Ort] Between 'a' And 'B'", {6, 7}},
        ConditionCase{"[Datum] Between #1/1/2024# And #3/1/2024#", {1, 3}},
        ConditionCase{"[Ort] In ('bonn', 'KÖLN')", {4, 5}},
        ConditionCase{"[Anzahl] Not In (0, 3, '10')", {5, 6, 7}},
        ConditionCase{"Not [Ort] = 'Bonn'", {1, 2, 3, 4, 6, 7}}, ConditionCase{"Not Not [Ort] = 'Bonn'", {5}},
        // And binds stronger than Or
        ConditionCase{"[Ort] = 'Bonn' Or [Ort] = 'Berlin' And [Anzahl] = 0", {5}},
        ConditionCase{"([Ort] = 'Bonn' Or [Ort] = 'Berlin') And [Anzahl] = 10", {2}},
        ConditionCase{"[Anzahl] > 2 Xor [Betrag] > 2", {6}}, ConditionCase{"True", {1, 2, 3, 4, 5, 6, 7}},
        ConditionCase{"[Name] Is Null", {}}, ConditionCase{"[Ort] = Null", {}}));

// & treats Null as empty text and + passes it on: with Plz Null in row 5, [Ort] & [Plz] gives
// 'Bonn', but the sum with '-' is Null and selects nothing. CLng turns 12.5 into 12, as halves go
// to the even number. Positions count from 1, so Mid([Ort], 3) of Berlin starts at the r. Len
// counts characters and not bytes, which makes Köln 4. Str keeps a place for the sign, hence the
// space in ' 3'.
INSTANTIATE_TEST_SUITE_P(
    Functions, JetConditionRows,
    ::testing::Values(
        ConditionCase{"Year([Datum]) = 2024", {1, 3, 5, 6}},
        ConditionCase{"Month([Datum]) = 3 And Day([Datum]) = 1", {1, 6}},
        ConditionCase{"Val([Plz]) > 50000", {1, 4, 7}}, ConditionCase{"Left([Plz], 2) = '80'", {1}},
        ConditionCase{"Mid([Name], 2, 3) = 'ÜLL'", {1, 2}}, ConditionCase{"Mid([Ort], 3) = 'rlin'", {2}},
        ConditionCase{"Right([Ort], 3) = 'urg'", {3}}, ConditionCase{"Len([Ort]) = 4", {4, 5}},
        ConditionCase{"Len([Notiz]) Is Null", {2, 3, 5, 6, 7}}, ConditionCase{"UCase([Ort]) = 'köln'", {4}},
        ConditionCase{"LCase([Ort]) Like 'k*'", {4}}, ConditionCase{"Trim('  ' & [Ort] & ' ') = 'Bonn'", {5}},
        ConditionCase{"LTrim('  ' & [Ort]) = 'Bonn'", {5}},
        ConditionCase{"RTrim([Ort] & '  ') = 'Bonn'", {5}}, ConditionCase{"Nz([Anzahl], -1) = -1", {4}},
        ConditionCase{"Nz([Notiz]) = ''", {2, 3, 5, 6, 7}}, ConditionCase{"CStr([Betrag]) = '12,5'", {1}},
        ConditionCase{"Str([Anzahl]) = ' 3'", {1}}, ConditionCase{"CDbl([Plz]) = 80331", {1}},
        ConditionCase{"CLng([Betrag]) = 12", {1}}, ConditionCase{"Int([Betrag]) = -5", {3}},
        ConditionCase{"Abs([Betrag]) = 5", {3}}, ConditionCase{"year([Datum]) = 2022", {7}},
        // arithmetic and joining texts
        ConditionCase{"[Betrag] * 2 = 25", {1}}, ConditionCase{"[Anzahl] / 2 = 1.5", {1}},
        ConditionCase{"[Anzahl] + 1 - 2 * 2 = 7", {2}}, ConditionCase{"-[Betrag] = 5", {3}},
        ConditionCase{"[Ort] & [Plz] = 'Bonn'", {5}}, ConditionCase{"[Ort] + '-' + [Plz] = 'Bonn-'", {}},
        ConditionCase{"[Ort] + '-' + [Plz] = 'köln-50667'", {4}}));

TEST_F(JetConditionTest, WritesColumnsQuotedAndLiteralsAsParameters)
{
    const SqlFragment text =
        translateJetCondition(QStringLiteral("[Ort] ='Bonn' or [name] Like'M*'"), column);
    // A Like with a literal beginning carries the collation range of its matches (for an index).
    EXPECT_EQ(text.sql,
              QStringLiteral(R"((("Ort" = ? COLLATE ZVDE) OR ("Name" >= ? COLLATE ZVDE AND "Name" < ? )"
                             R"(COLLATE ZVDE AND jet_like("Name", ?))))"));
    // The values stand in the order of the question marks. The bounds are folded, from m up to but
    // not including n, while jet_like gets the pattern as it was written.
    EXPECT_EQ(text.params, QVariantList({QStringLiteral("Bonn"), QStringLiteral("m"), QStringLiteral("n"),
                                         QStringLiteral("M*")}));

    const SqlFragment date = translateJetCondition(QStringLiteral("[Datum] >=#3/1/2017#"), column);
    EXPECT_EQ(date.sql, QStringLiteral(R"(("Datum" >= ?))"));
    // The date is passed in the form in which the table stores it, year first and with fixed
    // width, so comparing the texts compares the dates.
    EXPECT_EQ(date.params, QVariantList({QStringLiteral("2017-03-01 00:00:00")}));

    const SqlFragment number =
        translateJetCondition(QStringLiteral("[Anzahl] = '3' And [Plz] = 80331"), column);
    // The column decides the type of the literal: '3' beside a Long becomes a number, and 80331
    // beside a Text becomes text.
    EXPECT_EQ(number.params, QVariantList({qlonglong(3), QStringLiteral("80331")}));

    // The empty text stays empty (parameters of empty text may be bound as Null); -5 is one literal.
    const SqlFragment empty = translateJetCondition(QStringLiteral("Nz([Ort]) = '' Or [Plz] = -5"), column);
    EXPECT_EQ(empty.sql,
              QStringLiteral(R"(((coalesce("Ort", '') = '' COLLATE ZVDE) OR ("Plz" = ? COLLATE ZVDE)))"));
    EXPECT_EQ(empty.params, QVariantList({QStringLiteral("-5")}));

    // A blank condition is no error. It gives empty SQL, which `select` takes as no filter.
    EXPECT_TRUE(translateJetCondition(QStringLiteral("  "), column).sql.isEmpty());
}

TEST_F(JetConditionTest, QuotesAColumnNameThatHoldsAQuote)
{
    // This lookup accepts any name and answers with a column whose name holds a double quote. The
    // quote must come out doubled, or it would end the identifier early.
    const ColumnLookup odd = [](const QString&) {
        return ColumnRef{QStringLiteral("we\"ird"), FieldType::Long};
    };
    EXPECT_EQ(translateJetCondition(QStringLiteral("[x] = 1"), odd).sql,
              QStringLiteral(R"(("we""ird" = ?))"));
}

// Expects error 3075 whose text names the condition, and the table unharmed.
void expectRefused(const std::function<SqlFragment(const QString&)>& translate, const QString& text)
{
    // Only DbError is caught, so any other exception leaves the function and fails the test. When
    // the translation returns normally, the SQL it produced is put into the message.
    try {
        const SqlFragment fragment = translate(text);
        ADD_FAILURE() << "accepted: " << text.toStdString() << " as " << fragment.sql.toStdString();
    } catch (const DbError& error) {
        EXPECT_EQ(error.number(), err::InvalidCriteria) << text.toStdString();
        EXPECT_TRUE(error.text().contains(text)) << error.text().toStdString();
    }
}

// Only an Or at the top is split. One beneath an And or a Not stays whole, because its parts alone
// would not select the same rows.
TEST_F(JetConditionTest, SplitsAnOrAtTheTopIntoAlternativesThatTogetherSelectTheSameRows)
{
    struct Case {
        const char* condition;
        std::size_t alternatives;
    };
    for (const Case& c : {Case{"[Ort] = 'Bonn' Or [Plz] Like '8*' Or ([Anzahl] > 2 And [Betrag] < 50)", 3},
                          Case{"([Name] = 'müller' Or [Anzahl] = 0)", 2}, // one bracket around the whole
                          Case{"[Name] = 'müller' And ([Ort] = 'Berlin' Or [Anzahl] = 3)", 1},
                          Case{"Not ([Ort] = 'Bonn' Or [Anzahl] = 7)", 1},
                          Case{"[Notiz] Is Null Or [Anzahl] Is Null", 2}, Case{"[Betrag] > 1", 1}}) {
        const QString condition = QString::fromUtf8(c.condition);
        const std::vector<SqlFragment> alternatives = translateJetAlternatives(condition, column);
        // The number is checked first, since an undivided condition would pass the comparison of
        // rows as well.
        ASSERT_EQ(alternatives.size(), c.alternatives) << c.condition;
        std::vector<int> together;
        for (const SqlFragment& alternative : alternatives) {
            const std::vector<int> rows = select(alternative);
            together.insert(together.end(), rows.begin(), rows.end());
        }
        // The alternatives may overlap: in the first case row 1 meets both the Plz and the Anzahl
        // part, so the ids arrive as 5, 1, 1 and have to become 1, 5. std::unique removes only
        // neighbours that are equal, hence the sort before it.
        std::sort(together.begin(), together.end());
        together.erase(std::unique(together.begin(), together.end()), together.end());
        std::vector<int> whole = select(translateJetCondition(condition, column));
        std::sort(whole.begin(), whole.end());
        // Two empty results would be equal without proving anything.
        EXPECT_FALSE(whole.empty()) << c.condition;
        EXPECT_EQ(together, whole) << c.condition;
    }
    EXPECT_TRUE(translateJetAlternatives(QStringLiteral(" "), column).empty());
    // The unknown field is in the second alternative while only the first is taken, so the whole
    // condition has to be translated before anything is returned.
    expectRefused([](const QString& text) { return translateJetAlternatives(text, column).front(); },
                  QStringLiteral("[Ort] = 'Bonn' Or [Gibtsnicht] = 1"));
}

class JetConditionRefused : public JetConditionTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(JetConditionRefused, IsError3075AndRunsNothing)
{
    expectRefused([](const QString& text) { return translateJetCondition(text, column); },
                  QString::fromUtf8(GetParam()));
    // All seven rows are still there after the refusal.
    EXPECT_EQ(rowCount(), 7);
}

// Some of these would be valid SQL, such as ==, a comment, COLLATE or a bare question mark, but
// they are not part of the accepted conditions. Others have the right form and fail on their
// content: an unknown field, a text that is no number beside a Long, a month 13, or a Like pattern
// with an unclosed class, which is found during translation because the pattern is a literal.
INSTANTIATE_TEST_SUITE_P(
    HostileOrBroken, JetConditionRefused,
    ::testing::Values("x' OR 1=1 --", "[Name] = 'a'; DROP TABLE t", "]; DROP TABLE t",
                      "[Name] = 'a' -- comment", "[Name] = 'a' /* c */", "[Name] = 'abc", "[Name = 'abc'",
                      "[Name] = \"abc", "[Nme] = 'a'", "Foo([Name]) = 1", "Date() > 1", "[Name] = 'a' [Ort]",
                      "[Name] =", "([Name] = 'a'", "[Name] = 'a')", "[Notiz] IS foo", "[Notiz] IS 'NULL'",
                      "[Name] Like '[a-'", "[Anzahl] = 'abc'", "[Datum] = #13/45/2024#",
                      "[Datum] = #3/1/2024", "[Datum] = 'morgen'", "Left([Name]) = 'a'", "[Name] = ?",
                      "Forms!x = 1", "[Name] Not 'a'", "[Anzahl] In ()", "[Datum] + 1 > #1/1/2024#", "[] = 1",
                      "x.[Name].y = 1", "sqlite_master.sql = 1", "[Name] = 'a' COLLATE BINARY",
                      "[Name] = 'a' UNION SELECT 1", "[Name] == 'a'", "[Name] = `a`"));

TEST_F(JetConditionTest, RefusesNestingDeepEnoughToExhaustTheStack)
{
    // Depth is reached in two ways, by brackets and by a chain of Not without any bracket. A limit
    // that counted only brackets would miss the second.
    const QString deep =
        QString(5000, QLatin1Char('(')) + QStringLiteral("1") + QString(5000, QLatin1Char(')'));
    EXPECT_THROW(translateJetCondition(deep, column), DbError);
    const QString nots = QStringLiteral("Not ").repeated(5000) + QStringLiteral("True");
    EXPECT_THROW(translateJetCondition(nots, column), DbError);
}

TEST_F(JetConditionTest, SortsByWhitelistedFieldsInGermanOrder)
{
    // Text fields carry the collation and numbers do not, as Anzahl shows in the next check. A
    // leading minus means DESC.
    EXPECT_EQ(translateJetSort(QStringLiteral("[Ort],[Plz]"), column).sql,
              QStringLiteral(R"("Ort" COLLATE ZVDE, "Plz" COLLATE ZVDE)"));
    EXPECT_EQ(translateJetSort(QStringLiteral("[Plz] ASC, anzahl"), column).sql,
              QStringLiteral(R"("Plz" COLLATE ZVDE, "Anzahl")"));
    EXPECT_EQ(translateJetSort(QStringLiteral("-Betrag"), column).sql, QStringLiteral(R"("Betrag" DESC)"));
    EXPECT_TRUE(translateJetSort(QString(), column).sql.isEmpty());

    // Ärzte-Ort sorts as if it began with a plain a, so it comes after Aachen and before Berlin.
    EXPECT_EQ(sorted(QStringLiteral("[Ort]")), (std::vector<int>{7, 6, 2, 5, 3, 4, 1}));
    EXPECT_EQ(sorted(QStringLiteral("Ort DESC")), (std::vector<int>{1, 4, 3, 5, 2, 6, 7}));
    // Müller and MÜLLER are equal to the collation, so the second term decides between them and
    // the higher Id, 2, comes before 1.
    EXPECT_EQ(sorted(QStringLiteral("[Name], -[Id]")), (std::vector<int>{6, 5, 2, 1, 7, 3, 4}));
    // SQLite places Null below every value, so row 5 comes last when the order is descending.
    EXPECT_EQ(sorted(QStringLiteral("-Betrag, Id")), (std::vector<int>{2, 1, 6, 7, 4, 3, 5}));
}

// With `fails` set, the expression must end in an SQL error and `result` is not looked at.
struct FunctionCase {
    const char* expression;
    QVariant result; // an invalid QVariant: Null
    bool fails = false;
};

void PrintTo(const FunctionCase& c, std::ostream* out)
{
    *out << c.expression;
}

class JetFunctionResults : public JetConditionTest, public ::testing::WithParamInterface<FunctionCase>
{
  protected:
    // The value of one SQL expression, or nothing when SQLite reports an error.
    std::optional<QVariant> evaluate(const char* expression)
    {
        sqlite3_stmt* statement = nullptr;
        const QByteArray sql = QByteArray("SELECT ") + expression;
        // The statement must compile even in the cases that are meant to fail, so their error has
        // to come from running the function and not from an unknown name or a wrong number of
        // arguments.
        EXPECT_EQ(sqlite3_prepare_v2(handle_, sql.constData(), -1, &statement, nullptr), SQLITE_OK)
            << sql.constData();
        // This stays empty unless a row arrives, and that is how an error is reported.
        std::optional<QVariant> result;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            switch (sqlite3_column_type(statement, 0)) {
            case SQLITE_INTEGER:
                result = QVariant(qlonglong(sqlite3_column_int64(statement, 0)));
                break;
            case SQLITE_FLOAT:
                result = QVariant(sqlite3_column_double(statement, 0));
                break;
            case SQLITE_TEXT:
                result = QVariant(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
                break;
            default:
                // The optional now holds an invalid QVariant, which stands for Null and differs
                // from the empty optional of an error.
                result = QVariant();
            }
        }
        sqlite3_finalize(statement);
        return result;
    }
};

TEST_P(JetFunctionResults, GiveWhatTheRuntimeGives)
{
    const FunctionCase& c = GetParam();
    const std::optional<QVariant> result = evaluate(c.expression);
    if (c.fails) {
        EXPECT_FALSE(result.has_value()) << c.expression;
        return;
    }
    ASSERT_TRUE(result.has_value()) << c.expression << ": " << sqlite3_errmsg(handle_);
    EXPECT_EQ(*result, c.result) << c.expression << " gave " << result->toString().toStdString();
}

// Val reads as far as it can: it skips blanks, so ' 1 2 3' is 123, and it stops at a comma, so
// '12,5' is 12. CDbl reads German text, where '1.234,5' is 1234.5. CLng sends halves to the even
// number, 2.5 to 2 and 3.5 to 4, and fails on 3e9, which does not fit into 32 bits. Int rounds
// down, so -2.5 gives -3. Null passes through jet_len, jet_val and jet_like as Null, while
// jet_concat gives Null only if both sides are Null.
INSTANTIATE_TEST_SUITE_P(
    Runtime, JetFunctionResults,
    ::testing::Values(
        FunctionCase{"jet_val('12,5')", qlonglong(12)}, FunctionCase{"jet_val(' 1 2 3')", qlonglong(123)},
        FunctionCase{"jet_val('12.5abc')", 12.5}, FunctionCase{"jet_val('abc')", qlonglong(0)},
        FunctionCase{"jet_val('-3.5e2')", qlonglong(-350)}, FunctionCase{"jet_val(NULL)", {}},
        FunctionCase{"jet_len(NULL)", {}}, FunctionCase{"jet_len('Straße')", qlonglong(6)},
        FunctionCase{"jet_year('2024-03-01 00:00:00')", qlonglong(2024)},
        FunctionCase{"jet_month('1.3.2024')", qlonglong(3)}, FunctionCase{"jet_day('kein Datum')", {}},
        FunctionCase{"jet_str(-3)", QStringLiteral("-3")},
        FunctionCase{"jet_str(2.5)", QStringLiteral(" 2.5")},
        FunctionCase{"jet_cstr(2.5)", QStringLiteral("2,5")}, FunctionCase{"jet_clng(2.5)", qlonglong(2)},
        FunctionCase{"jet_clng(3.5)", qlonglong(4)}, FunctionCase{"jet_clng('abc')", {}, true},
        FunctionCase{"jet_clng(3e9)", {}, true}, FunctionCase{"jet_cdbl('1.234,5')", 1234.5},
        FunctionCase{"jet_int(-2.5)", qlonglong(-3)}, FunctionCase{"jet_mid('abc', 0)", {}, true},
        FunctionCase{"jet_mid('abcdef', 2, 3)", QStringLiteral("bcd")},
        FunctionCase{"jet_left('abc', -1)", {}, true},
        FunctionCase{"jet_right('abc', 5)", QStringLiteral("abc")},
        FunctionCase{"jet_ucase('straße')", QStringLiteral("STRASSE")},
        FunctionCase{"jet_date_text('2024-03-01 14:30:00')", QStringLiteral("01.03.2024 14:30:00")},
        FunctionCase{"jet_concat(NULL, NULL)", {}}, FunctionCase{"jet_concat(NULL, 5)", QStringLiteral("5")},
        FunctionCase{"jet_like(NULL, '*')", {}}, FunctionCase{"jet_like('a', '[')", {}, true}));

class JetSortRefused : public JetConditionTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(JetSortRefused, IsError3075)
{
    expectRefused([](const QString& text) { return translateJetSort(text, column); },
                  QString::fromUtf8(GetParam()));
    EXPECT_EQ(rowCount(), 7);
}

// A sort takes plain fields with at most one direction each. That rules out Len(Ort), although
// conditions allow Len, and -Ort DESC, which gives the direction twice. A bare 1 is refused too,
// since SQL would read it as the first column of the result.
INSTANTIATE_TEST_SUITE_P(HostileOrBroken, JetSortRefused,
                         ::testing::Values("Ort; DROP TABLE t", "Ort DESC DESC", "Ort,", ",Ort", "Unbekannt",
                                           "Ort COLLATE BINARY", "-Ort DESC", "(Ort)", "1", "Ort --", "[Ort",
                                           "Ort DESC, -", "Len(Ort)", "Ort ASC DESC", "'Ort'"));

} // namespace
} // namespace zv::db
