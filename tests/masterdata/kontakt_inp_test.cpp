/*
 * Covers the contact log of a customer in three steps: the rules for times, durations and typed
 * characters without a window, then the window itself, then the deletion of old contacts across
 * all customers. The window takes its customer number from G() when it is built, and its add and
 * edit modes are read there as well. Tests fill the tables first, open the window and then act
 * through its methods or real key events, since some conversions happen while typing or on leaving
 * a field.
 */
#include "app/state/global_state.h"
#include "masterdata/contacts/DatumAusw8.h"
#include "masterdata/contacts/KontaktInp.h"
#include "masterdata/contacts/kontakt_regeln.h"
#include "platform/db/recordset/recordset.h"
#include "platform/ui/grid/bound_grid.h"
#include "support/firm_fixture.h"
#include "support/typing.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace zv::test::kontakt_tests
{
namespace
{

namespace kt = zv::kontakte;

// ---- Rules without a window ----

TEST(KontaktRegeln, TimesAreTidiedWhenLeft)
{
    // An hour alone gets ":00" and a one-digit hour a leading zero, so "9" becomes "09:00".
    // Impossible times and plain text are emptied; the hours end at 23, so "24:00" goes too. "9:5"
    // with its one-digit minute stays as typed.
    const std::pair<const char*, const char*> faelle[] = {
        {"9", "09:00"},     {"14", "14:00"}, {"9:30", "09:30"}, {" 9:30 ", "09:30"},
        {"25", ""},         {"9:5", "9:5"},  {"", ""},          {"x", ""},
        {"10:00", "10:00"}, {"24:00", ""},   {"12:60", ""},     {"ab:cd", ""},
    };
    for (const auto& [getippt, danach] : faelle) {
        EXPECT_EQ(kt::normalisiereZeit(QString::fromUtf8(getippt)), QString::fromUtf8(danach)) << getippt;
    }
}

TEST(KontaktRegeln, DurationIsTheWholeMinutesOnTheDay)
{
    struct Fall {
        const char* datum;
        const char* von;
        const char* bis;
        std::optional<QString> minuten;
    };
    // Both times are taken on the same day, so 23:00 to 01:00 is 60 - 1380 = -1320 and not two
    // hours. "9:5" counts as five past nine, which leaves 10 minutes to 9:15. An impossible date
    // or time gives no value, which differs from "0" for equal times.
    const Fall faelle[] = {
        {"01.02.2024", "10:00", "11:30", QStringLiteral("90")},
        {"01.02.2024", "23:00", "01:00", QStringLiteral("-1320")},
        {"01.02.2024", "9:5", "9:15", QStringLiteral("10")},
        {"01.02.2024", "10:00", "10:00", QStringLiteral("0")},
        {"31.02.2024", "10:00", "11:00", std::nullopt},
        {"01.02.2024", "25:00", "11:00", std::nullopt},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(kt::zeitdifferenzMinuten(fall.datum, fall.von, fall.bis), fall.minuten)
            << fall.von << fall.bis;
    }
}

TEST(KontaktRegeln, TypedCharactersAndCaption)
{
    // The result is the character to insert, or nothing when the key is refused. In the date a
    // comma turns into a dot, and in a time a dot turns into a colon; other text fields take the
    // dot unchanged.
    EXPECT_EQ(kt::getippterBuchstabe(kt::Datum, QLatin1Char(',')), QChar(u'.'));
    EXPECT_EQ(kt::getippterBuchstabe(kt::Datum, QLatin1Char('a')), std::nullopt);
    EXPECT_EQ(kt::getippterBuchstabe(kt::von_Zeit, QLatin1Char('.')), QChar(u':'));
    EXPECT_EQ(kt::getippterBuchstabe(kt::bis_Zeit, QLatin1Char(',')), QChar(u','));
    EXPECT_EQ(kt::getippterBuchstabe(kt::Betreff, QLatin1Char('.')), QChar(u'.'));
    EXPECT_EQ(kt::kontaktKopf("Adler", "Anna", "Hauptstr. 1", "D", "34117", "Kassel"),
              "Kontakt mit Adler Anna , Hauptstr. 1, D- 34117 Kassel");
    // Empty parts vanish with their separators, and the first name is left out when there is no
    // name before it.
    EXPECT_EQ(kt::kontaktKopf("", "Anna", "", "", "", "Kassel"), "Kontakt mit Kassel");
}

// ---- The window ----

class KontaktInpTest : public FirmTest
{
  protected:
    void TearDown() override
    {
        // The window reads the firm and the globals, so it is destroyed before the base class
        // tears down.
        fenster.reset();
        FirmTest::TearDown();
    }
    void kunde(const QString& nummer, const QString& name)
    {
        execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Ort) VALUES (?, ?, 'Kassel')",
                {nummer, name});
    }
    void kontakt(int nummer, const QString& kunde, const QString& datum, const QString& von = {},
                 const QString& bis = {}, const QString& betreff = {})
    {
        execute(
            "INSERT INTO Kontakte_Tabelle (Kontakt_IdentNr, Datensatz_IdentNr, Datum, von_Zeit, bis_Zeit, "
            "Betreff) VALUES (?, ?, ?, ?, ?, ?)",
            {nummer, kunde, datum, von, bis, betreff});
    }
    void oeffne(const QString& kunde)
    {
        // Must be set before the window is built, which picks its customer from here.
        G().Kontakt_Kundennummer = kunde;
        fenster = std::make_unique<KontaktInp>();
        fenster->show();
        fenster->activateWindow();
        QApplication::processEvents();
    }
    QString feld(int i) const { return fenster->feldText(i); }
    QLineEdit* zeile(int i) const { return qobject_cast<QLineEdit*>(fenster->sevText1(i)); }
    // Types like a user: the old text is selected so that typing replaces it, the characters pass
    // the field's key handling, and Tab leaves the field, which sets off the tidying. setText()
    // would skip the key handling.
    void tippeUndVerlasse(int i, const QString& text)
    {
        QWidget* ziel = fenster->sevText1(i);
        ziel->setFocus();
        zeile(i)->selectAll();
        typeText(ziel, text);
        QTest::keyClick(ziel, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // The key goes to the window itself and not to a field, as its shortcuts need.
    void taste(int key)
    {
        QTest::keyClick(fenster.get(), Qt::Key(key));
        QApplication::processEvents();
    }

    std::unique_ptr<KontaktInp> fenster;
};

TEST_F(KontaktInpTest, EmptyLogSaysWhatIsMissingAndShowsTheCustomerInTheCaption)
{
    kunde("K1", "Adler");
    oeffne("K1");
    EXPECT_EQ(fenster->windowTitle(), "Kontakt mit Adler Kassel");
    // Six commands, six messages, compared below in the order of the calls.
    fenster->FirstDaten();
    fenster->LastDaten();
    fenster->NextDaten();
    fenster->PrevDaten();
    fenster->EditDaten();
    fenster->DelDaten();
    EXPECT_EQ(meldungen(),
              (QStringList{"Noch kein Datensatz eingegeben oder ausgewählt",
                           "Noch kein Datensatz eingegeben oder ausgewählt", "Kein weiterer Datensatz",
                           "Kein weiterer Datensatz", "Zuerst einen Datensatz auswählen",
                           "Zuerst einen Datensatz auswählen"}));
    EXPECT_EQ(fenster->sevgrid1()->gridModel().rowCount(), 0);
}

// The month calendar takes clicks: typed text leaves its day as it was.
TEST_F(KontaktInpTest, TheCalendarRefusesTypedText)
{
    kunde("K1", "Adler");
    oeffne("K1");
    QCalendarWidget* kalender = fenster->MonthView1();
    const QDate vorher = kalender->selectedDate();
    typeIntoCalendar(*kalender, QStringLiteral("x5"));
    EXPECT_EQ(kalender->selectedDate(), vorher);
}

TEST_F(KontaktInpTest, ShowsOnlyThisCustomersContactsInDateAndTimeOrderWithTheirDuration)
{
    // The quote in the customer number must survive the lookup as plain data. Contact 3 belongs to
    // another number and has the earliest date, so it would be shown first if the selection let it
    // through.
    kunde("O'Brien", "Adler");
    kontakt(1, "O'Brien", "2024-02-01 00:00:00", "14:00", "14:30", "Zweiter");
    kontakt(2, "O'Brien", "2024-02-01 00:00:00", "10:00", "11:30", "Erster");
    kontakt(3, "x' or '1'='1", "2023-01-01 00:00:00", {}, {}, "Fremd");
    kontakt(4, "O'Brien", "2024-03-01 00:00:00", {}, {}, "Dritter");
    oeffne("O'Brien");
    // Contacts 1 and 2 share a date and were entered in reverse, so the start time decides: 10:00
    // comes before 14:00.
    EXPECT_EQ(feld(kt::Betreff), "Erster");
    EXPECT_EQ(feld(kt::Datum), "01.02.2024");
    EXPECT_EQ(fenster->Label1()->text(), "(90 Minuten)");
    EXPECT_EQ(fenster->sevgrid1()->gridModel().rowCount(), 3);
    QStringList koepfe;
    for (const int spalte : {0, 1, 2, 3, 5, 7})
        koepfe << fenster->sevgrid1()->gridModel().headerData(spalte, Qt::Horizontal).toString();
    EXPECT_EQ(koepfe, (QStringList{"Datum", "von Zeit", "bis Zeit", "Kontakt mit", "Betreff", "Kurztext"}));
    fenster->NextDaten();
    EXPECT_EQ(feld(kt::Betreff), "Zweiter");
    fenster->NextDaten();
    EXPECT_EQ(feld(kt::Betreff), "Dritter");
    // Contact 4 has no times, so the 90 minutes of the first must not remain on the label.
    EXPECT_EQ(fenster->Label1()->text(), "");
    fenster->NextDaten(); // past the last: empty, no message
    EXPECT_EQ(feld(kt::Betreff), "");
    EXPECT_TRUE(meldungen().isEmpty());
    fenster->NextDaten();
    EXPECT_EQ(meldungen(), QStringList{"Kein weiterer Datensatz"});
    // From the empty place behind the last contact, one step back leads to the last one.
    fenster->PrevDaten();
    EXPECT_EQ(feld(kt::Betreff), "Dritter");

    fenster->ZeileGeklickt(1); // the grid's second row, then on from there
    EXPECT_EQ(feld(kt::Betreff), "Zweiter");
    fenster->NextDaten();
    EXPECT_EQ(feld(kt::Betreff), "Dritter");
}

TEST_F(KontaktInpTest, NewContactsAreNumberedAboveTheHighestAndSavedOneAfterAnother)
{
    kunde("K1", "Adler");
    // These belong to another customer but use up the numbers 1 to 5. Numbering runs over the
    // whole table, so the first contact of K1 gets 6.
    for (int nummer = 1; nummer <= 5; ++nummer) {
        kontakt(nummer, "K2", "2024-01-01 00:00:00");
    }
    oeffne("K1");
    fenster->AddDaten();
    // Adding a contact has a mode of its own; Neu_Modus, which the customer mask uses, must stay
    // untouched.
    EXPECT_TRUE(G().Kontakt_Neu_Modus);
    EXPECT_FALSE(G().Neu_Modus);
    EXPECT_FALSE(fenster->sevgrid1()->isVisible());
    // A contact needs a date. The refused save names the missing date and puts the focus into its
    // field.
    fenster->SaveDaten(); // no date
    EXPECT_EQ(meldungen(), QStringList{"Zuerst ein Datum eingeben"});
    EXPECT_TRUE(fenster->sevText1(kt::Datum)->hasFocus());
    // Two steps lead to the result: each comma becomes a dot while typing, giving "1.2.2024", and
    // leaving the field fills up to "01.02.2024". The time below works alike, from "9.30" through
    // "9:30" to "09:30".
    tippeUndVerlasse(kt::Datum, "1,2,2024");
    EXPECT_EQ(feld(kt::Datum), "01.02.2024");
    tippeUndVerlasse(kt::von_Zeit, "9.30");
    EXPECT_EQ(feld(kt::von_Zeit), "09:30");
    tippeUndVerlasse(kt::bis_Zeit, "10");
    EXPECT_EQ(feld(kt::bis_Zeit), "10:00");
    // Blanks alone are stored as null, and blanks around a text are cut off, as the rows read back
    // below show.
    zeile(kt::Betreff)->setText("   ");
    zeile(kt::Kontakt_mit)->setText(" Frau Berg ");
    fenster->SaveDaten();
    EXPECT_TRUE(G().Kontakt_Neu_Modus); // the next contact of the series
    EXPECT_EQ(feld(kt::Datum), "");
    // An impossible day is emptied on leaving the field, without a message.
    tippeUndVerlasse(kt::Datum, "31.02.2024");
    EXPECT_EQ(feld(kt::Datum), "");
    tippeUndVerlasse(kt::Datum, "3.2.2024");
    // Another workstation took the next number meanwhile.
    kontakt(7, "K9", "2020-01-01 00:00:00");
    // The number is settled on saving, not when the entry begins: 7 was taken while this contact
    // was in hand, so it is stored as 8.
    fenster->SaveDaten();
    EXPECT_EQ(
        rows("SELECT Kontakt_IdentNr, Datensatz_IdentNr, strftime('%d.%m.%Y', Datum), von_Zeit, bis_Zeit, "
             "Kontakt_mit, Betreff FROM Kontakte_Tabelle WHERE Datensatz_IdentNr = 'K1' ORDER BY "
             "Kontakt_IdentNr"),
        (QStringList{"6|K1|01.02.2024|09:30|10:00|Frau Berg|<null>",
                     "8|K1|03.02.2024|<null>|<null>|<null>|<null>"}));
    // Ends the series. The third entry, still empty, is dropped, so the grid shows two contacts.
    fenster->CancelDaten();
    EXPECT_FALSE(G().Kontakt_Neu_Modus);
    EXPECT_EQ(feld(kt::Kontakt_mit), "Frau Berg"); // the earliest of the customer
    EXPECT_EQ(fenster->sevgrid1()->gridModel().rowCount(), 2);
    // The refused first save is still the one message; neither the impossible day nor the two good
    // saves added another.
    EXPECT_EQ(meldungen(), QStringList{"Zuerst ein Datum eingeben"});
}

TEST_F(KontaktInpTest, EditAndCancelAndTheEscapeGuard)
{
    kunde("K1", "Adler");
    kontakt(1, "K1", "2024-02-01 00:00:00", "10:00", "11:00", "Besuch");
    oeffne("K1");
    fenster->EditDaten();
    EXPECT_TRUE(G().Kontakt_Edit_Modus);
    zeile(kt::Betreff)->setText("Anruf");
    // Were Escape to close the window here, the text being edited would be lost.
    taste(Qt::Key_Escape); // nothing in entry mode
    EXPECT_TRUE(fenster->isVisible());
    fenster->CancelDaten();
    EXPECT_EQ(feld(kt::Betreff), "Besuch");
    EXPECT_EQ(scalar("SELECT Betreff FROM Kontakte_Tabelle").toString(), "Besuch");
    // The first Escape after a cancel does nothing, so that pressing it once more out of habit
    // does not close the window.
    taste(Qt::Key_Escape); // swallowed once after a cancel
    EXPECT_TRUE(fenster->isVisible());

    fenster->EditDaten();
    zeile(kt::Betreff)->setText(" Anruf ");
    zeile(kt::bis_Zeit)->setText("11:45");
    fenster->SaveDaten();
    // From 10:00 to the new end at 11:45; the label is worked out again on saving.
    EXPECT_EQ(fenster->Label1()->text(), "(105 Minuten)");
    EXPECT_FALSE(G().Kontakt_Edit_Modus);
    EXPECT_EQ(rows("SELECT Kontakt_IdentNr, Betreff FROM Kontakte_Tabelle"), QStringList{"1|Anruf"});
    EXPECT_EQ(feld(kt::Betreff), "Anruf");
    // After a save, unlike after a cancel, the first Escape closes the window.
    taste(Qt::Key_Escape);
    EXPECT_FALSE(fenster->isVisible());
}

TEST_F(KontaktInpTest, DeleteAsksAndShowsTheNextContact)
{
    kunde("K1", "Adler");
    kontakt(1, "K1", "2024-01-01 00:00:00", {}, {}, "Eins");
    kontakt(2, "K1", "2024-01-02 00:00:00", {}, {}, "Zwei");
    oeffne("K1");
    // The first try is declined, the second confirmed. "Zwei" is left at the end because the
    // declined try kept "Eins" in place and in view for the second to remove.
    boxes.answer(ui::MessageButton::No);
    fenster->DelDaten();
    boxes.answer(ui::MessageButton::Yes);
    fenster->DelDaten();
    EXPECT_EQ(feld(kt::Betreff), "Zwei");
    EXPECT_EQ(rows("SELECT Betreff FROM Kontakte_Tabelle"), QStringList{"Zwei"});
    EXPECT_EQ(fenster->sevgrid1()->gridModel().rowCount(), 1);
}

// "Hinzufügen" hides the button row and the grid and shows the calendar and "Speichern", but every
// field stays where it stood: a user typing as they look lands in the field they see.
TEST_F(KontaktInpTest, AddingMovesNoField)
{
    kunde("K1", "Adler");
    kontakt(1, "K1", "2024-02-01 00:00:00", "10:00", "11:00", "Besuch");
    oeffne("K1");
    // Positions are taken relative to the window, not to the field's parent, so that a container
    // that moves with its fields is noticed as well.
    const auto orte = [this] {
        std::vector<QRect> rechtecke;
        for (int i = 0; i < kt::Anzahl_Felder; ++i) {
            QWidget* box = fenster->sevText1(i);
            rechtecke.emplace_back(box->mapTo(fenster.get(), QPoint(0, 0)), box->size());
        }
        return rechtecke;
    };
    const std::vector<QRect> vorher = orte();
    fenster->findChild<QPushButton*>("AddButton")->click();
    // Pending layout work is carried out before the fields are measured; without it the old places
    // could be read by mistake.
    QApplication::processEvents();
    ASSERT_TRUE(G().Kontakt_Neu_Modus);
    EXPECT_EQ(orte(), vorher);
    fenster->findChild<QPushButton*>("CancelButton")->click();
    QApplication::processEvents();
    EXPECT_EQ(orte(), vorher);
}

// The messages of an empty log carry their icons: Edit informs, the rest warn, a step past the end
// has none.
TEST_F(KontaktInpTest, TheMessagesOfAnEmptyLogCarryTheirIcons)
{
    kunde("K1", "Adler");
    oeffne("K1");
    // Pointers to the window's commands, each with the icon its message must carry on an empty
    // log.
    const std::pair<void (KontaktInp::*)(), ui::MessageIcon> faelle[] = {
        {&KontaktInp::FirstDaten, ui::MessageIcon::Warning},
        {&KontaktInp::NextDaten, ui::MessageIcon::None},
        {&KontaktInp::PrevDaten, ui::MessageIcon::None},
        {&KontaktInp::EditDaten, ui::MessageIcon::Information},
        {&KontaktInp::DelDaten, ui::MessageIcon::Warning},
    };
    for (const auto& [befehl, symbol] : faelle) {
        // Clears the box of the round before, so that the count of one belongs to this command.
        boxes.clearShown();
        ((*fenster).*befehl)();
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].icon, symbol) << boxes.shown()[0].text.toStdString();
    }
}

