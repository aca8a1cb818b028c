/*
 * Checks the takeover of firm files in older layouts through ImpDaten_V23 and ImpDaten_V22. SetUp
 * builds an empty source file, a test fills it with inQuelle, and uebernimm closes it and runs the
 * import; the checks then read the firm database. Source rows therefore have to be written before
 * uebernimm, and the answer to the documents question has to be set before it too, as it is asked
 * during the run. The expected rows show which values come from the source and which stay as a new
 * firm has them.
 */
#include "app/state/global_state.h"
#include "exchange/migration/ImpDaten.h"
#include "platform/db/database/database.h"
#include "platform/foreign/open_source.h"
#include "support/bank_data.h"
#include "support/firm_fixture.h"

namespace zv::exchange
{
namespace
{

using ui::MessageButton;

// A firm database of version 2.3 or 2.2: only the tables and fields the blocks read, in the older
// layouts (customers with E-Mail and the old bank data, articles with one price list, positions
// without Grösse).
class MigrationOldLayoutTest : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        quellpfad = folder.file(QStringLiteral("Alt23.mdb"));
        // Held in an optional so that uebernimm can close the file in the middle of a test; until
        // then inQuelle and tabelle write through it.
        quelle.emplace(db::Database::create(quellpfad));
        // The bank data are a Bankleitzahl and a Kontonummer here; the current table has IBAN and
        // BIC, which the import has to work out from them. "E-Mail" becomes E_Mail there.
        const QStringList kunden = {"Kundennummer",
                                    "Name_Firma",
                                    "Vorname",
                                    "Zusatz",
                                    "Strasse",
                                    "Land",
                                    "Plz",
                                    "Ort",
                                    "R_Name_Firma",
                                    "R_Vorname",
                                    "R_Zusatz",
                                    "R_Strasse",
                                    "R_Land",
                                    "R_Plz",
                                    "R_Ort",
                                    "Telefon",
                                    "Telefax",
                                    "E-Mail",
                                    "Anrede",
                                    "Briefanrede",
                                    "Bundesland",
                                    "LBestellung",
                                    "Gruppe",
                                    "Stichwort",
                                    "Freifeld1",
                                    "Freifeld2",
                                    "Datum",
                                    "Kontoinhaber",
                                    "Bank",
                                    "Bemerkung",
                                    "Erfassungsdatum",
                                    "Letzte_Aenderung",
                                    "Bankleitzahl",
                                    "Kontonummer"};
        tabelle("Kunden_Tabelle", kunden);
        QStringList artikel = {
            "Bestellnummer", "Bezeichnung", "Zusatz",         "Einheit",      "Abmessungen",
            "Farbe",         "Freifeld1",   "Freifeld2",      "Freifeld3",    "Umsatzsteuergruppe",
            "Artikelgruppe", "AktBestand",  "Mindestbestand", "Lagerartikel", "Lagerort"};
        // Adds ten pairs from ab_Einheit1 and Preis1 to ab_Einheit10 and Preis10. The current
        // layout has a further suffix for the price list, as in Preis3_1 and Preis3_2.
        for (int k = 1; k <= 10; ++k)
            artikel << QStringLiteral("ab_Einheit%1").arg(k) << QStringLiteral("Preis%1").arg(k);
        // Two suppliers with six fields each, the number at the end of the name: Lieferant1 to
        // Einkaufspreis1, then Lieferant2 to Einkaufspreis2.
        for (int l = 1; l <= 2; ++l)
            for (const char* feld :
                 {"Lieferant", "Lieferanten_Nr", "Bestell_Nr", "Bestellmenge", "Lieferzeit", "Einkaufspreis"})
                artikel << QString::fromUtf8(feld) + QString::number(l);
        tabelle("Artikel_Tabelle", artikel);
        // The tests insert into this table without naming the fields, so their seven values depend
        // on this order. The current table has ten fields; the three additional ranges have no
        // counterpart here.
        tabelle("Version_Tabelle", {"Version", "AktRechnNummer", "AktGutschriftNummer", "AktBestellNummer",
                                    "AktKundenNummer", "AktLftNummer", "AktLftBestellnummer"});
        tabelle("Freifeld_Tabelle1", {"Freifeld"});
        // Shared by the customers' and the suppliers' position tables. Current positions have
        // Grösse between Abmessungen and Farbe, so a copy by place alone would put each later
        // value one field too early.
        const QStringList positionen = {"Bestellnummer",
                                        "Bezeichnung",
                                        "Zusatz",
                                        "Menge",
                                        "Maßeinheit",
                                        "Abmessungen",
                                        "Farbe",
                                        "Freifeld1",
                                        "Freifeld2",
                                        "Freifeld3",
                                        "Einzelpreis",
                                        "MwSt_Prozent",
                                        "Rabatt_Prozent",
                                        "Gesamtpreis_Netto",
                                        "Gesamtpreis_Brutto",
                                        "Positionsnummer",
                                        "Typ",
                                        "Rechnungsnummer"};
        tabelle("Gesamt_Bestell_Tabelle", positionen);
        tabelle("Lft_Gesamt_Bestell_Tabelle", positionen);
        // Has no R_SortDatum, which the current layout keeps beside the Rechnungsdatum.
        tabelle("Rechnung_Tabelle",
                {"VendrakArt", "Bezahlt", "Bestelldatum", "Rechnungsdatum", "Rechnungsnummer"});
        // These tables have to exist for the blocks to open them, but one field is enough, as the
        // tests look at no more than the number of rows that arrive. Most stay empty;
        // Farben_Tabelle and Bausteine_Tabelle get a row in some tests.
        for (const char* name : {"K_Grname_Tabelle",      "K_Stichw_Tabelle",
                                 "Lieferanten_Tabelle",   "L_Grname_Tabelle",
                                 "L_Stichw_Tabelle",      "LieferAusbl_Tabelle",
                                 "Lft_Formular_Tabelle",  "Bestellungen_Lieferanten_Tabelle",
                                 "ArtGruppe_Tabelle",     "UstGruppe_Tabelle",
                                 "Lagerort_Tabelle",      "Einheit_Tabelle",
                                 "Farben_Tabelle",        "Anrede_Tabelle",
                                 "Briefanr_Tabelle",      "Bankname_Tabelle",
                                 "Stamm1_Tabelle",        "Stamm2_Tabelle",
                                 "Stamm3_Tabelle",        "Konten_Tabelle",
                                 "Anlagen_Tabelle",       "KonStichw_Tabelle",
                                 "Lieferbed_Tabelle",     "Versandart_Tabelle",
                                 "Zahlbed_Tabelle",       "Zahlungsweg_Tabelle",
                                 "Versandkosten_Tabelle", "Mahntage_Tabelle",
                                 "Formular_Tabelle",      "Firmendaten_Tabelle",
                                 "Bausteine_Tabelle",     "Werbung_Tabelle",
                                 "Gutschrift_Tabelle"})
            tabelle(QString::fromUtf8(name), {"Feld0"});
        // Here the real fields are needed, because a test fills the table by position and compares
        // the Kurzbezeichnung that arrives.
        tabelle("Ust_Tabelle", {"Bezeichnung", "Kurzbezeichnung", "Steuersatz", "In_Hundert"});
    }

