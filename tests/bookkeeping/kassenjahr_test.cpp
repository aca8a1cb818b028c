/*
 * Checks the year files of the cash book: their names, creation, indexes, opening, switching,
 * locking and compaction, and the readers that walk bookings across years. KassenjahrTest works in
 * the folder of a firm database and writes bookings with plain SQL through bucheDirekt, so its
 * expectations do not depend on the booking window. Kassenbuchjahr holds one year at a time and
 * keeps other connections out of that file; the readers are therefore handed this object, or its
 * connection, when they need the open year. Several tests also list the folder, because a leftover
 * file counts as a failure.
 */
#include "app/state/global_state.h"
#include "bookkeeping/store/buchungen_lesen.h"
#include "bookkeeping/store/kassen_datei.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "schema/file_under_construction.h"
#include "support/firm_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace zv::kasse
{
namespace
{

// Only an extension behind the last slash is replaced: "Firma.2003.mdb" keeps ".2003", and the dot
// in the folder "/da.ten" is not taken for one. The year is written without padding, so 999 gives
// "_999eur".
TEST(KassenDateiPfad, FollowsTheNameRule)
{
    struct Fall {
        const char* firma;
        int jahr;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"/daten/Firma.mdb", 2004, "/daten/Firma_2004eur.mdb"},
        {"/daten/Firma.2003.mdb", 2004, "/daten/Firma.2003_2004eur.mdb"},
        {"/daten/Firma", 2004, "/daten/Firma_2004eur.mdb"},
        {"/da.ten/Firma", 2017, "/da.ten/Firma_2017eur.mdb"},
        {"Firma.mdb", 999, "Firma_999eur.mdb"},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(kassenDateiPfad(QString::fromUtf8(fall.firma), fall.jahr), QString::fromUtf8(fall.erwartet))
            << fall.firma;
}

class KassenjahrTest : public test::FirmTest
{
  protected:
    QString firma() const { return G().DB_Pfad; }
    QString jahrPfad(int jahr) const { return kassenDateiPfad(firma(), jahr); }
    // Files of the folder other than the firm database.
    QStringList andereDateien() const
    {
        // Hidden files are listed too, so that no leftover escapes the comparison.
        QStringList namen = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        namen.removeAll(QStringLiteral("Firma.mdb"));
        return namen;
    }
    // Sort dates are whole numbers in the form year, month, day, so 20170301 is 1 March 2017 and
    // comparing numbers compares dates. Columns not named in the INSERT, such as Belegnummer and
    // Afa_Konto, get no value here; tests that need them set them afterwards.
    static void bucheDirekt(db::Database& jahr, int ident, int sortDatum, int kasseBank = 5,
                            const char* einAus = "E", int sortDatum2 = 20170101)
    {
        jahr.execute(QStringLiteral("INSERT INTO EinAus_Tabelle (Belegdatum, Betrag, Kasse_Bank, Ein_Aus, "
                                    "Sort_Datum1, Sort_Datum2, Ident_Nr) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {QString::number(sortDatum), 1.5, kasseBank, QLatin1String(einAus), sortDatum,
                      sortDatum2, ident});
    }
};

TEST_F(KassenjahrTest, NewYearFileHoldsBothTablesTheirIndexesAndTheVersionRow)
{
    db::Database neu = Neue_Konto_Datenbank(jahrPfad(2017));
    EXPECT_EQ(neu.tableNames(), (QStringList{"EinAus_Tabelle", "Version_Tabelle"}));
    const db::TableInfo buchungen = neu.tableInfo(QStringLiteral("EinAus_Tabelle"));
    QStringList felder;
    // The size is compared for text fields alone; any other type prints 0. "Belegdatum:10:10" is
    // thus a text field of size 10, and "Ident_Nr:4:0" a field of another type.
    for (const db::FieldDef& feld : buchungen.fields)
        felder << QStringLiteral("%1:%2:%3")
                      .arg(feld.name)
                      .arg(static_cast<int>(feld.type))
                      .arg(feld.type == db::FieldType::Text ? feld.size : 0);
    EXPECT_EQ(felder,
              (QStringList{"Belegdatum:10:10", "Belegnummer:10:15", "Afa_Konto:4:0", "Buchungstext:10:30",
                           "Steuersatz:7:0", "Betrag:7:0", "Mwst:7:0", "Kategorie:3:0", "Kasse_Bank:3:0",
                           "Empf_Vendr:10:50", "Verwzweck1:10:50", "Verwzweck2:10:50", "Ein_Aus:10:1",
                           "Sort_Datum1:4:0", "Sort_Datum2:4:0", "Ident_Nr:4:0"}));
    QStringList indexe;
    // The suffix ":u" marks a unique index. The indexes with the prefix zvx are in the new file as
    // well, but tableInfo is expected to leave them out and list just these three.
    for (const db::IndexDef& index : buchungen.indexes)
        indexe << index.name + QLatin1Char(':') + index.fields +
                      (index.unique ? QStringLiteral(":u") : QString());
    EXPECT_EQ(indexe, (QStringList{"Belegdatum_Index:Sort_Datum1", "Buchungsdatum_Index:Sort_Datum2",
                                   "IdentNr_Index:Ident_Nr:u"}));
    EXPECT_EQ(neu.query(QStringLiteral("SELECT * FROM Version_Tabelle")).size(), 1u);
    EXPECT_EQ(neu.scalar(QStringLiteral("SELECT Version FROM Version_Tabelle")).toInt(), 240);
    EXPECT_TRUE(neu.scalar(QStringLiteral("SELECT Beschreibung FROM Version_Tabelle")).isNull());
    // Two bookings on the same date must be accepted, since the date indexes are not unique. Only
    // the repeated Ident_Nr 2 may fail, with the duplicate key number 3022.
    bucheDirekt(neu, 1, 20170101);
    bucheDirekt(neu, 2, 20170101);
    try {
        bucheDirekt(neu, 2, 20170102);
        ADD_FAILURE() << "a second booking number 2 was stored";
    } catch (const db::DbError& fehler) {
        EXPECT_EQ(fehler.number(), 3022);
    }
}

// The indexes of our own as the file holds them, "name:fields" in the order of the list.
QStringList eigeneIndexeDerDatei(const db::Database& datei)
{
    QStringList namen;
    // Asks SQLite's own catalogue, because tableInfo does not report these indexes. The sorting
    // makes the result comparable with a fixed list.
    for (const db::Row& zeile :
         datei.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                    "tbl_name = 'EinAus_Tabelle' AND name LIKE 'zvx%' ORDER BY name")))
        namen << zeile.value(0).toString();
    return namen;
}

