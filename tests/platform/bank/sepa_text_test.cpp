#include "platform/bank/sepa_text.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using zv::bank::isSepaIdText;
using zv::bank::parseSepaAmount;
using zv::bank::sepaAmount;
using zv::bank::sepaIdText;
using zv::bank::sepaText;
using zv::format::Decimal;

TEST(SepaText, KeepsTheGermanSetAndTransliteratesTheRest)
{
    struct Case {
        QString written;
        QString expected;
    };
    const Case cases[] = {
        {u"Müller & Söhne GmbH"_s, u"Müller & Söhne GmbH"_s},
        {u"Straße 5%"_s, u"Straße 5%"_s},
        {u"Café Crème, Ørsted"_s, u"Cafe Creme, Orsted"_s},
        {u"Łódź Œuvre Æbleskiver"_s, u"Lodz OEuvre AEbleskiver"_s},
        {u"10 € für \"Rechnung\" 4711"_s, u"10 EUR für 'Rechnung' 4711"_s},
        {u"a_b@c.de; <x>"_s, u"a-b(at)c.de, (x)"_s},
        {u"Zeile\teins\r\nzwei"_s, u"Zeile eins zwei"_s},
        {u"Pfeil → und ✓"_s, u"Pfeil . und ."_s},
        {u"Emoji 😀 Ende"_s, u"Emoji . Ende"_s},
        {u"  Blanks  ringsum  "_s, u"Blanks ringsum"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sepaText(c.written, 140), c.expected) << c.written.toStdString();
    }
}

TEST(SepaText, IdentifiersTakeTheBasicSetOnly)
{
    EXPECT_EQ(sepaIdText(u"Müller-Ä/ß & 50%"_s), u"Mueller-Ae/ss + 50."_s);
    EXPECT_TRUE(isSepaIdText(u"ABC-123/x ?:().,'+"_s));
    EXPECT_FALSE(isSepaIdText(u"MANDAT_1"_s));
    EXPECT_FALSE(isSepaIdText(u"MÜLLER"_s));
}

TEST(SepaText, LongTextsAreCutAtTheirLength)
{
    const QString purpose = QString(u"Rechnung 4711 vom 01.12.2026 "_s).repeated(6);
    const QString written = sepaText(purpose, 140);
    EXPECT_EQ(written, purpose.left(140));
    // A blank at the cut is not left at the end.
    EXPECT_EQ(sepaText(QString(69, u'A') + u" Ende"_s, 70), QString(69, u'A'));
    // A transliteration that makes the text longer is cut after it.
    EXPECT_EQ(sepaText(u"Ææ"_s.repeated(40), 70).size(), 70);
    EXPECT_EQ(sepaIdText(QString(40, u'9')), QString(35, u'9'));
}

TEST(SepaText, AmountsCarryAPointAndTwoDecimals)
{
    struct Case {
        std::int64_t millionths;
        QString expected;
    };
    const Case cases[] = {
        {1'234'560'000, u"1234.56"_s},
        {500'000, u"0.50"_s},
        {12'000'000, u"12.00"_s},
        {2'675'000, u"2.68"_s},
        {4'000, u"0.00"_s},
        {-3'000'000, u"-3.00"_s},
        {-50'000, u"-0.05"_s},
        {999'999'999'990'000, u"999999999.99"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sepaAmount(Decimal::fromRaw(c.millionths)), c.expected);
    }
    EXPECT_EQ(parseSepaAmount(u"1234.56"), Decimal::fromRaw(1'234'560'000));
    EXPECT_EQ(parseSepaAmount(u"0.5"), Decimal::fromRaw(500'000));
    EXPECT_EQ(parseSepaAmount(u"7"), Decimal(7));
    EXPECT_FALSE(parseSepaAmount(u"1.234,56"));
    EXPECT_FALSE(parseSepaAmount(u"-1.00"));
    EXPECT_FALSE(parseSepaAmount(u""));
}