    // A table of the older layout; written by plain SQL, as its names ("E-Mail") are none of ours.
    void tabelle(const QString& name, const QStringList& felder)
    {
        QStringList spalten;
        for (const QString& feld : felder)
            spalten << QStringLiteral("\"%1\" TEXT").arg(feld);
        // Each column is TEXT, so SQLite keeps a number such as 400321 and a date as text in the
        // source. The quotes around the names are what lets a hyphen or an umlaut stand in them.
        quelle->execute(QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(name, spalten.join(", ")));
    }
    // Works up to the call of uebernimm; after that the optional is empty and must not be
    // dereferenced.
    void inQuelle(const QString& sql, const QVariantList& werte = {}) { quelle->execute(sql, werte); }
    // Counts in the new firm database, not in the source, so it can be used before the run as well
    // as after it.
    int anzahl(const QString& tabelle)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(tabelle)).toInt();
    }

    // Runs once per test: it gives up the writing connection and does not open it again. The
    // caller judges the returned outcome, as a failed takeover comes back as art and meldung.
    Uebernahmeausgang uebernimm(Altversion version)
    {
        // Closes the source before the foreign reader opens the same path, so that the reader
        // finds a finished file.
        quelle.reset();
        const auto importDB = foreign::openForeignSource(foreign::SourceKind::Database, quellpfad);
        return version == Altversion::V23 ? ImpDaten_V23(*importDB, nullptr)
                                          : ImpDaten_V22(*importDB, nullptr);
    }

    QString quellpfad;
    std::optional<db::Database> quelle;
};

