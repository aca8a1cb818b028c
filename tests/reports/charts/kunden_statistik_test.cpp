/*
 * Tests the charts that count customers and suppliers by group or keyword, country, postal region
 * and federal state. Each test inserts address rows with just the fields it needs and compares the
 * labels, which carry name and count, with the expected columns in order. The rules for comparing
 * differ by chart and are the main point: group names and federal states must match exactly,
 * whereas countries are folded together regardless of case and accents. What fits no column is
 * either dropped or gathered in a last one, again depending on the chart.
 */
#include "app/state/fixed_lists.h"
#include "app/state/global_state.h"
#include "platform/db/database/database.h"
#include "reports/charts/kunden_statistik.h"
#include "support/firm_fixture.h"

namespace zv::charts
{
namespace
{

class KundenStatistikTest : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        fuelleFesteListen(G()); // month names and federal states, as the program fills them at start
    }
    // Every field starts as nullptr, so a test names only the ones it cares about and the rest are
    // stored as NULL.
    struct Adresse {
        const char* land = nullptr;
        const char* plz = nullptr;
        const char* gruppe = nullptr;
        const char* stichwort = nullptr;
        const char* bundesland = nullptr;
    };
    // Keeps NULL and the empty string apart: nullptr becomes a null QVariant, "" stays a text. The
    // country cases use both.
    static QVariant text(const char* wert) { return wert ? QVariant(QString::fromUtf8(wert)) : QVariant(); }
    // The number is counted up before use, so the first row gets 1. Suppliers draw from the same
    // counter, and it runs on when a test deletes its rows.
    void kunde(const Adresse& a)
    {
        execute(QStringLiteral(
                    "INSERT INTO Kunden_Tabelle (Kundennummer, Land, Plz, Gruppe, Stichwort, Bundesland) "
                    "VALUES (?, ?, ?, ?, ?, ?)"),
                {QString::number(++nummer_), text(a.land), text(a.plz), text(a.gruppe), text(a.stichwort),
                 text(a.bundesland)});
    }
    void lieferant(const char* land, const char* plz)
    {
        execute(
            QStringLiteral("INSERT INTO Lieferanten_Tabelle (Lieferantennummer, Land, Plz) VALUES (?, ?, ?)"),
            {QString::number(++nummer_), text(land), text(plz)});
    }
    static QStringList beschriftungen(const Diagrammdaten& daten)
    {
        QStringList texte;
        for (const Saeule& s : daten.saeulen)
            texte << s.beschriftung;
        return texte;
    }
    // The plain values, for checks where the labels are already covered.
    static std::vector<double> werte(const Diagrammdaten& daten)
    {
        std::vector<double> w;
        for (const Saeule& s : daten.saeulen)
            w.push_back(s.wert);
        return w;
    }
    int nummer_ = 0;
};

TEST_F(KundenStatistikTest, GroupsCountOnlyExactNamesInTheListsOrder)
{
    execute(
        QStringLiteral("INSERT INTO K_Grname_Tabelle (Gruppenname) VALUES ('Handel'), ('Ärzte'), ('Bau')"));
    // The list type is spelled out because a braced list mixing string literals with nullptr has
    // no type the compiler could deduce.
    for (const char* gruppe :
         std::initializer_list<const char*>{"Handel", "Handel", "Bau", "handel", "Bau ", nullptr})
        kunde({.gruppe = gruppe});
    const QStringList namen = leseNamenliste(firmenDB(), Namenliste::Gruppen);
    // Inserted as Handel, Ärzte, Bau and read back in German order, where Ä sorts with A. The
    // chart keeps the order of the list it is given.
    EXPECT_EQ(namen, (QStringList{"Ärzte", "Bau", "Handel"}));
    const Diagrammdaten daten = namenStatistik(firmenDB(), Namenliste::Gruppen, namen,
                                               QStringLiteral("Gruppe:"), QDate(2026, 12, 15));
    EXPECT_EQ(daten.titel, QStringLiteral("Gruppe: (15.12.2026)"));
    EXPECT_EQ(daten.spaltenzahl, 3);
    EXPECT_FALSE(daten.fussnote);
    // Of the six customers three are counted: "handel" differs in case, "Bau " in its trailing
    // blank, and one has no group. There is no column for the rest, so they vanish from the chart.
    EXPECT_EQ(beschriftungen(daten), (QStringList{"Ärzte (0)", "Bau (1)", "Handel (2)"}));
    EXPECT_EQ(werte(daten), (std::vector<double>{0, 1, 2}));
}