// F2, F3 and the page keys act while browsing and do nothing while a contact is in hand.
TEST_F(KontaktInpTest, TheWindowKeysActOnlyWhileBrowsing)
{
    kunde("K1", "Adler");
    kontakt(1, "K1", "2024-01-01 00:00:00", {}, {}, "Eins");
    kontakt(2, "K1", "2024-01-02 00:00:00", {}, {}, "Zwei");
    kontakt(3, "K1", "2024-01-03 00:00:00", {}, {}, "Drei");
    oeffne("K1");
    // The window opens on "Eins", the earliest. Each step starts where the one before ended: End
    // to the third, Home back to the first, then one forward and one back.
    const std::pair<int, const char*> schritte[] = {
        {Qt::Key_End, "Drei"}, {Qt::Key_Home, "Eins"}, {Qt::Key_PageDown, "Zwei"}, {Qt::Key_PageUp, "Eins"}};
    for (const auto& [key, betreff] : schritte) {
        taste(key);
        EXPECT_EQ(feld(kt::Betreff), betreff) << key;
    }
    taste(Qt::Key_F3);
    EXPECT_TRUE(G().Kontakt_Edit_Modus);
    // Had a page key got through, the field would show another contact; had F2, the add mode would
    // be on.
    for (const int key : {Qt::Key_PageDown, Qt::Key_End, Qt::Key_F2}) {
        taste(key);
    }
    EXPECT_TRUE(G().Kontakt_Edit_Modus);
    EXPECT_FALSE(G().Kontakt_Neu_Modus);
    EXPECT_EQ(feld(kt::Betreff), "Eins");
    fenster->CancelDaten();
    // Works again as soon as the edit is cancelled, and the new contact starts with empty fields.
    taste(Qt::Key_F2);
    EXPECT_TRUE(G().Kontakt_Neu_Modus);
    EXPECT_EQ(feld(kt::Betreff), "");
    EXPECT_TRUE(meldungen().isEmpty());
}