TEST_F(KassenjahrTest, OwnIndexesComeWithANewYearFileAndWithTheOpeningOfAnOlderOne)
{
    const QStringList erwartet{
        "zvx_EinAus_Tabelle__Bewegungsfolge_Index", "zvx_EinAus_Tabelle__Buchungsfolge_Index",
        "zvx_EinAus_Tabelle__Buchungstext_Index",   "zvx_EinAus_Tabelle__Konto_Index",
        "zvx_EinAus_Tabelle__Platzfolge_Index",     "zvx_EinAus_Tabelle__Zeitraum_Index"};
    EXPECT_EQ(eigeneIndexe().size(), 6u);
    {
        // The block closes this connection before Kassenbuchjahr opens the same file, which it
        // wants for itself.
        db::Database neu = Neue_Konto_Datenbank(jahrPfad(2017));
        EXPECT_EQ(eigeneIndexeDerDatei(neu), erwartet);
        // A file of an earlier version: only the table's own indexes.
        for (const QString& name : erwartet)
            neu.execute(QStringLiteral("DROP INDEX \"%1\"").arg(name));
        bucheDirekt(neu, 1, 20170301);
        // If an index had survived the dropping, the check after reopening would prove nothing, so
        // the test stops here.
        ASSERT_TRUE(eigeneIndexeDerDatei(neu).isEmpty());
    }
    Kassenbuchjahr jahr(firma());
    jahr.oeffne(2017);
    EXPECT_EQ(eigeneIndexeDerDatei(jahr.datenbank()), erwartet);
    // Adding the indexes must not cost the booking that was already in the file.
    EXPECT_EQ(jahr.anzahlBuchungen(), 1);
}

