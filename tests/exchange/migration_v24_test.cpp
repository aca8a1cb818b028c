/*
 * Checks ImpDaten_V24, the takeover of a firm file in the current layout, for what it carries and
 * for what a failed run leaves behind. SetUp makes the source with createFirmDatabase, so it
 * starts with default rows of its own, and tests delete or change these where source and target
 * have to differ. Changes go through inQuelle and must come before uebernimm, which closes the
 * source and runs the import. The answer to the documents question is also set beforehand.
 */
#include "app/state/global_state.h"
#include "exchange/migration/ImpDaten.h"
#include "exchange/migration/kopiere_tabelle.h"
#include "platform/db/database/database.h"
#include "platform/foreign/open_source.h"
#include "platform/mail/password_protection.h"
#include "schema/firm_database.h"
#include "schema/own_tables.h"
#include "support/firm_fixture.h"

#include <QDate>

namespace zv::exchange
{
namespace
{

using ui::MessageButton;

// A firm database of the current layout as the source: made by the program, filled by the test.
class MigrationV24Test : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        // Programs that follow the XDG convention look here for the user's settings; pointing it
        // into the test's folder keeps the run apart from the settings of whoever starts it.
        qputenv("XDG_CONFIG_HOME", folder.file(QStringLiteral("config")).toUtf8());
        quellpfad = folder.file(QStringLiteral("Alt.mdb"));
        quelle.emplace(schema::createFirmDatabase(quellpfad));
    }
    void TearDown() override
    {
        // Later tests in the same process must not be left with a path into this test's folder.
        qunsetenv("XDG_CONFIG_HOME");
        FirmTest::TearDown();
    }

    void inQuelle(const QString& sql, const QVariantList& werte = {}) { quelle->execute(sql, werte); }

    Uebernahmeausgang uebernimm()
    {
        // The writing connection is closed before the file is opened for reading, which leaves the
        // optional empty for the rest of the test.
        quelle.reset();
        const auto importDB = foreign::openForeignSource(foreign::SourceKind::Database, quellpfad);
        return ImpDaten_V24(*importDB, nullptr);
    }

    int anzahl(const QString& tabelle)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(tabelle)).toInt();
    }

    QString quellpfad;
    // Filled in SetUp and emptied by uebernimm; between the two it is the one way into the source.
    std::optional<db::Database> quelle;
};

