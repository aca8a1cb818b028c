/*
 * Runs the main window's database commands from the menu: load, create, new year, compact and the
 * choice of the start file. A command runs to its end inside menue(), so the answers of file
 * dialogs and message boxes are queued before it, in the order in which they will be asked.
 * Importers of old data are replaced by callbacks registered for a version, which lets a test
 * decide what is carried over and how it ends. Afterwards the tests compare the global state, the
 * window's labels, the recorded messages and the files on disk, above all which firm is open after
 * a failure.
 */
#include "main_window_test_support.h"

#include "app/KundenInp.h"
#include "app/firm_database_commands.h"
#include "platform/db/recordset/recordset.h"
#include "platform/foreign/foreign_table.h"
#include "schema/file_under_construction.h"
#include "support/held_firm_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <sys/wait.h>
#include <unistd.h>

namespace zv
{
namespace
{

using test::DateiDialogSkript;
using ui::MessageButton;

// A table name cannot be bound as an SQL parameter, so it is put into the text, in double quotes
// because names such as Währung_Tabelle are used.
int Anzahl(db::Database& db, const char* tabelle)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QString::fromUtf8(tabelle))).toInt();
}

// Counts through a connection of its own that ends with the call, so it also works for a firm the
// program does not have open.
int Anzahl(const QString& pfad, const char* tabelle)
{
    db::Database db = db::Database::open(pfad);
    return Anzahl(db, tabelle);
}

// The main window with the firm "Firma.mdb" of two customers open.
class DatabaseCommandTest : public test::MainWindowTest
{
  protected:
    // The start file must be written before starte(), which opens the firm named in it. If that
    // fails, the assertion keeps the test body from running against a window without a firm.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        alteFirma = firma("Firma.mdb", {"Zander", "Ahrens"});
        startdatei(alteFirma);
        starte();
        ASSERT_TRUE(G().DB_Offen);
    }

    // Path of the firm open at the start. Tests compare it with G().DB_Pfad to see whether a
    // command changed the firm, and open it again to show that its two customers are still there.
    QString alteFirma;
};

// The closing message of the new year, with what stays in the old firm.
const QString kNeuesJahrErstellt = QStringLiteral(
    "Datenbank erstellt, Daten übernommen\n\nIn der bisherigen Datenbank bleiben die Kontakte, "
    "die Zahlungsliste (Belegloser Datenträgeraustausch) und die Kassenbuch-Jahre.");

TEST_F(DatabaseCommandTest, LoadOpensTheChosenFirmInPlaceOfTheOpenOne)
{
    // One customer against the two of the open firm, so the record count alone tells which of them
    // is shown.
    const QString andere = firma("Andere.mdb", {"Berger"});
    DateiDialogSkript dialog({andere});

    menue("mnuDateiLoad");

    EXPECT_EQ(dialog.titel, QStringList{"Öffne Datenbank"});
    EXPECT_EQ(dialog.filter, QStringList{"*.mdb"});
    EXPECT_EQ(boxes.shownTexts(), QStringList{"Datenbank geladen"});
    EXPECT_EQ(G().DB_Pfad, andere);
    EXPECT_EQ(fenster->DNameLabel->text(), andere);
    EXPECT_EQ(fenster->DSatzPanel->text(), "Datensätze: 1");
    EXPECT_EQ(fenster->Kunden_Recordset()->field("Name_Firma").toString(), "Berger");
}

