/*
 * Loads the settings of a newly created firm database over globals that still hold another firm's
 * values and checks that none of those shine through. Most results are read back from G(), while
 * the salutation list, the bank list and the errors come in the returned Firmeneinstellungen. A
 * test changes the tables by SQL first and loads afterwards, because the globals take the table
 * contents only at a load. A part that fails is reported in the result instead of ending the load.
 */
#include "app/state/firm_settings.h"

#include "app/state/fixed_lists.h"
#include "app/state/global_state.h"
#include "platform/db/database/database.h"
#include "schema/firm_database.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <optional>

namespace zv
{
namespace
{

// A fresh firm database with its default rows, and the globals as a firm open before left them.
class FirmSettingsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        resetGlobalState();
        // Has to come before the old firm's values below, because some of them overwrite entries
        // of these lists, such as the first customer caption.
        fuelleFesteListen(G());
        datenbank = schema::createFirmDatabase(ordner.file("Firma.mdb"));
        GlobalState& g = G();
        g.SMTP_Servername = "mail.vorher.de";
        g.SMTP_Benutzername = "vorher";
        g.SMTP_Passwort = "geheim-vorher";
        g.SMTP_Versender = "vorher@firma.de";
        g.SMTP_Serverport = "465";
        g.SMTP_SSL = 1;
        g.Format_Menge = g.Format_Preis = "#,###0.000";
        g.Freifelder_Kunden[0] = "Altfirma:";
        g.Kunden_Ausblenden[5] = "1";
        g.Firmenbanken[0] = {"Altbank", "ALTBIC", "DE00"};
    }
    void TearDown() override { resetGlobalState(); }

    Firmeneinstellungen lade() { return ladeFirmeneinstellungen(firma(), alleFirmenteile()); }

    test::TempFolder ordner;
    // Filled only in SetUp, so firma() may be called from there on. It is declared after the
    // folder and therefore destroyed before it.
    std::optional<db::Database> datenbank;
    db::Database& firma() { return *datenbank; }
};

TEST_F(FirmSettingsTest, ANewFirmReplacesEveryValueOfTheFirmBefore)
{
    firma().execute("INSERT INTO Anrede_Tabelle (Anrede) VALUES ('Herr'), ('Frau')");
    // Bank2 is left NULL to make a gap. The bank list for display closes the gap, but Firmenbanken
    // keeps the positions: index 0 is Sparkasse, 1 is empty and 2 is Volksbank.
    firma().execute("INSERT INTO Bankname_Tabelle (Bank1, BIC1, IBAN1, Bank3) VALUES ('Sparkasse', 'SPKBIC', "
                    "'DE12', 'Volksbank')");
    firma().execute("INSERT INTO SMTP_Tabelle (Servername) VALUES ('smtp.neu.de')");

    const Firmeneinstellungen geladen = lade();

    EXPECT_TRUE(geladen.fehler.empty());
    const GlobalState& g = G();
    // Only the server name is stored: every other mail value is its default, not the old firm's.
    EXPECT_EQ(g.SMTP_Servername, "smtp.neu.de");
    EXPECT_EQ(g.SMTP_Benutzername, "");
    EXPECT_EQ(g.SMTP_Passwort, "");
    EXPECT_EQ(g.SMTP_Versender, "");
    EXPECT_EQ(g.SMTP_Serverport, "25");
    EXPECT_EQ(g.SMTP_SSL, 0);
    EXPECT_EQ(g.Format_Menge, "#,##0.00");
    EXPECT_EQ(g.Freifelder_Kunden[0], "Zusatz:");
    EXPECT_EQ(g.Kunden_Ausblenden[5], "0");
    // The rows went in as Herr, Frau, so the list is expected in alphabetical order and not in the
    // order of insertion.
    EXPECT_EQ(geladen.listen.Anreden, QStringList({"Frau", "Herr"}));
    EXPECT_EQ(geladen.listen.Banken, QStringList({"Sparkasse", "Volksbank"}));
    EXPECT_EQ(g.Firmenbanken[0].BIC, "SPKBIC");
    EXPECT_EQ(g.Firmenbanken[1].Bankname, "");
    EXPECT_EQ(g.Firmenbanken[2].Bankname, "Volksbank");
    EXPECT_EQ(g.Firmenbanken[2].IBAN, "");
}

