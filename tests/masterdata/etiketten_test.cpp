// The label dialogs of master data: choices at opening, the records printed in each mode (read back
// from the PDF), the progress of a run, and the ways a print stops before the engine.
#include "support/dialog_answers.h"
#include "support/firm_fixture.h"
#include "support/preview_pages.h"

#include "app/state/global_state.h"
#include "app/state/window_registry.h"
#include "masterdata/prints/Druckdialog.h"
#include "masterdata/selection/PrintAusw.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "masterdata/masterdata_registration.h"
#include "masterdata/prints/stammdatendruck.h"
#include "platform/report/ui/job.h"
#include "platform/ui/grid/bound_grid.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPdfDocument>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace zv::test
{
namespace
{

// A job that keeps the progress it was shown.
class ProtokollJob : public report::Job
{
  public:
    // The percentages in the order they were shown, zeros and repeats included.
    QList<int> prozente;

  protected:
    // Notes the value first and then passes the call on, so the run itself goes on as with a plain
    // job.
    void showProgress(const QString& text, int percent) override
    {
        prozente << percent;
        report::Job::showProgress(text, percent);
    }
};

// Gives the tests five customers, one label layout and a PDF path in a temporary folder. The tests
// drive a Druckdialog or the print function itself and then judge the result by the text of the
// PDF, the messages shown and the dialogs opened.
class EtikettenTest : public FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        registerMasterdataWindows();
        execute(
            "INSERT INTO Firmendaten_Tabelle (F_Firma, F_Strasse, F_Plz, F_Ort) VALUES ('Zorbel Werkzeuge "
            "GmbH', 'Industriestraße 12', '70565', 'Stuttgart')");
        // The names, towns and streets each give a different order, so a wrong sort shows. "Ärzte"
        // belongs between "Adler" and "Becker" in German order; by bare character codes it would
        // come after "Zander".
        const char* kunden[][4] = {{"K-1", "Zander", "Köln", "Hauptstraße 1"},
                                   {"K-2", "Ärzte am Markt", "München", "Marktplatz 3"},
                                   {"K-3", "Becker", "Mainz", "Straße des 17. Juni 5"},
                                   {"K-4", "Adler", "Berlin", "Strasse A 2"},
                                   {"K-5", "Müller", "Düsseldorf", "Kö 9"}};
        for (const auto& k : kunden)
            execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Ort, Strasse, Plz) VALUES (?, ?, "
                    "?, ?, "
                    "'12345')",
                    {QString::fromUtf8(k[0]), QString::fromUtf8(k[1]), QString::fromUtf8(k[2]),
                     QString::fromUtf8(k[3])});
        layout = folder.file("Adressetikett.lbl");
        QFile::copy(QDir(QStringLiteral(ZV_LAYOUT_DIR)).filePath("Adressetikett.lbl"), layout);
        // Leaves the one preset inserted below, so that row 0 of the dialog's list is known.
        execute("DELETE FROM Etikettenauswahl_Tabelle");
        execute("INSERT INTO Etikettenauswahl_Tabelle (Beschreibung, Pfad_Dateiname, Dateiname) VALUES "
                "('Adressen', "
                "?, 'Adressetikett.lbl')",
                {"C:\\Programme\\Vendrak\\Adressetikett.lbl"}); // as an older installation stored it
        // The stored path does not lead to the copied layout. The folder that holds the copy is
        // set as AppPfad, where the file can be found by its name.
        G().AppPfad = folder.path();
        // The current record is global and could remain from an earlier test; empty, it makes the
        // dialog open in series mode.
        G().Druck_Datensatz.clear();
        pdf = folder.file("etiketten.pdf");
    }
    void TearDown() override
    {
        clearWindowRegistry();
        FirmTest::TearDown();
    }

    // The names printed, in order, read back from the PDF.
    QStringList gedruckteNamen()
    {
        QPdfDocument dokument;
        // An unreadable file yields a text that matches no expected list, so the comparison fails
        // and names the cause.
        if (dokument.load(pdf) != QPdfDocument::Error::None)
            return {"kein PDF"};
        QStringList namen;
        static const QRegularExpression name(
            QStringLiteral("(Zander|Ärzte am Markt|Becker|Adler|Müller|Ohne Angaben)"));
        // Matches are gathered page by page in the order of the page text, and a name printed
        // twice is listed twice. The tests on order and copies rely on both.
        for (int seite = 0; seite < dokument.pageCount(); ++seite) {
            auto treffer = name.globalMatch(dokument.getAllText(seite).text());
            while (treffer.hasNext())
                namen << treffer.next().captured(1);
        }
        return namen;
    }

    // Picks the mode, prepares the answer to the options dialog and then clicks Print. The answer
    // has to come before the click, since the dialog opens while the click is being handled. A
    // test that expects further dialogs before that one must queue their handlers before calling
    // this.
    void druckeUeber(Druckdialog& dialog, Druckmodus modus, int kopien = 1)
    {
        dialog.option(modus)->click();
        answerPrintOptions("PDF", kopien, pdf);
        QTest::mouseClick(dialog.PrintButton, Qt::LeftButton);
    }

    QString layout;
    QString pdf;
};