TEST_F(MigrationV24Test, CarriesTheTablesNumberRangesAndDocumentsOfTheSource)
{
    // K2 leaves two fields NULL that are treated differently: Kunde_Sperren arrives as 0, Statist1
    // stays NULL.
    inQuelle("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Kunde_Sperren, Statist1) VALUES "
             "('K1', 'Ahrens', 1, 3), ('K2', 'Zander', NULL, NULL)");
    // Unlike the runs from older layouts, this one carries the source's version, so 245 is
    // expected afterwards. AktLftNummer is not changed here and shows the starting value 600000.
    inQuelle("UPDATE Version_Tabelle SET Version = 245, AktRechnNummer = 400123, AktKundenNummer = 500077");
    inQuelle("DELETE FROM Ust_Tabelle");
    inQuelle(
        "INSERT INTO Ust_Tabelle (Bezeichnung, Kurzbezeichnung, Steuersatz, In_Hundert) VALUES "
        "('steuerfrei', 'frei', '0,00', 0), ('ermäßigt', 'erm', '7,00', 0), ('voll', 'voll', '19,00', 0)");
    // R1 has a date and a R_SortDatum of 0, which the run fills from the date: 2017, 3 and 5
    // become 20170305. R2 has no date to work from and keeps its 123.
    inQuelle("INSERT INTO Rechnung_Tabelle (VendrakArt, Rechnungsnummer, Rechnungsdatum, R_SortDatum) VALUES "
             "(1, 'R1', ?, 0), (1, 'R2', NULL, 123)",
             {QDate(2017, 3, 5)});
    inQuelle("INSERT INTO Gesamt_Bestell_Tabelle (Bestellnummer, \"Grösse\", Rechnungsnummer) VALUES "
             "('A1', 'XL', 'R1')");
    // Both tables are emptied first, so that the single row put into each is all the source has
    // and the comparison below can name the full content.
    inQuelle("DELETE FROM Lft_Listenauswahl_Tabelle");
    inQuelle("DELETE FROM Lft_Formularauswahl_Tabelle");
    inQuelle("INSERT INTO Lft_Listenauswahl_Tabelle (Beschreibung, Dateiname) VALUES ('Liste', 'l.lst')");
    inQuelle("INSERT INTO Lft_Formularauswahl_Tabelle (Beschreibung, Dateiname) VALUES ('Karte', 'k.lst')");
    // The password lies in the source as plain text; the run has to store it protected.
    inQuelle("INSERT INTO SMTP_Tabelle (Servername, Passwort) VALUES ('mail.example', 'geheim')");
    inQuelle("UPDATE Nachkomma_Tabelle SET Artikel_Menge = 3, Artikel_Preis = 4");
    // Leaves the source without column widths, the case in which the target's own rows must
    // survive.
    inQuelle("DELETE FROM Artikel_Spalten_Tabelle");
    boxes.answer(MessageButton::Yes);

    const Uebernahmeausgang ausgang = uebernimm();

    ASSERT_EQ(ausgang.art, Uebernahmeausgang::Art::Erledigt) << ausgang.meldung.toStdString();
    // The list holds exactly one entry, so a second box of any kind during the run would fail the
    // test.
    EXPECT_EQ(meldungen(), QStringList{"Rechnungen auch übernehmen ?"});
    EXPECT_EQ(
        rows("SELECT Kundennummer, Name_Firma, Kunde_Sperren, Statist1 FROM Kunden_Tabelle ORDER BY rowid"),
        QStringList({"K1|Ahrens|1|3", "K2|Zander|0|<null>"}));
    EXPECT_EQ(rows("SELECT Version, AktRechnNummer, AktKundenNummer, AktLftNummer FROM Version_Tabelle"),
              QStringList{"245|400123|500077|600000"});
    EXPECT_EQ(rows("SELECT Kurzbezeichnung FROM Ust_Tabelle ORDER BY rowid"),
              QStringList({"frei", "erm", "voll"}));
    EXPECT_EQ(rows("SELECT Rechnungsnummer, R_SortDatum FROM Rechnung_Tabelle ORDER BY rowid"),
              QStringList({"R1|20170305", "R2|123"}));
    EXPECT_EQ(rows("SELECT Bestellnummer, \"Grösse\", Rechnungsnummer FROM Gesamt_Bestell_Tabelle"),
              QStringList{"A1|XL|R1"});
    EXPECT_EQ(rows("SELECT Dateiname FROM Lft_Listenauswahl_Tabelle UNION ALL "
                   "SELECT Dateiname FROM Lft_Formularauswahl_Tabelle"),
              QStringList({"l.lst", "k.lst"}));
    const QString passwort = scalar("SELECT Passwort FROM SMTP_Tabelle").toString();
    // The stored text is checked by its prefix and by revealing it again, which does not depend on
    // how the protected form looks in detail.
    EXPECT_TRUE(passwort.startsWith(mail::ProtectedPrefix));
    EXPECT_EQ(mail::revealPassword(passwort), QString("geheim"));
    EXPECT_EQ(rows("SELECT Artikel_Menge, Artikel_Preis FROM Nachkomma_Tabelle"), QStringList{"3|4"});
    EXPECT_EQ(anzahl("Artikel_Spalten_Tabelle"), 12); // a source without widths keeps the defaults
    EXPECT_EQ(anzahl("KundenAusbl_Tabelle"), 37);     // the source's 37 rows in place of the 37 defaults
}