TEST_F(FirmSettingsTest, APartThatFailsKeepsItsDefaultAndTheOthersStillLoad)
{
    firma().execute("DELETE FROM KundenAusbl_Tabelle WHERE rowid > 30");              // fewer than 37 rows
    firma().execute("INSERT INTO Freifeld_Tabelle1 (Freifeld) VALUES ('9'), ('10')"); // a tenth caption
    firma().execute("INSERT INTO SMTP_Tabelle (Servername, Benutzername) VALUES ('smtp.neu.de', 'neu')");
    firma().execute("UPDATE Nachkomma_Tabelle SET Artikel_Menge = 0, Artikel_Preis = 3");

    const Firmeneinstellungen geladen = lade();

    ASSERT_EQ(geladen.fehler.size(), 2u);
    EXPECT_EQ(geladen.fehler[0].teil, Firmenteil::Freifelder);
    EXPECT_EQ(geladen.fehler[0].fehler.number, 9);
    EXPECT_EQ(geladen.fehler[1].teil, Firmenteil::Ausblenden);
    EXPECT_EQ(geladen.fehler[1].fehler.number, 3021);
    const runtime::ErrorInfo meldung = ladefehlerMeldung(geladen.fehler);
    // The joint message takes its number from the first error, here 9 and not 3021, and names both
    // failed parts in its last line.
    EXPECT_EQ(meldung.number, 9);
    EXPECT_TRUE(meldung.text.endsWith("\r\nNicht geladen: Freifeld-Namen; ausgeblendete Felder"));

    const GlobalState& g = G();
    EXPECT_EQ(g.Freifelder_Kunden[0], "Zusatz:");
    // Entry 5 lies within the 30 rows that are left, yet it is empty: neither the old firm's "1"
    // nor the "0" that a complete load gives. A part that breaks off must not leave half of its
    // rows behind.
    EXPECT_EQ(g.Kunden_Ausblenden[5], "");
    EXPECT_EQ(g.SMTP_Servername, "smtp.neu.de");
    EXPECT_EQ(g.SMTP_Benutzername, "neu");
    EXPECT_EQ(g.Format_Menge, "#0");
    EXPECT_EQ(g.Format_Preis, "#,###0.000");
}

TEST_F(FirmSettingsTest, DecimalPlacesGiveTheNumberFormats)
{
    struct Fall {
        int menge, preis;
        const char* formatMenge;
        const char* formatPreis;
    };
    // With n places the format has n hashes after the comma and n zeros after the point, so 4
    // gives "#,####0.0000". Quantity and price differ at the low end: 0 and 1 give "#0" and
    // "#,#0.0" for a quantity, but two places for a price. The values 6 and 9 fall back to two
    // places for both.
    const Fall faelle[] = {
        {0, 0, "#0", "#,##0.00"},       {1, 1, "#,#0.0", "#,##0.00"},
        {2, 2, "#,##0.00", "#,##0.00"}, {4, 5, "#,####0.0000", "#,#####0.00000"},
        {6, 9, "#,##0.00", "#,##0.00"},
    };
    for (const Fall& fall : faelle) {
        firma().execute("UPDATE Nachkomma_Tabelle SET Artikel_Menge = ?, Artikel_Preis = ?",
                        {fall.menge, fall.preis});
        // Loads the formats alone. Both globals are written again in each round, so no reset is
        // needed between the cases.
        ladeFirmeneinstellungen(firma(), {Firmenteil::Formate});
        EXPECT_EQ(G().Format_Menge, fall.formatMenge) << fall.menge;
        EXPECT_EQ(G().Format_Preis, fall.formatPreis) << fall.preis;
    }
}

TEST_F(FirmSettingsTest, VatRatesKeepTheirRowNumbersWhenANameIsEmpty)
{
    firma().execute("DELETE FROM Ust_Tabelle");
    firma().execute("INSERT INTO Ust_Tabelle (Bezeichnung, Kurzbezeichnung, Steuersatz, In_Hundert) VALUES "
                    "('steuerfrei', 'frei', '0,00', 0), (NULL, 'x', '7,00', 0), ('voll', 'v', '19,00', 1)");
    // A leftover at the position of the nameless row. The reader has to empty this entry and still
    // count the row, otherwise "voll" would move from index 2 to index 1.
    G().Steuersaetze[1].Bezeichnung = "alt";

    liesSteuersaetze(firma());

    const auto& saetze = G().Steuersaetze;
    EXPECT_EQ(saetze[0].Bezeichnung, "steuerfrei");
    EXPECT_EQ(saetze[1].Bezeichnung, "");
    EXPECT_EQ(saetze[2].Bezeichnung, "voll");
    EXPECT_EQ(saetze[2].Steuersatz, "19,00");
    EXPECT_EQ(saetze[2].In_Hundert, 1);
    EXPECT_EQ(saetze[3].Bezeichnung, "");
}

TEST_F(FirmSettingsTest, CurrencyAndAdvertisingText)
{
    liesWaehrung(firma());
    EXPECT_EQ(G().Fakturierungsart, "Brutto");
    EXPECT_EQ(G().Homewaehrung, "EUR");
    EXPECT_EQ(liesWerbetext(firma()), "");
    firma().execute("INSERT INTO Werbung_Tabelle (Werbetext) VALUES ('Jetzt neu!')");
    EXPECT_EQ(liesWerbetext(firma()), "Jetzt neu!");

    // An empty currency table is an error, whereas the advertising text above simply comes back
    // empty as long as nothing has been entered.
    firma().execute("DELETE FROM \"Währung_Tabelle\"");
    try {
        liesWaehrung(firma());
        FAIL() << "an empty currency table is no firm setting";
    } catch (const db::DbError& fehler) {
        EXPECT_EQ(fehler.number(), db::err::NoCurrentRecord);
    }
}

} // namespace
} // namespace zv