// Opening a firm removes what killed programs left beside its file and provably belongs to no
// program: a super-journal that no journal names, the building files of a creation whose lock
// nobody holds. A creation under way and files of other kinds stay.
TEST_F(DatabaseCommandTest, LoadingAFirmRemovesWhatKilledProgramsLeftBesideIt)
{
    const QString andere = firma("Andere.mdb", {"Berger"});
    const QDir ordner = QFileInfo(andere).absoluteDir();
    // The assertion inside returns from the lambda only, so a file that cannot be written is
    // reported but the test goes on.
    const auto lege = [&ordner](const QString& name, const QByteArray& inhalt) {
        QFile datei(ordner.filePath(name));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
    };
    // Two full paths, each ended by a zero byte. The test creates neither of these journals, so
    // nothing in the folder refers back to the super-journal.
    const QByteArray journale = QFile::encodeName(ordner.filePath("Andere_2017eur.mdb-journal")) + '\0' +
                                QFile::encodeName(ordner.filePath("Andere.mdb-journal")) + '\0';
    lege("Andere_2017eur.mdb-mj0A1B2C9FF", journale);
    // The three .Neu1 files and the .Andere_3135eur lock have no holder and must go. .F.mdb.tmp is
    // protected by the lock taken below, and .Liste.xlsx.1a2b.tmp is not a building file of a
    // database.
    for (const char* name : {".Neu1.mdb.tmp", ".Neu1.mdb.tmp-journal", ".Neu1.mdb.tmp.lock",
                             ".Andere_3135eur.mdb.tmp.lock", ".F.mdb.tmp", ".Liste.xlsx.1a2b.tmp"})
        lege(QString::fromUtf8(name), "halb");
    schema::CreationLock inArbeit; // another program is creating F.mdb just now
    // Taking the lock also creates its file, which is why .F.mdb.tmp.lock is among the files that
    // remain although it was not laid out above. The lock has to be held until the load has run.
    ASSERT_EQ(inArbeit.take(ordner.filePath(".F.mdb.tmp.lock")), schema::CreationLock::Result::Taken);
    DateiDialogSkript dialog({andere});

    menue("mnuDateiLoad");

    EXPECT_EQ(G().DB_Pfad, andere);
    // Names with a leading dot count as hidden and are listed only with QDir::Hidden.
    QStringList uebrig = ordner.entryList({"*.mdb-mj*", ".*.tmp*"}, QDir::Files | QDir::Hidden);
    uebrig.sort();
    EXPECT_EQ(uebrig, (QStringList{".F.mdb.tmp", ".F.mdb.tmp.lock", ".Liste.xlsx.1a2b.tmp"}));
}

// Loading a firm while another program writes it waits a few seconds under the hourglass, opens the
// firm and says what of its opening is left for the next one; that opening does it.
TEST_F(DatabaseCommandTest, LoadingAFirmWhileAnotherProgramWritesItSaysWhatIsLeftForTheNextOpening)
{
    const QString andere = firma("Andere.mdb", {"Berger"}); // of an earlier version: no mandate table
    {
        DateiDialogSkript dialog({andere});
        // Lives only in this block, so the other program has stopped writing before the second
        // load.
        test::AnotherProgramWrites anderes(andere);
        menue("mnuDateiLoad");
        // One single wait for the whole opening, not one for each piece of work left undone.
        EXPECT_EQ(anderes.waits(), std::vector<int>{3000});
        EXPECT_TRUE(anderes.underTheHourglass());
    }
    EXPECT_EQ(boxes.shownTexts(),
              (QStringList{
                  QStringLiteral("Ein anderes Programm schreibt gerade in die Datei '%1'. Die Datenbank ist "
                                 "geöffnet, aber diese Arbeit beim Öffnen ist nicht getan; das Programm "
                                 "holt sie beim nächsten Öffnen nach:\n- die Tabelle der "
                                 "Lastschriftmandate und ihre Felder ergänzen")
                      .arg(andere),
                  "Datenbank geladen"}));
    EXPECT_EQ(G().DB_Pfad, andere);
    EXPECT_EQ(fenster->DSatzPanel->text(), "Datensätze: 1");
    // The firm is usable although the table is still missing; the next load has to add it.
    EXPECT_FALSE(G().FirmenDB->tableExists("Mandat_Tabelle"));

    DateiDialogSkript nochmal({andere});
    menue("mnuDateiLoad");
    // The list is not cleared between the loads: two messages from the first and one from this one
    // make three.
    EXPECT_EQ(boxes.shownTexts().size(), 3);
    EXPECT_EQ(boxes.shownTexts().last(), "Datenbank geladen");
    EXPECT_TRUE(G().FirmenDB->tableExists("Mandat_Tabelle"));

    // With nothing left to do, an opening only reads: it does not wait for the other program.
    DateiDialogSkript drittens({andere});
    test::AnotherProgramWrites wieder(andere);
    menue("mnuDateiLoad");
    // The other program is writing again, yet no wait is recorded, because the mandate table now
    // exists and the opening has nothing to write.
    EXPECT_EQ(wieder.waits(), std::vector<int>{});
    EXPECT_EQ(boxes.shownTexts().size(), 4);
    EXPECT_EQ(boxes.shownTexts().last(), "Datenbank geladen");
}