TEST_F(MigrationV24Test, AProtectedPasswordOfAFileOfOursIsCarriedAsItIs)
{
    // The text already carries the protection when it enters the source. Protecting it a second
    // time would change it, and revealing it once would then no longer give the password.
    const QString geschuetzt = mail::protectPassword("geheim");
    inQuelle("INSERT INTO SMTP_Tabelle (Servername, Passwort) VALUES ('mail.example', ?)", {geschuetzt});
    boxes.answer(MessageButton::No);

    EXPECT_EQ(uebernimm().art, Uebernahmeausgang::Art::Erledigt);

    EXPECT_EQ(scalar("SELECT Passwort FROM SMTP_Tabelle").toString(), geschuetzt);
}

TEST_F(MigrationV24Test, WithoutTheDocumentsTheNumberRangesAreStillCarried)
{
    inQuelle("UPDATE Version_Tabelle SET Version = 245");
    inQuelle("INSERT INTO Rechnung_Tabelle (Rechnungsnummer) VALUES ('R1')");
    // A supplier order beside the customer's document: the answer No must keep back the document
    // but not this row.
    inQuelle("INSERT INTO Bestellungen_Lieferanten_Tabelle (Laufende_Bestellnummer) VALUES ('B1')");
    boxes.answer(MessageButton::No);

    EXPECT_EQ(uebernimm().art, Uebernahmeausgang::Art::Erledigt);

    EXPECT_EQ(scalar("SELECT Version FROM Version_Tabelle").toInt(), 245);
    EXPECT_EQ(anzahl("Rechnung_Tabelle"), 0);
    EXPECT_EQ(anzahl("Gesamt_Bestell_Tabelle"), 0);
    EXPECT_EQ(anzahl("Bestellungen_Lieferanten_Tabelle"), 1); // supplier orders need no question
}

// A run that fails leaves the new database as it was and names the table and the error.
// The debtors' mandates of a file of ours go with it; a file without them (the original's) is
// carried as before.
TEST_F(MigrationV24Test, CarriesTheDebtorsMandatesWhereTheSourceHasThem)
{
    // The source needs this call too, since createFirmDatabase alone gives it no Mandat_Tabelle.
    // It has to happen while quelle is still open.
    schema::updateOwnTables(*quelle);
    schema::updateOwnTables(firmenDB());
    inQuelle("INSERT INTO Mandat_Tabelle (Kundennummer, Mandatsreferenz, Mandatsdatum) VALUES "
             "('K1', 'MREF-2019-0001', ?)",
             {QDate(2019, 4, 1)});
    boxes.answer(MessageButton::No);
    ASSERT_EQ(uebernimm().art, Uebernahmeausgang::Art::Erledigt);
    // The first ten characters of the stored date are the day, as in 2019-04-01; cutting there
    // leaves the time of day out of the comparison.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Kundennummer || '|' || Mandatsreferenz || '|' || "
                                    "substr(Mandatsdatum, 1, 10) FROM Mandat_Tabelle"))
                  .toString(),
              "K1|MREF-2019-0001|2019-04-01");
}

TEST_F(MigrationV24Test, ASourceWithoutMandatesIsCarriedWithoutThem)
{
    // Only the target gets the additional tables. The run has to accept their absence in the
    // source, whereas a missing Werbung_Tabelle makes it fail.
    schema::updateOwnTables(firmenDB());
    inQuelle("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma) VALUES ('K1', 'Ahrens')");
    boxes.answer(MessageButton::No);
    const Uebernahmeausgang ausgang = uebernimm();
    ASSERT_EQ(ausgang.art, Uebernahmeausgang::Art::Erledigt) << ausgang.meldung.toStdString();
    EXPECT_EQ(anzahl(QStringLiteral("Kunden_Tabelle")), 1);
    EXPECT_EQ(anzahl(QStringLiteral("Mandat_Tabelle")), 0);
}

// One way to make a run fail: vorbereitung is the SQL that spoils the source, tabelle and nummer
// are what the message must then name.
struct Fehlerfall {
    const char* name;
    const char* vorbereitung;
    const char* tabelle;
    int nummer;
};

