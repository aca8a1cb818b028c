/*
 * Drives the file dialog with real clicks and keys on a temporary folder and checks the values it
 * exchanges with its caller through the DateiDialog globals. The caller sets mode, filter and
 * proposal before the dialog is built, because the constructor already reads them; accepting then
 * writes the path and sets the OK flag. The fixture replaces the folder chooser and answers
 * message boxes by script, so no test waits for a user. Most tests build the dialog themselves,
 * and the last one goes through dateiDialog, which wraps the whole sequence and returns the path
 * or nothing.
 */
#include "app/dialogs/folder_choice.h"
#include "app/dialogs/frmDlgOpen.h"
#include "app/state/global_state.h"
#include "platform/ui/messages/scripted_responder.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace zv
{
namespace
{

class DateiDialogTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        resetGlobalState();
        // The dialog starts in the program folder when the proposal names no folder, so this has
        // to be set before a dialog is built.
        G().AppPfad = programm.path();
        // The names are chosen for the filter: an extension in capitals, a name without an
        // extension and a hidden file that would match *.txt.
        for (const char* name :
             {"kunden.csv", "PLZ.TXT", "notiz.txt", "Firma.mdb", "ohne_endung", ".versteckt.txt"}) {
            programm.write(name, "x");
        }
        QDir(programm.path()).mkpath("Export/Alt");
        QDir(programm.path()).mkpath(".cache");
        programm.write("Export/liste.txt", "x");
        // The chooser reads gewaehlterOrdner only when it is called, so a test can change the
        // answer between two clicks. It also records the prompt it was given.
        vorherigerChooser = setFolderChooser([this](QWidget*, const QString& prompt) {
            prompts << prompt;
            return gewaehlterOrdner;
        });
    }
    void TearDown() override
    {
        // The installed chooser holds a pointer to this fixture, which ends with the test, so the
        // earlier one must be put back here.
        setFolderChooser(vorherigerChooser);
        resetGlobalState();
    }

    // Sets the hand-over values as every caller does.
    void rufeAuf(bool speichern, const QString& filter, const QString& vorgabe = {})
    {
        // Cleared before the call, so a dialog that closes without accepting reads as cancelled.
        // DateiDialog_Pfad is left alone here, which lets a test see whether the dialog wrote it.
        G().DateiDialog_OK = false;
        G().DateiDialog_Speichern = speichern;
        G().DateiDialog_Filter = filter;
        G().DateiDialog_Vorgabe = vorgabe;
    }
    static void zeige(QWidget& fenster)
    {
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    }
    // Blanks around an entry are cut off, so they play no part in the comparisons.
    static QStringList eintraege(const QListWidget* liste)
    {
        QStringList texte;
        for (int i = 0; i < liste->count(); ++i) {
            texte << liste->item(i)->text().trimmed();
        }
        return texte;
    }
    static QStringList eintraege(const QComboBox* liste)
    {
        QStringList texte;
        for (int i = 0; i < liste->count(); ++i) {
            texte << liste->itemText(i);
        }
        return texte;
    }
    // Gives the path with a closing slash, the form in which the dialog reports its folder, so a
    // file name can be appended directly.
    QString ordner(const QString& unterordner = {}) const
    {
        return unterordner.isEmpty() ? programm.path() + "/" : programm.path() + "/" + unterordner + "/";
    }
    // A single click comes first, as it does when a user double-clicks. The events go to the
    // viewport because that is the widget of a list view that receives the mouse.
    static void doppelklick(QListWidget* liste, int zeile)
    {
        const QPoint punkt = liste->visualItemRect(liste->item(zeile)).center();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, punkt);
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, punkt);
    }

    test::TempFolder programm;
    ui::ScriptedResponder boxes;
    QString gewaehlterOrdner;
    QStringList prompts;
    FolderChooser vorherigerChooser;
};