TEST_F(MigrationOldLayoutTest, CarriesAVersion23FirmIntoTheCurrentLayout)
{
    // Made before the run and given a name so that it lives to the end of the test; an unnamed
    // object would be destroyed at the end of its own statement.
    const test::BankData banken;
    // Four cases of bank data: K1 leads to an IBAN, K2 and K4 have a bank code and an account but
    // get none, and K3 has neither. K3 must not appear in the report, since nothing was there to
    // calculate from.
    inQuelle(
        "INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Ort, \"E-Mail\", Gruppe, Erfassungsdatum, "
        "Bankleitzahl, Kontonummer) VALUES "
        "('K1', 'Ahrens', 'Köln', 'a@example.de', 'Handel', '2019-04-01 00:00:00', '37040044', '532013000'), "
        "('K2', 'Zander', NULL, NULL, NULL, NULL, '10000000', '1234'), "
        "('K3', 'Berger', NULL, NULL, NULL, NULL, NULL, NULL), "
        "('K4', 'Adler', NULL, NULL, NULL, NULL, '20041111', '532013000')");
    // Fills the third of the ten price steps and the second supplier alone, so a shift by one step
    // or one supplier would show up in the result.
    inQuelle(
        "INSERT INTO Artikel_Tabelle (Bestellnummer, Bezeichnung, ab_Einheit3, Preis3, Lieferant2) VALUES "
        "('A1', 'Schraube', '10', '4,50', 'Würth')");
    // AktLftNummer is the NULL among the values; it checks that an empty number does not overwrite
    // the one the new firm starts with.
    inQuelle("INSERT INTO Version_Tabelle VALUES (235, 400321, 7, 8, 500044, NULL, 700005)");
    inQuelle("INSERT INTO Ust_Tabelle VALUES ('frei', 'frei', '0,00', 0), ('halb', 'halb', '7,00', 0), "
             "('voll', 'voll', '19,00', 0)");
    // The position below belongs to this document through the Rechnungsnummer R1. Its Abmessungen
    // and Farbe lie on both sides of the place where the current layout has Grösse.
    inQuelle("INSERT INTO Rechnung_Tabelle (VendrakArt, Rechnungsnummer) VALUES (1, 'R1')");
    inQuelle("INSERT INTO Gesamt_Bestell_Tabelle (Bestellnummer, Abmessungen, Farbe, Rechnungsnummer) VALUES "
             "('A1', 'b', 'z', 'R1')");
    inQuelle("INSERT INTO Lft_Gesamt_Bestell_Tabelle (Bestellnummer, Menge, Farbe, Rechnungsnummer) VALUES "
             "('A1', NULL, 'rot', 'B1')");
    inQuelle("INSERT INTO Farben_Tabelle VALUES ('blau')");
    inQuelle("INSERT INTO Bausteine_Tabelle VALUES ('Mit freundlichen Grüßen')");
    // The answer is laid ready before the run. Yes lets the documents be carried, without which
    // the check of the position of R1 would find no row.
    boxes.answer(MessageButton::Yes);

    // The report is compared as a whole list, so its order counts as well: the lines for K2 and K4
    // follow the order of the customers, with the general hint after the first of them.
    const Uebernahmeausgang ausgang = uebernimm(Altversion::V23);

    // An assertion that ends the test: after a failed run the comparisons below would add nothing
    // but further differences, while the message shown here names the cause.
    ASSERT_EQ(ausgang.art, Uebernahmeausgang::Art::Erledigt) << ausgang.meldung.toStdString();
    // A bank without an IBAN rule in the bank-code file: what makes the calculation work is said once.
    EXPECT_EQ(
        ausgang.bericht,
        (QStringList{"Kunde K2: keine eindeutige IBAN (Bankleitzahl 10000000, Kontonummer 1234)",
                     "Die Bankleitzahlendatei des Programms enthält keine IBAN-Regeln. Eine aktuelle "
                     "Bankleitzahlendatei der Deutschen Bundesbank mit ihren IBAN-Regeln, als "
                     "\"bankleitzahlen.txt\" neben das Programm gelegt, ermöglicht die Berechnung.",
                     "Kunde K4: keine eindeutige IBAN (Bankleitzahl 20041111, Kontonummer 532013000)"}));
    EXPECT_EQ(
        rows("SELECT Kundennummer, Ort, E_Mail, Gruppe, Kunde_Sperren, IBAN, BIC, Erfassungsdatum "
             "FROM Kunden_Tabelle ORDER BY rowid"),
        QStringList(
            {"K1|Köln|a@example.de|Handel|0|DE89370400440532013000|COBADEFFXXX|2019-04-01T00:00:00.000Z",
             "K2|<null>|<null>|<null>|0|<null>|<null>|<null>",
             "K3|<null>|<null>|<null>|0|<null>|<null>|<null>",
             "K4|<null>|<null>|<null>|0|<null>|<null>|<null>"}));
    EXPECT_EQ(
        rows("SELECT ab_Einheit3_1, Preis3_1, ab_Einheit3_2, Preis3_2, ab_Einheit3_3, Lieferant2, Grösse "
             "FROM Artikel_Tabelle"),
        QStringList{"10|4,50|<null>|<null>|<null>|Würth|<null>"});
    // The version stays at the new firm's 240 and does not become 235. 100000, 200000 and 300000
    // also stay, having no source field; 400321, 7, 8, 500044 and 700005 are carried, and the NULL
    // leaves 600000 in place.
    EXPECT_EQ(rows("SELECT * FROM Version_Tabelle"),
              QStringList{"240|100000|200000|300000|400321|7|8|500044|600000|700005"});
    // The three source rates are the whole content: the two default rates of a new firm are gone
    // and the order is the source's.
    EXPECT_EQ(rows("SELECT Kurzbezeichnung FROM Ust_Tabelle ORDER BY rowid"),
              QStringList({"frei", "halb", "voll"}));
    // The colour z has to be found in Farbe and not in Grösse, which the source lacks and which
    // therefore stays NULL.
    EXPECT_EQ(rows("SELECT Abmessungen, Grösse, Farbe, Rechnungsnummer FROM Gesamt_Bestell_Tabelle"),
              QStringList{"b|<null>|z|R1"});
    // A NULL quantity arrives as NULL and is not turned into 0.
    EXPECT_EQ(rows("SELECT Menge, Grösse, Farbe, Rechnungsnummer FROM Lft_Gesamt_Bestell_Tabelle"),
              QStringList{"<null>|<null>|rot|B1"});
    EXPECT_EQ(anzahl("KundenAusbl_Tabelle"), 37); // no hidden field, as a new firm has it
    EXPECT_EQ(scalar("SELECT SUM(Ausblenden) FROM KundenAusbl_Tabelle").toInt(), 0);
    // The older source has no such table, so these are values that do not come from it.
    EXPECT_EQ(rows("SELECT Artikel_Menge, Artikel_Preis FROM Nachkomma_Tabelle"), QStringList{"2|2"});
    EXPECT_EQ(anzahl("Farben_Tabelle"), 1);
    EXPECT_EQ(anzahl("Bausteine_Tabelle"), 1);
    EXPECT_EQ(anzahl("Mitarbeiter_Tabelle"), 0);
}