class MigrationFailure : public MigrationV24Test, public ::testing::WithParamInterface<Fehlerfall>
{
};

// The source is first made to differ from the new firm in tables that could be carried, then
// spoiled in one place. Whatever the run had already written by then must be gone afterwards.
TEST_P(MigrationFailure, LeavesNothingOfTheRunAndNamesTheTable)
{
    const Fehlerfall& fall = GetParam();
    inQuelle("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma) VALUES ('K1', 'Ahrens')");
    inQuelle("DELETE FROM Ust_Tabelle");
    // The source's own index would refuse the repeated number of the first case, so it is dropped
    // there; the target keeps its index and raises the error. SQLite knows the index under another
    // name than the schema, hence the lookup.
    const QString index = quelle->sqliteIndexName("Lieferbed_Tabelle", "Lieferbed_Index");
    inQuelle(QStringLiteral("DROP INDEX \"%1\"").arg(index));
    inQuelle(QString::fromUtf8(fall.vorbereitung));
    // Counted before the run, so the test needs no fixed number for the forms a new firm starts
    // with.
    const int formulare = anzahl("Formular_Tabelle");
    // Yes is needed for the case with the unreadable date: without the documents the run would not
    // come to Rechnung_Tabelle.
    boxes.answer(MessageButton::Yes);

    const Uebernahmeausgang ausgang = uebernimm();

    EXPECT_EQ(ausgang.art, Uebernahmeausgang::Art::Fehlgeschlagen);
    EXPECT_TRUE(ausgang.meldung.startsWith(QStringLiteral("Die Tabelle %1 konnte nicht übernommen werden:")
                                               .arg(QString::fromUtf8(fall.tabelle))))
        << ausgang.meldung.toStdString();
    EXPECT_TRUE(ausgang.meldung.endsWith(QStringLiteral("Nummer: %1").arg(fall.nummer)))
        << ausgang.meldung.toStdString();
    EXPECT_EQ(anzahl("Kunden_Tabelle"), 0);
    // The source's table is empty, so the two default rates can only be here if its emptying was
    // undone as well.
    EXPECT_EQ(rows("SELECT Bezeichnung FROM Ust_Tabelle ORDER BY rowid"),
              QStringList({"steuerfrei", "nur Steuer"}));
    // The first of the two rows with number 1 is gone too. Kopiere_Tabelle alone keeps the rows
    // before a refused one, so it is the run as a whole that takes them back.
    EXPECT_EQ(anzahl("Lieferbed_Tabelle"), 0);
    EXPECT_EQ(anzahl("Formular_Tabelle"), formulare);
    EXPECT_EQ(rows("SELECT Version, AktRechnNummer FROM Version_Tabelle"), QStringList{"240|400000"});
}

// The errors come from different steps: a number the target's unique index refuses, a source table
// that cannot be opened, and a text that is no date. In the last case R1 is readable and R2 is
// not, so the failure comes after a good row.
INSTANTIATE_TEST_SUITE_P(
    Faelle, MigrationFailure,
    ::testing::Values(
        Fehlerfall{
            "DuplicateDeliveryTerm",
            "INSERT INTO Lieferbed_Tabelle (Nummer, Lieferbedingung) VALUES (1, 'frei Haus'), (1, 'ab Werk')",
            "Lieferbed_Tabelle", 3022},
        Fehlerfall{"SourceTableMissing", "DROP TABLE Werbung_Tabelle", "Werbung_Tabelle", 3078},
        Fehlerfall{
            "DocumentDateNoDate",
            "INSERT INTO Rechnung_Tabelle (VendrakArt, Rechnungsnummer, Rechnungsdatum) VALUES (1, 'R1', "
            "'2017-03-05'), (1, 'R2', 'kein Datum')",
            "Rechnung_Tabelle", 3421}),
    [](const ::testing::TestParamInfo<Fehlerfall>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zv::exchange