// The orders the cash book and the movement list (of all places or of one) read the year in run along
// an index: no sort of all bookings, and the count of one place reads that place alone.
TEST_F(KassenjahrTest, TheOrdersOfTheCashBookAndTheMovementListRunOnAnIndex)
{
    Kassenbuchjahr jahr(firma());
    jahr.oeffne(2017);
    // The rowid at the end of each full ordering settles ties, and in the descending orders it
    // runs backwards like the other columns. An index serves such an order only if it can deliver
    // this last column too.
    const char* abfragen[] = {
        "SELECT rowid FROM EinAus_Tabelle ORDER BY Sort_Datum1, Sort_Datum2, Ident_Nr, rowid",
        "SELECT rowid FROM EinAus_Tabelle ORDER BY Sort_Datum1 DESC, Sort_Datum2 DESC, Ident_Nr DESC, "
        "rowid DESC",
        "SELECT rowid FROM EinAus_Tabelle ORDER BY Sort_Datum1, Belegnummer, Ident_Nr, rowid",
        "SELECT rowid FROM EinAus_Tabelle ORDER BY Sort_Datum1 DESC, Belegnummer DESC, Ident_Nr DESC, "
        "rowid DESC",
        "SELECT rowid FROM EinAus_Tabelle WHERE Sort_Datum1 >= 20170101 AND Sort_Datum1 <= 20170131 AND "
        "Kasse_Bank = 5",
        "SELECT rowid FROM EinAus_Tabelle WHERE Afa_Konto = 4400 ORDER BY Sort_Datum1",
        "SELECT rowid FROM EinAus_Tabelle WHERE Kasse_Bank = 2 ORDER BY Sort_Datum1, Belegnummer, Ident_Nr, "
        "rowid",
        "SELECT rowid FROM EinAus_Tabelle WHERE Kasse_Bank = 2 ORDER BY Sort_Datum1 DESC, Belegnummer DESC, "
        "Ident_Nr DESC, rowid DESC",
        "SELECT count(*) FROM EinAus_Tabelle WHERE Kasse_Bank = 2",
    };
    for (const char* sql : abfragen) {
        SCOPED_TRACE(sql);
        const auto plan =
            jahr.datenbank().query(QStringLiteral("EXPLAIN QUERY PLAN ") + QString::fromUtf8(sql));
        ASSERT_FALSE(plan.empty());
        for (const db::Row& zeile : plan) {
            // The last column of EXPLAIN QUERY PLAN holds the readable step, for example "SCAN ...
            // USING INDEX ...". SQLite reports a separate sort as "USE TEMP B-TREE FOR ORDER BY",
            // which fails both checks below.
            const QString schritt = zeile.values.last().toString();
            EXPECT_TRUE(schritt.contains(QLatin1String("INDEX"))) << schritt.toStdString();
            EXPECT_FALSE(schritt.contains(QLatin1String("TEMP B-TREE"))) << schritt.toStdString();
            // One place is sought in the index, not filtered out of a walk over all places.
            if (QString::fromUtf8(sql).contains(QLatin1String("WHERE Kasse_Bank"))) {
                EXPECT_TRUE(schritt.startsWith(QLatin1String("SEARCH"))) << schritt.toStdString();
            }
        }
    }
}