TEST_F(DatabaseCommandTest, CancellingAFileDialogChangesNothing)
{
    for (const char* befehl : {"mnuDateiLoad", "mnuDateiCreate", "mnuSonstAktiv"}) {
        // nullopt stands for a cancelled dialog. Each of the three commands must ask exactly once
        // and then stop without a message.
        DateiDialogSkript dialog({std::nullopt});
        menue(befehl);
        EXPECT_EQ(dialog.titel.size(), 1) << befehl;
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_TRUE(G().DB_Offen);
    EXPECT_EQ(G().DB_Pfad, alteFirma);
    EXPECT_EQ(*liesStartdatei(), alteFirma);
}

TEST_F(DatabaseCommandTest, LoadingAFileThatIsNoFirmDatabaseLeavesNoneOpen)
{
    // The open firm is closed before the chosen file is tried, so a file that cannot be opened as
    // a database leaves no firm open instead of bringing back the old one.
    DateiDialogSkript dialog({daten.write("kaputt.mdb", QByteArray(2048, '\0'))});

    menue("mnuDateiLoad");

    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().front().text.startsWith("The following Error occurred:"));
    EXPECT_FALSE(G().DB_Offen);
    EXPECT_EQ(G().DB_Pfad, "");
    EXPECT_EQ(fenster->DNameLabel->text(), ""); // no path of a firm that is closed
    EXPECT_EQ(fenster->Kunden_Recordset(), nullptr);
    EXPECT_EQ(fenster->DSatzPanel->text(), "");

    // Cleared so that the refusal of the next command is the only text left. Compact must notice
    // by itself that no firm is open.
    boxes.clearShown();
    menue("mnuDateiCompact");
    EXPECT_EQ(boxes.shownTexts(), QStringList{"Noch keine Datenbank geladen"});
}

TEST_F(DatabaseCommandTest, CreateMakesAnMdbFileWithTheCurrentCaptionsAndOpensIt)
{
    // registriere returns a reference to a counter, so the checks below see how often the command
    // opened each window.
    int& fakturierung = registriere("FaktInp");
    int& firmendaten = registriere("mnuStammFirma");
    // Must be set before the command runs, since the new file takes its captions from the global
    // state; the first row of Freifeld_Tabelle1 is then expected to hold this text.
    G().Freifelder_Kunden[0] = "Projekt:";
    // Only the last suffix is replaced: Neu.Firma.xyz becomes Neu.Firma.mdb, and the inner dot
    // stays.
    DateiDialogSkript dialog({daten.file("Neu.Firma.xyz")});
    // Ok is for the message that the database was created, No for the import question that
    // follows, so no second file dialog opens.
    boxes.answer(MessageButton::Ok);
    boxes.answer(MessageButton::No);

    menue("mnuDateiCreate");

    const QString neu = daten.file("Neu.Firma.mdb");
    EXPECT_EQ(dialog.titel, QStringList{"Neue Datei speichern unter"});
    EXPECT_EQ(boxes.shownTexts(),
              QStringList({"Datenbank erstellt.", "Daten von einer Vendrak-Datei importieren ?"}));
    EXPECT_EQ(boxes.shown().at(1).icon, ui::MessageIcon::None);
    EXPECT_TRUE(G().DB_Offen);
    EXPECT_EQ(G().DB_Pfad, neu);
    EXPECT_EQ(fenster->DNameLabel->text(), neu);
    EXPECT_EQ(fenster->DSatzPanel->text(), "Datensätze: 0");
    EXPECT_EQ(fakturierung, 1);
    EXPECT_EQ(firmendaten, 1);
    EXPECT_EQ(
        G().FirmenDB->scalar("SELECT Freifeld FROM Freifeld_Tabelle1 ORDER BY rowid LIMIT 1").toString(),
        "Projekt:");
    EXPECT_EQ(Anzahl(alteFirma, "Kunden_Tabelle"), 2);
}