// ---- Deleting old contacts ----

class AlteKontakteTest : public FirmTest
{
  protected:
    void kontakt(int nummer, const QString& kunde, const QString& datum)
    {
        execute("INSERT INTO Kontakte_Tabelle (Kontakt_IdentNr, Datensatz_IdentNr, Datum) VALUES (?, ?, ?)",
                {nummer, kunde, datum});
    }
    void antworteDatum(const QString& datum)
    {
        // Queued before the deletion is called, because the dialog runs inside that call and the
        // test gets no turn until it is closed. The cast to a reference throws if another dialog
        // appears.
        dialogs.next([datum](QDialog& dialog) {
            auto& auswahl = dynamic_cast<DatumAusw8&>(dialog);
            auswahl.Text1->setText(datum);
            auswahl.OKButton->click();
        });
    }
};

TEST_F(AlteKontakteTest, TheDayItselfAndEveryCustomersContactsGoAndTheCountIsSaid)
{
    // The limit is 31.12.2016. Contact 2 lies on that day at 17:45 and must go too, so the whole
    // day counts and not just its midnight. Contact 3 begins the next day and stays. That makes
    // three deleted, from three customers.
    kontakt(1, "K1", "2016-12-31 00:00:00");
    kontakt(2, "K2", "2016-12-31 17:45:00");
    kontakt(3, "K1", "2017-01-01 00:00:00");
    kontakt(4, "K3", "2010-05-05 00:00:00");
    antworteDatum("31,12,2016");
    boxes.answer(ui::MessageButton::Yes);
    loescheAlteKontakte(nullptr);
    EXPECT_EQ(meldungen(),
              (QStringList{"Kontakte aller Kunden bis zum 31.12.2016 löschen ?", "3 Kontakte gelöscht"}));
    EXPECT_EQ(rows("SELECT Kontakt_IdentNr FROM Kontakte_Tabelle"), QStringList{"3"});
}

