#include "app/state/holidays.h"

#include <gtest/gtest.h>

namespace zv
{
namespace
{

// Reference: the "anonymous Gregorian algorithm" (Meeus/Jones/Butcher), an arrangement of the
// computus independent of the Gauss form with its two exceptions used by the program.
QDate ostersonntagNachMeeus(int y)
{
    const int a = y % 19, b = y / 100, c = y % 100;
    const int d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int monat = (h + l - 7 * m + 114) / 31;
    const int tag = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(y, monat, tag);
}

TEST(Ostersonntag, AgreesWithAnIndependentComputusForEveryGregorianYear)
{
    for (int jahr = 1583; jahr <= 4099; ++jahr) {
        ASSERT_EQ(Ostersonntag(jahr), ostersonntagNachMeeus(jahr)) << jahr;
    }
}

TEST(Ostersonntag, KnownDatesIncludingTheExceptionsOfTheSimpleFormula)
{
    const std::vector<std::pair<int, QDate>> faelle{{1990, {1990, 4, 15}},
                                                    {2000, {2000, 4, 23}},
                                                    {2019, {2019, 4, 21}},
                                                    {2024, {2024, 3, 31}},
                                                    {2025, {2025, 4, 20}},
                                                    {2050, {2050, 4, 10}},
                                                    {2018, {2018, 4, 1}},
                                                    {2029, {2029, 4, 1}},
                                                    {2040, {2040, 4, 1}},
                                                    {2049, {2049, 4, 18}}, // the formula with fixed century
                                                                           // constants gives 25 April
                                                    {1981, {1981, 4, 19}}, // 26 April becomes 19 April
                                                    {1954, {1954, 4, 18}}, // 25 April becomes 18 April
                                                    {2038, {2038, 4, 25}}, // latest possible date
                                                    {2285, {2285, 3, 22}}, // earliest possible date
                                                    {2100, {2100, 3, 28}},
                                                    {1700, {1700, 4, 11}}};
    for (const auto& [jahr, datum] : faelle) {
        EXPECT_EQ(Ostersonntag(jahr), datum) << jahr;
    }
}

TEST(Berechne_Feiertage, FixedAndMovableHolidaysInTableOrder)
{
    const auto feiertage = Berechne_Feiertage(2024);
    const std::vector<std::tuple<int, int, QString>> erwartet{{1, 1, "Neujahr"},
                                                              {29, 3, "Karfreitag"},
                                                              {31, 3, "Ostersonntag"},
                                                              {1, 4, "Ostermonntag"},
                                                              {1, 5, "Maifeiertag"},
                                                              {9, 5, "Himmelfahrt"},
                                                              {19, 5, "Pfingstsonntag"},
                                                              {20, 5, "Pfingstmontag"},
                                                              {30, 5, "Fronleichnam"},
                                                              {3, 10, "Tag der Einheit"},
                                                              {24, 12, "Heiligabend"},
                                                              {25, 12, "1. Weihnachtstag"},
                                                              {26, 12, "2. Weihnachtstag"},
                                                              {31, 12, "Silvester"}};
    ASSERT_EQ(feiertage.size(), erwartet.size());
    for (size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(feiertage[i].Tag, std::get<0>(erwartet[i])) << i;
        EXPECT_EQ(feiertage[i].Monat, std::get<1>(erwartet[i])) << i;
        EXPECT_EQ(feiertage[i].Name, std::get<2>(erwartet[i])) << i;
    }
}

TEST(Berechne_Feiertage, MovableHolidaysFollowEasterForEveryYearOfTheCalendar)
{
    const std::vector<std::pair<int, int>> abstaende{{1, -2}, {2, 0},  {3, 1}, {5, 39},
                                                     {6, 49}, {7, 50}, {8, 60}};
    for (int jahr = 1990; jahr <= 2100; ++jahr) {
        const auto feiertage = Berechne_Feiertage(jahr);
        const QDate ostern = ostersonntagNachMeeus(jahr);
        for (const auto& [eintrag, tage] : abstaende) {
            const QDate datum = ostern.addDays(tage);
            EXPECT_EQ(QDate(jahr, feiertage[eintrag].Monat, feiertage[eintrag].Tag), datum)
                << jahr << " " << feiertage[eintrag].Name.toStdString();
        }
    }
    // Across month ends: Himmelfahrt on 1 May 2008, Fronleichnam in June, Karfreitag in March.
    EXPECT_EQ(Berechne_Feiertage(2008)[5].Monat, 5);
    EXPECT_EQ(Berechne_Feiertage(2008)[5].Tag, 1);
    EXPECT_EQ(Berechne_Feiertage(2038)[8].Monat, 6);
    EXPECT_EQ(Berechne_Feiertage(2038)[8].Tag, 24);
}

} // namespace
} // namespace zv