TEST_F(DatabaseCommandTest, CreateRefusesANameThatExistsInAnyCaseAndKeepsTheOpenFirm)
{
    // With its suffix the name becomes FIRMA.mdb, which differs from Firma.mdb only in case. On a
    // file system that tells case apart both could exist, so the command has to compare the names
    // itself.
    DateiDialogSkript dialog({daten.file("FIRMA")});

    menue("mnuDateiCreate");

    EXPECT_EQ(boxes.shownTexts(), QStringList{"Dateiname existiert schon im ausgewählten Verzeichnis"});
    EXPECT_TRUE(G().DB_Offen);
    EXPECT_EQ(G().DB_Pfad, alteFirma);
    EXPECT_FALSE(QFile::exists(daten.file("FIRMA.mdb")));
}

TEST_F(DatabaseCommandTest, ACreationThatFailsLeavesNoFileAndNoDatabase)
{
    // The folder fehlt does not exist, so the file cannot be created. Unlike a refused name, this
    // failure comes after the old firm was closed, and no firm is open afterwards.
    DateiDialogSkript dialog({daten.file("fehlt/Neu.mdb")});

    menue("mnuDateiCreate");

    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().front().text.startsWith("The following Error occurred:"));
    EXPECT_FALSE(G().DB_Offen);
    EXPECT_FALSE(QFile::exists(daten.file("fehlt/Neu.mdb")));
}

TEST_F(DatabaseCommandTest, AnImportSourceThatFailsLeavesTheNewFirmOpenAndShown)
{
    int& firmendaten = registriere("mnuStammFirma");
    // The first path answers the save dialog, the second the choice of the import source, whose
    // content is no database.
    DateiDialogSkript dialog({daten.file("Neu.mdb"), daten.write("fremd.mdb", QByteArray(1024, 'x'))});
    boxes.answer(MessageButton::Ok);
    boxes.answer(MessageButton::Yes);

    menue("mnuDateiCreate");

    // Creation message, import question and error. It is an assertion because the next line reads
    // the third entry.
    ASSERT_EQ(boxes.shown().size(), 3);
    EXPECT_TRUE(boxes.shown().at(2).text.startsWith("The following Error occurred:"));
    EXPECT_EQ(firmendaten, 0); // the steps after the failure do not run
    EXPECT_TRUE(G().DB_Offen);
    EXPECT_EQ(G().DB_Pfad, daten.file("Neu.mdb"));
    EXPECT_EQ(fenster->DSatzPanel->text(), "Datensätze: 0");
}

// The import question of the create command: the version of the chosen database decides.
struct ImportFall {
    // Written into Version_Tabelle of the old firm, which then serves as the import source.
    int version;
    // The version an importer is registered for before the command runs; nullopt registers none.
    std::optional<Altversion> registriert;
    // The importer that has to run; nullopt when the command must end without calling one.
    std::optional<Altversion> aufgerufen;
    const char* meldung; // nullptr: none beyond the creation's own
};

class CreateImportTest : public DatabaseCommandTest, public ::testing::WithParamInterface<ImportFall>
{
};