TEST_F(AlteKontakteTest, NoDeletesNothingAndAFailureIsSaidWithNothingDeleted)
{
    kontakt(1, "K1", "2016-01-01 00:00:00");
    kontakt(2, "K2", "2016-02-01 00:00:00");
    antworteDatum("01.06.2016");
    boxes.answer(ui::MessageButton::No);
    loescheAlteKontakte(nullptr);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Kontakte_Tabelle").toInt(), 2);

    // The trigger blocks contact 2 but lets contact 1 go. That both are still there at the end
    // shows that the deletion is all or nothing.
    execute("CREATE TRIGGER gesperrt BEFORE DELETE ON Kontakte_Tabelle WHEN OLD.Kontakt_IdentNr = 2 BEGIN "
            "SELECT RAISE(ABORT, 'Datensatz gesperrt'); END");
    antworteDatum("01.06.2016");
    boxes.answer(ui::MessageButton::Yes);
    loescheAlteKontakte(nullptr);
    // Messages add up over both runs: the declined question, the confirmed question and the error.
    ASSERT_EQ(meldungen().size(), 3);
    EXPECT_TRUE(meldungen().last().contains("Datensatz gesperrt")) << meldungen().last().toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Kontakte_Tabelle").toInt(), 2);
}

TEST_F(AlteKontakteTest, TheDialogRefusesAnEmptyOrImpossibleDay)
{
    // The dialog is never opened; clicking its button runs the check directly.
    DatumAusw8 dialog;
    for (const char* text : {"", "31.02.2017"}) {
        dialog.Text1->setText(QString::fromUtf8(text));
        dialog.OKButton->click();
        EXPECT_EQ(meldungen().last(), "Zuerst ein Datum eingeben");
    }
    // Refused input leaves the result at 0, the value for a dialog that was not confirmed.
    EXPECT_EQ(G().Dialog_Ergebnis, 0);
    // Set without typing, so the commas are still there when the button is clicked. The check
    // itself accepts them and completes the two-digit year: "1,2,17" becomes "01.02.2017".
    dialog.Text1->setText("1,2,17");
    dialog.OKButton->click();
    EXPECT_EQ(G().Datum_Von, "01.02.2017");
    EXPECT_EQ(G().Dialog_Ergebnis, 1);
}

} // namespace
} // namespace zv::test::kontakt_tests
