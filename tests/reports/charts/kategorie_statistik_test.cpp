/*
 * Tests the category chart: each test opens a cash book year, writes bookings straight into its
 * table and checks the title and column labels that kategorieStatistik returns for a chosen
 * account, period and cash place. The category names belong to the account's row in the firm
 * database, the bookings to the year's own database, so a test fills both before it asks for a
 * chart. An empty result depends on the period: inside the open year there is no chart at all,
 * across years there is one made of zeros.
 */
#include "app/state/global_state.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "platform/db/database/database.h"
#include "platform/runtime/numbered_error.h"
#include "reports/charts/kategorie_statistik.h"
#include "support/firm_fixture.h"

namespace zv::charts
{
namespace
{

class KategorieStatistikTest : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        // Only the first and third category get a name, so the expected labels show both a name
        // from the account and the numbered form such as Kategorie2.
        execute(
            QStringLiteral("INSERT INTO Konten_Tabelle (Kontonummer, Bezeichnung, Kategorie1, Kategorie3) "
                           "VALUES (4400, 'Bürobedarf', 'Papier', 'Porto')"));
    }
    // Inserts one booking directly. sortDatum is the day as yyyymmdd, 20170331 for 31 March 2017,
    // and fills both date columns alike. kategorie counts from zero: 0 adds to the first column
    // and 2 to the third, while a null QVariant stores no category.
    static void buche(db::Database& jahr, int sortDatum, double betrag, QVariant kategorie, int kasseBank = 5,
                      int konto = 4400, const char* einAus = "A")
    {
        jahr.execute(
            QStringLiteral("INSERT INTO EinAus_Tabelle (Afa_Konto, Betrag, Kategorie, Kasse_Bank, Ein_Aus, "
                           "Sort_Datum1, Sort_Datum2, Ident_Nr) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {konto, betrag, kategorie, kasseBank, QLatin1String(einAus), sortDatum, sortDatum, ++ident_});
    }
    // kasseBank picks the place: 5 is the cash box, 7 takes every place together, and 0 is the
    // first entry of banknamen, as the three titles in the first test show.
    static Kategorieauswahl auswahl(const char* von, const char* bis, int kasseBank = 7)
    {
        Kategorieauswahl a;
        a.kontonummer = 4400;
        a.kontotitel = QStringLiteral("4400 (Bürobedarf)");
        a.datumVon = QString::fromLatin1(von);
        a.datumBis = QString::fromLatin1(bis);
        a.kasseBank = kasseBank;
        a.banknamen = {QStringLiteral("Sparkasse"), {}, {}, {}, {}};
        return a;
    }
    static QStringList beschriftungen(const Diagrammdaten& daten)
    {
        QStringList texte;
        for (const Saeule& s : daten.saeulen)
            texte << s.beschriftung;
        return texte;
    }
    // Static because buche is, and shared by all tests of the class, so no Ident_Nr repeats even
    // when one test writes into two years.
    static inline int ident_ = 0;
};

TEST_F(KategorieStatistikTest, OpenYearSumsTheAccountsBookingsByCategory)
{
    kasse::Kassenbuchjahr jahr(G().DB_Pfad);
    jahr.oeffne(2017);
    buche(jahr.datenbank(), 20170110, 12.5, 0);
    buche(jahr.datenbank(), 20170331, 0.1, 0, 5, 4400, "E"); // income adds up alike
    buche(jahr.datenbank(), 20170215, 30.0, 2);
    buche(jahr.datenbank(), 20170215, 7.0, QVariant());   // no category
    buche(jahr.datenbank(), 20170216, 3.0, -1);           // a negative one
    buche(jahr.datenbank(), 20170217, 1.0, 12);           // names none of the ten
    buche(jahr.datenbank(), 20170218, 100.0, 0, 0);       // another place
    buche(jahr.datenbank(), 20170219, 100.0, 0, 5, 4500); // another account
    buche(jahr.datenbank(), 20170401, 100.0, 0);          // after the period

    const std::optional<Diagrammdaten> kasse =
        kategorieStatistik(firmenDB(), jahr, auswahl("01.01.2017", "31.03.2017", 5));
    ASSERT_TRUE(kasse);
    EXPECT_EQ(kasse->titel, QStringLiteral("Konto 4400 (Bürobedarf)   01.01.2017 - 31.03.2017\n\rKasse"));
    // Papier is 12,50 + 0,10 and the last column 7 + 3 + 1: a missing, a negative and a too large
    // category all end there. The three bookings of 100,00 each miss the selection by one thing,
    // so a lost condition would show as a jump of 100.
    EXPECT_EQ(beschriftungen(*kasse),
              (QStringList{"Papier (12,60)", "Kategorie2 (0,00)", "Porto (30,00)", "Kategorie4 (0,00)",
                           "Kategorie5 (0,00)", "Kategorie6 (0,00)", "Kategorie7 (0,00)", "Kategorie8 (0,00)",
                           "Kategorie9 (0,00)", "Kategorie10 (0,00)", "Ohne Kategorie (11,00)"}));

    const std::optional<Diagrammdaten> alle =
        kategorieStatistik(firmenDB(), jahr, auswahl("01.01.2017", "31.03.2017"));
    ASSERT_TRUE(alle);
    EXPECT_TRUE(alle->titel.endsWith(QStringLiteral("\n\ralle Kassen/Konten")));
    // With every place taken, the 100,00 booked at place 0 joins the 12,60; the other account and
    // the day after the period stay out.
    EXPECT_EQ(alle->saeulen[0].beschriftung, QStringLiteral("Papier (112,60)"));

    const std::optional<Diagrammdaten> bank =
        kategorieStatistik(firmenDB(), jahr, auswahl("01.01.2017", "31.03.2017", 0));
    ASSERT_TRUE(bank);
    EXPECT_TRUE(bank->titel.endsWith(QStringLiteral("\n\rSparkasse")));

    // No booking of the account in a period of the open year: nothing to draw.
    EXPECT_FALSE(kategorieStatistik(firmenDB(), jahr, auswahl("01.06.2017", "30.06.2017")));
}

TEST_F(KategorieStatistikTest, PeriodAcrossYearsReadsEveryYearTheOpenOneThroughItsConnection)
{
    kasse::Kassenbuchjahr jahr(G().DB_Pfad);
    jahr.oeffne(2016);
    buche(jahr.datenbank(), 20161231, 10.0, 0);
    // Stored in the 2016 database although dated 2015, so the start of the period, 01.12.2015, has
    // to keep it out.
    buche(jahr.datenbank(), 20151130, 99.0, 0); // before the period
    jahr.oeffne(2017);                          // held by the cash book from here on
    buche(jahr.datenbank(), 20170102, -2.5, 0);
    buche(jahr.datenbank(), 20170103, 4.0, QVariant());

    const std::optional<Diagrammdaten> daten =
        kategorieStatistik(firmenDB(), jahr, auswahl("01.12.2015", "31.01.2017"));
    ASSERT_TRUE(daten);
    // 10,00 from 2016 and -2,50 from 2017 meet in one column: 7,50.
    EXPECT_EQ(daten->saeulen[0].beschriftung, QStringLiteral("Papier (7,50)"));
    EXPECT_EQ(daten->saeulen[10].beschriftung, QStringLiteral("Ohne Kategorie (4,00)"));

    // Across years without a booking: the zero chart, no message.
    const std::optional<Diagrammdaten> leer =
        kategorieStatistik(firmenDB(), jahr, auswahl("01.02.2017", "31.01.2018"));
    ASSERT_TRUE(leer);
    EXPECT_EQ(leer->saeulen[0].beschriftung, QStringLiteral("Papier (0,00)"));
    EXPECT_EQ(leer->saeulen[10].beschriftung, QStringLiteral("Ohne Kategorie (0,00)"));
}

TEST_F(KategorieStatistikTest, UnknownAccountHasNoNamesAndABadDateIsAnError)
{
    kasse::Kassenbuchjahr jahr(G().DB_Pfad);
    jahr.oeffne(2017);
    buche(jahr.datenbank(), 20170110, 1.0, 0, 5, 4711);
    Kategorieauswahl fremd = auswahl("01.01.2017", "31.12.2017");
    // 4711 has a booking but no row in Konten_Tabelle. The chart is still drawn, and its label is
    // the bare blank and sum, without even a numbered name.
    fremd.kontonummer = 4711;
    const std::optional<Diagrammdaten> daten = kategorieStatistik(firmenDB(), jahr, fremd);
    ASSERT_TRUE(daten);
    EXPECT_EQ(daten->saeulen[0].beschriftung, QStringLiteral(" (1,00)"));
    try {
        kategorieStatistik(firmenDB(), jahr, auswahl("31.02.2017", "31.12.2017"));
        // Reached only when nothing was thrown; without it an accepted 31 February would let the
        // test pass.
        ADD_FAILURE() << "31.02.2017 was taken";
    } catch (const NumberedError& fehler) {
        EXPECT_EQ(fehler.number(), 13);
    }
}

} // namespace
} // namespace zv::charts
