// The part payments of a document against its gross amount.
#include "documents/store/teilzahlungen.h"
#include "platform/format/shown_numbers.h"

#include <gtest/gtest.h>

namespace zv::belege
{
namespace
{

TEST(Teilzahlungen, NeverExceedTheGrossAmount)
{
    const struct {
        const char* fall;
        const char* brutto;
        std::array<QString, 3> zahlungen;
        int box; // 0: taken
    } faelle[] = {
        {"none", "119", {}, 0},
        {"the whole gross", "119", {"100,00", "", "19,00"}, 0},
        {"one above", "119", {"1.190,00"}, 11},
        {"the second goes above", "119", {"100,00", "20,00"}, 13},
        {"the third goes above", "119", {"100,00", "", "19,01"}, 15},
        {"a correction below brings it back", "119", {"150,00", "-40,00"}, 0},
        {"a credit note without payments", "-50", {}, 0},
        {"a payment on a credit note", "-50", {"10,00"}, 11},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        Belegsummen summen;
        summen.brutto = format::Decimal::fromText(QString::fromUtf8(fall.brutto));
        const std::optional<Ablehnung> ablehnung = pruefeTeilzahlungen(summen, fall.zahlungen);
        EXPECT_EQ(ablehnung ? ablehnung->field : 0, fall.box);
    }
    Belegsummen summen;
    summen.brutto = format::Decimal(119);
    EXPECT_EQ(pruefeTeilzahlungen(summen, {"100,00", "20,00"})->text,
              "Die Teilzahlungen von zusammen 120,00 sind höher als der Bruttobetrag von 119,00: "
              "angerechnet werden höchstens 119,00.");
    summen.brutto = format::Decimal(-50);
    EXPECT_EQ(pruefeTeilzahlungen(summen, {"10,00"})->text,
              "Die Teilzahlungen von zusammen 10,00 sind höher als der Bruttobetrag von -50,00: "
              "angerechnet werden höchstens 0,00.");
}

// The reason names the sums in the separator of the settings, as the boxes show them.
TEST(Teilzahlungen, TheReasonNamesTheSumsInTheSeparatorOfTheSettings)
{
    const format::ScopedShownDecimalSeparator punkt{u'.'};
    Belegsummen summen;
    summen.brutto = format::Decimal(1190);
    EXPECT_EQ(pruefeTeilzahlungen(summen, {"1.000,00", "200,50"})->text,
              "Die Teilzahlungen von zusammen 1,200.50 sind höher als der Bruttobetrag von 1,190.00: "
              "angerechnet werden höchstens 1,190.00.");
}

} // namespace
} // namespace zv::belege