TEST_F(KundenStatistikTest, KeywordTitleFallsBackToTheWordAndAListBeyondTwentyNamesIsRefused)
{
    kunde({.stichwort = "Messe"});
    // The empty name in the middle gets no column, and the empty title is replaced by Stichwort.
    const Diagrammdaten daten =
        namenStatistik(firmenDB(), Namenliste::Stichworte, {"Messe", "", "Web"}, {}, QDate(2026, 1, 2));
    EXPECT_EQ(daten.titel, QStringLiteral("Stichwort (02.01.2026)"));
    EXPECT_EQ(beschriftungen(daten), (QStringList{"Messe (1)", "Web (0)"}));

    // Writes S00 to S20, padded to two digits so that all 21 names differ: one more than the list
    // accepts.
    for (int k = 0; k < 21; ++k)
        execute(QStringLiteral("INSERT INTO K_Stichw_Tabelle (Stichwort) VALUES (?)"),
                {QStringLiteral("S%1").arg(k, 2, 10, QLatin1Char('0'))});
    try {
        leseNamenliste(firmenDB(), Namenliste::Stichworte);
        ADD_FAILURE() << "21 keywords were taken";
    } catch (const NumberedError& fehler) {
        EXPECT_EQ(fehler.number(), 9);
    }
}

TEST_F(KundenStatistikTest, CountriesTopTenThenTheRestWithoutRegardToCase)
{
    struct Fall {
        const char* name;
        std::vector<std::pair<const char*, int>> laender; // code (nullptr: none) and how many
        QStringList erwartet;
    };
    // Each case is stored in the order written, which matters because the spelling met first
    // becomes the label. In the umlaut case ös, OS and Ös make one group of 3 called ös; in the ß
    // case SS and ß make 1 + 2 = 3 under SS, and the last column holds two empty codes and one
    // NULL. With eleven codes, B2's 2 and the single record without a code make Sonstige (3).
    const Fall faelle[] = {
        {"three DE and two without", {{"DE", 3}, {nullptr, 2}}, {"DE (3)", "Sonstige (2)"}},
        {"de and DE are one, named as first met",
         {{"de", 2}, {"DE", 1}, {"AT", 1}},
         {"de (3)", "AT (1)", "Sonstige (0)"}},
        {"equal counts by code",
         {{"FR", 1}, {"AT", 1}, {"CH", 1}},
         {"AT (1)", "CH (1)", "FR (1)", "Sonstige (0)"}},
        {"umlauts on their base letter, equal counts in German order",
         {{"ös", 1}, {"AH", 2}, {"OS", 1}, {"ÄG", 2}, {"AF", 2}, {"Ös", 1}},
         {"ös (3)", "AF (2)", "ÄG (2)", "AH (2)", "Sonstige (0)"}},
        {"a blank makes another code, the first record names the group",
         {{"DE", 1}, {"it", 1}, {" DE", 2}, {"IT", 1}, {"de", 1}, {"It", 1}},
         {"it (3)", " DE (2)", "DE (2)", "Sonstige (0)"}},
        {"an empty code counts with the records without one, ß as ss, accents on their base letter",
         {{"", 2}, {"SS", 1}, {nullptr, 1}, {"ß", 2}, {"É", 1}, {"e", 1}},
         {"SS (3)", "É (2)", "Sonstige (3)"}},
        {"eleven codes: the eleventh goes to the rest",
         {{"A1", 12},
          {"A2", 11},
          {"A3", 10},
          {"A4", 9},
          {"A5", 8},
          {"A6", 7},
          {"A7", 6},
          {"A8", 5},
          {"A9", 4},
          {"B1", 3},
          {"B2", 2},
          {nullptr, 1}},
         {"A1 (12)", "A2 (11)", "A3 (10)", "A4 (9)", "A5 (8)", "A6 (7)", "A7 (6)", "A8 (5)", "A9 (4)",
          "B1 (3)", "Sonstige (3)"}},
    };
    for (const Fall& fall : faelle) {
        // Clears the rows of the previous case, whose counts would otherwise add up.
        execute(QStringLiteral("DELETE FROM Kunden_Tabelle"));
        for (const auto& [land, anzahl] : fall.laender)
            for (int k = 0; k < anzahl; ++k)
                kunde({.land = land});
        const std::optional<Diagrammdaten> daten = laenderStatistik(firmenDB(), Adressen::Kunden);
        ASSERT_TRUE(daten) << fall.name;
        EXPECT_EQ(daten->titel, QStringLiteral("Länder-Statistik (Kunden)"));
        EXPECT_EQ(beschriftungen(*daten), fall.erwartet) << fall.name;
        EXPECT_EQ(daten->spaltenzahl, fall.erwartet.size()) << fall.name;
    }
}