TEST_F(MigrationOldLayoutTest, AVersion22FirmStartsItsSupplierOrderNumbersAgainAndCarriesNoColours)
{
    // Both dates are filled in the source on purpose: the check below expects NULL for them,
    // whereas the version 2.3 run carries the Erfassungsdatum.
    inQuelle(
        "INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Erfassungsdatum, Letzte_Aenderung) VALUES "
        "('K1', 'Ahrens', '2019-04-01 00:00:00', '2020-04-01 00:00:00')");
    // The same number of values as in the version 2.3 test, with the NULL now at AktBestellNummer
    // and a number, 600012, at AktLftNummer.
    inQuelle("INSERT INTO Version_Tabelle VALUES (225, 400321, 7, NULL, 500044, 600012, 700005)");
    inQuelle("INSERT INTO Farben_Tabelle VALUES ('blau')");
    inQuelle("INSERT INTO Bausteine_Tabelle VALUES ('Mit freundlichen Grüßen')");
    boxes.answer(MessageButton::No);

    const Uebernahmeausgang ausgang = uebernimm(Altversion::V22);

    ASSERT_EQ(ausgang.art, Uebernahmeausgang::Art::Erledigt) << ausgang.meldung.toStdString();
    EXPECT_EQ(rows("SELECT Kundennummer, Erfassungsdatum, Letzte_Aenderung FROM Kunden_Tabelle"),
              QStringList{"K1|<null>|<null>"});
    // AktBestellNummer Null in the source keeps the new firm's 1.
    EXPECT_EQ(rows("SELECT * FROM Version_Tabelle"),
              QStringList{"240|100000|200000|300000|400321|7|1|500044|600012|1"});
    // The source has one colour, so the 0 shows that this version's run leaves the table out; the
    // version 2.3 run carries the same row.
    EXPECT_EQ(anzahl("Farben_Tabelle"), 0);
    EXPECT_EQ(anzahl("Bausteine_Tabelle"), 0);
}