TEST_F(DateiDialogTest, OpenModeListsTheFilesOfAllPatternsInTheProgramFolder)
{
    rufeAuf(false, "*.csv;*.txt");
    frmDlgOpen dialog;
    dialog.setWindowTitle("Postleitzahl-Datei zum Datenimport auswählen (Land;Posltleitzahl;Ort)");
    zeige(dialog);

    EXPECT_EQ(dialog.aktuellerOrdner(), ordner());
    // Open mode keeps the patterns together as one entry and lists the files of both. Save mode
    // splits the same kind of filter into one entry per pattern, because there the entry decides
    // the extension.
    EXPECT_EQ(eintraege(dialog.Combo1), QStringList({"*.csv;*.txt"}));
    // Patterns match without regard to case; hidden files are not listed.
    EXPECT_EQ(eintraege(dialog.File1), QStringList({"kunden.csv", "notiz.txt", "PLZ.TXT"}));
    EXPECT_EQ(dialog.Text1->text(), "");
    EXPECT_EQ(dialog.OpenButton->text(), "Öffnen");
    EXPECT_EQ(dialog.CancelButton->text(), "&Abbrechen");
    EXPECT_EQ(dialog.AuswButton->text(), "Ordner/Verzeichnis aus&wählen");
    // The folder list: the root, the folders down to the program folder, its visible subfolders.
    const QStringList ordnerliste = eintraege(dialog.Dir1);
    EXPECT_EQ(ordnerliste.first(), "/");
    EXPECT_EQ(ordnerliste.last(), "Export");
    EXPECT_FALSE(ordnerliste.contains(".cache"));
    // The selected row is the open folder itself, so its parent stands above it and its subfolders
    // below.
    EXPECT_EQ(dialog.Dir1->currentItem()->text().trimmed(), QDir(programm.path()).dirName());
}

TEST_F(DateiDialogTest, ClickingAFileFillsThePathAndADoubleClickAcceptsIt)
{
    rufeAuf(false, "*.mdb");
    frmDlgOpen dialog;
    zeige(dialog);
    ASSERT_EQ(eintraege(dialog.File1), QStringList({"Firma.mdb"}));

    // One click only fills in the path. The OK flag must stay false until the choice is accepted.
    const QPoint punkt = dialog.File1->visualItemRect(dialog.File1->item(0)).center();
    QTest::mouseClick(dialog.File1->viewport(), Qt::LeftButton, {}, punkt);
    EXPECT_EQ(dialog.Text1->text(), ordner() + "Firma.mdb");
    EXPECT_FALSE(G().DateiDialog_OK);

    doppelklick(dialog.File1, 0);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(G().DateiDialog_OK);
    EXPECT_EQ(G().DateiDialog_Pfad, ordner() + "Firma.mdb");
}

TEST_F(DateiDialogTest, AllFilesWithoutPatternOrWithStarDotStar)
{
    for (const QString filter : {"", "*.*"}) {
        rufeAuf(false, filter);
        frmDlgOpen dialog;
        EXPECT_EQ(dialog.Combo1->count(), filter.isEmpty() ? 0 : 1);
        // The files are sorted without regard to case: "ohne_endung" comes before "PLZ.TXT", while
        // a plain comparison of character codes would put the capitals first. The hidden file is
        // missing even without a pattern.
        EXPECT_EQ(eintraege(dialog.File1),
                  QStringList({"Firma.mdb", "kunden.csv", "notiz.txt", "ohne_endung", "PLZ.TXT"}))
            << filter.toStdString();
    }
}