TEST_F(EtikettenTest, TheDialogOpensOnTheCurrentRecordWithTheOnlyPresetChosen)
{
    // Set before the dialog is built, since the current record decides the mode and the address
    // shown at opening. The second dialog below, built after clearing it, starts with the series
    // and an empty address.
    G().Druck_Datensatz = "K-2";
    Druckdialog dialog(druckdialogart("Etiketten"));
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Etiketten drucken/erstellen");
    EXPECT_TRUE(dialog.option(Druckmodus::Datensatz)->isChecked());
    EXPECT_EQ(dialog.Label1->text(), "Ärzte am Markt \n\nMarktplatz 3\n 12345 München");
    EXPECT_EQ(dialog.List1->currentRow(), 0);
    EXPECT_EQ(dialog.BeschreibungLabel->text(), "Adressen");
    EXPECT_TRUE(dialog.SortOption[0]->isChecked());
    EXPECT_TRUE(dialog.FilterOption->isChecked());
    EXPECT_EQ(dialog.FilterBeschreibungLabel->text(), "Kein Filter/Alle Adressen");

    G().Druck_Datensatz.clear();
    Druckdialog ohne(druckdialogart("Etiketten"));
    EXPECT_TRUE(ohne.option(Druckmodus::Serie)->isChecked());
    EXPECT_TRUE(ohne.Label1->text().isEmpty());
}

// One series print: the order, the filter and the names expected in the PDF. feste is the index
// into SortOption; with -1 the order in gespeichert is stored and chosen from the list. A null
// first entry means that no order is stored.
struct Serienfall {
    const char* name;
    const char* filter; // empty: none
    int feste;          // 0, 1: the fixed order; -1: the stored order
    const char* gespeichert[2];
    QStringList erwartet;
};

TEST_F(EtikettenTest, TheAddressLabelsOfAllCustomersFillTheSheetAsExpected)
{
    // One customer gets every optional address line, another just the salutation and the rest
    // none, so the sheet holds address blocks of different heights.
    execute("UPDATE Kunden_Tabelle SET Anrede = 'Herrn', Vorname = 'Jürgen', Zusatz = 'c/o Praxis Dr. Weiß' "
            "WHERE Kundennummer = 'K-5'");
    execute("UPDATE Kunden_Tabelle SET Anrede = 'Firma' WHERE Kundennummer = 'K-2'");
    Druckdialog dialog(druckdialogart("Etiketten"));
    dialog.show();
    dialog.option(Druckmodus::Serie)->click();
    QString seiten;
    // The page text is written into seiten when the preview opens during the click, so the
    // variable must exist until then and is read afterwards.
    answerWithPreviewPages(seiten);
    QTest::mouseClick(dialog.PrintButton, Qt::LeftButton);
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join('|').toStdString();
    EXPECT_TRUE(matchesGoldenFile(seiten, QDir(ZV_GOLDEN_DIR).filePath("adressetiketten.txt")));
}