TEST_P(CreateImportTest, DispatchesByVersion)
{
    const ImportFall& fall = GetParam();
    {
        // A connection of its own, closed at the end of the block, so the changed version is in
        // the file before the command reads it.
        db::Database alt = db::Database::open(alteFirma);
        alt.execute("UPDATE Version_Tabelle SET Version = ?", {fall.version});
    }
    // Stays empty unless the callback runs, so a case that expects no import fails if the importer
    // is called after all.
    std::optional<Altversion> aufgerufen;
    int quelle = 0;
    if (fall.registriert) {
        registerAltdatenImport(*fall.registriert, [&](foreign::ForeignSource& importDB, QWidget*) {
            aufgerufen = fall.registriert;
            quelle = liesDatenbankversion(importDB);
            return Uebernahmeausgang{};
        });
    }
    DateiDialogSkript dialog({daten.file("Neu.mdb"), alteFirma});
    boxes.answer(MessageButton::Ok);
    boxes.answer(MessageButton::Yes);

    menue("mnuDateiCreate");

    // Both dialogs appear in every case, because the version can be read only after the source has
    // been chosen.
    EXPECT_EQ(dialog.titel,
              QStringList({"Neue Datei speichern unter", "Datenbank auswählen zum Datenimport..."}));
    EXPECT_EQ(aufgerufen, fall.aufgerufen);
    if (fall.aufgerufen) {
        EXPECT_EQ(quelle, fall.version); // the chosen file is the source
    }
    QStringList erwartet = {"Datenbank erstellt.", "Daten von einer Vendrak-Datei importieren ?"};
    if (fall.meldung)
        erwartet << QString::fromUtf8(fall.meldung);
    EXPECT_EQ(boxes.shownTexts(), erwartet);
    EXPECT_TRUE(G().DB_Offen);
    EXPECT_EQ(G().DB_Pfad, daten.file("Neu.mdb"));
}

const char* const Versionsmeldung =
    "Nicht möglich! Versionsnummer der zur importierenden Datenbank liegt nicht "
    "innerhalb des gültigen Bereichs (2.2 oder 2.4)!";

// 229, 239 and 240 go to the importers for V22, V23 and V24, so the last digit does not matter
// there. 245 is in range but has no importer registered and gets the message that the import is
// not available. 219 and 250 are out of range: the importer registered for the neighbouring
// version must not run.
INSTANTIATE_TEST_SUITE_P(Versionen, CreateImportTest,
                         ::testing::Values(ImportFall{229, Altversion::V22, Altversion::V22, nullptr},
                                           ImportFall{239, Altversion::V23, Altversion::V23, nullptr},
                                           ImportFall{240, Altversion::V24, Altversion::V24, nullptr},
                                           ImportFall{245, std::nullopt, std::nullopt,
                                                      Uebernahme_Nicht_Verfuegbar},
                                           ImportFall{219, Altversion::V22, std::nullopt, Versionsmeldung},
                                           ImportFall{250, Altversion::V24, std::nullopt, Versionsmeldung}));

class NewYearTest : public DatabaseCommandTest
{
  protected:
    void SetUp() override
    {
        DatabaseCommandTest::SetUp();
        // The carry-over: the customers of the old firm.
        registerAltdatenImport(Altversion::V24, [](foreign::ForeignSource& importDB, QWidget*) {
            // While the callback runs, importDB is the old firm and G().FirmenDB already the new
            // one, so rows are read from the first and written to the second.
            const auto kunden = importDB.openTable("Kunden_Tabelle");
            while (kunden->next())
                G().FirmenDB->execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma) VALUES (?, ?)",
                                      {kunden->value("Kundennummer"), kunden->value("Name_Firma")});
            return Uebernahmeausgang{};
        });
        // The callback copies customers only. If CHF and Netto arrive in the new firm, the command
        // itself has carried the currency settings over.
        G().FirmenDB->execute(
            "UPDATE \"Währung_Tabelle\" SET \"Homewährung\" = 'CHF', Fakturierung = 'Netto'");
        // Comes after the registration, so that the commands are refreshed with the importer
        // already known.
        fenster->befehleAktualisieren();
    }
};