TEST_F(DateiDialogTest, SaveModeBuildsTheProposalFromTheTypedNameAndTheChosenType)
{
    rufeAuf(true, "*.txt;*.csv");
    frmDlgOpen dialog;
    zeige(dialog);
    EXPECT_EQ(dialog.OpenButton->text(), "Speichern");
    EXPECT_EQ(eintraege(dialog.Combo1), QStringList({"*.txt", "*.csv"}));
    EXPECT_EQ(dialog.Text1->text(), "");
    EXPECT_EQ(eintraege(dialog.File1), QStringList({"notiz.txt", "PLZ.TXT"}));

    // Typed keys only count as input in the focused field, so the focus is moved first here and
    // again for the type list.
    dialog.Text1->setFocus();
    QTest::keyClicks(dialog.Text1, "export");
    dialog.Combo1->setFocus();
    // Moves the type from *.txt to *.csv. This completes the bare name "export" with the folder
    // and the new extension, and the file list changes to the new pattern as well.
    QTest::keyClick(dialog.Combo1, Qt::Key_Down);
    EXPECT_EQ(dialog.Text1->text(), ordner() + "export.csv");
    EXPECT_EQ(eintraege(dialog.File1), QStringList({"kunden.csv"}));

    // Opening a subfolder moves the proposal along.
    doppelklick(dialog.Dir1, dialog.Dir1->count() - 1);
    EXPECT_EQ(dialog.aktuellerOrdner(), ordner("Export"));
    // Only the folder part is exchanged; the typed name and the extension from the type list stay.
    EXPECT_EQ(dialog.Text1->text(), ordner("Export") + "export.csv");
}

TEST_F(DateiDialogTest, SaveModeStartsInTheFolderOfTheProposal)
{
    // The folder of the proposal wins over the program folder, and the file itself need not exist:
    // Export holds only liste.txt.
    rufeAuf(true, "*.xls", programm.path() + "/Export/kunden.xls");
    frmDlgOpen dialog;
    EXPECT_EQ(dialog.aktuellerOrdner(), ordner("Export"));
    EXPECT_EQ(dialog.Text1->text(), ordner("Export") + "kunden.xls");

    // A proposal without a folder starts in the program folder.
    rufeAuf(true, "*.gut", "Formular.gut");
    frmDlgOpen ohneOrdner;
    EXPECT_EQ(ohneOrdner.aktuellerOrdner(), ordner());
    EXPECT_EQ(ohneOrdner.Text1->text(), ordner() + "Formular.gut");
    EXPECT_TRUE(boxes.shown().isEmpty());

    // A proposal in a folder that does not exist: the error box, then the program folder.
    rufeAuf(true, "*.txt", "/nirgends/alt.txt");
    frmDlgOpen verschwunden;
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.endsWith("Number: 76"));
    EXPECT_EQ(verschwunden.aktuellerOrdner(), ordner());
    // In this fallback only the bare name is kept: "alt.txt" becomes "alt" in the program folder,
    // whereas "Formular.gut" above kept its extension.
    EXPECT_EQ(verschwunden.Text1->text(), ordner() + "alt");
}

