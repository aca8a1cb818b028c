/*
 * Checks the adding up of bookings behind the evaluations, without commands or dialogs.
 * `leseBuchungen` reads the bookings of a selection and hands them one by one to a function that
 * adds each to the VAT rows or to the accounts, depending on the kind of the account. The results
 * are compared as decimals, so a difference of a cent fails. The last tests pass account sums to
 * `schreibeKontensummen` and read them back from Konten_Tabelle, where a failed write has to leave
 * the old sums.
 */
#include "auswertung_fixture.h"
#include "bookkeeping/store/auswertungssummen.h"
#include "bookkeeping/store/kassen_datei.h"
#include "platform/db/core/db_error.h"

namespace zv::kasse
{
namespace
{

using format::Decimal;

// Turns each point into the decimal comma that the parser is given, so the texts must not contain
// thousands separators: "11.900" would be read as 11,9.
Decimal geld(const char* text)
{
    return Decimal::fromText(QString::fromLatin1(text).replace('.', ',')); // written as in C
}

// Two helpers do the same run for the two kinds of sums. Both load the account kinds anew at each
// call and pass 2024 as the open year.
class SummenTest : public test::AuswertungTest
{
  protected:
    // Holds a pointer to the fixture's open year, so it is usable only until TearDown resets that.
    // The path serves for the files of other years.
    Buchungsquelle quelle() const { return {G().DB_Pfad, &*jahr}; }