TEST_F(KundenStatistikTest, SuppliersWithoutAnyCountryGiveNoChart)
{
    lieferant(nullptr, "80331");
    // One supplier exists, yet no country is known, so there is no chart. Once a second one has
    // NL, the first turns up under Sonstige.
    EXPECT_FALSE(laenderStatistik(firmenDB(), Adressen::Lieferanten));
    lieferant("NL", nullptr);
    const std::optional<Diagrammdaten> daten = laenderStatistik(firmenDB(), Adressen::Lieferanten);
    ASSERT_TRUE(daten);
    EXPECT_EQ(daten->titel, QStringLiteral("Länder-Statistik (Lieferanten)"));
    EXPECT_EQ(beschriftungen(*daten), (QStringList{"NL (1)", "Sonstige (1)"}));
}

TEST_F(KundenStatistikTest, PostalRegionsByFirstDigitAndOddCodesAsKeineAngabe)
{
    for (const char* plz :
         {"80331", "81245", "01067", "99084", " 80331", "+1234", "D-80331", "8A123", "80331 "})
        kunde({.land = "DE", .plz = plz});
    kunde({.land = "DE"});
    kunde({.land = "AT", .plz = "1010"});
    kunde({.land = "de", .plz = "10115"});
    kunde({.plz = "20095"});

    const Diagrammdaten alle = postleitzahlStatistik(firmenDB(), Adressen::Kunden, {});
    EXPECT_EQ(alle.titel, QStringLiteral("Postlz.-Statistik (Kunden)"));
    EXPECT_EQ(alle.spaltenzahl, 11);
    // All thirteen customers are in the chart: 1 + 2 + 1 + 3 + 1 + 5. The last column holds the
    // one without a code and four of the five odd spellings.
    EXPECT_EQ(beschriftungen(alle),
              (QStringList{"0... (1)", "1... (2)", "2... (1)", "3... (0)", "4... (0)", "5... (0)", "6... (0)",
                           "7... (0)", "8... (3)", "9... (1)", "Keine Angabe (5)"}));

    const Diagrammdaten deutsch = postleitzahlStatistik(firmenDB(), Adressen::Kunden, QStringLiteral("DE"));
    EXPECT_EQ(deutsch.titel, QStringLiteral("Postlz.-Statistik (DE-Kunden)"));
    // The country filter compares exactly. "de" with 10115, the Austrian and the customer without
    // a country drop out, which leaves ten: 1 + 3 + 1 + 5.
    EXPECT_EQ(werte(deutsch), (std::vector<double>{1, 0, 0, 0, 0, 0, 0, 0, 3, 1, 5}));

    lieferant("CH", nullptr);
    const Diagrammdaten lieferanten =
        postleitzahlStatistik(firmenDB(), Adressen::Lieferanten, QStringLiteral("CH"));
    EXPECT_EQ(lieferanten.titel, QStringLiteral("Postlz.-Statistik (CH-Lieferanten)"));
    EXPECT_EQ(werte(lieferanten), (std::vector<double>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(KundenStatistikTest, FederalStatesInTheFixedOrderComparedExactly)
{
    for (const char* land : std::initializer_list<const char*>{"Bayern", "Bayern", "bayern", "Wien",
                                                               "Thüringen", nullptr, nullptr})
        kunde({.bundesland = land});
    const Diagrammdaten daten = bundeslandStatistik(firmenDB(), G().Bundeslaender);
    EXPECT_EQ(daten.titel, QStringLiteral("Bundesländer-Statistik (Kunden)"));
    EXPECT_EQ(daten.spaltenzahl, 17);
    // Sixteen states and the last column make 17. Keine Angabe counts just the two customers
    // without a state; "bayern" and "Wien" match no name and appear nowhere, so the columns add up
    // to 5 of 7 customers.
    EXPECT_EQ(
        beschriftungen(daten),
        (QStringList{"Baden-Württemberg (0)", "Bayern (2)", "Berlin (0)", "Brandenburg (0)", "Bremen (0)",
                     "Hamburg (0)", "Hessen (0)", "Mecklenburg-Vorp. (0)", "Niedersachsen (0)",
                     "Nordrhein-Westfalen (0)", "Rheinland-Pfalz (0)", "Saarland (0)", "Sachsen (0)",
                     "Sachsen-Anhalt (0)", "Schleswig-Holstein (0)", "Thüringen (1)", "Keine Angabe (2)"}));
}

} // namespace
} // namespace zv::charts