TEST_F(NewYearTest, CarriesTheDataIntoANewFileAtExactlyThePathChosen)
{
    // The suffix .dat is kept here, whereas the create command would turn it into .mdb.
    const QString neu = daten.file("Firma2026.dat");
    DateiDialogSkript dialog({neu});

    menue("mnuDateiNeuJahr");

    EXPECT_EQ(dialog.titel, QStringList{"Neue Datei speichern unter"});
    EXPECT_EQ(boxes.shownTexts(), QStringList({"Datenbank erstellt.", kNeuesJahrErstellt}));
    EXPECT_EQ(G().DB_Pfad, neu);
    EXPECT_EQ(fenster->DNameLabel->text(), neu);
    EXPECT_EQ(Anzahl(*G().FirmenDB, "Kunden_Tabelle"), 2);
    // Exactly one row: the settings carried over replace the default row and do not stand beside
    // it.
    EXPECT_EQ(Anzahl(*G().FirmenDB, "Währung_Tabelle"), 1);
    EXPECT_EQ(G().Homewaehrung, "CHF");
    EXPECT_EQ(G().Fakturierungsart, "Netto");
    EXPECT_EQ(fenster->DSatzPanel->text(), "Datensätze: 2");
    // Zander was entered first, so Ahrens in front shows that the customers are sorted by name.
    EXPECT_EQ(fenster->Kunden_Recordset()->field("Name_Firma").toString(), "Ahrens");
    EXPECT_EQ(Anzahl(alteFirma, "Kunden_Tabelle"), 2);
    // The new year does not change the start file; the next start still opens the old firm.
    EXPECT_EQ(*liesStartdatei(), alteFirma);
}

// A program killed while it carries the old firm over leaves no firm at the path chosen (one
// that would open as a firm without customers); the next try builds it whole.
TEST_F(NewYearTest, AProgramKilledDuringTheCarryOverLeavesNoFileAtThePathChosen)
{
    const QString neu = daten.file("Firma2026.mdb");
    // The child works on a copy of the whole program state, so its importer, dialog script and
    // messages do not reach the parent.
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        // The callback writes one customer and ends the process in the middle of the carry-over.
        // _exit runs no destructors, so nothing gets the chance to tidy up. Exit code 0 means this
        // point was reached; the 1 after the menu command means that it came back without stopping
        // here.
        registerAltdatenImport(Altversion::V24, [](foreign::ForeignSource&, QWidget*) -> Uebernahmeausgang {
            G().FirmenDB->execute(
                "INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma) VALUES ('9', 'Halb')");
            ::_exit(0);
        });
        DateiDialogSkript dialog({neu});
        menue("mnuDateiNeuJahr");
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    // False if a signal ended the child; only then would the exit code have no meaning.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(QFile::exists(neu));

    // The parent still has the importer from SetUp, so this attempt carries both customers over in
    // spite of what the child left behind.
    DateiDialogSkript dialog({neu});
    menue("mnuDateiNeuJahr");
    EXPECT_EQ(boxes.shownTexts(), QStringList({"Datenbank erstellt.", kNeuesJahrErstellt}));
    EXPECT_EQ(G().DB_Pfad, neu);
    EXPECT_EQ(Anzahl(*G().FirmenDB, "Kunden_Tabelle"), 2);
    EXPECT_FALSE(QFile::exists(schema::FileUnderConstruction::buildingPathOf(neu)));
}

TEST_F(NewYearTest, AnExistingFileIsRefusedBeforeTheOpenFirmCloses)
{
    const QString belegt = daten.write("Firma2026.dat", "belegt");
    // Two kinds of taken name: a file that is no database at all, and the firm that is open at
    // this moment.
    for (const QString& pfad : {belegt, alteFirma}) {
        boxes.clearShown();
        DateiDialogSkript dialog({pfad});
        menue("mnuDateiNeuJahr");
        EXPECT_EQ(boxes.shownTexts(), QStringList{"Dateiname existiert schon im ausgewählten Verzeichnis"});
        EXPECT_TRUE(G().DB_Offen);
        EXPECT_EQ(G().DB_Pfad, alteFirma);
    }
    // The refusal must not have touched the file, so its content is compared too.
    QFile datei(belegt);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), "belegt");
}

// A carry-over that does not end leaves no new file: the old firm is open again.
struct NichtUebernommen {
    // What the registered importer returns to the command.
    Uebernahmeausgang ausgang;
    // The complete text expected in the only message box, including the part the command adds.
    const char* meldung;
};

class NewYearNotCarried : public DatabaseCommandTest, public ::testing::WithParamInterface<NichtUebernommen>
{
};