TEST_F(MigrationOldLayoutTest, AnArticleTableWithoutAFieldTheBlockReadsFailsTheWholeRun)
{
    // SetUp has already made the full table, and a second CREATE TABLE of the same name would
    // fail, so it has to go first.
    quelle->execute("DROP TABLE Artikel_Tabelle");
    tabelle("Artikel_Tabelle", {"Bestellnummer", "Bezeichnung"});
    inQuelle("INSERT INTO Artikel_Tabelle VALUES ('A1', 'Schraube')");
    // A customer that could be carried without trouble; it is there so that the check below can
    // tell a run undone as a whole from one that keeps the tables before the failing one.
    inQuelle("INSERT INTO Kunden_Tabelle (Kundennummer) VALUES ('K1')");

    const Uebernahmeausgang ausgang = uebernimm(Altversion::V23);

    EXPECT_EQ(ausgang.art, Uebernahmeausgang::Art::Fehlgeschlagen);
    EXPECT_TRUE(ausgang.meldung.startsWith("Die Tabelle Artikel_Tabelle konnte nicht übernommen werden:"));
    // The message ends with the error number, the same 3265 that copying a value into an absent
    // field gives.
    EXPECT_TRUE(ausgang.meldung.endsWith("Nummer: 3265")) << ausgang.meldung.toStdString();
    EXPECT_EQ(anzahl("Kunden_Tabelle"), 0);
    EXPECT_TRUE(meldungen().isEmpty()); // the documents question is not reached
}

// The captions of an older firm: its first six, "Freifeld3:", its seventh; places it leaves empty
// keep the new firm's own captions.
struct Beschriftungsfall {
    // The source gets the captions Alt1: to AltN: for this N.
    int quellzeilen;
    QStringList erwartet;
};

class CaptionMapping : public MigrationOldLayoutTest, public ::testing::WithParamInterface<Beschriftungsfall>
{
};

TEST_P(CaptionMapping, PutsFreifeld3InPlace)
{
    for (int k = 1; k <= GetParam().quellzeilen; ++k)
        inQuelle("INSERT INTO Freifeld_Tabelle1 VALUES (?)", {QStringLiteral("Alt%1:").arg(k)});
    // The question about the documents comes up in a successful run, so an answer is needed
    // although these cases have no documents.
    boxes.answer(MessageButton::No);

    const Uebernahmeausgang ausgang = uebernimm(Altversion::V23);

    ASSERT_EQ(ausgang.art, Uebernahmeausgang::Art::Erledigt) << ausgang.meldung.toStdString();
    // All rows are compared in their order, because a caption is tied to its field by its place in
    // the table alone.
    EXPECT_EQ(rows("SELECT Freifeld FROM Freifeld_Tabelle1 ORDER BY rowid"), GetParam().erwartet);
}

// With 7 source rows, Alt7: moves to the eighth place behind Freifeld3:. With 9 the eighth and
// ninth have no place and are dropped, so the result is the same. With 1 row the other seven
// places keep the new captions, but with 0 the table ends up without rows.
INSTANTIATE_TEST_SUITE_P(
    Quellzeilen, CaptionMapping,
    ::testing::Values(
        Beschriftungsfall{0, {}},
        Beschriftungsfall{1,
                          {"Alt1:", "Zusatz:", "Gruppe:", "Stichwort:", "Freifeld1:", "Freifeld2:",
                           "Freifeld3:", "Datum:"}},
        Beschriftungsfall{7, {"Alt1:", "Alt2:", "Alt3:", "Alt4:", "Alt5:", "Alt6:", "Freifeld3:", "Alt7:"}},
        Beschriftungsfall{9, {"Alt1:", "Alt2:", "Alt3:", "Alt4:", "Alt5:", "Alt6:", "Freifeld3:", "Alt7:"}}));

} // namespace
} // namespace zv::exchange