TEST_F(KassenjahrTest, FailedOrKilledCreationLeavesNoFile)
{
    // The callback throws at one build step per round, which stands in for a full disk once after
    // the tables are made and once at the very end. The database error must come out as an
    // Erstellungsfehler with the general message in front of its text.
    for (const detail::Bauschritt schritt :
         {detail::Bauschritt::TabellenAngelegt, detail::Bauschritt::Fertig}) {
        try {
            detail::Neue_Konto_Datenbank(jahrPfad(2017), [&](detail::Bauschritt erreicht) {
                if (erreicht == schritt)
                    throw db::DbError(3026,
                                      QStringLiteral("Nicht genügend Speicherplatz auf dem Datenträger"));
            });
            ADD_FAILURE() << "the creation did not fail";
        } catch (const Erstellungsfehler& fehler) {
            EXPECT_EQ(fehler.text(), QStringLiteral("Fehler während der Datenbank-Erstellung\r\n"
                                                    "Nicht genügend Speicherplatz auf dem Datenträger"));
        }
        // andereDateien leaves out the firm database, so an empty list means that neither the year
        // file nor its building file remained.
        EXPECT_EQ(andereDateien(), QStringList{});
    }
    // A building file left by a creation that was killed is never taken for the year.
    QFile uebrig(schema::FileUnderConstruction::buildingPathOf(jahrPfad(2017)));
    ASSERT_TRUE(uebrig.open(QIODevice::WriteOnly));
    uebrig.write("halb geschrieben");
    uebrig.close();
    std::vector<int> gelesen;
    // Without an open year the reader has to look for the file itself. Column 15, counted from 0,
    // is Ident_Nr, the last of the 16 fields of EinAus_Tabelle.
    leseZeitraum(firma(), nullptr, {20170101, 20171231, {}, {}},
                 [&](const Buchungszeile& zeile) { gelesen.push_back(zeile.value(15).toInt()); });
    EXPECT_TRUE(gelesen.empty());
    Kassenbuchjahr jahr(firma());
    jahr.oeffne(2017);
    EXPECT_EQ(jahr.anzahlBuchungen(), 0);
    // The half-written building file must be gone as well once the year has been created properly.
    EXPECT_EQ(andereDateien(), QStringList{"Firma_2017eur.mdb"});
}

TEST_F(KassenjahrTest, ACreationThatCannotStartIsReportedAndLeavesThePreviousYearOpen)
{
    Kassenbuchjahr jahr(firma());
    jahr.oeffne(2017);
    // A booking with the number 7 marks the 2017 file, so that it can be recognised after the
    // failed switch.
    bucheDirekt(jahr.datenbank(), 7, 20170505);
    // A folder where the new file would be built: no database can be made there.
    ASSERT_TRUE(QDir().mkpath(schema::FileUnderConstruction::buildingPathOf(jahrPfad(2018))));
    try {
        jahr.wechsle(+1);
        ADD_FAILURE() << "the year 2018 was opened";
    } catch (const Erstellungsfehler& fehler) {
        EXPECT_EQ(fehler.text(), QStringLiteral("Konnte Datenbank nicht erstellen"));
    }
    EXPECT_EQ(jahr.jahr(), 2017);
    EXPECT_EQ(jahr.pfad(), jahrPfad(2017));
    // Reading the 7 back needs a working connection to the 2017 file; the year and path alone
    // could be right with the connection already closed.
    EXPECT_EQ(jahr.hoechsteIdentNr(), 7);
    EXPECT_FALSE(QFileInfo::exists(jahrPfad(2018)));
}

TEST_F(KassenjahrTest, YearSwitchOpensEachYearWithItsOwnBookings)
{
    Kassenbuchjahr jahr(firma());
    jahr.oeffne(2017);
    // The years get different counts and highest numbers, 1 booking with the number 40 against 2
    // bookings up to number 2, so a mix-up shows in either value.
    bucheDirekt(jahr.datenbank(), 40, 20170301);
    jahr.wechsle(+1);
    EXPECT_EQ(jahr.jahr(), 2018);
    EXPECT_EQ(jahr.pfad(), jahrPfad(2018));
    EXPECT_EQ(jahr.anzahlBuchungen(), 0);
    // A year without bookings yields 0, not an error or a null value.
    EXPECT_EQ(jahr.hoechsteIdentNr(), 0);
    bucheDirekt(jahr.datenbank(), 1, 20180301);
    bucheDirekt(jahr.datenbank(), 2, 20180302);
    jahr.wechsle(-1);
    EXPECT_EQ(jahr.jahr(), 2017);
    EXPECT_EQ(jahr.anzahlBuchungen(), 1);
    EXPECT_EQ(jahr.hoechsteIdentNr(), 40);
    // This time the 2018 file exists, so the switch must open it and not create it anew over the
    // two bookings.
    jahr.wechsle(+1);
    EXPECT_EQ(jahr.anzahlBuchungen(), 2);
}

