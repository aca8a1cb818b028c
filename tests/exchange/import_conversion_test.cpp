// The conversion of imported values into customer, supplier and article fields.
#include "exchange/import_conversion.h"

#include "support/local_zone.h"
#include <QDateTime>
#include <ctime>
#include <gtest/gtest.h>

namespace zv::exchange
{
namespace
{

// Checks how the text of an imported cell becomes the value stored at a field position. Tables of
// cases feed customerValue() and articleValue(), both called with the German context built here,
// whose groups, keywords and number formats decide which texts are known and how amounts are
// written. Customer and supplier conversions give a plain QVariant, where null stands for empty or
// unusable text. The article conversion also returns a tooLong flag, which tells a value too long
// for its field from one that could not be read.
ConversionContext germanContext()
{
    ConversionContext context;
    context.groups = {QStringLiteral("Großhandel"), QStringLiteral("Einzelhandel")};
    context.keywords = {QStringLiteral("Messe")};
    context.quantityFormat = QStringLiteral("#,##0.00");
    context.priceFormat = QStringLiteral("#,##0.00");
    return context;
}

struct CustomerCase {
    int position;
    const char* text;
    // QVariant() means null here and does not equal a QVariant holding an empty text, so the case
    // with "" at position 1 demands null.
    QVariant expected;
};

class CustomerValues : public ::testing::TestWithParam<CustomerCase>
{
};

TEST_P(CustomerValues, FollowTheRuleOfTheirPosition)
{
    const CustomerCase& c = GetParam();
    EXPECT_EQ(customerValue(c.position, QString::fromUtf8(c.text), germanContext()), c.expected);
}

// Midnight in UTC, because QDateTime compares points in time: a conversion to local midnight would
// fail wherever the local zone is off UTC.
const QDateTime kFebruaryFirst(QDate(2017, 2, 1), QTime(0, 0), Qt::UTC);

// Position 1 is cut to 30 characters, position 0 to 15 and position 28 to one. Position 27 drops
// the time, so 13:45 gives the same midnight as a bare date. Groups are matched with their case,
// so "großhandel" becomes null although "Großhandel" is known.
INSTANTIATE_TEST_SUITE_P(
    Cases, CustomerValues,
    ::testing::Values(CustomerCase{1, "Müller", QString::fromUtf8("Müller")}, CustomerCase{1, "", QVariant()},
                      CustomerCase{1, "1234567890123456789012345678901234567890",
                                   QString(QStringLiteral("123456789012345678901234567890"))},
                      CustomerCase{0, "12345678901234567890", QString(QStringLiteral("123456789012345"))},
                      CustomerCase{5, "de", QString(QStringLiteral("de"))}, // case kept
                      CustomerCase{21, "01.02.2017", kFebruaryFirst},
                      CustomerCase{27, "01.02.2017 13:45:00", kFebruaryFirst},
                      CustomerCase{27, "morgen", QVariant()},
                      CustomerCase{22, "Großhandel", QString::fromUtf8("Großhandel")},
                      CustomerCase{22, "großhandel", QVariant()}, CustomerCase{22, "Versand", QVariant()},
                      CustomerCase{23, "Messe", QString(QStringLiteral("Messe"))},
                      CustomerCase{28, "12", QString(QStringLiteral("1"))}));

// A date is taken as the day it names, whatever the local zone: in São Paulo the clocks went from
// midnight to one o'clock on 17 October 1993.
TEST(CustomerDates, StandAsWrittenWhereTheLocalZoneSkipsTheirMidnight)
{
    // Created before the conversion, so that the date is built while the zone with the skipped
    // midnight is in force.
    const zv::test::LocalZone zone("America/Sao_Paulo");
    const QVariant value = customerValue(21, QStringLiteral("17.10.1993"), germanContext());
    // Compares the written form, not the instant, so a midnight pushed to 01:00 or into the day
    // before would show.
    EXPECT_EQ(value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")),
              QStringLiteral("1993-10-17 00:00"));
}

TEST(SupplierValues, AreTextsCutToTheirFieldWithEmptyAsNull)
{
    // Text of 45 characters is cut to 30, text of exactly 30 stays whole, and the field at
    // position 26 keeps 11 of 14.
    EXPECT_EQ(supplierValue(2, QString(45, u'a')), QString(30, u'a'));
    EXPECT_EQ(supplierValue(2, QString(30, u'b')), QString(30, u'b'));
    EXPECT_EQ(supplierValue(26, QStringLiteral("COBADEFFXXX123")), QStringLiteral("COBADEFFXXX"));
    EXPECT_EQ(supplierValue(4, QString()), QVariant());
}

struct ArticleCase {
    // Serves as the test's name, so it must be unique and made of letters, digits or underscores;
    // its beginning also selects the number format in the test body.
    const char* label;
    int position;
    const char* text;
    QVariant expected;
    bool tooLong = false;
};

class ArticleValues : public ::testing::TestWithParam<ArticleCase>
{
};

TEST_P(ArticleValues, FollowTheRuleOfTheirPosition)
{
    const ArticleCase& c = GetParam();
    ConversionContext context = germanContext();
    // Labels starting with "price3" or "steps0" replace one format of the context, so renaming
    // such a case changes what it checks. With three decimals "9,9" becomes "9,900"; with none
    // "10,6" becomes "11".
    if (QByteArray(c.label).startsWith("price3"))
        context.priceFormat = QStringLiteral("#,###0.000");
    if (QByteArray(c.label).startsWith("steps0"))
        context.quantityFormat = QStringLiteral("#0");
    const ConvertedValue value = articleValue(c.position, QString::fromUtf8(c.text), context);
    EXPECT_EQ(value.value, c.expected);
    EXPECT_EQ(value.tooLong, c.tooLong);
}

// Stock is a number rounded to two decimals, prices and delivery times are formatted text.
// Delivery times round halves to the even neighbour: 2,5 gives 2 and 3,5 gives 4. The flag at
// position 16 is 1 for "1" and "10" and 0 for the other texts here, even an empty one, so it does
// not become null. Where tooLong is set the value is null as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArticleValues,
    ::testing::Values(ArticleCase{"number", 0, "A-100", QString(QStringLiteral("A-100"))},
                      ArticleCase{"numberCut", 0, "123456789012345678901234567890",
                                  QString(QStringLiteral("1234567890123456789012345"))},
                      ArticleCase{"provisionJ", 13, "J", QString(QStringLiteral("J"))},
                      ArticleCase{"provisionLowerN", 13, "n", QString(QStringLiteral("n"))},
                      ArticleCase{"provisionJa", 13, "Ja", QVariant()},
                      ArticleCase{"provisionX", 13, "X", QVariant()}, ArticleCase{"stock", 14, "12,5", 12.5},
                      ArticleCase{"stockWhole", 14, "123456,789", 123456.79},
                      ArticleCase{"stockText", 14, "viel", QVariant()},
                      ArticleCase{"minimumStock", 15, "3", 3.0}, ArticleCase{"flagOne", 16, "1", qint64(1)},
                      ArticleCase{"flagTen", 16, "10", qint64(1)}, ArticleCase{"flagTwo", 16, "2", qint64(0)},
                      ArticleCase{"flagMinus", 16, "-1", qint64(0)}, ArticleCase{"flagJ", 16, "J", qint64(0)},
                      ArticleCase{"flagNone", 16, "", qint64(0)},
                      ArticleCase{"purchase", 18, "12,5", QString(QStringLiteral("12,50"))},
                      ArticleCase{"purchaseFree", 18, "frei", QVariant()},
                      ArticleCase{"purchaseTooLong", 18, "1000000", QVariant(), true},
                      ArticleCase{"price3", 20, "9,9", QString(QStringLiteral("9,900"))},
                      ArticleCase{"steps0", 19, "10,6", QString(QStringLiteral("11"))},
                      ArticleCase{"deliveryWhole", 83, "14", QString(QStringLiteral("14"))},
                      ArticleCase{"deliveryHalfDown", 83, "2,5", QString(QStringLiteral("2"))},
                      ArticleCase{"deliveryHalfUp", 83, "3,5", QString(QStringLiteral("4"))},
                      ArticleCase{"deliveryText", 83, "bald", QVariant()},
                      ArticleCase{"deliveryTooLong", 89, "12345", QVariant(), true},
                      ArticleCase{"orderQuantity", 82, "5", QString(QStringLiteral("5,00"))},
                      ArticleCase{"taxGroup", 10, "Voll", QString(QStringLiteral("Voll"))}),
    [](const ::testing::TestParamInfo<ArticleCase>& info) { return std::string(info.param.label); });

} // namespace
} // namespace zv::exchange
