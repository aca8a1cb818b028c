// A Like pattern that begins with a literal becomes a collation range beside the Like: the range
// of each pattern, the same rows as the Like alone over a table of awkward texts, and the index
// read as a range instead of every row.
#include "platform/db/core/german_collation.h"
#include "platform/db/condition/jet_condition.h"
#include "platform/db/condition/jet_like.h"
#include "platform/db/condition/like_prefix_range.h"

#include <gtest/gtest.h>
#include <set>
#include <sqlite3.h>

namespace zv::db
{
namespace
{

// The range includes `low` and excludes `high`, both in folded form.
struct RangeCase {
    const char* pattern;
    const char* low;  // nullptr: no range at all
    const char* high; // nullptr: no upper bound
};

class LikePrefixRangeTest : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(LikePrefixRangeTest, TheRangeOfThePatternsLiteralBeginning)
{
    const RangeCase& c = GetParam();
    const auto range = likePrefixRange(QString::fromUtf8(c.pattern));
    // Without an expected low the pattern must give no range at all, and there is nothing further
    // to compare.
    if (!c.low) {
        EXPECT_FALSE(range.has_value()) << c.pattern;
        return;
    }
    ASSERT_TRUE(range.has_value()) << c.pattern;
    EXPECT_EQ(range->low, QString::fromUtf8(c.low)) << c.pattern;
    // This has to stop the test on a mismatch, because the upper bound is dereferenced below.
    ASSERT_EQ(range->high.has_value(), c.high != nullptr) << c.pattern;
    if (c.high) {
        EXPECT_EQ(*range->high, QString::fromUtf8(c.high)) << c.pattern;
    }
}

// The upper bound is the folded beginning with its last character raised to the next one that
// sorts after it: Mü* folds to mu and ends before mv, and Straße folds to strasse and ends before
// strassf. Characters that fold to letters are passed over, so after @ comes [ and not A. The
// beginning stops at the first wildcard, which leaves stra for Stra?e, and a pattern that starts
// with a wildcard or a class has none.
INSTANTIATE_TEST_SUITE_P(
    Patterns, LikePrefixRangeTest,
    ::testing::Values(RangeCase{"abc*", "abc", "abd"}, RangeCase{"A00012*", "a00012", "a00013"},
                      RangeCase{"Mü*", "mu", "mv"}, RangeCase{"ß*", "ss", "st"},
                      RangeCase{"Stra?e", "stra", "strb"}, RangeCase{"Straße", "strasse", "strassf"},
                      RangeCase{"z#", "z", "{"}, RangeCase{"a@*", "a@", "a["}, // A-Z fold to a-z
                      RangeCase{"x¿*", "x¿", "x×"},                            // À-Ö fold to letters
                      RangeCase{"*abc", nullptr, nullptr}, RangeCase{"?b", nullptr, nullptr},
                      RangeCase{"[ab]c*", nullptr, nullptr}, RangeCase{"#1", nullptr, nullptr},
                      RangeCase{"", nullptr, nullptr}));

// A table of texts that sit at the edges of the folding, with an index on the text column.
class LikeRangeEquivalence : public ::testing::Test
{
  protected:
    LikeRangeEquivalence()
    {
        EXPECT_EQ(sqlite3_open(":memory:", &handle_), SQLITE_OK);
        registerGermanCollation(handle_);
        registerJetFunctions(handle_);
        exec("CREATE TABLE t (Id INTEGER PRIMARY KEY, Name TEXT(50) COLLATE ZVDE)");
        // The index takes over the collation of the column, without which a range under ZVDE could
        // not use it.
        exec("CREATE INDEX t_Name ON t (Name)");
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(handle_, "INSERT INTO t (Name) VALUES (?)", -1, &insert, nullptr);
        for (const QString& text : texts()) {
            const QByteArray utf8 = text.toUtf8();
            // Null and the empty text are different rows here, so the test is for isNull and not
            // for isEmpty.
            if (text.isNull())
                sqlite3_bind_null(insert, 1);
            else
                sqlite3_bind_text(insert, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
            // The statement is compiled once and reset for the next text, whose binding replaces
            // the previous one.
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
    }
    ~LikeRangeEquivalence() override { sqlite3_close(handle_); }

    // The place in this list is the Id of the row, counted from 1, because the rows are inserted
    // in this order into an empty table. The comparison with the compiled pattern counts along the
    // same list.
    static QStringList texts()
    {
        QStringList list;
        for (const char* text :
             {"abc",    "ABC",    "abcd",    "abd",     "abb",     "ab",      "A00012", "a000120",
              "A00013", "A00011", "a00012x", "Müller",  "MUELLER", "muller",  "Mv",     "mu",
              "Mü",     "MU",     "Straße",  "STRASSE", "Strasse", "Strassf", "Strb",   "Stra",
              "ss",     "st",     "sß",      "SSx",     "ẞx",      "ſs",      "a@",     "a@b",
              "aA",     "a[",     "a[x",     "aZ",      "z",       "z1",      "Z9",     "{",
              "x¿",     "x¿y",    "xÀ",      "x×",      "ÿ",       "Ÿ",       "y",      "Ölkanne",
              "Oliv",   "Ob",     "oz",      "p",       "×",       "𝐀bc",     "𝐀",      "𝐁",
              "",       " ab",    "ab ",     "é",       "Ecke",    "Ärger",   "aerger", "Ærø"})
            list << QString::fromUtf8(text);
        list << QString(); // Null
        return list;
    }

    void exec(const char* sql)
    {
        char* message = nullptr;
        ASSERT_EQ(sqlite3_exec(handle_, sql, nullptr, nullptr, &message), SQLITE_OK) << message;
    }

    static std::optional<ColumnRef> column(const QString& name)
    {
        if (name.compare(QStringLiteral("Name"), Qt::CaseInsensitive) == 0)
            return ColumnRef{QStringLiteral("Name"), FieldType::Text};
        return std::nullopt;
    }

    sqlite3_stmt* prepare(const QString& sql, const QVariantList& params)
    {
        sqlite3_stmt* statement = nullptr;
        const QByteArray utf8 = sql.toUtf8();
        EXPECT_EQ(sqlite3_prepare_v2(handle_, utf8.constData(), -1, &statement, nullptr), SQLITE_OK)
            << sqlite3_errmsg(handle_) << " in " << utf8.constData();
        // Binding everything as text is enough here, since the only column that is compared is
        // text and so are patterns and bounds.
        for (int i = 0; i < params.size(); ++i) {
            const QByteArray text = params[i].toString().toUtf8();
            sqlite3_bind_text(statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        return statement;
    }

    std::set<int> ids(const QString& where, const QVariantList& params)
    {
        sqlite3_stmt* statement = prepare(QStringLiteral("SELECT Id FROM t WHERE ") + where, params);
        std::set<int> found;
        // If preparing failed, the statement is null: the loop is skipped and sqlite3_finalize
        // does nothing.
        while (statement && sqlite3_step(statement) == SQLITE_ROW)
            found.insert(sqlite3_column_int(statement, 0));
        sqlite3_finalize(statement);
        return found;
    }

    std::set<int> translated(const QString& condition)
    {
        const SqlFragment where = translateJetCondition(condition, column);
        return ids(where.sql, where.params);
    }

    QString plan(const QString& condition)
    {
        const SqlFragment where = translateJetCondition(condition, column);
        sqlite3_stmt* statement =
            prepare(QStringLiteral("EXPLAIN QUERY PLAN SELECT Id FROM t WHERE ") + where.sql, where.params);
        QString details;
        // Column 3 of EXPLAIN QUERY PLAN holds the readable description of a step.
        while (statement && sqlite3_step(statement) == SQLITE_ROW)
            details +=
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 3))) + ';';
        sqlite3_finalize(statement);
        return details;
    }

    sqlite3* handle_ = nullptr;
};

// None of the patterns holds an apostrophe, so the test can put them between quotes without
// doubling anything.
const char* const kPatterns[] = {
    "a*",  "abc*",   "ABC",   "ab?",    "A0001*",  "A00012*", "a@*", "a[[]*", "aZ*", "z*",     "Mü*",
    "mu*", "MÜ?ler", "Stra*", "Straße", "Strasse", "ß*",      "ss*", "sß*",   "S*",  "ẞ*",     "ſ*",
    "ö*",  "O*",     "ÿ*",    "Ÿ*",     "×*",      "x¿*",     "x*",  "𝐀*",    "𝐀bc", "é*",     "E*",
    "ä*",  "ae*",    "Æ*",    "{*",     "y*",      "p",       " *",  "a?c*",  "a#*", "a[b-c]*"};

TEST_F(LikeRangeEquivalence, TheSameRowsAsTheLikeAloneWithAndWithoutNot)
{
    for (const char* raw : kPatterns) {
        const QString pattern = QString::fromUtf8(raw);
        const QString literal = QLatin1Char('\'') + pattern + QLatin1Char('\'');
        // The function alone, without a range, is the reference. SQLite cannot look up its result
        // in the index on Name, so each row is tested.
        const std::set<int> like = ids(QStringLiteral("jet_like(Name, ?)"), {pattern});
        // For the Null name jet_like gives Null and so does its NOT, so that row belongs to
        // neither set.
        const std::set<int> notLike = ids(QStringLiteral("NOT jet_like(Name, ?)"), {pattern});
        // The translation adds the range to the Like. A range that is too narrow would lose rows
        // here, and in the two negated forms it would let in rows that do match.
        EXPECT_EQ(translated(QStringLiteral("[Name] Like ") + literal), like) << raw;
        EXPECT_EQ(translated(QStringLiteral("[Name] Not Like ") + literal), notLike) << raw;
        EXPECT_EQ(translated(QStringLiteral("Not ([Name] Like ") + literal + QLatin1Char(')')), notLike)
            << raw;

        // The Like alone is the pattern's own matching, row for row.
        std::set<int> matching;
        const auto compiled = JetLikePattern::compile(pattern);
        ASSERT_TRUE(compiled.has_value()) << raw;
        int id = 0;
        for (const QString& text : texts()) {
            // The count goes up before the check for Null, so that it stays in step with the Ids.
            ++id;
            if (!text.isNull() && compiled->matches(text))
                matching.insert(id);
        }
        EXPECT_EQ(like, matching) << raw;
    }
}

TEST_F(LikeRangeEquivalence, APrefixReadsTheIndexAsARange)
{
    for (const char* condition : {"[Name] Like 'A00012*'", "[Name] Like 'Mü?ler'", "[Name] Like 'Straße'"}) {
        const QString details = plan(QString::fromUtf8(condition));
        // The plan shows the inclusive lower bound as > too. Only this part of the line is
        // compared, as SQLite may put other words before it, such as COVERING.
        EXPECT_TRUE(details.contains("INDEX t_Name (Name>? AND Name<?)"))
            << condition << ": " << details.toStdString();
    }
    // The pattern begins with a wildcard, so there is no range to look up.
    const QString details = plan(QStringLiteral("[Name] Like '*ller'"));
    EXPECT_FALSE(details.contains("(Name>")) << details.toStdString();
}

} // namespace
} // namespace zv::db