TEST_F(KassenjahrTest, AFileThatIsNoYearFileIsRefusedAndThePreviousYearStaysOpen)
{
    Kassenbuchjahr jahr(firma());
    jahr.oeffne(2017);
    QFile kaputt(jahrPfad(2016));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    // The file has content but no SQLite header. An empty file would not do, since SQLite accepts
    // one as a new database.
    kaputt.write(QByteArray(4096, 'x'));
    kaputt.close();
    EXPECT_THROW(jahr.wechsle(-1), db::DbError);
    EXPECT_EQ(jahr.jahr(), 2017);
    EXPECT_EQ(jahr.pfad(), jahrPfad(2017));
    EXPECT_EQ(jahr.anzahlBuchungen(), 0);
}

TEST_F(KassenjahrTest, TheOpenYearIsHeldAgainstOtherPrograms)
{
    Kassenbuchjahr jahr(firma());
    jahr.oeffne(2017);
    sqlite3* anderes = nullptr;
    // Opening succeeds even while the file is locked, because SQLite does not read it until the
    // first statement. The lock therefore shows in the query that follows, not here.
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(jahrPfad(2017)).constData(), &anderes, SQLITE_OPEN_READONLY,
                              nullptr),
              SQLITE_OK);
    const int ergebnis =
        sqlite3_exec(anderes, "SELECT count(*) FROM EinAus_Tabelle", nullptr, nullptr, nullptr);
    // The second handle is closed before the result is checked and before the year itself is
    // closed.
    sqlite3_close(anderes);
    // The low byte is the primary result code; masking also accepts an extended form of
    // SQLITE_BUSY.
    EXPECT_EQ(ergebnis & 0xFF, SQLITE_BUSY);
    jahr.KonDBClose();
    EXPECT_FALSE(jahr.offen());
    EXPECT_EQ(jahr.pfad(), QString());
}

TEST_F(KassenjahrTest, CompactionKeepsTheYear)
{
    Kassenbuchjahr jahr(firma());
    jahr.oeffne(2017);
    {
        // One transaction for all 200 rows spares a commit per insert.
        db::Transaction transaction(jahr.datenbank());
        // The remainder keeps the dates within January: i = 27 gives 20170128, and i = 28 starts
        // again at 20170101.
        for (int i = 1; i <= 200; ++i)
            bucheDirekt(jahr.datenbank(), i, 20170101 + i % 28);
        transaction.commit();
    }
    // Deleting 197 of the 200 rows leaves unused space in the file for the compaction to work on.
    jahr.datenbank().execute(QStringLiteral("DELETE FROM EinAus_Tabelle WHERE Ident_Nr > 3"));
    jahr.entruempeln();
    EXPECT_EQ(jahr.anzahlBuchungen(), 3);
    EXPECT_EQ(jahr.hoechsteIdentNr(), 3);
    jahr.KonDBClose();
    // Compaction must not leave a second file behind; reopening then shows that the file on disk
    // holds the three bookings, not just the earlier connection.
    EXPECT_EQ(andereDateien(), QStringList{"Firma_2017eur.mdb"});
    jahr.oeffne(2017);
    EXPECT_EQ(jahr.anzahlBuchungen(), 3);
}