    // An exception thrown while a booking is added passes through the reading and out of here,
    // which the test of the row outside the table relies on.
    Umsatzsteuersummen ust(const Buchungsauswahl& auswahl)
    {
        Umsatzsteuersummen summen;
        const Kontoarten arten = ladeKontoarten(firmenDB());
        leseBuchungen(quelle(), auswahl, 2024, [&](const Summenbuchung& b) { addiereUst(summen, arten, b); });
        return summen;
    }
    // Unless told otherwise, it reads the whole of 2024 at all places. The limits are dates
    // written as yyyymmdd, and both days belong to the period.
    Kontensummen konten(Kontoregel regel, const Buchungsauswahl& auswahl = {20240101, 20241231, {}, {}})
    {
        Kontensummen summen;
        const Kontoarten arten = ladeKontoarten(firmenDB());
        leseBuchungen(quelle(), auswahl, 2024,
                      [&](const Summenbuchung& b) { addiereKonto(summen, regel, arten, b); });
        return summen;
    }
};

// Net is gross less VAT. For the expenses of the 19 % row that is (2.380 - 380) + (1.190 - 190) =
// 3.000 with 380 + 190 = 570 input VAT, and the balance is 1.900 + 70 - 570 = 1.400.
TEST_F(SummenTest, TheWorkedQuarterGivesTheFiguresOfTheAdvanceReturn)
{
    bucheQuartal();
    buche({2024, 4, 2}, 8400, 2, "119.00", "19.00", "E"); // the next quarter stays out
    const Umsatzsteuersummen s = ust({20240101, 20240331, {}, {}});
    EXPECT_EQ(s[2].nettoEinnahmen, geld("10000"));
    EXPECT_EQ(s[2].umsatzsteuer, geld("1900"));
    EXPECT_EQ(s[3].nettoEinnahmen, geld("1000"));
    EXPECT_EQ(s[3].umsatzsteuer, geld("70"));
    EXPECT_EQ(s[0].nettoEinnahmen, geld("500"));
    // The expense and the asset bought, both at 19 %; the private withdrawal and the transfer count nowhere.
    EXPECT_EQ(s[2].nettoAusgaben, geld("3000"));
    EXPECT_EQ(s[2].vorsteuer, geld("570"));
    // The withdrawal of 800 and the transfer of 5.000 are both booked on row 0, so they would show
    // up here if private or neutral accounts were counted.
    EXPECT_EQ(s[0].nettoAusgaben, Decimal());
    Decimal umsatzsteuer, vorsteuer;
    for (const UstZeilensumme& z : s) {
        umsatzsteuer += z.umsatzsteuer;
        vorsteuer += z.vorsteuer;
    }
    EXPECT_EQ(umsatzsteuer - vorsteuer, geld("1400"));
}

TEST_F(SummenTest, VatRowsOfOddBookings)
{
    struct Fall {
        const char* was;
        QVariant konto;
        int satz;
        const char* betrag;
        const char* mwst;
        const char* einAus;
        int zeile;
        const char *nettoEin, *ustEin, *nettoAus, *vorsteuer;
    };
    // For income and expense accounts the account picks the side and the direction the sign, so a
    // refund on 8400 gives -100 and -19 on the income side. For the asset account the direction
    // picks the side. A booking without an amount adds its VAT but leaves the net at 0, not at
    // -19.
    const Fall faelle[] = {
        {"tax only, income", 8400, 1, "50.00", "50.00", "E", 1, "0", "50", "0", "0"},
        {"tax only, expense", 4400, 1, "30.00", "30.00", "A", 1, "0", "0", "0", "30"},
        {"tax only, income keeps its net", 8400, 1, "119.00", "19.00", "E", 1, "100", "19", "0", "0"},
        {"tax only, expense has no net", 4400, 1, "119.00", "19.00", "A", 1, "0", "0", "0", "19"},
        {"no VAT row counts on row 0", 4400, -1, "119.00", "19.00", "A", 0, "0", "0", "100", "19"},
        {"unknown account counts", 9999, 2, "119.00", "19.00", "E", 2, "100", "19", "0", "0"},
        {"no account counts", QVariant(), 2, "119.00", "19.00", "E", 2, "100", "19", "0", "0"},
        {"no direction adds nothing", 8400, 2, "119.00", "19.00", "", 2, "0", "0", "0", "0"},
        {"no amount adds the VAT", 4400, 2, "", "19.00", "A", 2, "0", "0", "0", "19"},
        {"no VAT adds the gross", 8400, 2, "100.00", "", "E", 2, "100", "0", "0", "0"},
        {"neutral account", 1360, 2, "119.00", "19.00", "A", 2, "0", "0", "0", "0"},
        {"asset sold", 410, 2, "595.00", "95.00", "E", 2, "500", "95", "0", "0"},
        {"asset bought back", 410, 2, "595.00", "95.00", "A", 2, "0", "0", "500", "95"},
        {"refund on the income account", 8400, 2, "119.00", "19.00", "A", 2, "-100", "-19", "0", "0"},
        {"credit note on the expense account", 4400, 2, "119.00", "19.00", "E", 2, "0", "0", "-100", "-19"},
        {"tax only, refund on the income account", 8400, 1, "50.00", "50.00", "A", 1, "0", "-50", "0", "0"},
        {"tax only, credit on the expense account", 4400, 1, "30.00", "30.00", "E", 1, "0", "0", "0", "-30"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Each case has to find its own booking alone, since the sums are taken over the whole
        // year.
        jahr->datenbank().execute("DELETE FROM EinAus_Tabelle");
        buche({2024, 5, 1}, f.konto, f.satz, f.betrag, f.mwst, f.einAus);
        const Umsatzsteuersummen s = ust({20240101, 20241231, {}, {}});
        const UstZeilensumme& z = s[static_cast<std::size_t>(f.zeile)];
        EXPECT_EQ(z.nettoEinnahmen, geld(f.nettoEin));
        EXPECT_EQ(z.umsatzsteuer, geld(f.ustEin));
        EXPECT_EQ(z.nettoAusgaben, geld(f.nettoAus));
        EXPECT_EQ(z.vorsteuer, geld(f.vorsteuer));
    }
}

// The booking itself is stored without complaint. The row number 12 is noticed when the sums are
// built, and it has to end the run instead of dropping the amount.
TEST_F(SummenTest, AVatRowOutsideTheTableIsAnError)
{
    buche({2024, 5, 1}, 8400, 12, "119.00", "19.00", "E");
    EXPECT_THROW(ust({20240101, 20241231, {}, {}}), std::out_of_range);
}

// The amounts are stored as binary floating point, in which 0,10 has no exact value, and adding
// many of them would drift. The sums have to be exact: 3000 * 0,02 = 60 VAT and 300 - 60 = 240
// net.
TEST_F(SummenTest, ThreeHundredThousandDimesAddUpToTheCent)
{
    // One commit for all the inserts instead of one for each. It has to be done before the sums
    // are read.
    db::Transaction t(jahr->datenbank());
    for (int i = 0; i < 3000; ++i)
        buche({2024, 6, 1}, 8400, 2, "0.10", "0.02", "E");
    t.commit();
    const Umsatzsteuersummen s = ust({20240101, 20241231, {}, {}});
    EXPECT_EQ(s[2].umsatzsteuer, geld("60"));
    EXPECT_EQ(s[2].nettoEinnahmen, geld("240"));
}

TEST_F(SummenTest, AccountRules)
{
    // A refund of car costs booked as income, a sale on the income account booked as expense by mistake.
    bucheQuartal();
    buche({2024, 4, 1}, 4530, 2, "119.00", "19.00", "A");
    buche({2024, 4, 2}, 4530, 2, "23.80", "3.80", "E");
    buche({2024, 4, 3}, 1800, 0, "200.00", "", "E");
    buche({2024, 4, 4}, 8400, 2, "", "19.00", "E");       // no amount: nowhere
    buche({2024, 4, 5}, 7777, 2, "50.00", "", "E");       // unknown account: nowhere
    buche({2024, 4, 6}, QVariant(), 2, "50.00", "", "E"); // no account: nowhere
    buche({2024, 4, 7}, 1360, 0, "70.00", "", "");        // no direction

    struct Erwartet {
        int konto;
        const char *einnahmen, *mwstEin, *ausgaben, *mwstAus;
    };
    // The expected accounts are a selection; others may have sums too without failing the test.
    struct Fall {
        Kontoregel regel;
        const char* vorsteuerAnlagen;
        std::vector<Erwartet> konten;
    };
    // Under the first two rules a refund lowers its account, 119 - 23,80 = 95,20. `Gewinn` adds up
    // private bookings whatever their direction, 800 + 200 = 1.000, where `Privat` keeps 200 and
    // 800 apart. `NachRichtung` sorts by direction alone, and the 70 booked without one joins the
    // expenses: 5.000 + 70 = 5.070.
    const Fall faelle[] = {
        {Kontoregel::Gewinn,
         "190",
         {{8400, "11900", "1900", "0", "0"},
          {4530, "95.2", "15.2", "0", "0"},
          {1800, "1000", "0", "0", "0"},
          {1360, "5070", "0", "0", "0"}}},
        {Kontoregel::Ueberschuss,
         "190",
         {{8400, "11900", "1900", "0", "0"}, {4530, "95.2", "15.2", "0", "0"}}},
        {Kontoregel::Privat, "0", {{1800, "200", "0", "800", "0"}}},
        {Kontoregel::Kontostand,
         "0",
         {{410, "1190", "190", "0", "0"}, {4400, "2380", "380", "0", "0"}, {1360, "5070", "0", "0", "0"}}},
        {Kontoregel::NachRichtung,
         "0",
         {{1800, "200", "0", "800", "0"}, {1360, "0", "0", "5070", "0"}, {4530, "23.8", "3.8", "119", "19"}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.regel));
        const Kontensummen s = konten(f.regel);
        EXPECT_EQ(s.vorsteuerAnlagekauf, geld(f.vorsteuerAnlagen));
        for (const Erwartet& e : f.konten) {
            SCOPED_TRACE(e.konto);
            // Stops before `at` would throw for an account without sums.
            ASSERT_TRUE(s.konten.contains(e.konto));
            const Kontosumme& k = s.konten.at(e.konto);
            EXPECT_EQ(k.einnahmen, geld(e.einnahmen));
            EXPECT_EQ(k.mwstEin, geld(e.mwstEin));
            EXPECT_EQ(k.ausgaben, geld(e.ausgaben));
            EXPECT_EQ(k.mwstAus, geld(e.mwstAus));
        }
        EXPECT_FALSE(s.konten.contains(7777));
    }
    EXPECT_FALSE(konten(Kontoregel::Gewinn).konten.contains(410)); // assets: only their input VAT
    // The neutral account has sums under `Gewinn` but must have none here.
    EXPECT_FALSE(konten(Kontoregel::Ueberschuss).konten.contains(1360));
    EXPECT_FALSE(konten(Kontoregel::Privat).konten.contains(8400));
}

TEST_F(SummenTest, APeriodAcrossYearsReadsTheOpenYearThroughTheCashBookAndSkipsAMissingYear)
{
    // 2022 and 2024 (open, held exclusively) have bookings, 2023 has no file.
    db::Database jahr2022 = db::Database::create(kassenDateiPfad(G().DB_Pfad, 2022));
    // A newly created file has no tables yet, so they are made before the first booking goes in.
    for (const db::TableDef& t : kassenTabellen())
        jahr2022.createTable(t);
    // Lies on the first day of the period, as the booking of 31 January lies on its last. Both
    // count: 100 + 200 = 300 net and 19 + 38 = 57 VAT.
    buche({2022, 12, 1}, 8400, 2, "119.00", "19.00", "E", 5, &jahr2022);
    buche({2022, 11, 30}, 8400, 2, "1190.00", "190.00", "E", 5, &jahr2022); // before the period
    buche({2024, 1, 31}, 8400, 2, "238.00", "38.00", "E");
    buche({2024, 2, 1}, 8400, 2, "2380.00", "380.00", "E"); // after the period
    // Closed before the sums are built, because the reading opens this year's file by its path.
    jahr2022.close();
    const Umsatzsteuersummen s = ust({20221201, 20240131, {}, {}});
    EXPECT_EQ(s[2].nettoEinnahmen, geld("300"));
    EXPECT_EQ(s[2].umsatzsteuer, geld("57"));
    EXPECT_FALSE(liestOffenesJahr({20221201, 20240131, {}, {}}, 2024));
    EXPECT_TRUE(liestOffenesJahr({20240101, 20240131, {}, {}}, 2024));
}

// Place 0 is a real place and not the same as an empty one: it gives 38, while the empty place
// gives 19 + 38 = 57.
TEST_F(SummenTest, ThePlaceNarrowsTheBookings)
{
    buche({2024, 1, 10}, 8400, 2, "119.00", "19.00", "E", 5);
    buche({2024, 1, 11}, 8400, 2, "238.00", "38.00", "E", 0);
    EXPECT_EQ(ust({20240101, 20241231, 0, {}})[2].umsatzsteuer, geld("38"));
    EXPECT_EQ(ust({20240101, 20241231, {}, {}})[2].umsatzsteuer, geld("57"));
}

TEST_F(SummenTest, TheScratchSumsAreWrittenInOneTransaction)
{
    bucheQuartal();
    schreibeKontensummen(firmenDB(), konten(Kontoregel::Gewinn));
    // The asset account stays at 0 because this rule gives it no sums of its own. The expense
    // account has its total in Summe_Einnahmen, as the rule keeps one total for each account
    // there.
    EXPECT_EQ(rows("SELECT Kontonummer, Summe_Einnahmen, Summe_MwstEin, Summe_Ausgaben FROM Konten_Tabelle "
                   "WHERE Kontonummer IN (410, 4400, 8400) ORDER BY Kontonummer"),
              (QStringList{"410|0|0|0", "4400|2380|380|0", "8400|11900|1900|0"}));

    // A second run that fails half-way leaves the first run's sums.
    execute("CREATE TRIGGER kaputt BEFORE UPDATE OF Summe_Einnahmen ON Konten_Tabelle WHEN NEW.Kontonummer = "
            "8400 "
            "AND NEW.Summe_Einnahmen > 0 BEGIN SELECT RAISE(ABORT, 'kaputt'); END");
    // Raises 4400 to 2.499 in the second run. As the trigger stops the writing at 8400, finding
    // 2.380 afterwards shows that the new sum was not kept.
    buche({2024, 5, 1}, 4400, 2, "119.00", "19.00", "A");
    EXPECT_ANY_THROW(schreibeKontensummen(firmenDB(), konten(Kontoregel::Gewinn)));
    EXPECT_EQ(
        rows("SELECT Kontonummer, Summe_Einnahmen FROM Konten_Tabelle WHERE Kontonummer IN (4400, 8400) "
             "ORDER BY Kontonummer"),
        (QStringList{"4400|2380", "8400|11900"}));
}

TEST_F(SummenTest, ThePreviousYearSumsAreWrittenOnlyWhenAsked)
{
    execute("UPDATE Konten_Tabelle SET Summe_Einnahmen_Vorjahr = 5");
    Kontensummen diesesJahr;
    // The four values are income, its VAT, expenses and their VAT.
    diesesJahr.konten[8400] = {geld("100"), geld("19"), {}, {}};
    schreibeKontensummen(firmenDB(), diesesJahr);
    EXPECT_EQ(scalar("SELECT Summe_Einnahmen_Vorjahr FROM Konten_Tabelle WHERE Kontonummer = 8400").toInt(),
              5);
    Kontensummen vorjahr;
    vorjahr.konten[8400] = {geld("50"), geld("9.5"), {}, {}};
    // With the third argument the columns of the year before are written as well. Account 4400 has
    // no sums in either year, so its 5 has to turn into 0 and not stay behind as an old value.
    schreibeKontensummen(firmenDB(), diesesJahr, &vorjahr);
    EXPECT_EQ(
        rows("SELECT Summe_Einnahmen, Summe_Einnahmen_Vorjahr, Summe_MwstEin_Vorjahr FROM Konten_Tabelle "
             "WHERE Kontonummer IN (4400, 8400) ORDER BY Kontonummer"),
        (QStringList{"0|0|0", "100|50|9.5"}));
}

} // namespace
} // namespace zv::kasse