TEST_F(DateiDialogTest, ABareNameIsAcceptedInTheCurrentFolderWithoutAnExtension)
{
    for (const bool speichern : {true, false}) {
        rufeAuf(speichern, "*.txt");
        frmDlgOpen dialog;
        zeige(dialog);
        dialog.Text1->setFocus();
        dialog.Text1->clear();
        // The blanks around the name are cut off and the folder is put in front. No ".txt" is
        // added, not even in save mode, so a caller gets the name without an extension.
        QTest::keyClicks(dialog.Text1, "  liste ");
        QTest::keyClick(dialog.Text1, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(G().DateiDialog_OK);
        EXPECT_EQ(G().DateiDialog_Pfad, ordner() + "liste") << speichern;
    }
    // A typed full path stays as it is, and nothing on disk is checked.
    rufeAuf(false, "*.mdb");
    frmDlgOpen dialog;
    dialog.Text1->setText(" /nirgends/da.mdb ");
    QTest::mouseClick(dialog.OpenButton, Qt::LeftButton);
    EXPECT_EQ(G().DateiDialog_Pfad, "/nirgends/da.mdb");
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(DateiDialogTest, AnEmptyPathGivesTheMessageOfTheModeAndCancelChangesNothing)
{
    for (const bool speichern : {true, false}) {
        boxes.clearShown();
        // A marker to show that neither the refused attempt nor the cancel writes the path.
        G().DateiDialog_Pfad = "vorher";
        rufeAuf(speichern, "*.txt");
        frmDlgOpen dialog;
        zeige(dialog);
        // A text of blanks alone counts as empty.
        dialog.Text1->setText("   ");
        // Takes the focus away from the path field, so that finding it there after the message in
        // save mode proves that the dialog put it back.
        dialog.CancelButton->setFocus();
        QTest::mouseClick(dialog.OpenButton, Qt::LeftButton);
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown()[0].text, speichern ? "Zuerst ein Dateinname auswählen oder eingeben"
                                                   : "Zuerst eine Datei auswählen");
        EXPECT_EQ(boxes.shown()[0].icon, ui::MessageIcon::Information);
        // The message does not end the dialog; the user can correct the input and try again.
        EXPECT_TRUE(dialog.isVisible());
        if (speichern) {
            EXPECT_TRUE(dialog.Text1->hasFocus());
        }

        QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(G().DateiDialog_OK);
        EXPECT_EQ(G().DateiDialog_Pfad, "vorher");
    }
}

TEST_F(DateiDialogTest, TheFolderButtonChangesTheFolderUnlessTheChoiceIsCancelled)
{
    rufeAuf(true, "*.txt", "bericht.txt");
    frmDlgOpen dialog;
    zeige(dialog);
    EXPECT_EQ(dialog.Text1->text(), ordner() + "bericht.txt");

    // An empty answer from the chooser means cancelled: folder and proposal must both stay as they
    // were.
    gewaehlterOrdner.clear();
    QTest::mouseClick(dialog.AuswButton, Qt::LeftButton);
    EXPECT_EQ(prompts, QStringList({"Ordner/Verzeichnis auswählen"}));
    EXPECT_EQ(dialog.aktuellerOrdner(), ordner());
    EXPECT_EQ(dialog.Text1->text(), ordner() + "bericht.txt");

    gewaehlterOrdner = programm.path() + "/Export";
    QTest::mouseClick(dialog.AuswButton, Qt::LeftButton);
    EXPECT_EQ(dialog.aktuellerOrdner(), ordner("Export"));
    EXPECT_EQ(eintraege(dialog.File1), QStringList({"liste.txt"}));
    EXPECT_EQ(dialog.Text1->text(), ordner("Export") + "bericht.txt");

    // The folder list goes up again: the entry above the current one is the program folder.
    const int oben = dialog.Dir1->currentRow() - 1;
    dialog.Dir1->setFocus();
    dialog.Dir1->setCurrentRow(oben);
    // Return in the folder list opens the selected folder. It must not reach the default button as
    // well, since that would accept the proposal and close the dialog, as Return in the path field
    // does.
    QTest::keyClick(dialog.Dir1, Qt::Key_Return);
    EXPECT_EQ(dialog.aktuellerOrdner(), ordner());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(DateiDialogTest, DateiDialogRunsTheWholeCallingSequence)
{
    // dateiDialog does not come back until its dialog is closed, so the click has to be queued
    // beforehand. The timer fires once the dialog's event loop runs, and by then the dialog is the
    // active modal widget.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<frmDlgOpen*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Daten speichern unter");
        QTest::mouseClick(dialog->OpenButton, Qt::LeftButton);
    });
    EXPECT_EQ(
        dateiDialog(nullptr, "Daten speichern unter", "*.txt", true, programm.path() + "/Export/daten.txt"),
        ordner("Export") + "daten.txt");

    // Closing the window without accepting counts as cancel and gives no path, which is different
    // from an empty one.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(dateiDialog(nullptr, "Öffne Datei", "*.txt", false), std::nullopt);
    EXPECT_FALSE(G().DateiDialog_OK);
}

} // namespace
} // namespace zv
