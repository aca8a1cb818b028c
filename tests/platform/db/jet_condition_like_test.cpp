/*
 * Compiles Like patterns and compares the verdict of each on one value with the expected one. A
 * pattern that cannot be compiled yields an empty optional, which a second test demands for broken
 * brackets. The last test ties the folding of single characters to germanFold, so that Like and
 * the collation cannot drift apart.
 */
#include "platform/db/core/german_collation.h"
#include "platform/db/condition/jet_fold.h"
#include "platform/db/condition/jet_like.h"

#include <gtest/gtest.h>

namespace zv::db
{
namespace
{

struct LikeCase {
    const char* pattern;
    const char* value;
    bool matches;
};

class JetLikeTest : public ::testing::TestWithParam<LikeCase>
{
};

TEST_P(JetLikeTest, MatchesLikeTheEngine)
{
    const LikeCase& c = GetParam();
    const auto pattern = JetLikePattern::compile(QString::fromUtf8(c.pattern));
    // A refused pattern ends the test here, before the empty optional is dereferenced.
    ASSERT_TRUE(pattern.has_value()) << c.pattern;
    EXPECT_EQ(pattern->matches(QString::fromUtf8(c.value)), c.matches) << c.pattern << " / " << c.value;
}

// A ? takes one character of the value as written: Stra?e matches Straße, where ß is that
// character, but not Strasse, where two stand in its place. Literal text folds instead, so Strasse
// and Straße match either way round. In [a-c-] the last hyphen stands for itself, as does a ]
// outside a class.
INSTANTIATE_TEST_SUITE_P(
    Patterns, JetLikeTest,
    ::testing::Values(
        // * and ?
        LikeCase{"M*", "München", true}, LikeCase{"M*", "Aachen", false}, LikeCase{"*", "", true},
        LikeCase{"*chen", "München", true}, LikeCase{"*ch*n", "München", true},
        LikeCase{"M?nchen", "Mönchen", true}, LikeCase{"M?chen", "München", false},
        LikeCase{"??", "ab", true}, LikeCase{"??", "abc", false}, LikeCase{"a*b*c", "aXbYbZc", true},
        LikeCase{"a*b*c", "aXbYbZ", false}, LikeCase{"", "", true}, LikeCase{"", "a", false},
        // # is one digit
        LikeCase{"8####", "80331", true}, LikeCase{"8####", "8033", false}, LikeCase{"#", "x", false},
        // classes, ranges, negation, brackets standing for themselves
        LikeCase{"[0-2]*", "10115", true}, LikeCase{"[0-2]*", "80331", false},
        LikeCase{"[!0-2]*", "80331", true}, LikeCase{"[!0-2]*", "10115", false},
        LikeCase{"[abc]x", "Bx", true}, LikeCase{"[a-c-]x", "-x", true},
        LikeCase{"*[[]GmbH]", "Meier [GmbH]", true}, LikeCase{"a[*]", "a*", true},
        LikeCase{"a[*]", "ab", false}, LikeCase{"[?][#]", "?#", true}, LikeCase{"[a-z]", "Ä", true},
        LikeCase{"[!a-z]", "ß", false},
        // case and umlauts the German way
        LikeCase{"mü*", "MÜLLER", true}, LikeCase{"mu*", "Müller", true}, LikeCase{"MÜLLER", "muller", true},
        LikeCase{"Strasse", "Straße", true}, LikeCase{"Straße", "STRASSE", true},
        LikeCase{"Stra?e", "Straße", true}, LikeCase{"Stra?e", "Strasse", false},
        LikeCase{"Stras*", "Straße", true}, LikeCase{"é*", "Ecke", true}));

TEST(JetLikeTest, MalformedPatternsAreRefused)
{
    // In order: a range without an end, an unclosed class, an empty one, a negation of nothing, a
    // range that runs downwards.
    for (const char* pattern : {"[a-", "[", "[]", "[!]", "a[z-a]"})
        EXPECT_FALSE(JetLikePattern::compile(QString::fromUtf8(pattern)).has_value()) << pattern;
}

// Like must treat letters as equal exactly where the collation of = and < does.
TEST(JetFoldTest, FoldsEachCharacterLikeTheCollation)
{
    for (char16_t code = 1; code < 0x2000; ++code) {
        const QChar c(code);
        if (c.isSurrogate())
            continue;
        EXPECT_EQ(jetFoldChar(QStringView(&c, 1)), germanFold(QString(c))) << int(code);
    }
    // QString holds this character as two code units, so the fold gets a view of length two.
    const QString pair = QString::fromUtf8("\xF0\x9D\x90\x80"); // outside the basic plane
    EXPECT_EQ(jetFoldChar(pair), germanFold(pair));
}

} // namespace
} // namespace zv::db