TEST_F(EtikettenTest, SeriesLabelsComeInTheChosenOrderAndFilter)
{
    // The towns run Berlin, Düsseldorf, Köln, Mainz, München, which gives Adler, Müller, Zander,
    // Becker, Ärzte. A leading minus sorts downwards: with ß read as ss, "Straße des" stands
    // before "Strasse A", then Marktplatz, Kö and Hauptstraße, hence Becker, Adler, Ärzte, Müller,
    // Zander.
    const Serienfall faelle[] = {
        {"name order, German", "", 0, {}, {"Adler", "Ärzte am Markt", "Becker", "Müller", "Zander"}},
        {"town and street", "", 1, {}, {"Adler", "Müller", "Zander", "Becker", "Ärzte am Markt"}},
        {"stored, descending street",
         "",
         -1,
         {"-Strasse", nullptr},
         {"Becker", "Adler", "Ärzte am Markt", "Müller", "Zander"}},
        {"filter with umlaut", "[Ort] = 'Köln' Or [Ort] = 'Düsseldorf'", 0, {}, {"Müller", "Zander"}},
        {"filter with Like", "[Ort] Like 'M*'", 0, {}, {"Ärzte am Markt", "Becker"}},
    };
    for (const Serienfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Both tables are emptied so that row 0 of each list is the entry of this case.
        execute("DELETE FROM Sort_Tabelle");
        execute("DELETE FROM Filter_Tabelle");
        if (fall.gespeichert[0])
            execute("INSERT INTO Sort_Tabelle (Beschreibung, Name1) VALUES ('Eigene', ?)",
                    {fall.gespeichert[0]});
        if (*fall.filter)
            execute(
                "INSERT INTO Filter_Tabelle (Beschreibung, Filter_Str, Ident_Nr) VALUES ('Auswahl', ?, 1)",
                {QString::fromUtf8(fall.filter)});
        // Without this, a print that failed could be judged by the PDF of the case before.
        QFile::remove(pdf);
        Druckdialog dialog(druckdialogart("Etiketten"));
        dialog.show();
        if (fall.feste >= 0) {
            dialog.SortOption[fall.feste]->click();
        } else {
            dialog.SortList->setCurrentRow(0);
            // Setting the current row does not emit itemClicked, so the signal is sent by hand to
            // make the dialog take the order over. The filter list below needs the same.
            Q_EMIT dialog.SortList->itemClicked(dialog.SortList->item(0));
            EXPECT_EQ(dialog.SortBeschreibungLabel->text(), "Eigene");
            EXPECT_FALSE(dialog.SortOption[0]->isChecked());
        }
        if (*fall.filter) {
            dialog.FilterList1->setCurrentRow(0);
            Q_EMIT dialog.FilterList1->itemClicked(dialog.FilterList1->item(0));
        }
        druckeUeber(dialog, Druckmodus::Serie);
        EXPECT_EQ(gedruckteNamen(), fall.erwartet);
        EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join('|').toStdString();
        EXPECT_FALSE(dialog.job().isStarted());
    }
}

TEST_F(EtikettenTest, AStoredOrderNamingAnUnknownFieldIsRefusedBeforeAnythingPrints)
{
    // The first field exists and the second does not, so the check has to go through the whole
    // order and not stop at Name1.
    execute("INSERT INTO Sort_Tabelle (Beschreibung, Name1, Name2) VALUES ('Kaputt', 'Ort', 'Gibtsnicht')");
    Druckdialog dialog(druckdialogart("Etiketten"));
    dialog.show();
    dialog.SortList->setCurrentRow(0);
    Q_EMIT dialog.SortList->itemClicked(dialog.SortList->item(0));
    dialog.option(Druckmodus::Serie)->click();
    QTest::mouseClick(dialog.PrintButton, Qt::LeftButton);
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().front().contains("Gibtsnicht"));
    EXPECT_FALSE(QFile::exists(pdf));
    // No answer was prepared for an options dialog; the refusal has to come before one opens.
    EXPECT_EQ(dialogs.shown(), QStringList{}) << "no options dialog";
}