TEST_P(NewYearNotCarried, RemovesTheNewFileAndOpensTheOldFirmAgain)
{
    const Uebernahmeausgang ausgang = GetParam().ausgang;
    registerAltdatenImport(Altversion::V24, [ausgang](foreign::ForeignSource&, QWidget*) {
        // One row is written before the importer gives up. The new file would then hold one
        // customer and the old firm two, so the count of 2 below proves which of them is open.
        G().FirmenDB->execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma) VALUES ('9', 'Halb')");
        return ausgang;
    });
    fenster->befehleAktualisieren();
    const QString neu = daten.file("Firma2026.mdb");
    DateiDialogSkript dialog({neu});

    menue("mnuDateiNeuJahr");

    EXPECT_EQ(boxes.shownTexts(), QStringList{QString::fromUtf8(GetParam().meldung)});
    EXPECT_FALSE(QFile::exists(neu));
    EXPECT_FALSE(QFile::exists(schema::FileUnderConstruction::buildingPathOf(neu)));
    EXPECT_TRUE(G().DB_Offen);
    EXPECT_EQ(G().DB_Pfad, alteFirma);
    EXPECT_EQ(fenster->DNameLabel->text(), alteFirma);
    EXPECT_EQ(fenster->DSatzPanel->text(), "Datensätze: 2");
    EXPECT_EQ(Anzahl(*G().FirmenDB, "Kunden_Tabelle"), 2);
}

// A failure shows the importer's own message first, then a blank line and the sentence about the
// removed file. A cancelled import brings no message of its own, so the command supplies the first
// sentence.
INSTANTIATE_TEST_SUITE_P(
    Ausgaenge, NewYearNotCarried,
    ::testing::Values(
        NichtUebernommen{
            {.art = Uebernahmeausgang::Art::Fehlgeschlagen,
             .meldung = "Die Tabelle Lieferbed_Tabelle konnte nicht übernommen werden:\r\nDoppelt"},
            "Die Tabelle Lieferbed_Tabelle konnte nicht übernommen werden:\r\nDoppelt\r\n\r\n"
            "Die neue Datenbank wurde wieder entfernt; die bisherige Datenbank ist wieder geöffnet."},
        NichtUebernommen{{.art = Uebernahmeausgang::Art::Abgebrochen},
                         "Die Übernahme der Daten wurde abgebrochen.\r\n\r\nDie neue Datenbank wurde wieder "
                         "entfernt; die bisherige Datenbank ist wieder geöffnet."}));

// Differs from the new year: when the import fails, the create command keeps the new firm open,
// and its message says that only the default settings are in it.
TEST_F(DatabaseCommandTest, ACreatedFirmWhoseImportFailsKeepsItsDefaultRowsAndSaysSo)
{
    registriere("mnuStammFirma");
    registerAltdatenImport(Altversion::V24, [](foreign::ForeignSource&, QWidget*) {
        return Uebernahmeausgang{.art = Uebernahmeausgang::Art::Fehlgeschlagen,
                                 .meldung = "Die Tabelle Werbung_Tabelle konnte nicht übernommen werden:"};
    });
    DateiDialogSkript dialog({daten.file("Neu.mdb"), alteFirma});
    boxes.answer(MessageButton::Ok);
    boxes.answer(MessageButton::Yes);

    menue("mnuDateiCreate");

    EXPECT_EQ(
        boxes.shownTexts(),
        QStringList({"Datenbank erstellt.", "Daten von einer Vendrak-Datei importieren ?",
                     "Die Tabelle Werbung_Tabelle konnte nicht übernommen werden:\r\n\r\nEs wurden keine "
                     "Daten übernommen. Die neue Datenbank ist angelegt und enthält nur ihre "
                     "Grundeinstellungen."}));
    EXPECT_EQ(G().DB_Pfad, daten.file("Neu.mdb"));
    EXPECT_TRUE(G().DB_Offen);
}

