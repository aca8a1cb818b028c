/*
 * Checks the bank number functions with tables of hand-picked numbers, mostly pairs of a valid
 * number and the same one with a single thing changed. The IBAN, BIC and creditor id checks take
 * the electronic form only, so blanks and small letters count as errors there; electronicForm is
 * the step that has to come before them, and the last test runs the two together. Country lengths
 * are compared with a data file installed on the machine, and that test fails if the file is
 * missing.
 */
#include "platform/bank/bic.h"
#include "platform/bank/creditor_id.h"
#include "platform/bank/electronic_form.h"
#include "platform/bank/iban.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace zv::bank
{
namespace
{

TEST(Iban, Check)
{
    struct Case {
        QString iban;
        bool valid;
    };
    const Case cases[] = {
        {"DE89370400440532013000", true},
        {"DE89370400440532013001", false}, // one digit changed
        {"DE89370400440532103000", false}, // two digits swapped
        {"DE88370400440532013000", false}, // check digits changed
        {"DE8937040044053201300", false},  // one digit short
        {"DE893704004405320130000", false},
        {"de89370400440532013000", false}, // electronic form only: capitals, no blanks
        {"DE89 3704 0044 0532 0130 00", false},
        {"XX89370400440532013000", false}, // no such country
        {"DEXX370400440532013000", false},
        {"DE89370400440532013-00", false},
        {"DE02370400440000000024", true},
        {"DE99370400440000000024", false}, // 99 leaves the remainder of 02, but no IBAN has it
        {"", false},
        {"DE", false},
        {"GB82WEST12345698765432", true},
        {"AT611904300234573201", true},
        {"CH9300762011623852957", true},
        {"NL91ABNA0417164300", true},
        {"FR1420041010050500013M02606", true}, // letters in the BBAN
        {"FR1420041010050500013N02606", false},
        {"NO9386011117947", true},
        {"MT84MALT011000012345MTLCAST001S", true},
    };
    for (const Case& c : cases) {
        // The trace puts the number into the failure message, since comparing two bools would only
        // show true and false.
        SCOPED_TRACE(c.iban.toStdString());
        EXPECT_EQ(isValidIban(c.iban), c.valid);
    }
}

// The country lengths against the table that the ktoblzcheck package ships.
TEST(Iban, CountryLengthsAgreeWithKtoblzcheckData)
{
    QFile data("/usr/share/ktoblzcheck/ibandata.txt");
    ASSERT_TRUE(data.open(QIODevice::ReadOnly | QIODevice::Text));
    // Two capitals at the start of the line, then a number; lines of another shape are skipped.
    // The blank required after the number may be the line end, which readLine() keeps.
    const QRegularExpression countryLine(R"(^([A-Z]{2})\s+(\d+)\s)");
    int compared = 0;
    while (!data.atEnd()) {
        const auto match = countryLine.match(QString::fromLatin1(data.readLine()));
        if (match.hasMatch() && match.captured(1) != "CS") { // Serbia and Montenegro split in 2006
            SCOPED_TRACE(match.captured(1).toStdString());
            EXPECT_EQ(ibanLength(match.captured(1)), match.captured(2).toInt());
            ++compared;
        }
    }
    // If the pattern stopped matching the data, the loop would compare nothing and still pass. At
    // least 31 countries have to be compared.
    EXPECT_GT(compared, 30);
}

TEST(Iban, GermanPlainRuleFillsTheAccountToTenDigits)
{
    // The account is filled with zeros on the left, so nine digits and the same number with its
    // leading zero give one IBAN. For account 1 at 10000000, the digits 100000000000000001
    // followed by 131400 (DE as 1314, then 00) leave 48 when divided by 97, and 98 - 48 gives the
    // check digits 50.
    EXPECT_EQ(germanIban(u"37040044", u"532013000"), "DE89370400440532013000");
    EXPECT_EQ(germanIban(u"37040044", u"0532013000"), "DE89370400440532013000");
    EXPECT_EQ(germanIban(u"10000000", u"1"), "DE50100000000000000001");
    EXPECT_EQ(germanIban(u"50010517", u"5410103500"), "DE33500105175410103500");
}

TEST(Bic, Format)
{
    // Eight or eleven characters; digits may stand after the country code, but not within it.
    for (const QString bic : {"COBADEFFXXX", "COBADEFF", "MARKDEF1100", "DEUTDE5M551"}) {
        EXPECT_TRUE(isBicFormat(bic)) << bic.toStdString();
    }
    // The last two have the right length of eleven, so only their characters can get them refused.
    for (const QString& bic :
         QStringList{"", "COBADEF", "COBADEFFXX", "COBADEFFXXXX", "cobadeffxxx", "COBA1EFFXXX", "COBAD3FFXXX",
                     "COBADEFF XX", QString::fromUtf8("CÖBADEFFXXX")}) {
        EXPECT_FALSE(isBicFormat(bic)) << bic.toStdString();
    }
    // An eight-character BIC gets XXX as its branch; one that already names a branch stays as it
    // is.
    EXPECT_EQ(bicWithBranch(u"COBADEFF"), "COBADEFFXXX");
    EXPECT_EQ(bicWithBranch(u"MARKDEF1100"), "MARKDEF1100");
}

// The check digits cover the national id and the country, not the three characters between them.
// For 09999999999 followed by 131400 the remainder by 97 is 0, so the check digits are 98 - 0 =
// 98, whether ZZZ or ABC stands in the middle.
TEST(CreditorId, Check)
{
    struct Case {
        QString id;
        bool valid;
    };
    const Case cases[] = {
        {"DE98ZZZ09999999999", true},
        {"DE98ABC09999999999", true}, // the business code does not count
        {"DE98ZZZ09999999998", false},
        {"DE97ZZZ09999999999", false},
        {"DE98ZZZ0999999999", false}, // German ids have 18 characters
        {"DE98ZZZ099999999990", false},
        {"de98zzz09999999999", false},
        {"DE98 ZZZ 09999999999", false},
        {"DE71ZZZ0AB00000123", true}, // letters in the national id
        {"AT61ZZZ01234567890", true},
        {"NL13ZZZZ123456789", true},
        {"DE02ZZZ00000000030", true},
        {"DE99ZZZ00000000030", false},
        {"XX98ZZZ09999999999", false},
        {"DEXXZZZ09999999999", false},
        {"DE98ZZZ", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        EXPECT_EQ(isValidCreditorId(c.id), c.valid);
    }
}

// Numbers written in groups, as on paper, pass the checks once in their electronic form.
TEST(ElectronicForm, PaperFormsBecomeValidNumbers)
{
    struct Case {
        QString written;
        QString electronic;
        // A plain function pointer lets one table serve all three checks, so each has to keep the
        // same signature.
        bool (*check)(QStringView);
    };
    const Case cases[] = {
        {"DE89 3704 0044 0532 0130 00", "DE89370400440532013000", isValidIban},
        {" de89 3704\t0044 0532 0130 00 ", "DE89370400440532013000", isValidIban},
        {QString::fromUtf8("DE89\u00a03704 0044 0532 0130 00"), "DE89370400440532013000", isValidIban},
        {"MT84 MALT 0110 0001 2345 MTLC AST0 01S", "MT84MALT011000012345MTLCAST001S", isValidIban},
        {"COBA DE FF XXX", "COBADEFFXXX", isBicFormat},
        {"cobadeff", "COBADEFF", isBicFormat},
        {"DE98 ZZZ 0999 9999 999", "DE98ZZZ09999999999", isValidCreditorId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        // The written form has to fail first; otherwise the row would not show that electronicForm
        // made the difference.
        EXPECT_FALSE(c.check(c.written));
        EXPECT_EQ(electronicForm(c.written), c.electronic);
        EXPECT_TRUE(c.check(electronicForm(c.written)));
    }
    EXPECT_EQ(electronicForm(u""), "");
    // The function is not tied to one kind of number: a bare account number loses its blanks but
    // keeps its leading zero.
    EXPECT_EQ(electronicForm(u"0532 013 000"), "0532013000");
}

} // namespace
} // namespace zv::bank