// The sort editor opened from a print dialog names the records it sorts.
TEST_F(EtikettenTest, TheSortEditorOfAPrintDialogNamesItsRecords)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"Etiketten", "Eigene Sortierung definieren"},
        {"Verk_Etiketten", "Eigene Sortierung definieren (Mitarbeiter/Verkäufer)"},
        {"Verk_Listen", "Eigene Sortierung definieren (Mitarbeiter/Verkäufer)"},
        {"Verk_Formulare", "Eigene Sortierung definieren (Mitarbeiter/Verkäufer)"},
        {"LftEtiketten", "Eigene Sortierung definieren (Lieferanten)"},
        {"LftListen", "Eigene Sortierung definieren (Lieferanten)"},
        {"LftFormulare", "Eigene Sortierung definieren (Lieferanten)"},
    };
    for (const auto& [name, titel] : faelle) {
        Druckdialog dialog(druckdialogart(QString::fromUtf8(name)));
        dialog.show();
        QString gezeigt;
        // The handler is queued before the click because the editor runs inside it. If no editor
        // opened, gezeigt would stay empty and the comparison would fail.
        dialogs.next([&](QDialog& editor) { gezeigt = editor.windowTitle(); });
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
        EXPECT_EQ(gezeigt, QString::fromUtf8(titel)) << name;
    }
}

TEST_F(EtikettenTest, MarkedLabelsPrintTheMarkedRecordsAfterTheSortEditorLeftNoOrder)
{
    Druckdialog dialog(druckdialogart("Etiketten"));
    dialog.show();
    // The sort editor closes; a stored order that was chosen is no longer, and none is chosen.
    execute("INSERT INTO Sort_Tabelle (Beschreibung, Name1) VALUES ('Orte', 'Ort')");
    dialogs.next([](QDialog& editor) { editor.reject(); });
    // Goes through the editor twice, first with no stored order selected and then with one chosen.
    // The order was inserted while the dialog was open, so the first trip also comes before item 0
    // is clicked.
    dialog.SortList->setCurrentRow(-1);
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    dialog.SortList->setCurrentRow(0);
    Q_EMIT dialog.SortList->itemClicked(dialog.SortList->item(0));
    dialogs.next([](QDialog& editor) { editor.reject(); });
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    // Choosing the stored order released the fixed ones, and leaving the editor must not bring one
    // back. The marked print below therefore starts with no order at all.
    EXPECT_FALSE(dialog.SortOption[0]->isChecked());
    EXPECT_FALSE(dialog.SortOption[1]->isChecked());

    // Plays the user in the marking grid. The cast to a reference throws if another dialog comes
    // up. Ctrl keeps the rows already marked while the next is added, and the click goes to the
    // viewport because visualRect gives its coordinates.
    dialogs.next([](QDialog& shown) {
        auto& raster = dynamic_cast<Markierraster&>(shown);
        auto* grid = raster.sevgrid1;
        for (int zeile = 0; zeile < grid->gridModel().rowCount(); ++zeile) {
            const QString nummer = grid->cellText(zeile, 0);
            if (nummer == "K-1" || nummer == "K-3" || nummer == "K-5")
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier,
                                  grid->visualRect(grid->model()->index(zeile, 0)).center());
        }
        QTest::mouseClick(raster.PrintButton, Qt::LeftButton);
    });
    // The marking handler is already queued and druckeUeber adds the answer for the options dialog
    // behind it, which is the order in which the two dialogs appear.
    druckeUeber(dialog, Druckmodus::Markiert);
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join('|').toStdString();
    QStringList namen = gedruckteNamen();
    // With no order chosen, the sequence on the sheet is not fixed by this test, so the names are
    // sorted before comparing.
    namen.sort();
    EXPECT_EQ(namen, (QStringList{"Becker", "Müller", "Zander"}));
    EXPECT_EQ(G().Druck_Sortierung, "");
}