TEST_F(DatabaseCommandTest, CompactKeepsTheDataAndTheFirmOpen)
{
    // One customer added and one deleted leaves two, as before, but now Ahrens and Becker. The
    // check on the first name therefore shows that the rebuilt file holds the changed rows.
    G().FirmenDB->execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma) VALUES (3, 'Becker')");
    G().FirmenDB->execute("DELETE FROM Kunden_Tabelle WHERE Kundennummer = 1");

    menue("mnuDateiCompact");

    EXPECT_EQ(boxes.shownTexts(), QStringList{"OK"});
    EXPECT_TRUE(G().DB_Offen);
    EXPECT_EQ(G().DB_Pfad, alteFirma);
    EXPECT_TRUE(G().FirmenDB->isOpen());
    EXPECT_EQ(fenster->DSatzPanel->text(), "Datensätze: 2");
    EXPECT_EQ(fenster->Kunden_Recordset()->field("Name_Firma").toString(), "Ahrens");
    EXPECT_FALSE(QFile::exists(daten.file("Firma.$$$")));
    // The program's connection is given up first, so the count reads the file as compacting left
    // it on disk.
    G().FirmenDB.reset();
    EXPECT_EQ(Anzahl(alteFirma, "Kunden_Tabelle"), 2);
}

TEST_F(DatabaseCommandTest, ACompactThatFailsLeavesTheFirmIntactAndOpen)
{
    {
        // A transaction in progress: the rebuild cannot run.
        db::Transaction offen(*G().FirmenDB);
        menue("mnuDateiCompact");
    }

    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().front().text.startsWith("The following Error occurred:"));
    EXPECT_TRUE(G().DB_Offen);
    // Unlike a failed load, a failed compact must end with the same firm open and its record count
    // shown.
    EXPECT_TRUE(G().FirmenDB->isOpen());
    EXPECT_EQ(Anzahl(*G().FirmenDB, "Kunden_Tabelle"), 2);
    EXPECT_EQ(fenster->DSatzPanel->text(), "Datensätze: 2");
}

TEST_F(NewYearTest, ACreationThatFailsLeavesNoFirmOpen)
{
    // Here the file cannot even be created, and no firm is open afterwards; the old one is opened
    // again only when the carry-over itself fails. Its file keeps both customers.
    DateiDialogSkript dialog({daten.file("fehlt/Firma2026.mdb")});

    menue("mnuDateiNeuJahr");

    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().front().text.startsWith("The following Error occurred:"));
    EXPECT_FALSE(G().DB_Offen);
    EXPECT_EQ(Anzahl(alteFirma, "Kunden_Tabelle"), 2);
}

TEST_F(DatabaseCommandTest, TheStartFileIsWrittenQuotedAndDeleted)
{
    // Comma and quotation marks are the characters that could break a quoted entry. No file of
    // this name is created, so the command stores the path without opening it.
    const QString pfad = daten.file("Firma, Nord \"2\".mdb");
    DateiDialogSkript dialog({pfad});
    menue("mnuSonstAktiv");
    menue("mnuSonstDel");
    // The second deletion finds no start file any more and must say so; this gives the third
    // message.
    menue("mnuSonstDel");

    EXPECT_EQ(dialog.titel, QStringList{"Datenbank wählen, die beim Programmstart geladen werden soll"});
    EXPECT_EQ(boxes.shownTexts(), QStringList({"Datei ausgewählt und Pfad abgespeichert", "Pfad gelöscht",
                                               "Datei nicht gefunden"}));
    for (const ui::ShownBox& box : boxes.shown())
        EXPECT_EQ(box.icon, ui::MessageIcon::Warning);
    EXPECT_FALSE(liesStartdatei().has_value());
    EXPECT_TRUE(G().DB_Offen); // the choice only changes what the next start opens
}

TEST_F(DatabaseCommandTest, TheChosenStartDatabaseOpensAtTheNextStart)
{
    // The path has a comma and an umlaut and must come back from the start file unchanged.
    const QString andere = firma("Firma, Süd.mdb", {"Kunde"});
    DateiDialogSkript dialog({andere});
    menue("mnuSonstAktiv");
    // Window and database are given up to imitate the end of the program. G().DB_Pfad still names
    // the old firm, so the new path can only come from the start file.
    fenster.reset();
    G().FirmenDB.reset();

    starte();

    EXPECT_EQ(G().DB_Pfad, andere);
    EXPECT_EQ(fenster->DSatzPanel->text(), "Datensätze: 1");
}

} // namespace
} // namespace zv
