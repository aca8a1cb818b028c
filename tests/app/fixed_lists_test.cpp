/*
 * Pins down the constant lists that fuelleFesteListen writes into the global state: texts by
 * position, form type codes, placeholder lengths and days per month. The texts of several
 * differently named fields are checked from one table, with textOf turning a list name into the
 * matching field. One entry is not constant: setzeFebruar changes the length of February in the
 * shared month table, and the fixture's reset keeps that from reaching the next test.
 */
#include "app/state/fixed_lists.h"
#include "app/state/global_state.h"

#include <gtest/gtest.h>

namespace zv
{
namespace
{

class FixedListsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        resetGlobalState();
        fuelleFesteListen(G());
    }
    void TearDown() override { resetGlobalState(); }
};

struct TextAt {
    const char* list;
    int position;
    const char* text;
};

// An unknown list name throws, so a misspelt row in the table of cases fails the test instead of
// being compared with an empty text.
QString textOf(const GlobalState& s, const std::string& list, int pos)
{
    if (list == "Freifelder_Kunden")
        return s.Freifelder_Kunden.at(pos);
    if (list == "Freifelder_Artikel")
        return s.Freifelder_Artikel.at(pos);
    if (list == "Freifelder_Mitarbeiter")
        return s.Freifelder_Mitarbeiter.at(pos);
    if (list == "Bundeslaender")
        return s.Bundeslaender.at(pos);
    if (list == "Formulartypen")
        return s.Formulartypen.at(pos).Bezeichnung;
    if (list == "Monatsnamen")
        return s.Monatsnamen.at(pos);
    if (list == "Wochentage")
        return s.Wochentage.at(pos);
    if (list == "Platzhalter_Namen")
        return s.Platzhalter_Namen.at(pos);
    throw std::invalid_argument(list);
}

TEST_F(FixedListsTest, TextsStandExactlyAtTheirPositions)
{
    // Several rows look one place past the last text, such as Monatsnamen 12 or Freifelder_Kunden
    // 8: the entry must exist and be empty. The lists also start differently. Monatsnamen has
    // January at 0, while Wochentage leaves 0 empty and has Monday at 1, so an index from one does
    // not fit the other.
    const TextAt cases[] = {
        {"Freifelder_Kunden", 0, "Zusatz:"},
        {"Freifelder_Kunden", 1, "Zusatz:"},
        {"Freifelder_Kunden", 7, "Datum:"},
        {"Freifelder_Kunden", 8, ""},
        {"Freifelder_Artikel", 2, "Grösse:"},
        {"Freifelder_Artikel", 6, "Freifeld3:"},
        {"Freifelder_Mitarbeiter", 3, "Handy:"},
        {"Freifelder_Mitarbeiter", 9, "Freifeld3:"},
        {"Freifelder_Mitarbeiter", 12, "Datum:"},
        {"Bundeslaender", 0, "Baden-Württemberg"},
        {"Bundeslaender", 7, "Mecklenburg-Vorp."},
        {"Bundeslaender", 15, "Thüringen"},
        {"Formulartypen", 3, "Vendrakbestätigung-Formular"},
        {"Formulartypen", 5, "Bank-Überweisung-Formular"},
        {"Formulartypen", 7, "Briefe"},
        {"Formulartypen", 8, ""},
        {"Monatsnamen", 0, "Januar"},
        {"Monatsnamen", 2, "März"},
        {"Monatsnamen", 11, "Dezember"},
        {"Monatsnamen", 12, ""},
        {"Wochentage", 0, ""},
        {"Wochentage", 1, "Montag"},
        {"Wochentage", 7, "Sonntag"},
        {"Platzhalter_Namen", 0, "< Kunden-Nr.  >"},
        {"Platzhalter_Namen", 7, "<IBAN                            >"},
        {"Platzhalter_Namen", 9, "< Bank                                           >"},
    };
    for (const TextAt& c : cases) {
        EXPECT_EQ(textOf(G(), c.list, c.position), QString::fromUtf8(c.text)) << c.list << " " << c.position;
    }
}

TEST_F(FixedListsTest, FormTypesSkipCodeSevenAndOfferEight)
{
    std::vector<int> codes;
    // Entries with code 0 are unused slots and are left out, so the check covers the codes and
    // their order but not the length of the list.
    for (const Formulartyp& typ : G().Formulartypen) {
        if (typ.Code != 0) {
            codes.push_back(typ.Code);
        }
    }
    EXPECT_EQ(codes, (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 9}));
}

TEST_F(FixedListsTest, PlaceholdersHaveTheirLengthsAndCustomerFields)
{
    // The length counts the angle brackets and the padding blanks. "< Kunden-Nr.  >" has 10
    // characters of text, 3 blanks and 2 brackets, which makes 15, so trimming blanks in a name
    // would break this.
    const int laengen[] = {15, 30, 15, 30, 30, 30, 35, 34, 11, 50};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(G().Platzhalter_Namen[i].size(), laengen[i]) << i;
    }
    EXPECT_EQ(G().Platzhalter_Felder, (std::array<int, 10>{0, 1, 2, 7, 24, 25, 32, 33, 34, 35}));
    EXPECT_EQ(G().Gutschrift_Laengen,
              (std::array<int, 14>{30, 8, 10, 50, 34, 11, 50, 3, 12, 50, 50, 50, 10, 12}));
}

TEST_F(FixedListsTest, DaysPerMonthWithFebruaryByYear)
{
    // Entry 0 is a filler, which lets the month number 1 to 12 serve as the index. February has 28
    // days until a year is set.
    EXPECT_EQ(G().Monatstage, (std::array<int, 13>{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}));

    // The years cover the cases of the leap year rule: 2024 is divisible by 4, 1900 and 2100 by
    // 100 but not by 400, and 2000 by 400. Going from 2024 to 1900 also shows that a 29 is set
    // back to 28.
    const std::pair<int, int> februar[] = {{2023, 28}, {2024, 29}, {1900, 28}, {2000, 29}, {2100, 28}};
    for (const auto& [jahr, tage] : februar) {
        setzeFebruar(G(), jahr);
        EXPECT_EQ(G().Monatstage[2], tage) << jahr;
    }
    // The last year set stays for later readers; the other months are untouched.
    EXPECT_EQ(G().Monatstage[1], 31);
    EXPECT_EQ(G().Monatstage[3], 31);
}

} // namespace
} // namespace zv