TEST_F(KassenjahrTest, CheckFeldnamenAppendsThePreviousYearSumsOnlyWhenMissing)
{
    // Reads the field list afresh on each call, so the same lambda serves before and after the
    // change.
    const auto felder = [&] {
        QStringList namen;
        for (const db::FieldDef& feld : firmenDB().tableFields(QStringLiteral("Konten_Tabelle")))
            namen << feld.name;
        return namen;
    };
    const QStringList vorher = felder();
    // The table already has the sum columns here, so the call must change nothing, neither adding
    // a column twice nor changing the order.
    Check_Feldnamen(firmenDB());
    EXPECT_EQ(felder(), vorher);

    // Builds a Konten_Tabelle with a single column by filling a table under another name, dropping
    // the real one and renaming. The row in it shows that existing accounts survive.
    execute(QStringLiteral("CREATE TABLE Alt (Kontonummer INT32)"));
    execute(QStringLiteral("INSERT INTO Alt VALUES (100)"));
    execute(QStringLiteral("DROP TABLE Konten_Tabelle"));
    execute(QStringLiteral("ALTER TABLE Alt RENAME TO Konten_Tabelle"));
    Check_Feldnamen(firmenDB());
    EXPECT_EQ(felder(), (QStringList{"Kontonummer", "Summe_Einnahmen_Vorjahr", "Summe_Ausgaben_Vorjahr",
                                     "Summe_MwstEin_Vorjahr", "Summe_MwstAus_Vorjahr"}));
    // The added columns stay null for existing rows; they are not filled with 0.
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Konten_Tabelle")),
              QStringList{"100|<null>|<null>|<null>|<null>"});
}

TEST_F(KassenjahrTest, PeriodReaderWalksTheYearsAscendingAndSkipsAMissingYear)
{
    Kassenbuchjahr jahr(firma());
    jahr.oeffne(2015);
    bucheDirekt(jahr.datenbank(), 1, 20151231, 5, "E");
    bucheDirekt(jahr.datenbank(), 2, 20151130, 0, "A");
    bucheDirekt(jahr.datenbank(), 3, 20150101, 5, "E"); // before the period
    // The same object moves on to 2017, so the reader must open 2015 by its path, while 2017 is
    // reachable through jahr.
    jahr.oeffne(2017);                                  // 2016 has no file
    // Three bookings share the first sort date 20170102. The second date puts 5 (3 January) before
    // 4 and 9 (both 5 January), and Ident_Nr puts 4 before 9, although 9 was stored first.
    bucheDirekt(jahr.datenbank(), 9, 20170102, 5, "E", 20170105);
    bucheDirekt(jahr.datenbank(), 4, 20170102, 5, "A", 20170105);
    bucheDirekt(jahr.datenbank(), 5, 20170102, 5, "E", 20170103);
    bucheDirekt(jahr.datenbank(), 6, 20170301, 5, "E"); // after the period
    ASSERT_FALSE(QFileInfo::exists(jahrPfad(2016)));

    struct Fall {
        Buchungsauswahl auswahl;
        std::vector<int> erwartet;
    };
    // An unset place or a null QString means no filter. Place 5 drops booking 2, which has place
    // 0, and "A" keeps only 2 and 4. The last two cases, a year without a file and a start after
    // the end, must give nothing and raise no error.
    const Fall faelle[] = {
        {{20151001, 20170228, {}, QString()}, {2, 1, 5, 4, 9}},
        {{20151001, 20170228, 5, QString()}, {1, 5, 4, 9}},
        {{20151001, 20170228, {}, QStringLiteral("A")}, {2, 4}},
        {{20160101, 20161231, {}, QString()}, {}},
        {{20170101, 20151231, {}, QString()}, {}},
    };
    for (const Fall& fall : faelle) {
        std::vector<int> gelesen;
        leseZeitraum(firma(), &jahr, fall.auswahl,
                     [&](const Buchungszeile& zeile) { gelesen.push_back(zeile.value(15).toInt()); });
        // The message dereferences both limits, so each case in this table has to set von and bis.
        EXPECT_EQ(gelesen, fall.erwartet) << *fall.auswahl.von << "-" << *fall.auswahl.bis;
    }
    // Reading over a year without a file must not create that file.
    EXPECT_FALSE(QFileInfo::exists(jahrPfad(2016)));
}

