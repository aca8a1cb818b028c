// The work table, the stock of positions, and saving and cancelling a document against a firm
// database.
#include "belege_fixture.h"

#include "app/state/global_state.h"
#include "documents/store/arbeitstabelle.h"
#include "documents/store/beleg_abbrechen.h"
#include "documents/store/beleg_laden.h"
#include "documents/store/beleg_speichern.h"
#include "documents/store/positionen_buchen.h"
#include "documents/store/positions_erfassung.h"
#include "platform/db/core/db_error.h"

#include <gtest/gtest.h>

namespace zv::belege
{
namespace
{

TEST_F(Belege, PositionsBookStockWhenAddedChangedAndDeleted)
{
    artikelAnlegen("C", 5.0, 1, 3.0);
    artikelAnlegen("OhneLager", 7.0, 0);
    artikelAnlegen("OhneBestand", QVariant(), 1);

    anhaengen(stamm(" A ", "1,5"));
    EXPECT_DOUBLE_EQ(bestand("A"), 8.5);
    EXPECT_FALSE(anhaengen(stamm("C", "2")).unterMindestbestand);
    EXPECT_TRUE(anhaengen(stamm("C", "1")).unterMindestbestand);
    EXPECT_DOUBLE_EQ(bestand("C"), 2.0);
    anhaengen(stamm("OhneLager", "3"));
    anhaengen(stamm("OhneBestand", "3"));
    anhaengen(stamm("Fehlt", "3"));
    EXPECT_DOUBLE_EQ(bestand("OhneLager"), 7.0);
    EXPECT_TRUE(
        scalar("SELECT AktBestand FROM Artikel_Tabelle WHERE Bestellnummer = 'OhneBestand'").isNull());

    // Position 1 (A × 1,5) changed to B × 1: A gets 1,5 back, B gives 1.
    speicherePosition(firmenDB(), stamm("B", "1"), Platzierung::Ersetzen, 1, naechste);
    EXPECT_DOUBLE_EQ(bestand("A"), 10.0);
    EXPECT_DOUBLE_EQ(bestand("B"), 4.0);
    EXPECT_EQ(arbeitsposition(firmenDB(), 1)->Bestellnummer, "B");

    EXPECT_TRUE(loeschePosition(firmenDB(), 1));
    EXPECT_DOUBLE_EQ(bestand("B"), 5.0);
    EXPECT_FALSE(loeschePosition(firmenDB(), 1));
}

TEST_F(Belege, InsertingRenumbersBelowAndTheNextNumberStaysAboveAll)
{
    for (const char* n : {"A", "B", "A"})
        anhaengen(stamm(n, "1"));
    loeschePosition(firmenDB(), 2); // numbers 1, 3; the gap stays
    speicherePosition(firmenDB(), stamm("B", "1"), Platzierung::Einfuegen, 3, naechste);
    QStringList nummern;
    for (const Position& p : liesArbeitstabelle(firmenDB()))
        nummern << QString::number(p.Positionsnummer) + p.Bestellnummer;
    EXPECT_EQ(nummern, QStringList({"1A", "3B", "4A"}));
    EXPECT_EQ(anhaengen(stamm("A", "1")).positionsnummer, 5);
    EXPECT_THROW(speicherePosition(firmenDB(), stamm("A", "1"), Platzierung::Ersetzen, 99, naechste),
                 db::DbError);
}

TEST_F(Belege, AFailingPositionWriteBooksNoStock)
{
    Position p = stamm("A", "2");
    p.Bezeichnung = QString(51, QLatin1Char('x')); // longer than Bezeichnung holds
    EXPECT_THROW(anhaengen(p), db::DbError);
    EXPECT_DOUBLE_EQ(bestand("A"), 10.0);
    EXPECT_FALSE(arbeitstabelleHatZeilen(firmenDB()));
}

TEST_F(Belege, TwoConnectionsOnOneFileEachHaveTheirOwnWorkTable)
{
    anhaengen(stamm("A", "1"));
    db::Database zweite = db::Database::open(G().DB_Pfad);
    EXPECT_TRUE(liesArbeitstabelle(zweite).empty());
    int n = 1;
    speicherePosition(zweite, stamm("B", "2"), Platzierung::Anhaengen, 0, n);
    speicherePosition(zweite, stamm("B", "1"), Platzierung::Anhaengen, 0, n);
    EXPECT_EQ(liesArbeitstabelle(firmenDB()).size(), 1u);
    EXPECT_EQ(liesArbeitstabelle(zweite).size(), 2u);
    leereArbeitstabelle(zweite);
    EXPECT_EQ(liesArbeitstabelle(firmenDB()).size(), 1u);
    // Plain SQL of any reader on the connection sees its own work table under the usual name.
    EXPECT_EQ(scalar("SELECT count(*) FROM Bestell_Tabelle").toInt(), 1);
    EXPECT_EQ(zweite.scalar("SELECT count(*) FROM Bestell_Tabelle").toInt(), 0);
    // The work table keeps the file's rules: an empty text is Null, a text too long is refused.
    execute("INSERT INTO Bestell_Tabelle (Bezeichnung, Positionsnummer) VALUES ('', 9)");
    EXPECT_TRUE(scalar("SELECT Bezeichnung FROM Bestell_Tabelle WHERE Positionsnummer = 9").isNull());
    EXPECT_THROW(execute("INSERT INTO Bestell_Tabelle (Typ) VALUES ('SS')"), db::DbError);
}

TEST_F(Belege, NewDocumentsTakeTheCounterAndAdvanceIt)
{
    anhaengen(stamm("A", "1"));
    EXPECT_EQ(gespeichert(speichereBeleg(firmenDB(), neu(1), kopf("100000"), "EUR")), "100000");
    EXPECT_EQ(scalar("SELECT AktAngebotNummer FROM Version_Tabelle").toInt(), 100001);
    EXPECT_EQ(
        rows("SELECT VendrakArt, Rechnungsnummer, Angebotnummer, R_SortDatum, Name_Firma, R_Name_Firma, "
             "Bestelldatum, Mahnung1, SummeNetto, SummeBrutto, Anschrift3 FROM Rechnung_Tabelle"),
        QStringList({"1|100000|100000|20261216|Muster GmbH|Muster Zentrale|<null>|0|10,00|11,90|<null>"}));
    EXPECT_EQ(rows("SELECT Rechnungsnummer, Bestellnummer, Menge FROM Gesamt_Bestell_Tabelle"),
              QStringList({"100000|A|1"}));
    EXPECT_EQ(liesArbeitstabelle(firmenDB()).size(), 1u); // the work table is left for printing
}

TEST_F(Belege, ATakenNumberIsRaisedUntilFreeAndTheCounterFollows)
{
    execute("INSERT INTO Rechnung_Tabelle (VendrakArt, Rechnungsnummer) VALUES (2, '0815'), (2, '816')");
    anhaengen(stamm("A", "1"));
    EXPECT_EQ(gespeichert(speichereBeleg(firmenDB(), neu(2), kopf("0815"), "EUR")), "817");
    EXPECT_EQ(rows("SELECT Rechnungsnummer FROM Gesamt_Bestell_Tabelle"), QStringList({"817"}));
    // The counter stood at 400000 and never moves back to 818.
    EXPECT_EQ(scalar("SELECT AktRechnNummer FROM Version_Tabelle").toInt(), 400000);
}

TEST_F(Belege, ATakenNumberThatIsNoWholeNumberIsReported)
{
    execute("INSERT INTO Rechnung_Tabelle (VendrakArt, Rechnungsnummer) VALUES (2, 'R-1')");
    anhaengen(stamm("A", "1"));
    const auto ergebnis = speichereBeleg(firmenDB(), neu(2), kopf("R-1"), "EUR");
    ASSERT_TRUE(std::holds_alternative<Ablehnung>(ergebnis));
    EXPECT_EQ(std::get<Ablehnung>(ergebnis).field, 2);
    EXPECT_EQ(scalar("SELECT count(*) FROM Rechnung_Tabelle").toInt(), 1);
}

TEST_F(Belege, ChecksBeforeSaving)
{
    Belegkopf ohneDatum = kopf("1");
    ohneDatum.rechnungsdatum.clear();
    EXPECT_EQ(std::get<Ablehnung>(speichereBeleg(firmenDB(), neu(2), ohneDatum, "EUR")).text,
              "Zuerst Rechnungsdatum eingeben");
    EXPECT_EQ(std::get<Ablehnung>(speichereBeleg(firmenDB(), neu(1), kopf(""), "EUR")).text,
              "Zuerst Angebotnummer eingeben");
    EXPECT_EQ(std::get<Ablehnung>(speichereBeleg(firmenDB(), neu(2), kopf(""), "EUR")).text,
              "Zuerst Rechnungsnummer eingeben");
    EXPECT_EQ(std::get<Ablehnung>(speichereBeleg(firmenDB(), neu(2), kopf("1"), "EUR")).text,
              "Zmindest eine Bestellung muß eingegeben werden");
}

TEST_F(Belege, EditingKeepsDunningAndIssuedNumbersAndTheSellerByIdentity)
{
    anhaengen(stamm("A", "1"));
    Belegkopf k = kopf("400000");
    k.verkaeufer = QStringLiteral("Meier Anna");
    k.verkaeuferGuid = QStringLiteral("{00000000-0000-0000-0000-000000000001}");
    gespeichert(speichereBeleg(firmenDB(), neu(2), k, "EUR"));
    execute("UPDATE Rechnung_Tabelle SET Mahnung1 = -1, Mahnung2 = -1, Lieferscheinnummer = 'L7', "
            "Lieferscheindatum = '2026-12-17 00:00:00', VendrakbestNummer = 'B3'");

    Belegauftrag bearbeiten = neu(2);
    bearbeiten.nummer = QStringLiteral("400000");
    bearbeiten.bearbeiten = true;
    ladeZumBearbeiten(firmenDB(), bearbeiten.nummer);
    const std::optional<Belegkopf> geladen = liesBelegkopf(firmenDB(), bearbeiten.nummer);
    ASSERT_TRUE(geladen);
    EXPECT_EQ(geladen->verkaeuferGuid, k.verkaeuferGuid);
    Belegkopf neuerKopf = *geladen;
    neuerKopf.nummer = QStringLiteral("400050");
    EXPECT_EQ(gespeichert(speichereBeleg(firmenDB(), bearbeiten, neuerKopf, "EUR")), "400050");
    EXPECT_EQ(rows("SELECT Rechnungsnummer, Mahnung1, Mahnung2, Mahnung3, Lieferscheinnummer, "
                   "Lieferscheindatum, VendrakbestNummer, GUID_IdentNr FROM Rechnung_Tabelle"),
              QStringList(
                  {"400050|-1|-1|0|L7|2026-12-17T00:00:00.000Z|B3|{00000000-0000-0000-0000-000000000001}"}));
    EXPECT_EQ(rows("SELECT Rechnungsnummer FROM Gesamt_Bestell_Tabelle"), QStringList({"400050"}));
    EXPECT_EQ(scalar("SELECT AktRechnNummer FROM Version_Tabelle").toInt(), 400001);
}

TEST_F(Belege, AFailingSaveLeavesTheStoredDocumentAndStockAsTheyWere)
{
    anhaengen(stamm("A", "2"));
    gespeichert(speichereBeleg(firmenDB(), neu(2), kopf("400000"), "EUR"));
    const QStringList vorher = rows("SELECT * FROM Rechnung_Tabelle");
    const QStringList positionenVorher = rows("SELECT * FROM Gesamt_Bestell_Tabelle");

    Belegauftrag bearbeiten = neu(2);
    bearbeiten.nummer = QStringLiteral("400000");
    bearbeiten.bearbeiten = true;
    Belegkopf k = kopf("400000");
    k.teilzahlungText[0] = QString(31, QLatin1Char('x')); // longer than Teilzahlung1_Text holds
    EXPECT_THROW(speichereBeleg(firmenDB(), bearbeiten, k, "EUR"), db::DbError);
    EXPECT_EQ(rows("SELECT * FROM Rechnung_Tabelle"), vorher);
    EXPECT_EQ(rows("SELECT * FROM Gesamt_Bestell_Tabelle"), positionenVorher);
    EXPECT_DOUBLE_EQ(bestand("A"), 8.0);

    k = kopf("400000");
    k.bestelldatum = QStringLiteral("31.02.2026"); // no date
    EXPECT_ANY_THROW(speichereBeleg(firmenDB(), bearbeiten, k, "EUR"));
    EXPECT_EQ(rows("SELECT * FROM Rechnung_Tabelle"), vorher);
}

TEST_F(Belege, AQuoteTakenOverBecomesAnInvoiceUnderItsNumber)
{
    anhaengen(stamm("A", "1"));
    gespeichert(speichereBeleg(firmenDB(), neu(1), kopf("100000"), "EUR"));
    Belegauftrag uebernahme = neu(2);
    uebernahme.nummer = QStringLiteral("100000");
    uebernahme.bearbeiten = true;
    ladeZumBearbeiten(firmenDB(), uebernahme.nummer);
    gespeichert(speichereBeleg(firmenDB(), uebernahme, kopf("100000"), "EUR"));
    EXPECT_EQ(rows("SELECT VendrakArt, Rechnungsnummer, Angebotnummer, Angebotdatum FROM Rechnung_Tabelle"),
              QStringList({"2|100000|<null>|<null>"}));
    EXPECT_EQ(scalar("SELECT AktAngebotNummer FROM Version_Tabelle").toInt(), 100001);
    EXPECT_EQ(scalar("SELECT AktRechnNummer FROM Version_Tabelle").toInt(), 400000);
}

TEST_F(Belege, CancellingGivesStockBackAndRestoresAnEditedDocument)
{
    anhaengen(stamm("A", "3"));
    gespeichert(speichereBeleg(firmenDB(), neu(2), kopf("400000"), "EUR"));
    EXPECT_DOUBLE_EQ(bestand("A"), 7.0);

    // Edit: add B × 2, delete A, cancel.
    Belegauftrag bearbeiten = neu(2);
    bearbeiten.nummer = QStringLiteral("400000");
    bearbeiten.bearbeiten = true;
    ladeZumBearbeiten(firmenDB(), bearbeiten.nummer);
    naechste = naechstePositionsnummer(firmenDB());
    anhaengen(stamm("B", "2"));
    loeschePosition(firmenDB(), 1);
    brichBelegAb(firmenDB(), bearbeiten);
    EXPECT_DOUBLE_EQ(bestand("A"), 7.0);
    EXPECT_DOUBLE_EQ(bestand("B"), 5.0);
    ASSERT_EQ(liesArbeitstabelle(firmenDB()).size(), 1u);
    EXPECT_EQ(liesArbeitstabelle(firmenDB()).front().Bestellnummer, "A");

    // Duplicate: the opener books the model's positions; cancelling without changes gives them back.
    EXPECT_EQ(ladeAlsDuplikat(firmenDB(), QStringLiteral("400000")), 0);
    EXPECT_DOUBLE_EQ(bestand("A"), 4.0);
    Belegauftrag duplikat = neu(2);
    duplikat.nummer = QStringLiteral("400000");
    duplikat.duplizieren = true;
    brichBelegAb(firmenDB(), duplikat);
    EXPECT_DOUBLE_EQ(bestand("A"), 7.0);

    // New document: stock back to its start.
    leereArbeitstabelle(firmenDB());
    naechste = 1;
    anhaengen(stamm("B", "1,5"));
    brichBelegAb(firmenDB(), neu(1));
    EXPECT_DOUBLE_EQ(bestand("B"), 5.0);
    EXPECT_EQ(scalar("SELECT count(*) FROM Rechnung_Tabelle").toInt(), 1);
}

TEST_F(Belege, ADuplicateCountsTheTakeOutsThatFallBelowTheMinimumStock)
{
    artikelAnlegen("C", 13.0, 1, 8.0);
    artikelAnlegen("OhneBestand", QVariant(), 1, 8.0);
    artikelAnlegen("OhneMindest", 1.0, 1);
    anhaengen(stamm("C", "2"));
    anhaengen(stamm("C", "1"));
    anhaengen(stamm("OhneBestand", "5"));
    anhaengen(stamm("OhneMindest", "5"));
    gespeichert(speichereBeleg(firmenDB(), neu(2), kopf("400000"), "EUR"));
    execute("UPDATE Artikel_Tabelle SET AktBestand = 10 WHERE Bestellnummer = 'C'");

    // C: 10 - 2 leaves the minimum of 8 (no warning), - 1 leaves 7 (a warning); no stock or no
    // minimum gives none.
    EXPECT_EQ(ladeAlsDuplikat(firmenDB(), QStringLiteral("400000")), 1);
    EXPECT_DOUBLE_EQ(bestand("C"), 7.0);
    EXPECT_TRUE(
        scalar("SELECT AktBestand FROM Artikel_Tabelle WHERE Bestellnummer = 'OhneBestand'").isNull());
    EXPECT_DOUBLE_EQ(bestand("OhneMindest"), -9.0);
}

TEST_F(Belege, ADuplicateIsStoredBesideItsModel)
{
    anhaengen(stamm("A", "1"));
    gespeichert(speichereBeleg(firmenDB(), neu(2), kopf("400000"), "EUR"));
    EXPECT_EQ(ladeAlsDuplikat(firmenDB(), QStringLiteral("400000")), 0);
    Belegauftrag duplikat = neu(2);
    duplikat.nummer = QStringLiteral("400000");
    duplikat.duplizieren = true;
    EXPECT_EQ(gespeichert(speichereBeleg(firmenDB(), duplikat, kopf("400001"), "EUR")), "400001");
    EXPECT_EQ(rows("SELECT Rechnungsnummer FROM Rechnung_Tabelle ORDER BY Rechnungsnummer"),
              QStringList({"400000", "400001"}));
    EXPECT_EQ(scalar("SELECT AktRechnNummer FROM Version_Tabelle").toInt(), 400002);
    EXPECT_DOUBLE_EQ(bestand("A"), 8.0);
}

TEST_F(Belege, PartialPaymentsGiveTheAmountDue)
{
    Stammeingabe e;
    e.felder[0] = QStringLiteral("A");
    e.felder[3] = QStringLiteral("1");
    e.felder[11] = QStringLiteral("1000");
    e.felder[12] = QStringLiteral("19");
    anhaengen(std::get<Position>(erfasseStammartikel(e, Preismodus{})));
    Belegkopf k = kopf("400000");
    k.teilzahlungBrutto[0] = QStringLiteral("500,00");
    gespeichert(speichereBeleg(firmenDB(), neu(2), k, "EUR"));
    EXPECT_EQ(rows("SELECT SummeNetto, SummeBrutto FROM Rechnung_Tabelle"), QStringList({"1.000,00|690,00"}));
}

} // namespace
} // namespace zv::belege
