/*
 * Checks that German text compares and sorts by a folded form in which case and accents vanish and
 * ß, Æ and Œ count as two letters. A table of pairs and a sorted word list pin down
 * `germanCompare`. That function then serves as the yardstick for `germanCompareUtf8`, so a wrong
 * result in the first tests makes the agreement test worthless. The last test looks at the folded
 * text itself.
 */
#include "platform/db/core/german_collation.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace zv::db
{
namespace
{

int sign(int value)
{
    // Each comparison counts as 0 or 1, so 7 gives 1 - 0 = 1, -3 gives 0 - 1 = -1 and 0 stays 0.
    // The tests thus rely on the direction of a result, not on its size.
    return (value > 0) - (value < 0);
}

struct ComparisonCase {
    const char* a;
    const char* b;
    // Must be -1, 0 or 1, as it is compared with what `sign` returns.
    int expected;
};

TEST(GermanCollation, ComparesCaseAndUmlautInsensitively)
{
    // ü folds to a plain u, not to ue: "Mueller" against "Müller" is decided at the third letter,
    // e before l, hence -1. Digits compare as characters ("10" before "9"), and a space counts too
    // ("a b" before "ab").
    const ComparisonCase cases[] = {
        {"Müller", "MÜLLER", 0},
        {"Müller", "Muller", 0},
        {"Strasse", "Straße", 0},
        {"STRASSE", "straße", 0},
        {"Ärger", "arger", 0},
        {"Öl", "ol", 0},
        {"Élan", "elan", 0},
        {"Łódź", "lodz", 0},
        {"Œuvre", "oeuvre", 0},
        {"Mueller", "Müller", -1},
        {"Maier", "Meier", -1},
        {"abc", "abcd", -1},
        {"", "a", -1},
        {"", "", 0},
        {"Zander", "Äpfel", 1},
        {"Straßen", "Strasse", 1},
        {"Ärzte", "Arzt", 1},
        {"10", "9", -1},
        {"a b", "ab", -1},
        {"Ñandu", "Nandu", 0},
        {"Ünal", "Uxmal", -1},
    };
    for (const ComparisonCase& c : cases) {
        EXPECT_EQ(sign(germanCompare(QString::fromUtf8(c.a), QString::fromUtf8(c.b))), c.expected)
            << c.a << " vs " << c.b;
        // Swapping the words must flip the sign, or sorting would depend on the order of the
        // arguments; equal pairs stay 0.
        EXPECT_EQ(sign(germanCompare(QString::fromUtf8(c.b), QString::fromUtf8(c.a))), -c.expected)
            << c.b << " vs " << c.a;
    }
}

TEST(GermanCollation, SortsWordsInGermanOrder)
{
    const QStringList expected = {
        QStringLiteral("Abel"),   QStringLiteral("Ärger"),  QStringLiteral("Arzt"),
        QStringLiteral("Bach"),   QStringLiteral("Bäcker"), QStringLiteral("Baecker"),
        QStringLiteral("Mass"),   QStringLiteral("Maß"),    QStringLiteral("Masse"),
        QStringLiteral("Muller"), QStringLiteral("Müller"), QStringLiteral("Mütze"),
        QStringLiteral("Ofen"),   QStringLiteral("Öfen"),   QStringLiteral("Zebra"),
    };
    // Baecker: "ba" + "e" sorts after "bac"; Mass/Maß/Masse: "mass" == "mass" < "masse".
    QStringList shuffled = expected;
    std::reverse(shuffled.begin(), shuffled.end());
    std::stable_sort(shuffled.begin(), shuffled.end(),
                     [](const QString& a, const QString& b) { return germanCompare(a, b) < 0; });
    // Equal words keep the order they had, so compare the classes of equal words only.
    ASSERT_EQ(shuffled.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(germanCompare(shuffled.at(i), expected.at(i)), 0)
            << i << ": " << shuffled.at(i).toStdString();
}

TEST(GermanCollation, StoredTextComparesLikeQString)
{
    // SQLite hands the collation UTF-8; its fast path must agree with the QString comparison.
    const QStringList words = {
        QStringLiteral("Müller"),   QStringLiteral("MÜLLER"),  QStringLiteral("Muller"),
        QStringLiteral("Mueller"),  QStringLiteral("Müllera"), QStringLiteral("Straße"),
        QStringLiteral("STRASSE"),  QStringLiteral("Strasze"), QStringLiteral("Straß"),
        QStringLiteral("ßa"),       QStringLiteral("sSb"),     QStringLiteral("Ærø"),
        QStringLiteral("aerob"),    QStringLiteral("Ωmega"),   QStringLiteral(""),
        QStringLiteral("a"),        QStringLiteral("A b"),     QStringLiteral("Ă"),
        QStringLiteral("Œ"),        QStringLiteral("oe"),      QStringLiteral("Zürich 2"),
        QStringLiteral("Zurich 10")};
    // Every word meets every other in both orders, and itself.
    for (const QString& a : words) {
        const QByteArray a8 = a.toUtf8();
        for (const QString& b : words) {
            const QByteArray b8 = b.toUtf8();
            // The lengths are bytes, not characters: "Müller" has 6 characters but passes 7.
            EXPECT_EQ(sign(germanCompareUtf8(a8.constData(), int(a8.size()), b8.constData(), int(b8.size()))),
                      sign(germanCompare(a, b)))
                << a.toStdString() << " vs " << b.toStdString();
        }
    }
}

TEST(GermanCollation, FoldsToTheFormItCompares)
{
    // Folding can lengthen a text: "Straße" grows from 6 to 7 characters, "Ærø" from 3 to 4.
    EXPECT_EQ(germanFold(QStringLiteral("Straße MÜLLER Ærø")), QStringLiteral("strasse muller aero"));
    EXPECT_EQ(germanFold(QStringLiteral("Ωmega")), QStringLiteral("Ωmega")); // outside the Latin table: as is
}

} // namespace
} // namespace zv::db
