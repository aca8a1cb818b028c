// The editors of the layout presets: one design over ten tables, the file choice through the
// engine's project-file dialog, files of the program folder stored by their bare names, and the
// full paths of older databases taken by their file names.
#include "support/firm_fixture.h"
#include "support/temp_folder.h"

#include "app/state/global_state.h"
#include "masterdata/prints/Druckdialog.h"
#include "masterdata/prints/Vorgabeneditor.h"
#include "masterdata/prints/layout_vorgaben.h"
#include "support/preview_pages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zv::test
{
namespace
{

// Drives the preset editors and the print dialogs as a user would, then compares the rows stored,
// the messages shown and the texts left in the fields. The static helpers press a button by its
// object name, fill in a file dialog and collect the captions; the tests combine them with boxes
// and dialogs, which record what was shown. An answer to a modal dialog has to be queued with
// dialogs.next before the click that opens it, since the test goes on only when that dialog is
// closed. layoutDatei is checked by itself, as it takes the folder as an argument.
class VorgabeneditorTest : public FirmTest
{
  protected:
    static void knopf(QDialog& fenster, const char* name)
    {
        // The button is found by its object name. A failed ASSERT leaves only this helper, so the
        // test goes on without the click; the helper must return void for ASSERT to compile.
        auto* button = fenster.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Types the file's name in its folder and presses the dialog's accept button.
    static void waehleDatei(QFileDialog& dialog, const QString& pfad)
    {
        // The folder has to be set first, because the name entered below is bare and is resolved
        // against it: "/tmp/x/Fremd.lbl" becomes the folder "/tmp/x" and the name "Fremd.lbl".
        dialog.setDirectory(QFileInfo(pfad).absolutePath());
        // This is the object name of the line edit inside Qt's own file dialog. A native platform
        // dialog has no such child, and the assertion would stop here.
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QFileInfo(pfad).fileName());
        // QFileDialog declares accept() protected, while QDialog has it as a public slot. The call
        // is virtual, so the file dialog's own checks of the name still run.
        static_cast<QDialog&>(dialog).accept();
    }
    // Collects the texts that end in a colon, which is how the field captions are told from other
    // labels in the window.
    static QStringList beschriftungen(QDialog& fenster)
    {
        QStringList texte;
        for (const QLabel* label : fenster.findChildren<QLabel*>()) {
            if (label->text().endsWith(':'))
                texte << label->text();
        }
        return texte;
    }
};

// What one editor is expected to show and where it stores. The first member is also the key handed
// to vorgabenart, and the texts are UTF-8 because of their umlauts.
struct Mitglied {
    const char* fenster;
    const char* titel;
    const char* tabelle;
    const char* pfadFrage; // the message of Save without a path
    const char* beschriftung;
    // The icon of the box that Next shows at the end of the table: a warning in the three supplier
    // editors, none in the others.
    ui::MessageIcon weiterAmEnde;
};

// Takes each editor through the same round: Next on an empty table, Add, a Save refused for want
// of a path, and a Save that stores one row.
TEST_F(VorgabeneditorTest, EachEditorKeepsItsOwnTableWithItsTexts)
{
    using ui::MessageIcon;
    const Mitglied mitglieder[] = {
        {"EtikettenAusw", "Etiketten-Voreinstellungen", "Etikettenauswahl_Tabelle",
         "Zuerst ein Etikett auswählen", "Etikettbeschreibung:", MessageIcon::None},
        {"ListenAusw", "Listen-Voreinstellungen", "Listenauswahl_Tabelle", "Zuerst eine Liste auswählen",
         "Listenbeschreibung:", MessageIcon::None},
        {"ArtEtikettenAusw", "Artikel-Etiketten-Voreinstellungen", "Artikel_Etikettenauswahl_Tabelle",
         "Zuerst ein Etikett auswählen", "Etikettbeschreibung:", MessageIcon::None},
        {"ArtListenAusw", "Artikel-Listen-Voreinstellungen", "Artikel_Listenauswahl_Tabelle",
         "Zuerst eine Liste auswählen", "Listenbeschreibung:", MessageIcon::None},
        {"Verk_EtikettenAusw", "Etiketten-Voreinstellungen (Mitarbeiter/Verkäufer)",
         "M_Etikettenauswahl_Tabelle", "Zuerst ein Etikett auswählen",
         "Etikettbeschreibung:", MessageIcon::None},
        {"Verk_ListenAusw", "Listen-Voreinstellungen (Mitarbeiter/Verkäufer)", "M_Listenauswahl_Tabelle",
         "Zuerst eine Liste auswählen", "Listenbeschreibung:", MessageIcon::None},
        {"Verk_FormulareAusw", "Formulare-Voreinstellungen (Mitarbeiter/Verkäufer)",
         "M_Formularauswahl_Tabelle", "Zuerst ein Formular auswählen",
         "Formularbeschreibung:", MessageIcon::None},
        {"LftEtikettenAusw", "Etiketten-Voreinstellungen (Lieferanten)", "Lft_Etikettenauswahl_Tabelle",
         "Zuerst ein Etikett auswählen", "Etikettbeschreibung:", MessageIcon::Warning},
        {"LftListenAusw", "Listen-Voreinstellungen (Lieferanten)", "Lft_Listenauswahl_Tabelle",
         "Zuerst eine Liste auswählen", "Listenbeschreibung:", MessageIcon::Warning},
        {"LftFormulareAusw", "Formulare-Voreinstellungen (Lieferanten)", "Lft_Formularauswahl_Tabelle",
         "Zuerst ein Formular auswählen", "Formularbeschreibung:", MessageIcon::Warning},
    };
    // An editor added to vorgabenarten() without a row in this table fails here instead of going
    // unchecked.
    ASSERT_EQ(vorgabenarten().size(), std::size(mitglieder));
    for (const Mitglied& m : mitglieder) {
        SCOPED_TRACE(m.fenster);
        const QString tabelle = QString::fromUtf8(m.tabelle);
        // With the table empty, Next has no record to go to, and the row read back at the end can
        // only be the one saved in this round.
        execute("DELETE FROM " + tabelle);
        Vorgabeneditor fenster(vorgabenart(QString::fromUtf8(m.fenster)));
        fenster.show();
        EXPECT_EQ(fenster.windowTitle(), QString::fromUtf8(m.titel));
        EXPECT_TRUE(beschriftungen(fenster).contains(QString::fromUtf8(m.beschriftung)));
        EXPECT_FALSE(fenster.AuswButton->isVisible()) << "the file button only while a preset is entered";

        boxes.clearShown();
        knopf(fenster, "NextButton");
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown().front().text, "Kein weiterer Datensatz");
        EXPECT_EQ(boxes.shown().front().icon, m.weiterAmEnde);

        knopf(fenster, "AddButton");
        EXPECT_TRUE(fenster.AuswButton->isVisible());
        // The blanks around the description must be gone in the stored row: "  Standard  " is read
        // back as "Standard".
        fenster.text(0)->setText(QStringLiteral("  Standard  "));
        boxes.clearShown();
        knopf(fenster, "SaveButton");
        // The refused Save leaves the window in entry, so the path can be added and Save pressed
        // again without another Add.
        EXPECT_EQ(meldungen(), QStringList{QString::fromUtf8(m.pfadFrage)});
        // Blanks and a Windows folder together: both are cut off on any platform, and
        // "Standard.dat" ends up in the path column and in the name column alike.
        fenster.text(1)->setText(QStringLiteral(" C:\\Programme\\Vendrak\\Standard.dat "));
        knopf(fenster, "SaveButton");
        EXPECT_EQ(rows("SELECT Beschreibung, Pfad_Dateiname, Dateiname FROM " + tabelle),
                  QStringList{"Standard|Standard.dat|Standard.dat"});
        // A successful Save ends the entry, and the file button goes with it.
        EXPECT_FALSE(fenster.AuswButton->isVisible());
    }
}

TEST_F(VorgabeneditorTest, TheEngineDialogFillsOnlyThePathAndACancelKeepsIt)
{
    Vorgabeneditor fenster(vorgabenart("Verk_ListenAusw"));
    fenster.show();
    knopf(fenster, "AddButton");
    // An older value in the field shows two things: the dialog does not open with it chosen, and
    // an accepted choice replaces it.
    fenster.text(1)->setText(QStringLiteral("alt.lst"));
    // Only the path is put together and no file is created, so the dialog has to accept a name
    // that does not exist yet.
    const QString gewaehlt = QDir(folder.path()).filePath("Mitarbeiterliste.lst");
    QString titel;
    // The handler runs while the click below is still waiting for the dialog, so the locals it
    // captures by reference are alive.
    dialogs.next([&](QDialog& dialog) {
        titel = dialog.windowTitle();
        // The cast to a reference throws when the button opens some other kind of dialog, so the
        // handler cannot go on with the wrong one.
        auto& datei = dynamic_cast<QFileDialog&>(dialog);
        // Without a chosen file Qt may report the current folder as the selection, so a folder
        // counts as nothing chosen.
        EXPECT_TRUE(datei.selectedFiles().isEmpty() || QFileInfo(datei.selectedFiles().front()).isDir())
            << "no file is chosen beforehand";
        waehleDatei(datei, gewaehlt);
    });
    knopf(fenster, "AuswButton");
    EXPECT_EQ(titel, "Liste auswählen") << dialogs.shown().join(",").toStdString();
    // The dialog returned a full path in the program folder; the field holds the bare name.
    EXPECT_EQ(fenster.text(1)->text(), "Mitarbeiterliste.lst") << "a list may be a new file";
    EXPECT_TRUE(fenster.text(0)->text().isEmpty()) << "the description stays as it was";

    // The second round cancels. The name from the first round must stay, and no message may
    // appear.
    dialogs.next([](QDialog& dialog) { dialog.reject(); });
    knopf(fenster, "AuswButton");
    EXPECT_EQ(fenster.text(1)->text(), "Mitarbeiterliste.lst");
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(VorgabeneditorTest, OnlyAFileOfTheProgramFolderIsChosenAndStored)
{
    QDir ordner(folder.path());
    // The folder lies below the program folder, so the refusal also covers files in its
    // subfolders: only files directly in it are accepted.
    ASSERT_TRUE(ordner.mkpath("outside"));
    const QString draussen = ordner.filePath("outside/Fremd.lbl");
    QFile f(draussen);
    // The file really exists, which leaves its folder as the reason for the refusal.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    Vorgabeneditor fenster(vorgabenart("EtikettenAusw"));
    fenster.show();
    knopf(fenster, "AddButton");
    fenster.text(0)->setText(QStringLiteral("Fremd"));
    // A valid name stands in the field beforehand, to show that the refused choice does not
    // overwrite it.
    fenster.text(1)->setText(QStringLiteral("Adressetikett.lbl"));
    dialogs.next([&](QDialog& dialog) { waehleDatei(dynamic_cast<QFileDialog&>(dialog), draussen); });
    knopf(fenster, "AuswButton");
    EXPECT_EQ(fenster.text(1)->text(), "Adressetikett.lbl");
    EXPECT_EQ(meldungen(), QStringList{"Nur eine Datei im Programmordner kann gewählt werden."});

    // A path typed or kept from an older database is stored by its file name; a text that ends in
    // no file name is refused.
    struct Fall {
        const char* getippt;
        const char* gespeichert; // nullptr: refused
    };
    // The name is what follows the last slash or backslash. "/tmp/outside/Fremd.lbl" gives
    // "Fremd.lbl", "/tmp/outside/" leaves nothing, and ".." names a folder, so the last two are
    // refused.
    const Fall faelle[] = {{"/tmp/outside/Fremd.lbl", "Fremd.lbl"},
                           {"C:\\Programme\\Vendrak\\Adressen.lbl", "Adressen.lbl"},
                           {"..", nullptr},
                           {"/tmp/outside/", nullptr}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        // Each case starts with an empty table, so a stored row belongs to this case and a refused
        // one can expect no row at all.
        execute("DELETE FROM Etikettenauswahl_Tabelle");
        boxes.clearShown();
        Vorgabeneditor neu(vorgabenart("EtikettenAusw"));
        neu.show();
        // Qt reports a focus widget only for the active window, and the first editor is still
        // open. Without this line the focus check below could fail although the editor set the
        // focus.
        QApplication::setActiveWindow(&neu);
        knopf(neu, "AddButton");
        neu.text(0)->setText(QStringLiteral("Fremd"));
        neu.text(1)->setText(QString::fromUtf8(fall.getippt));
        knopf(neu, "SaveButton");
        if (fall.gespeichert) {
            EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join('|').toStdString();
            const QString name = QString::fromUtf8(fall.gespeichert);
            EXPECT_EQ(rows("SELECT Beschreibung, Pfad_Dateiname, Dateiname FROM Etikettenauswahl_Tabelle"),
                      QStringList{"Fremd|" + name + "|" + name});
        } else {
            EXPECT_EQ(meldungen(), QStringList{"Nur eine Datei im Programmordner kann gewählt werden."});
            // After a refusal the cursor stands in the path field, ready for the correction.
            EXPECT_EQ(QApplication::focusWidget(), neu.text(1));
            EXPECT_TRUE(rows("SELECT Beschreibung FROM Etikettenauswahl_Tabelle").isEmpty());
        }
    }
}

// The result is always built from the given folder and the file name alone. Whether that file
// exists does not matter; an empty result means that the text held no file name.
TEST(Layoutdatei, AStoredPathIsTakenByItsFileNameInTheProgramFolder)
{
    TempFolder programm;
    QFile datei(QDir(programm.path()).filePath("Adressen.lbl"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    const QString hier = QDir(programm.path()).filePath("Adressen.lbl");
    // Fremd.lbl exists here but not in the program folder. The expected path therefore points to a
    // missing file, which shows that an existing file elsewhere does not win.
    TempFolder anderswo;
    QFile fremd(QDir(anderswo.path()).filePath("Fremd.lbl"));
    ASSERT_TRUE(fremd.open(QIODevice::WriteOnly));
    fremd.close();
    // Each pair is the stored text and the path expected. Blanks around a path are cut, both kinds
    // of slash separate folders, and a text ending in a backslash has an empty name and so gives
    // an empty path.
    const std::pair<QString, QString> faelle[] = {
        {"C:\\Programme\\Vendrak\\Adressen.lbl", hier},
        {"D:/alt/Adressen.lbl", hier},
        {hier, hier},
        {"  " + hier + "  ", hier},
        {"Adressen.lbl", hier},
        // A file elsewhere is never read: the name stands for the program folder's file.
        {fremd.fileName(), QDir(programm.path()).filePath("Fremd.lbl")},
        {"C:\\Programme\\Vendrak\\Fehlt.lbl", QDir(programm.path()).filePath("Fehlt.lbl")},
        {"C:\\Programme\\..\\Adressen.lbl\\", ""},
        {"..", ""},
        {"", ""},
    };
    for (const auto& [gespeichert, erwartet] : faelle)
        EXPECT_EQ(layoutDatei(gespeichert, programm.path()), erwartet) << gespeichert.toStdString();
}

TEST_F(VorgabeneditorTest, APresetNamingAFileElsewherePrintsTheProgramFoldersFileOrNone)
{
    execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Ort) VALUES ('K-1', 'Zander', 'Köln')");
    // The single-record mode chosen below prints the customer named here, so the number must match
    // the row just inserted.
    G().Druck_Datensatz = "K-1";
    QDir ordner(folder.path());
    ASSERT_TRUE(ordner.mkpath("outside"));
    // A working layout is copied to the outside folder. If the dialog did read it, a preview would
    // appear instead of the message expected below.
    const QString etikett = QDir(QStringLiteral(ZV_LAYOUT_DIR)).filePath("Adressetikett.lbl");
    ASSERT_TRUE(QFile::copy(etikett, ordner.filePath("outside/Fremd.lbl")));
    // A preview file has its layout's name with the ending LL, so this is where one for the
    // outside layout would be written. The known content gives away any write to it.
    QFile vorschauDraussen(ordner.filePath("outside/Fremd.LL"));
    ASSERT_TRUE(vorschauDraussen.open(QIODevice::WriteOnly));
    vorschauDraussen.write("nicht anfassen");
    vorschauDraussen.close();
    execute("DELETE FROM Etikettenauswahl_Tabelle");
    // The row is inserted directly because the editor would store only the bare name; this way the
    // table holds a full path as older databases do.
    execute("INSERT INTO Etikettenauswahl_Tabelle (Beschreibung, Pfad_Dateiname, Dateiname) VALUES "
            "('Fremd', ?, 'Fremd.lbl')",
            {ordner.filePath("outside/Fremd.lbl")});
    // Not in the program folder: nothing is read or written outside it, and no preview shows.
    {
        Druckdialog dialog(druckdialogart("Etiketten"));
        dialog.show();
        dialog.option(Druckmodus::Datensatz)->click();
        QTest::mouseClick(dialog.PrintButton, Qt::LeftButton);
    }
    EXPECT_EQ(meldungen(),
              QStringList{"Die Layout-Datei \"" + ordner.filePath("Fremd.lbl") + "\" wurde nicht gefunden."});
    // No dialog was recorded, so the print stopped at the message and opened no preview.
    EXPECT_EQ(dialogs.shown(), QStringList{});
    ASSERT_TRUE(vorschauDraussen.open(QIODevice::ReadOnly));
    EXPECT_EQ(vorschauDraussen.readAll(), "nicht anfassen");
    vorschauDraussen.close();

    // The program folder's file of that name is the one printed.
    ASSERT_TRUE(QFile::copy(etikett, ordner.filePath("Fremd.lbl")));
    boxes.clearShown();
    QString seiten;
    {
        Druckdialog dialog(druckdialogart("Etiketten"));
        dialog.show();
        dialog.option(Druckmodus::Datensatz)->click();
        // The answer is queued before the click, and the text of the preview pages is collected in
        // seiten.
        answerWithPreviewPages(seiten);
        QTest::mouseClick(dialog.PrintButton, Qt::LeftButton);
    }
    // The name comes from the customer row, so the pages were really filled with the chosen
    // record.
    EXPECT_TRUE(seiten.contains("Zander")) << seiten.toStdString();
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join('|').toStdString();
    ASSERT_TRUE(vorschauDraussen.open(QIODevice::ReadOnly));
    EXPECT_EQ(vorschauDraussen.readAll(), "nicht anfassen");
}

// A list or label preset whose layout file is gone says which file it looked for, and prints nothing.
TEST_F(VorgabeneditorTest, APresetWhoseLayoutFileIsMissingNamesTheFile)
{
    execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Ort) VALUES ('K-1', 'Zander', 'Köln')");
    G().Druck_Datensatz = "K-1";
    struct Fall {
        const char* dialog;
        const char* tabelle;
        const char* datei;
    };
    for (const Fall& fall : {Fall{"Listen", "Listenauswahl_Tabelle", "Fehlt.lst"},
                             Fall{"Etiketten", "Etikettenauswahl_Tabelle", "Fehlt.lbl"}}) {
        boxes.clearShown();
        // A table name cannot be bound as a parameter and is put into the text; the file names
        // below are bound.
        execute(QStringLiteral("DELETE FROM %1").arg(fall.tabelle));
        execute(QStringLiteral("INSERT INTO %1 (Beschreibung, Pfad_Dateiname, Dateiname) VALUES "
                               "('Weg', ?, ?)")
                    .arg(fall.tabelle),
                {fall.datei, fall.datei});
        {
            Druckdialog dialog(druckdialogart(fall.dialog));
            dialog.show();
            QTest::mouseClick(dialog.PrintButton, Qt::LeftButton);
        }
        // The preset holds only a bare name, while the message gives the full path in the program
        // folder, so the user sees where the file is expected.
        EXPECT_EQ(meldungen(), QStringList{"Die Layout-Datei \"" + QDir(folder.path()).filePath(fall.datei) +
                                           "\" wurde nicht gefunden."})
            << fall.dialog;
        EXPECT_EQ(dialogs.shown(), QStringList{}) << fall.dialog;
    }
}

TEST_F(VorgabeneditorTest, ThePrintDialogsReadThePresetsInFileNameOrder)
{
    // The new firm's own presets would otherwise be counted below.
    execute("DELETE FROM Listenauswahl_Tabelle");
    // The rows are added with b.lst first, so reading them in the order of entry would not pass.
    execute("INSERT INTO Listenauswahl_Tabelle (Beschreibung, Pfad_Dateiname, Dateiname) VALUES "
            "('Zweite', 'C:\\x\\b.lst', 'b.lst'), ('Erste', '/y/a.lst', 'a.lst')");
    const std::vector<Vorgabe> vorgaben = leseVorgaben(firmenDB(), "Listenauswahl_Tabelle");
    ASSERT_EQ(vorgaben.size(), 2u);
    EXPECT_EQ(vorgaben[0].dateiname, "a.lst");
    // The path is handed over as stored, folder included. Reducing it to the file name is left to
    // layoutDatei.
    EXPECT_EQ(vorgaben[0].pfad, "/y/a.lst");
    EXPECT_EQ(vorgaben[1].beschreibung, "Zweite");
}

} // namespace
} // namespace zv::test
