/*
 * Starts the real main window on prepared firm files and checks how the record half and the shell
 * around it work together: toolbar lock, record count, settings files, change of firm, access keys
 * and closing during an entry. Files and settings are written before starte(), which builds the
 * window from them; afterwards the tests act through menu items and the mask. The modes are read
 * from the shared globals in G(), which the window and its mask both follow.
 */
#include "app/main_window_test_support.h"

#include "app/state/customer_panel_hook.h"
#include "eintrag_beim_schliessen.h"
#include "masterdata/customers/KundenMaske.h"
#include "masterdata/kinds/kunden_regeln.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "masterdata/masterdata_registration.h"
#include "support/typing.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <map>

namespace zv::test
{
namespace
{

// The texts that Alt and a letter reach in the main window, by their letter: the menu bar's titles
// (a switched-off menu still takes its key) and the shown, enabled controls with an access key.
std::map<int, QStringList> zugriffstasten(KundenInp& haupt)
{
    std::map<int, QStringList> tasten;
    // A text with "&S" gives Alt+S; one without a marked letter gives an empty sequence and is
    // left out. The key and its modifier are combined into one int to serve as the map key.
    const auto nimm = [&tasten](const QString& text) {
        const QKeySequence taste = QKeySequence::mnemonic(text);
        if (!taste.isEmpty()) {
            tasten[taste[0].toCombined()] << text;
        }
    };
    for (QAction* titel : haupt.menuBar()->actions()) {
        if (titel->isVisible()) {
            nimm(titel->text());
        }
    }
    // isVisibleTo() asks whether the control would show along with the main window, so the answer
    // does not depend on the window itself being on screen. A control in a hidden container is
    // still ruled out.
    const auto erreichbar = [&haupt](QWidget* w) { return w->isVisibleTo(&haupt) && w->isEnabled(); };
    for (QAbstractButton* knopf : haupt.findChildren<QAbstractButton*>()) {
        if (erreichbar(knopf)) {
            nimm(knopf->text());
        }
    }
    // A label passes its key on to its buddy, so it counts when there is one and both can be
    // reached.
    for (QLabel* beschriftung : haupt.findChildren<QLabel*>()) {
        if (beschriftung->buddy() && erreichbar(beschriftung) && erreichbar(beschriftung->buddy())) {
            nimm(beschriftung->text());
        }
    }
    for (QGroupBox* rahmen : haupt.findChildren<QGroupBox*>()) {
        if (erreichbar(rahmen)) {
            nimm(rahmen->title());
        }
    }
    // A key with more than one text in its list is shared by several controls.
    return tasten;
}

// The record half in the real main window, as the program registers it.
class Hauptfenster : public MainWindowTest
{
  protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        registerMasterdataWindows();
    }
    // The factory set by registerMasterdataWindows() is emptied after the base class has torn
    // down, so that later tests in the same process do not inherit the record half.
    void TearDown() override
    {
        MainWindowTest::TearDown();
        registerCustomerRecordHalfFactory({});
    }
};

TEST_F(Hauptfenster, ShowsTheFirstCustomerAndLocksTheShellWhileAdding)
{
    // The names are passed in the order Zander, Adler; Adler in the mask shows that the records
    // are taken sorted by name, not as entered.
    startdatei(firma("Firma.mdb", {"Zander", "Adler"}));
    KundenInp& haupt = starte();
    auto* maske = qobject_cast<KundenMaske*>(haupt.Kundenhaelfte());
    ASSERT_TRUE(maske);
    EXPECT_EQ(maske->boxText(kunden::Name_Firma), "Adler");
    EXPECT_EQ(haupt.DSatzPanel->text(), "Datensätze: 2");
    menue("mnuWorkAddKunde");
    EXPECT_TRUE(G().Neu_Modus);
    EXPECT_FALSE(haupt.Toolbar1->isEnabled());
    // Cancelling must undo both effects of the menu item: the toolbar is unlocked and the customer
    // shown before comes back.
    maske->CancelDaten();
    EXPECT_TRUE(haupt.Toolbar1->isEnabled());
    EXPECT_EQ(maske->boxText(kunden::Name_Firma), "Adler");
}

TEST_F(Hauptfenster, TheRecordCountFollowsEachCustomerAdded)
{
    startdatei(firma("Firma.mdb", {"Zander", "Adler"}));
    KundenInp& haupt = starte();
    auto* maske = qobject_cast<KundenMaske*>(haupt.Kundenhaelfte());
    ASSERT_TRUE(maske);
    menue("mnuWorkAddKunde");
    // The menu item is chosen once for two customers, because saving a new customer goes straight
    // on to the next empty one. The count goes from 2 to 4.
    for (const char* name : {"Berger", "Claasen"}) {
        auto* box = qobject_cast<QLineEdit*>(maske->Text1(kunden::Name_Firma));
        ASSERT_TRUE(box);
        box->setText(QString::fromLatin1(name));
        maske->SaveDaten();
    }
    EXPECT_EQ(haupt.DSatzPanel->text(), "Datensätze: 4");
    // The entry begun after the second save was never stored, so cancelling it leaves the count
    // alone.
    maske->CancelDaten();
    EXPECT_EQ(haupt.DSatzPanel->text(), "Datensätze: 4");
}

TEST_F(Hauptfenster, ShowsTheSortAndTheQuickSearchFieldOfTheSettingsFilesAndKeepsTheFieldOnClose)
{
    startdatei(firma("Firma.mdb", {"Zander", "Adler"}));
    // Has to be written before the window starts, which reads it then. The number is a position in
    // the quick search list counted from 0, so 7 is "Stichwort".
    schreibeEinzelnesElement(Feldname_Datei, QStringLiteral("7"));
    KundenInp& haupt = starte();
    auto* maske = qobject_cast<KundenMaske*>(haupt.Kundenhaelfte());
    ASSERT_TRUE(maske);
    EXPECT_EQ(maske->Label4()->text(), "Sortierung: [Name_Firma],[Vorname],[Ort],[Strasse]");
    QStringList felder;
    for (int i = 0; i < maske->Combo2()->count(); ++i) {
        felder << maske->Combo2()->itemText(i);
    }
    EXPECT_EQ(felder, QStringList({"Kundennummer", "Name_Firma", "Vorname", "Zusatz", "Strasse", "Plz", "Ort",
                                   "Stichwort", "Freifeld1"}));
    EXPECT_EQ(maske->Combo2()->currentText(), "Stichwort");

    // Position 4 is "Strasse". The choice reaches the settings file on close, where the last line
    // of the test reads it back.
    maske->Combo2()->setCurrentIndex(4);
    // The answer is queued before close(), because the backup question comes up while close() is
    // running.
    boxes.answer(ui::MessageButton::No);
    haupt.close();
    EXPECT_EQ(boxes.shownTexts(), QStringList{"Datensicherung durchführen ?"});
    EXPECT_EQ(liesErstesElement(Feldname_Datei), "4");
}

// Firm A with its own lists, bank, caption and hide mark, then firm B whose tables hold none of
// them: every one of A's values is gone, in the globals and in the record half alike.
TEST_F(Hauptfenster, AnotherFirmShowsItsOwnListsBanksCaptionsAndMarksNeverThoseOfTheFirmBefore)
{
    const QString a = firma("A.mdb", {"Adler"});
    {
        // The block ends this connection before the main window opens the same file.
        db::Database db = db::Database::open(a);
        db.execute("INSERT INTO Anrede_Tabelle (Anrede) VALUES ('Herr')");
        db.execute("INSERT INTO Bankname_Tabelle (Bank1) VALUES ('Altbank')");
        db.execute("UPDATE Freifeld_Tabelle1 SET Freifeld = 'Branche'");
        db.execute("UPDATE KundenAusbl_Tabelle SET Ausblenden = 1");
    }
    const QString b = firma("B.mdb", {"Berger"});
    {
        // Firm B has no caption row and no hide mark row at all, so nothing read from it could
        // overwrite what firm A left behind.
        db::Database db = db::Database::open(b);
        db.execute("DELETE FROM Freifeld_Tabelle1");
        db.execute("DELETE FROM KundenAusbl_Tabelle");
    }
    startdatei(a);
    KundenInp& haupt = starte();
    auto* maske = qobject_cast<KundenMaske*>(haupt.Kundenhaelfte());
    ASSERT_TRUE(maske);
    // First checks that firm A's values really arrived; otherwise their absence after the change
    // of firm would prove nothing.
    const int frei = customerKind().renameablePositions.front();
    ASSERT_EQ(maske->Beschriftung(frei)->text(), "Branche");
    ASSERT_EQ(G().Kunden_Ausblenden[5], "1");
    ASSERT_EQ(qobject_cast<QComboBox*>(maske->Text1(kunden::Bank))->count(), 1);

    // The scripted file dialog must be in place before the menu item runs, since the item asks for
    // the file at once.
    DateiDialogSkript dialog({b});
    menue("mnuDateiLoad");

    ASSERT_EQ(G().DB_Pfad, b);
    // With no caption stored in firm B, the startup caption takes its place, on the label and in
    // the globals alike.
    EXPECT_EQ(maske->Beschriftung(frei)->text(), schema::startupCustomerCaptions().front());
    EXPECT_EQ(G().Freifelder_Kunden[0], schema::startupCustomerCaptions().front());
    EXPECT_EQ(G().Kunden_Ausblenden[5], "");
    EXPECT_EQ(G().Firmenbanken[0].Bankname, "");
    EXPECT_EQ(qobject_cast<QComboBox*>(maske->Text1(kunden::Bank))->count(), 0);
    EXPECT_EQ(qobject_cast<QComboBox*>(maske->Text1(kunden::Anrede))->count(), 0);

    // The hide marks read again after their dialog follow the same rule.
    G().Kunden_Ausblenden[5] = "1";
    // The mark was just set by hand and firm B has no row for it. A reload that copied found rows
    // without emptying the old values first would leave the "1" standing.
    maske->firmenteilNeuLaden(Firmenteil::Ausblenden);
    EXPECT_EQ(G().Kunden_Ausblenden[5], "");
}

TEST_F(Hauptfenster, NoTwoControlsShareAnAccessKeyInAnyMode)
{
    startdatei(firma("Firma.mdb", {"Adler"}));
    KundenInp& haupt = starte();
    auto* maske = qobject_cast<KundenMaske*>(haupt.Kundenhaelfte());
    ASSERT_TRUE(maske);
    // The keys are collected anew for each mode, because a mode changes which controls are shown
    // and enabled, and two controls may share a letter as long as they are never reachable
    // together.
    const auto pruefe = [&haupt](const char* modus) {
        for (const auto& [taste, texte] : zugriffstasten(haupt)) {
            EXPECT_EQ(texte.size(), 1) << modus << ": " << texte.join(" / ").toStdString();
        }
    };
    pruefe("browse");
    menue("mnuWorkAddKunde");
    ASSERT_TRUE(G().Neu_Modus);
    pruefe("add");
    EXPECT_EQ(QKeySequence::mnemonic(maske->SaveButton()->text()), QKeySequence(Qt::ALT | Qt::Key_S));
    maske->CancelDaten();
    menue("mnuWorkEditKunde");
    ASSERT_TRUE(G().Edit_Modus);
    pruefe("edit");
    maske->CancelDaten();
}

// Closing the main window while a customer is being added asks first.
TEST_F(Hauptfenster, AsksBeforeTheCustomerInHandGoes)
{
    // Each answer to the question gets its own file with one customer, so the row count at the end
    // belongs to that case.
    for (const schliessen::Fall& fall : schliessen::Faelle) {
        const QString pfad = firma(QStringLiteral("Firma%1.mdb").arg(int(fall.antwort)), {"Adler"});
        startdatei(pfad);
        boxes.clearShown();
        KundenInp& haupt = starte();
        haupt.show();
        QApplication::processEvents();
        auto* maske = qobject_cast<KundenMaske*>(haupt.Kundenhaelfte());
        ASSERT_TRUE(maske);
        menue("mnuWorkAddKunde");
        maske->Text1(kunden::Name_Firma)->setFocus();
        typeText(maske->Text1(kunden::Name_Firma), "Berg");
        // Answers are used up in the order they are queued: the first is for the question about
        // the customer in hand, the second for the backup question that follows if the window goes
        // on closing.
        boxes.answer(fall.antwort);
        boxes.answer(ui::MessageButton::No); // no backup
        haupt.close();
        ASSERT_FALSE(boxes.shownTexts().isEmpty());
        EXPECT_EQ(boxes.shownTexts().first(), schliessen::Frage) << int(fall.antwort);
        EXPECT_EQ(haupt.isVisible(), !fall.geschlossen) << int(fall.antwort);
        EXPECT_EQ(G().Neu_Modus, !fall.geschlossen) << int(fall.antwort);
        // When the window stays open, one box has been shown and the backup answer is still
        // waiting. Cancelling the entry and closing again uses it up, so that it does not slip
        // into the next round.
        if (!fall.geschlossen) {
            EXPECT_EQ(boxes.shownTexts().size(), 1);
            maske->CancelDaten();
            haupt.close();
        }
        // The window is destroyed before the file is opened again to count what was stored.
        fenster.reset();
        const db::Database db = db::Database::open(pfad);
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Kunden_Tabelle").toInt(), fall.zeilen) << int(fall.antwort);
    }
}

} // namespace
} // namespace zv::test