TEST_F(KassenjahrTest, StepwiseReaderGoesOnWhereItStoppedAcrossTheYears)
{
    Kassenbuchjahr jahr(firma());
    jahr.oeffne(2015);
    bucheDirekt(jahr.datenbank(), 1, 20151231, 5, "E");
    bucheDirekt(jahr.datenbank(), 2, 20151130, 0, "A");
    jahr.oeffne(2017); // 2016 has no file
    bucheDirekt(jahr.datenbank(), 9, 20170102, 5, "E", 20170105);
    bucheDirekt(jahr.datenbank(), 4, 20170102, 5, "A", 20170105);
    bucheDirekt(jahr.datenbank(), 5, 20170102, 5, "E", 20170103);
    jahr.datenbank().execute(
        QStringLiteral("UPDATE EinAus_Tabelle SET Afa_Konto = 4400 WHERE Ident_Nr IN (4, 9)"));
    // Belegnummer is text, so ordering by it compares characters. The three numbers are chosen to
    // give an order that differs from both the numeric one and the date order.
    jahr.datenbank().execute(
        QStringLiteral("UPDATE EinAus_Tabelle SET Belegnummer = CASE Ident_Nr WHEN 9 THEN "
                       "'10' WHEN 4 THEN '9' WHEN 5 THEN '11' END"));

    struct Fall {
        Leseauswahl auswahl;
        bool nurOffenesJahr;
        std::vector<int> erwartet;
    };
    // Starts from a plain period and then adds the account, which leaves the two bookings just set
    // to 4400.
    Leseauswahl konto(Buchungsauswahl{20151001, 20170228, {}, {}});
    konto.konto = 4400;
    // No limits are set here; the reader is confined to one year by the constructor chosen below.
    Leseauswahl beleg;
    beleg.nachBelegnummer = true;
    // The last case has no start date and yet returns no booking of 2015, since it reads the open
    // year alone.
    const Fall faelle[] = {
        {Buchungsauswahl{20151001, 20170228, {}, QString()}, false, {2, 1, 5, 4, 9}},
        {Buchungsauswahl{20151001, 20170228, 5, QStringLiteral("E")}, false, {1, 5, 9}},
        {konto, false, {4, 9}},
        {Buchungsauswahl{20160101, 20161231, {}, QString()}, false, {}},
        {beleg, true, {9, 5, 4}}, // "10" < "11" < "9" as texts
        {Buchungsauswahl{{}, 20170102, 5, QString()}, true, {5, 4, 9}},
    };
    for (const Fall& fall : faelle) {
        // Step 1 stops after each booking, also between those with equal dates; step 2 can stop
        // between 4 and 9, which differ only in Ident_Nr; step 100 is larger than any result.
        for (const int schritt : {1, 2, 100}) {
            // The first form reads just the given connection. The second walks the year files of
            // the firm and is given jahr for the year that is open.
            auto leser = fall.nurOffenesJahr ? std::make_unique<Buchungsleser>(jahr.datenbank(), fall.auswahl)
                                             : std::make_unique<Buchungsleser>(firma(), &jahr, fall.auswahl);
            std::vector<int> gelesen;
            int aufrufe = 0;
            while (
                leser->lies(schritt, [&](const Buchungszeile& z) { gelesen.push_back(z.value(15).toInt()); }))
                ++aufrufe;
            EXPECT_EQ(gelesen, fall.erwartet) << "step " << schritt;
            // Only calls that returned true are counted, and each may deliver at most schritt
            // bookings. Five bookings in steps of 2 thus need at least 3 such calls; fewer would
            // mean that a call delivered too many or that the closing call still brought some.
            EXPECT_GE(aufrufe * schritt, static_cast<int>(fall.erwartet.size()));
            EXPECT_FALSE(leser->lies(schritt, [](const Buchungszeile&) {})); // done stays done
        }
    }
    // The open year is read through the cash book's connection, which stays usable.
    EXPECT_EQ(jahr.anzahlBuchungen(), 3);
}

} // namespace
} // namespace zv::kasse