TEST_F(EtikettenTest, TheCurrentRecordPrintsAsOftenAsTheCopiesAndADeletedOneIsNamed)
{
    G().Druck_Datensatz = "K-3";
    Druckdialog dialog(druckdialogart("Etiketten"));
    dialog.show();
    druckeUeber(dialog, Druckmodus::Datensatz, 3);
    EXPECT_EQ(gedruckteNamen(), (QStringList{"Becker", "Becker", "Becker"}));

    // The dialog stays open with its record while the row disappears, so the print must look the
    // record up again and not rely on what it read at opening. No options answer is queued for
    // this second click.
    execute("DELETE FROM Kunden_Tabelle WHERE Kundennummer = 'K-3'");
    QTest::mouseClick(dialog.PrintButton, Qt::LeftButton);
    EXPECT_EQ(meldungen(), QStringList{"Der Datensatz ist nicht mehr vorhanden."});
    EXPECT_FALSE(dialog.job().isStarted());
}

TEST_F(EtikettenTest, ThePrintSaysWhyNothingPrints)
{
    struct Fall {
        const char* name;
        bool etikett;
        Druckmodus modus;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"no preset", false, Druckmodus::Serie, "Zuerst ein Etikett in der Etiketten-Liste auswählen"},
        {"no current record", true, Druckmodus::Datensatz,
         "Zuerst einen Datensatz in der Hauptmaske auswählen"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        boxes.clearShown();
        Druckdialog dialog(druckdialogart("Etiketten"));
        dialog.show();
        // The only preset is chosen at opening, so the selection has to be taken away to reach
        // this message.
        if (!fall.etikett)
            dialog.List1->setCurrentRow(-1);
        dialog.option(fall.modus)->click();
        QTest::mouseClick(dialog.PrintButton, Qt::LeftButton);
        EXPECT_EQ(meldungen(), QStringList{fall.meldung});
    }
    // The doubled quotes belong to the SQL literal; the stored filter reads [Ort] = 'Paris', which
    // fits none of the five customers. No mode is clicked afterwards, as the dialog opens on the
    // series without a current record.
    execute("INSERT INTO Filter_Tabelle (Beschreibung, Filter_Str, Ident_Nr) VALUES ('Keiner', "
            "'[Ort] = ''Paris''', 1)");
    boxes.clearShown();
    Druckdialog dialog(druckdialogart("Etiketten"));
    dialog.show();
    dialog.FilterList1->setCurrentRow(0);
    Q_EMIT dialog.FilterList1->itemClicked(dialog.FilterList1->item(0));
    QTest::mouseClick(dialog.PrintButton, Qt::LeftButton);
    EXPECT_EQ(meldungen(), QStringList{"Kein Datensatz mit diesem Filterkriterium gefunden"});
    EXPECT_EQ(dialogs.shown(), QStringList{});
}

// One print without record data: the dialog, the layout it uses, a text that must appear and one
// that must not.
struct Ohnedatenfall {
    const char* dialog;
    const char* vorgaben; // the table of the dialog's layouts
    const char* layout;
    const char* erwartet; // printed once on each of the two labels or cards
    const char* fehlt;    // printed nowhere
};

// Without record data every variable shows its own name where the record's value would stand; an
// article label keeps the article's fields empty.
TEST_F(EtikettenTest, ALabelOrCardWithoutRecordDataShowsEachVariablesName)
{
    const Ohnedatenfall faelle[] = {
        {"Etiketten", "Etikettenauswahl_Tabelle", "Adressetikett.lbl", "Name_Firma", "Zander"},
        {"Etiketten", "Etikettenauswahl_Tabelle", "Adressetikett.lbl", "F_Firma", "Zorbel Werkzeuge GmbH"},
        {"Verk_Formulare", "M_Formularauswahl_Tabelle", "Mitarbeiterkarte.crd",
         "Mitarbeiter-Nr.: Mitarbeiternummer", "Zorbel Werkzeuge GmbH"},
        {"ArtEtiketten", "Artikel_Etikettenauswahl_Tabelle", "Artikeletikett.lbl", "Art.-Nr.",
         "Bestellnummer"},
    };
    for (const Ohnedatenfall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.dialog) + " " + fall.erwartet);
        const QString datei = folder.file(QString::fromUtf8(fall.layout));
        // QFile::copy does not overwrite an existing file, and SetUp has already placed one of
        // these layouts here, so the old copy goes first.
        QFile::remove(datei);
        QFile::copy(QDir(QStringLiteral(ZV_LAYOUT_DIR)).filePath(QString::fromUtf8(fall.layout)), datei);
        execute(QStringLiteral("DELETE FROM %1").arg(QString::fromUtf8(fall.vorgaben)));
        execute(QStringLiteral(
                    "INSERT INTO %1 (Beschreibung, Pfad_Dateiname, Dateiname) VALUES ('Vorgabe', ?, ?)")
                    .arg(QString::fromUtf8(fall.vorgaben)),
                {datei, QString::fromUtf8(fall.layout)});
        QFile::remove(pdf);
        Druckdialog dialog(druckdialogart(QString::fromUtf8(fall.dialog)));
        dialog.show();
        // Two copies are asked for, which is why the expected text must be counted exactly twice
        // over the pages.
        druckeUeber(dialog, Druckmodus::OhneDaten, 2);
        QPdfDocument dokument;
        ASSERT_EQ(dokument.load(pdf), QPdfDocument::Error::None);
        QString text;
        for (int seite = 0; seite < dokument.pageCount(); ++seite)
            text += dokument.getAllText(seite).text() + QLatin1Char('\n');
        EXPECT_EQ(text.count(QString::fromUtf8(fall.erwartet)), 2) << text.toStdString();
        EXPECT_EQ(text.count(QString::fromUtf8(fall.fehlt)), 0);
    }
}

// One run with the percentages it should show. A marked record counts by its place among all
// records of the order, not among the marked ones: place 10 of 500 gives 2, and 50 of 200 gives
// 25.
struct Fortschrittsfall {
    const char* name;
    int datensaetze;
    QList<int> markiert; // 1-based places in the order; empty: the current record with 3 copies
    QList<int> erwartet;
    // An empty text asks for no order, so the records come as they were stored.
    const char* sortierung = "[Name_Firma]";
    const char* andereMarken = ""; // other marks than 0 and 1 set before
};

TEST_F(EtikettenTest, TheProgressTellsThePlaceOfEachLabel)
{
    // Half percentages go to the even neighbour: place 7 of 200 is 3.5 and shows 4, 33 is 16.5 and
    // shows 16, 101 is 50.5 and shows 50, 151 is 75.5 and shows 76. Three copies of one record
    // give 33, 67 and 100.
    const Fortschrittsfall faelle[] = {
        {"three copies", 1, {}, {33, 67, 100}},
        {"marked among 500", 500, {10, 250, 500}, {2, 50, 100}},
        {"marked among 200", 200, {50, 200}, {25, 100}},
        {"many marked, found in one walk",
         200,
         {7, 20, 33, 60, 99, 100, 101, 150, 151, 199},
         {4, 10, 16, 30, 50, 50, 50, 75, 76, 100}},
        // The order the records were stored in, with rows between whose marks are neither 0 nor 1.
        {"stored order", 200, {4, 50, 200}, {2, 25, 100}, ""},
        {"stored order among other marks",
         200,
         {4, 50, 200},
         {2, 25, 100},
         "",
         "UPDATE Kunden_Tabelle SET Statist1 = CASE WHEN rowid % 3 = 0 THEN NULL WHEN rowid % 3 = 1 "
         "THEN 2 ELSE -1 END WHERE rowid BETWEEN 2 AND 120"},
    };
    for (const Fortschrittsfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        execute("DELETE FROM Kunden_Tabelle");
        // Numbers and names carry the same counter, padded to four digits, so sorting by name
        // agrees with the order of storing and record i stands at place i in both.
        firmenDB().execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Statist1) "
                           "SELECT printf('K%04d', i), printf('Kunde %04d', i), 0 FROM n",
                           {fall.datensaetze});
        if (*fall.andereMarken)
            execute(fall.andereMarken);
        // Runs after the other marks are set, so that places 4 and 50, which lie in the range
        // changed there, still end with the mark 1.
        for (const int platz : fall.markiert)
            execute("UPDATE Kunden_Tabelle SET Statist1 = 1 WHERE Kundennummer = ?",
                    {QString::asprintf("K%04d", platz)});
        ProtokollJob job;
        answerPrintOptions("PDF", fall.markiert.isEmpty() ? 3 : 1, pdf);
        const RowSelection auswahl = fall.markiert.isEmpty()
                                         ? RowSelection::current(customerKind(), "K0001")
                                         : RowSelection::marked(customerKind(), fall.sortierung);
        // Called without a dialog so that the recording job can be passed in; the options answer
        // was queued above.
        druckeEtiketten(job, firmenDB(), auswahl, {layout, nullptr, {}});
        QList<int> prozente = job.prozente;
        // Zeros are left out, so the comparison covers just the values that tell a label's place.
        prozente.removeAll(0);
        EXPECT_EQ(prozente, fall.erwartet);
        EXPECT_FALSE(job.isStarted());
    }
}

TEST_F(EtikettenTest, TheArticleDialogWithoutOrderAndFilterLeavesNoEmptyColumn)
{
    Druckdialog dialog(druckdialogart("ArtEtiketten"));
    dialog.show();
    // Asserts that the frame for order and filter is absent, since the width check below makes
    // sense only when the presets have the room to themselves.
    ASSERT_EQ(dialog.findChild<QWidget*>("Frame1"), nullptr) << "articles' labels have no order to choose";
    const auto* vorgaben = dialog.findChild<QWidget*>("Frame3");
    ASSERT_NE(vorgaben, nullptr);
    // Allows a margin of 30 pixels: in a dialog 600 wide, the frame has to end beyond 570.
    EXPECT_GT(vorgaben->geometry().right(), dialog.width() - 30) << "the presets reach the right edge";
}

TEST_F(EtikettenTest, EveryKindHasItsDialog)
{
    const std::pair<const char*, const char*> dialoge[] = {
        {"Etiketten", "Etiketten drucken/erstellen"},
        {"Verk_Etiketten", "Etiketten drucken/erstellen (Mitarbeiter/Verkäufer)"},
        {"LftEtiketten", "Etiketten drucken/erstellen (Lieferanten)"},
        {"ArtEtiketten", "Artikel-Etiketten drucken/erstellen"},
    };
    for (const auto& [fenster, titel] : dialoge) {
        SCOPED_TRACE(fenster);
        ASSERT_TRUE(hasWindow(fenster));
        // The title is checked inside the handler, which runs while openWindow shows the dialog. A
        // window that never opened would skip that check unnoticed, so the count of four after the
        // loop covers it.
        dialogs.next(
            [&titel](QDialog& dialog) { EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(titel)); });
        openWindow(fenster, nullptr);
    }
    EXPECT_EQ(dialogs.shown().size(), 4);
}

} // namespace
} // namespace zv::test
