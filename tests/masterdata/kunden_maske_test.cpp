/*
 * Drives the customer record half against the firm database and compares the boxes, the messages
 * and the stored rows after each step. Most tests insert rows, call oeffne and then act through
 * the half's methods, through befehl or through key and mouse events. Windows the half would open
 * are replaced by lambdas registered under the window's name, which read or set the G() fields
 * that carry the hand-over. Modal dialogs are worked by a callback that has to be set before the
 * command that opens them. Umnummern builds a half-finished renumbering on top of the common
 * fixture.
 */
#include "kunden_fixture.h"
#include "support/bank_data.h"
#include "support/held_firm_file.h"

#include "app/state/customer_number_hook.h"
#include "app/state/window_registry.h"
#include "documents/store/belegablage.h"
#include "masterdata/kinds/kunden_regeln.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace zv::test
{
namespace
{

using namespace zv::kunden;

class KundenMaskeTest : public KundenTest
{
  protected:
    // Numbers and names rise together, so name order is 1, 2, 3. Two of the three live in Bonn,
    // which gives a town search more than one hit with Berger as the row to be skipped between
    // them.
    void dreiKunden()
    {
        kunde("1", "Adler", "Anna", "Bonn");
        kunde("2", "Berger", "Bert", "Köln");
        kunde("3", "Conrad", "Carl", "Bonn");
    }
    // Reads a single value straight from the firm database, so a check does not depend on what the
    // boxes show.
    QVariant feld(const QString& sql, const QVariantList& params = {})
    {
        return firmenDB().scalar(sql, params);
    }
};

// Opens one customer with a long name, a full IBAN and both dates, then checks at the smallest
// window size that the boxes are readable, wide enough and fixed in place. Size and IBAN position
// are noted while browsing and compared again in edit mode and after cancelling.
TEST_F(KundenMaskeTest, BrowsingShowsReadableBoxesThatKeepTheirPlaces)
{
    kunde("1", QString::fromUtf8("Müller-Lüdenscheidt Bau GmbH"), "Eva", "Bonn");
    // Works without a WHERE because the table holds just the one customer.
    firmenDB().execute("UPDATE Kunden_Tabelle SET IBAN = 'DE89370400440532013000', Erfassungsdatum = "
                       "'2020-05-06 00:00:00', Letzte_Aenderung = '2021-07-08 00:00:00'");
    BankData banken;
    oeffne();
    maske->show();
    // The smallest size the layout allows is the tightest case for the width checks below.
    maske->resize(maske->minimumSizeHint());
    QApplication::processEvents();
    for (int b = 0; b < Anzahl_Boxen; ++b) {
        SCOPED_TRACE(b);
        QWidget* w = maske->Text1(b);
        EXPECT_FALSE(w->isEnabled()); // no input while browsing
        // Disabled widgets are normally painted greyed. The disabled colours must equal the active
        // ones, or the record would be hard to read while browsing.
        for (QPalette::ColorRole rolle : {QPalette::Text, QPalette::Base, QPalette::ButtonText}) {
            EXPECT_EQ(w->palette().color(QPalette::Disabled, rolle),
                      w->palette().color(QPalette::Active, rolle));
        }
    }
    // The boxes show their typical content whole.
    const auto zeigtGanz = [this](int b, const QString& text) {
        // Measures with the box's own font and asks for 8 pixels beyond the bare text.
        QWidget* w = maske->Text1(b);
        return w->width() >= w->fontMetrics().horizontalAdvance(text) + 8;
    };
    EXPECT_TRUE(zeigtGanz(IBAN, "DE89370400440532013000"));
    EXPECT_TRUE(zeigtGanz(Name_Firma, box(Name_Firma)));
    // The row sets no R_Name_Firma, so that box is measured with the text of Name_Firma.
    EXPECT_TRUE(zeigtGanz(R_Name_Firma, box(Name_Firma)));

    // Bank lines, dates and the edit mode come and go without moving anything.
    const QSize vorher = maske->minimumSizeHint();
    // The window may need at most 1326 by 608 pixels, which is a 1366 by 768 screen less the room
    // kept for the main window.
    EXPECT_LE(vorher.width(), 1366 - 40);
    EXPECT_LE(vorher.height(), 768 - 160); // title, menu, toolbar and status bar of the main window
    const QRect ibanVorher = maske->Text1(IBAN)->geometry();
    maske->EditDaten();
    // Leaving the box with Tab matters, since lines that depend on the bank details have to be on
    // screen when the size is compared.
    tippe(BIC, "37040044");
    QApplication::processEvents();
    EXPECT_EQ(maske->minimumSizeHint(), vorher);
    maske->CancelDaten();
    QApplication::processEvents();
    EXPECT_EQ(maske->minimumSizeHint(), vorher);
    EXPECT_EQ(maske->Text1(IBAN)->geometry(), ibanVorher);
}

// With no rows, the first two messages come from FirstDaten and LastDaten, the other two from
// NextDaten and PrevDaten. None of the four may fail or put anything into the name box.
TEST_F(KundenMaskeTest, EmptyTableAnswersEveryBrowseCommand)
{
    oeffne();
    EXPECT_EQ(dsatzText, "Datensätze: 0");
    maske->FirstDaten();
    maske->LastDaten();
    maske->NextDaten();
    maske->PrevDaten();
    EXPECT_EQ(meldungen(), (QStringList{"Noch kein Datensatz eingegeben oder ausgewählt",
                                        "Noch kein Datensatz eingegeben oder ausgewählt",
                                        "Kein weiterer Datensatz", "Kein weiterer Datensatz"}));
    EXPECT_EQ(box(Name_Firma), "");
}

// There is one empty place beyond each end of the list. Stepping from Conrad onto it is silent, a
// further step gives the message and stays there, and a step back returns to Conrad. The front
// works the same way: PrevDaten from Adler shows an empty record and NextDaten brings Adler back.
TEST_F(KundenMaskeTest, BrowsesInNameOrderAndPastBothEnds)
{
    dreiKunden();
    oeffne();
    EXPECT_EQ(dsatzText, "Datensätze: 3");
    EXPECT_EQ(box(Name_Firma), "Adler");
    maske->NextDaten();
    EXPECT_EQ(box(Name_Firma), "Berger");
    maske->LastDaten();
    EXPECT_EQ(box(Name_Firma), "Conrad");
    maske->NextDaten(); // past the end: an empty record, no message
    EXPECT_EQ(box(Name_Firma), "");
    EXPECT_TRUE(meldungen().isEmpty());
    maske->NextDaten();
    // The messages add up over a test until they are cleared, so one entry here also proves that
    // the step before added none.
    EXPECT_EQ(meldungen(), QStringList{"Kein weiterer Datensatz"});
    maske->PrevDaten();
    EXPECT_EQ(box(Name_Firma), "Conrad");
    maske->FirstDaten();
    maske->PrevDaten();
    EXPECT_EQ(box(Name_Firma), "");
    maske->NextDaten();
    EXPECT_EQ(box(Name_Firma), "Adler");
}

TEST_F(KundenMaskeTest, ShowsDatesLabelsAndANullBlockMarkAsNotBlocked)
{
    // The insert leaves out Kunde_Sperren and Letzte_Aenderung, so the block mark is Null and the
    // second label has no date to show.
    firmenDB().execute(
        "INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, LBestellung, Erfassungsdatum, Gruppe) "
        "VALUES ('9', 'Nullsperre', '2017-02-01 00:00:00', '2016-03-05 14:07:00', 'gruppe')");
    firmenDB().execute("INSERT INTO K_Grname_Tabelle (Gruppenname) VALUES ('Gruppe')");
    oeffne();
    EXPECT_EQ(box(LBestellung), "01.02.2017");
    EXPECT_EQ(maske->Label3(0)->text(), "erfasst am 05.03.2016/14:07");
    EXPECT_EQ(maske->Label3(1)->text(), "");
    EXPECT_FALSE(Check1()->isChecked());
    EXPECT_EQ(box(Gruppe), ""); // list entries match case-sensitively
    EXPECT_TRUE(meldungen().isEmpty());
    befehl("BestellDaten"); // a Null mark is not blocked
    EXPECT_EQ(meldungen(), QStringList{"Die Belegerfassung ist noch nicht verfügbar."});
    // No window is registered under BestellInp here, so the command ends in the message, yet the
    // hand-over fields are already filled.
    EXPECT_EQ(G().Akt_Kundennummer, "9");
    EXPECT_EQ(G().Beleg_Anschrift1, "Nullsperre");
}

// The lambda notes the hand-over at the moment the editor opens, which proves that G() is filled
// before the window is called. Each entry reads kind, number and name: "1|9|Editor" for the quote
// and "2|9|Editor" for the order.
TEST_F(KundenMaskeTest, QuoteAndOrderOpenTheRegisteredDocumentEditorWithTheHandOver)
{
    firmenDB().execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma) VALUES ('9', 'Editor')");
    oeffne();
    QStringList geoeffnet;
    registerWindow("BestellInp", [&](QWidget*) {
        geoeffnet
            << QStringLiteral("%1|%2|%3").arg(G().Beleg_Art).arg(G().Akt_Kundennummer, G().Beleg_Anschrift1);
    });
    befehl("AngebotDaten");
    befehl("BestellDaten");
    // The registered lambda holds references to local variables, so it must be gone before the
    // test returns.
    clearWindowRegistry();
    EXPECT_EQ(geoeffnet, QStringList({"1|9|Editor", "2|9|Editor"}));
    EXPECT_TRUE(meldungen().isEmpty());
}

// Runs quote and order once cancelled and once saved. A result of 0 leaves LBestellung at
// 01.02.2017, while 1 puts today's date into both the box and the table. In all four cases
// Letzte_Aenderung keeps its old value and customer 10 stays without a date, so the stamp must
// touch one column of one row.
TEST_F(KundenMaskeTest, ASavedQuoteOrOrderStampsTheLastOrderDateAndACancelledOneDoesNot)
{
    const QDateTime geaendert(QDate(2020, 5, 6), QTime(7, 8));
    firmenDB().execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, LBestellung, Letzte_Aenderung) "
                       "VALUES ('9', 'Stempel', '2017-02-01 00:00:00', ?)",
                       {geaendert});
    kunde("10", "Zweiter");
    oeffne();
    int gespeichert = 0;
    QStringList druckdialoge;
    // Stands in for the editor and reports through Dialog_Ergebnis. It reads gespeichert by
    // reference, so each case sets the answer before it runs its command.
    registerWindow("BestellInp", [&](QWidget*) { G().Dialog_Ergebnis = gespeichert; });
    registerWindow("Formausw3", [&](QWidget*) { druckdialoge << G().Akt_Kundennummer; });
    const QString heute = QDate::currentDate().toString("dd.MM.yyyy");
    const struct {
        const char* fall;
        const char* befehl;
        int gespeichert;
        // Null stands for today, which heute supplies in the loop.
        const char* datum;
    } faelle[] = {{"quote cancelled", "AngebotDaten", 0, "01.02.2017"},
                  {"order cancelled", "BestellDaten", 0, "01.02.2017"},
                  {"quote saved", "AngebotDaten", 1, nullptr},
                  {"order saved", "BestellDaten", 1, nullptr}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        // Puts the old date back before each case, since a saved document would otherwise leave
        // today's date for the next one.
        firmenDB().execute(
            "UPDATE Kunden_Tabelle SET LBestellung = '2017-02-01 00:00:00' WHERE Kundennummer = '9'");
        // Customer 9 is the first by name, Stempel before Zweiter, so this makes it the customer
        // the command acts on.
        maske->FirstDaten();
        gespeichert = fall.gespeichert;
        befehl(fall.befehl);
        const QString erwartet = fall.datum ? QString(fall.datum) : heute;
        EXPECT_EQ(box(LBestellung), erwartet);
        EXPECT_EQ(feld("SELECT LBestellung FROM Kunden_Tabelle WHERE Kundennummer = '9'")
                      .toDate()
                      .toString("dd.MM.yyyy"),
                  erwartet);
        EXPECT_EQ(feld("SELECT Letzte_Aenderung FROM Kunden_Tabelle WHERE Kundennummer = '9'")
                      .toDateTime()
                      .toString("dd.MM.yyyy hh:mm"),
                  "06.05.2020 07:08");
        EXPECT_TRUE(feld("SELECT LBestellung FROM Kunden_Tabelle WHERE Kundennummer = '10'").isNull());
    }
    clearWindowRegistry();
    // Two entries for four runs: the print dialog follows the saved documents and not the
    // cancelled ones.
    EXPECT_EQ(druckdialoge, QStringList({"9", "9"}));
    EXPECT_TRUE(meldungen().isEmpty());
}

// The table is empty, so there is no customer to hand over. Both commands must give the message
// and stop before the registered editor is opened.
TEST_F(KundenMaskeTest, QuoteAndOrderWantACustomerShownFirst)
{
    oeffne();
    bool geoeffnet = false;
    registerWindow("BestellInp", [&](QWidget*) { geoeffnet = true; });
    for (const char* befehlsname : {"AngebotDaten", "BestellDaten"}) {
        befehl(befehlsname);
    }
    clearWindowRegistry();
    EXPECT_FALSE(geoeffnet);
    EXPECT_EQ(meldungen(), QStringList({"Zuerst ein Kunde auswählen", "Zuerst ein Kunde auswählen"}));
}

// The block mark stops the order but not the quote. With Rabatt1 as the only discount, its value
// is taken over directly, and the old value "alt" shows that Auswahl_Rabatt is really replaced.
TEST_F(KundenMaskeTest, BlockedCustomerGetsAQuoteButNoOrder)
{
    firmenDB().execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Rabatt1, Kunde_Sperren) "
                       "VALUES ('9', 'Gesperrt', '5,00', 1)");
    oeffne();
    G().Auswahl_Rabatt = "alt";
    befehl("BestellDaten");
    EXPECT_EQ(meldungen(), QStringList{"Nicht möglich, Kunde ist gesperrt !"});
    befehl("AngebotDaten");
    EXPECT_EQ(G().Beleg_Art, 1);
    EXPECT_EQ(G().Auswahl_Rabatt, "5,00");
}

// Two discounts make the picker open, and its answer comes back in Auswahl_Rabatt. An empty answer
// cancels without a message, "0" goes on without a discount and leaves the field empty, and
// "10,00" goes on with that discount. Since "" and "0" both end as an empty field, the editor
// message is what tells them apart.
TEST_F(KundenMaskeTest, DiscountPickerClosedByItsFrameCancelsTheDocument)
{
    firmenDB().execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Rabatt1, Rabatt2) "
                       "VALUES ('9', 'Rabatt', '5,00', '10,00')");
    oeffne();
    // This start value tells a picker that never opened from one that opened with an empty field.
    QString gesehen = "nicht geöffnet";
    QString antwort;
    registerWindow("RabattAusw", [&](QWidget*) {
        gesehen = G().Auswahl_Rabatt;
        G().Auswahl_Rabatt = antwort;
    });
    G().Auswahl_Rabatt = "alt";
    antwort = ""; // closed by the frame
    befehl("BestellDaten");
    EXPECT_EQ(gesehen, ""); // emptied before the picker opened
    EXPECT_EQ(G().Kunden_Rabatt2, "10,00");
    EXPECT_TRUE(meldungen().isEmpty());
    antwort = "0";
    befehl("BestellDaten");
    EXPECT_EQ(G().Auswahl_Rabatt, "");
    EXPECT_EQ(meldungen(), QStringList{"Die Belegerfassung ist noch nicht verfügbar."});
    antwort = "10,00";
    befehl("AngebotDaten");
    EXPECT_EQ(G().Auswahl_Rabatt, "10,00");
    clearWindowRegistry();
}

// The button tests for a record first, then for the SMTP sender, then for an address, and stops at
// the first one missing. The three clicks before edit mode fail one test each, and only the second
// asks for the SMTP settings, hence a signal count of 1. An address of two blanks counts as none.
TEST_F(KundenMaskeTest, EMailButtonChecksInOrder)
{
    oeffne();
    QSignalSpy smtp(maske.get(), &CustomerRecordHalf::smtpSettingsRequested);
    maske->EMailButton()->click();
    firmenDB().execute(
        "INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, E_Mail) VALUES ('1', 'Post', '  ')");
    // The row was inserted past the open half, so the customers are opened again to bring it up.
    maske->oeffneKunden();
    maske->EMailButton()->click();
    EXPECT_EQ(smtp.count(), 1);
    G().SMTP_Versender = "ich@firma.de";
    maske->EMailButton()->click();
    EXPECT_EQ(meldungen(), (QStringList{"Zuerst einen Datensatz auswählen", "Zuerst SMTP-Stammdaten eingeben",
                                        "Noch keine E-Mail-Adresse eingegeben"}));
    bool geoeffnet = false;
    registerWindow("MailInp", [&](QWidget*) { geoeffnet = true; });
    maske->EditDaten();
    // The text is not saved, so the address must come from the box and not from the table, with
    // the blanks at both ends removed.
    qobject_cast<QLineEdit*>(maske->Text1(E_Mail))->setText(" kein-at-zeichen ");
    maske->EMailButton()->click(); // the box as shown, not tested for its form
    EXPECT_TRUE(geoeffnet);
    EXPECT_EQ(G().Mail_Empfaenger, "kein-at-zeichen");
    clearWindowRegistry();
}

// The sort "[]" ends in an error message. The order label, the customer shown and the position in
// the record set must all stay as they were, because a half-changed state would make the next step
// land on the wrong customer.
TEST_F(KundenMaskeTest, ARefusedSortLeavesTheWindowOnTheCustomerShown)
{
    dreiKunden();
    oeffne();
    maske->NextDaten();
    befehl("Load_Sort_Conf");
    // Has to be set before SortDaten, because the modal dialog holds that call until it is closed.
    beimNaechstenDialog([](QDialog* dialog) {
        for (auto* knopf : dialog->findChildren<QRadioButton*>()) {
            if (knopf->text() == "Eigene") {
                knopf->click(); // no own order stored: five empty fields, the sort "[]"
            }
        }
        for (auto* knopf : dialog->findChildren<QPushButton*>()) {
            if (knopf->text() == "&Sortieren") {
                knopf->click();
            }
        }
    });
    befehl("SortDaten");
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen()[0].startsWith("The following Error occurred:"));
    EXPECT_EQ(maske->Label4()->text(), "Sortierung: [Name_Firma],[Vorname],[Ort],[Strasse]");
    EXPECT_EQ(box(Name_Firma), "Berger");
    maske->NextDaten(); // the record set still stands on the customer shown
    EXPECT_EQ(box(Name_Firma), "Conrad");
}

// Saving a new customer does not end new mode. Number 500000 is stored, the counter moves to
// 500001, and the window is ready for the next customer with that number and an empty name.
// CancelDaten then drops this second, unsaved customer and returns to Neumann, so the count is 1.
TEST_F(KundenMaskeTest, AddProposesTheCounterAndSavingStartsTheNextCustomer)
{
    oeffne();
    QSignalSpy sperre(maske.get(), &CustomerRecordHalf::windowLockChanged);
    maske->AddDaten();
    EXPECT_TRUE(G().Neu_Modus);
    // The signal's first argument is the lock state: true once adding starts, false again after
    // cancelling.
    EXPECT_EQ(sperre.takeLast().at(0).toBool(), true);
    EXPECT_EQ(box(Kundennummer), "500000");
    EXPECT_FALSE(Check1()->isEnabled());
    EXPECT_FALSE(maske->ElasticOne6()->isVisible());
    // The blanks around the name must be gone in the stored row.
    tippe(Name_Firma, "  Neumann ");
    maske->SaveDaten();
    EXPECT_EQ(feld("SELECT Name_Firma FROM Kunden_Tabelle WHERE Kundennummer = '500000'").toString(),
              "Neumann");
    EXPECT_TRUE(feld("SELECT Erfassungsdatum FROM Kunden_Tabelle").isValid());
    EXPECT_EQ(feld("SELECT Kunde_Sperren FROM Kunden_Tabelle").toInt(), 0);
    EXPECT_EQ(feld("SELECT AktKundenNummer FROM Version_Tabelle").toInt(), 500001);
    EXPECT_TRUE(G().Neu_Modus);
    EXPECT_EQ(box(Kundennummer), "500001");
    EXPECT_EQ(box(Name_Firma), "");
    maske->CancelDaten();
    EXPECT_FALSE(G().Neu_Modus);
    EXPECT_EQ(box(Name_Firma), "Neumann");
    EXPECT_EQ(dsatzText, "Datensätze: 1");
    EXPECT_EQ(sperre.takeLast().at(0).toBool(), false);
    EXPECT_TRUE(maske->ElasticOne6()->isVisible());
}

// Another program writing the firm file keeps the save waiting a few seconds under the hourglass;
// then the message names the file, nothing is written, and the customer typed stays in the window
// to be saved once the other program is done.
TEST_F(KundenMaskeTest, ASaveWhileAnotherProgramWritesWaitsAFewSecondsAndKeepsTheCustomerTyped)
{
    oeffne();
    maske->AddDaten();
    tippe(Name_Firma, "Neumann");
    // The real button is clicked here, so the save takes the same way as a user's click.
    auto* speichern = maske->findChild<QPushButton*>(QStringLiteral("SaveButton"));
    expectHeldSave(
        firmenDB().path(), [speichern] { QTest::mouseClick(speichern, Qt::LeftButton); },
        [this] { return meldungen(); });
    EXPECT_EQ(feld("SELECT COUNT(*) FROM Kunden_Tabelle").toInt(), 0);
    EXPECT_TRUE(G().Neu_Modus);
    EXPECT_EQ(box(Kundennummer), "500000");
    EXPECT_EQ(box(Name_Firma), "Neumann");

    // The typed customer is still in the window, so the same click now stores it. The message
    // count stays at 1, which shows that this save gave no message of its own.
    QTest::mouseClick(speichern, Qt::LeftButton);
    EXPECT_EQ(meldungen().size(), 1);
    EXPECT_EQ(feld("SELECT Name_Firma FROM Kunden_Tabelle WHERE Kundennummer = '500000'").toString(),
              "Neumann");
}

// A field of blanks counts as empty. The first save has a blank number and a valid name, the
// second the reverse, so each message belongs to one field. Nothing is written, and new mode stays
// on so the input can be corrected.
TEST_F(KundenMaskeTest, RequiredFieldsAreTestedAfterTrimming)
{
    oeffne();
    maske->AddDaten();
    // setText replaces the proposed number without focus or keys, so the test rests on SaveDaten
    // alone.
    qobject_cast<QLineEdit*>(maske->Text1(Kundennummer))->setText("   ");
    qobject_cast<QLineEdit*>(maske->Text1(Name_Firma))->setText("Name");
    maske->SaveDaten();
    qobject_cast<QLineEdit*>(maske->Text1(Kundennummer))->setText("7");
    qobject_cast<QLineEdit*>(maske->Text1(Name_Firma))->setText("  ");
    maske->SaveDaten();
    EXPECT_EQ(meldungen(),
              (QStringList{" Zuerst 'Kundennummer eingeben'", " Zuerst 'Firma' oder 'Name' eingeben'"}));
    EXPECT_EQ(feld("SELECT COUNT(*) FROM Kunden_Tabelle").toInt(), 0);
    EXPECT_TRUE(G().Neu_Modus);
}

// The proposed number 500000 is already taken. The refusal must not use up a number, so the
// counter stays at 500000. A save under the typed number 777 then succeeds, and the counter still
// moves on to 500001.
TEST_F(KundenMaskeTest, ATakenNumberIsRefusedAndTheCounterStays)
{
    kunde("500000", "Vorhanden");
    oeffne();
    maske->AddDaten();
    qobject_cast<QLineEdit*>(maske->Text1(Name_Firma))->setText("Neu");
    maske->SaveDaten();
    EXPECT_EQ(meldungen(), QStringList{"Kundennummer existiert schon"});
    EXPECT_EQ(feld("SELECT AktKundenNummer FROM Version_Tabelle").toInt(), 500000);
    EXPECT_TRUE(G().Neu_Modus);
    qobject_cast<QLineEdit*>(maske->Text1(Kundennummer))->setText("777");
    maske->SaveDaten();
    EXPECT_EQ(feld("SELECT COUNT(*) FROM Kunden_Tabelle").toInt(), 2);
    EXPECT_EQ(feld("SELECT AktKundenNummer FROM Version_Tabelle").toInt(), 500001);
}

// Each test starts with customer K1 in edit mode and K9 typed as the new number but not yet saved.
// K1 has an invoice and a contact, the rows that must change together with the customer.
class Umnummern : public KundenMaskeTest
{
  protected:
    void SetUp() override
    {
        KundenMaskeTest::SetUp();
        // The program registers the documents' part of a renumbering at start-up.
        registerKundennummernwechsel(&belege::uebertrageKundennummer);
        kunde("K1", "Kunde");
        kunde("K2", "Zweiter");
        firmenDB().execute(
            "INSERT INTO Rechnung_Tabelle (Rechnungsnummer, Kundennummer) VALUES ('400000', 'K1')");
        firmenDB().execute("INSERT INTO Kontakte_Tabelle (Datensatz_IdentNr) VALUES ('K1')");
        // Kunde comes before Zweiter by name, so opening shows K1 and EditDaten acts on it.
        oeffne();
        maske->EditDaten();
        qobject_cast<QLineEdit*>(maske->Text1(Kundennummer))->setText("K9");
    }
    // Gives the numbers held by customer, invoice and contact, in that order. The customer is
    // found by name because its number is what changes, and the other two tables hold a single row
    // each.
    QStringList nummern()
    {
        return {feld("SELECT Kundennummer FROM Kunden_Tabelle WHERE Name_Firma = 'Kunde'").toString(),
                feld("SELECT Kundennummer FROM Rechnung_Tabelle").toString(),
                feld("SELECT Datensatz_IdentNr FROM Kontakte_Tabelle").toString()};
    }
};

// One save changes all three places, ends edit mode and leaves the customer on screen under the
// new number with a change date.
TEST_F(Umnummern, DocumentsAndContactsFollowTheCustomer)
{
    maske->SaveDaten();
    EXPECT_EQ(nummern(), (QStringList{"K9", "K9", "K9"}));
    EXPECT_FALSE(G().Edit_Modus);
    EXPECT_EQ(box(Kundennummer), "K9");
    EXPECT_TRUE(feld("SELECT Letzte_Aenderung FROM Kunden_Tabelle WHERE Kundennummer = 'K9'").isValid());
}

// K2 belongs to the second customer, so the save is refused. Customer, invoice and contact keep
// K1, and the edit stays open for another number.
TEST_F(Umnummern, ATakenNumberChangesNothing)
{
    qobject_cast<QLineEdit*>(maske->Text1(Kundennummer))->setText("K2");
    maske->SaveDaten();
    EXPECT_EQ(meldungen(), QStringList{"Kundennummer existiert schon"});
    EXPECT_EQ(nummern(), (QStringList{"K1", "K1", "K1"}));
    EXPECT_TRUE(G().Edit_Modus);
}

// The trigger makes the contact update fail in the middle of the renumbering. Customer and invoice
// must then still hold K1, so the three updates have to succeed or be undone as one. Otherwise the
// invoice or the contact would point to a number no customer has.
TEST_F(Umnummern, AFailureLeavesEverythingUnchanged)
{
    firmenDB().execute(
        "CREATE TRIGGER sperre BEFORE UPDATE ON Kontakte_Tabelle BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    maske->SaveDaten();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith("The following Error occurred:"));
    EXPECT_EQ(nummern(), (QStringList{"K1", "K1", "K1"}));
    EXPECT_TRUE(G().Edit_Modus);
    firmenDB().execute("DROP TRIGGER sperre");
    maske->SaveDaten(); // the edit is still in hand and can be saved
    EXPECT_EQ(nummern(), (QStringList{"K9", "K9", "K9"}));
}

// Goes through a failed, a declined and a confirmed delete. When the customer row cannot be
// deleted, its contacts must still be there, so all three contacts are counted after the failure.
// The confirmed delete takes both contacts of customer 1 and leaves the one of customer 2.
TEST_F(KundenMaskeTest, DeleteTakesTheContactsAlongOrNothing)
{
    dreiKunden();
    firmenDB().execute("INSERT INTO Kontakte_Tabelle (Datensatz_IdentNr) VALUES ('1'), ('1'), ('2')");
    oeffne();
    firmenDB().execute(
        "CREATE TRIGGER sperre BEFORE DELETE ON Kunden_Tabelle BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    // The answer is set beforehand, because DelDaten asks its question during the call.
    boxes.answer(ui::MessageButton::Yes);
    maske->DelDaten();
    EXPECT_EQ(feld("SELECT COUNT(*) FROM Kontakte_Tabelle").toInt(), 3);
    EXPECT_EQ(feld("SELECT COUNT(*) FROM Kunden_Tabelle").toInt(), 3);
    firmenDB().execute("DROP TRIGGER sperre");
    // Drops the messages of the failed try, so the list below holds just the questions of the next
    // two.
    boxes.clearShown();
    boxes.answer(ui::MessageButton::No);
    maske->DelDaten();
    EXPECT_EQ(feld("SELECT COUNT(*) FROM Kunden_Tabelle").toInt(), 3);
    boxes.answer(ui::MessageButton::Yes);
    maske->DelDaten();
    EXPECT_EQ(meldungen(), (QStringList{"Aktuellen Datensatz löschen?", "Aktuellen Datensatz löschen?"}));
    EXPECT_EQ(feld("SELECT COUNT(*) FROM Kontakte_Tabelle").toInt(), 1);
    EXPECT_EQ(dsatzText, "Datensätze: 2");
    // After a delete the following customer is shown, here Berger after Adler.
    EXPECT_EQ(box(Name_Firma), "Berger");
    maske->LastDaten();
    boxes.answer(ui::MessageButton::Yes);
    maske->DelDaten(); // the last one: an empty record
    EXPECT_EQ(box(Name_Firma), "");
    EXPECT_EQ(dsatzText, "Datensätze: 1");
}

// Search mode limits NextDaten to the hits. Of Adler, Berger, Conrad and Dorn it shows the three
// from Bonn and skips Berger. Stepping past Dorn ends the mode but keeps Dorn on screen, unlike
// plain browsing, which goes on to an empty record.
TEST_F(KundenMaskeTest, SearchModeBrowsesTheHitsUntilNoneIsLeft)
{
    dreiKunden();
    kunde("4", "Dorn", "", "Bonn");
    oeffne();
    QSignalSpy suchmodus(maske.get(), &CustomerRecordHalf::searchModeChanged);
    beimNaechstenDialog([](QDialog* dialog) {
        auto* zeilen = dialog->findChild<QComboBox*>("cFeldname_0");
        // The box number of the town also serves as its position in the dialog's field list.
        zeilen->setCurrentIndex(Ort);
        // Typed in small letters while the rows hold "Bonn", so the search must ignore case.
        dialog->findChild<QLineEdit*>("cEdit_0")->setText("bonn");
        for (auto* knopf : dialog->findChildren<QPushButton*>()) {
            if (knopf->text() == "&Suchen") {
                knopf->click();
            }
        }
    });
    befehl("SeekDaten");
    ASSERT_TRUE(G().Suchmodus_Kunden);
    EXPECT_EQ(maske->session()->criterion(), "[Ort] ='bonn'");
    // The signal carries the mode and the caption that goes with it. Leaving the mode sends false
    // and an empty caption.
    EXPECT_EQ(suchmodus.takeLast(), (QVariantList{true, "Suche nach Datensätzen"}));
    EXPECT_EQ(box(Name_Firma), "Adler");
    maske->NextDaten();
    EXPECT_EQ(box(Name_Firma), "Conrad");
    maske->NextDaten();
    EXPECT_EQ(box(Name_Firma), "Dorn");
    maske->NextDaten(); // no further hit: the customer shown stays, search mode ends
    EXPECT_EQ(meldungen(), QStringList{"Kein weiterer Datensatz gefunden"});
    EXPECT_EQ(box(Name_Firma), "Dorn");
    EXPECT_FALSE(G().Suchmodus_Kunden);
    EXPECT_EQ(suchmodus.takeLast(), (QVariantList{false, ""}));
    // With the mode ended, browsing covers the whole table again, so Berger follows Adler.
    maske->FirstDaten();
    maske->NextDaten();
    EXPECT_EQ(box(Name_Firma), "Berger");
}

// Deleting Adler moves to the next hit, Conrad, and not to Berger, who is next by name. Deleting
// Dorn leaves no hit after it, so the mode ends although Conrad, an earlier hit, still exists.
// Berger and Conrad remain, hence the count of 2.
TEST_F(KundenMaskeTest, DeletingInSearchModeStepsToTheNextHit)
{
    dreiKunden();
    kunde("4", "Dorn", "", "Bonn");
    oeffne();
    // Starts the search with a ready criterion and without the dialog.
    ASSERT_TRUE(maske->findAndShow("[Ort] ='Bonn'"));
    boxes.setDefaultAnswer(ui::MessageButton::Yes);
    maske->DelDaten(); // Adler
    EXPECT_EQ(box(Name_Firma), "Conrad");
    EXPECT_TRUE(G().Suchmodus_Kunden);
    maske->NextDaten();
    maske->DelDaten(); // Dorn, the last hit: search mode ends
    EXPECT_FALSE(G().Suchmodus_Kunden);
    EXPECT_EQ(dsatzText, "Datensätze: 2");
    maske->FirstDaten();
    EXPECT_EQ(box(Name_Firma), "Berger");
}

// A failed search must move neither the display nor the record behind it. The edit afterwards
// proves this, because the new first name has to arrive at customer 2, the one shown.
TEST_F(KundenMaskeTest, ASearchWithoutHitStaysOnTheCustomerShown)
{
    dreiKunden();
    oeffne();
    maske->NextDaten();
    beimNaechstenDialog([](QDialog* dialog) {
        // The quote and the condition are part of the text looked for. Taken as SQL, 1=1 would be
        // true for all rows and the search would report a hit.
        dialog->findChild<QLineEdit*>("cEdit_0")->setText("x' OR 1=1 --");
        for (auto* knopf : dialog->findChildren<QPushButton*>()) {
            if (knopf->text() == "&Suchen") {
                knopf->click();
            }
        }
    });
    befehl("SeekDaten");
    EXPECT_EQ(meldungen(), QStringList{"Datensatz nicht gefunden"});
    EXPECT_FALSE(G().Suchmodus_Kunden);
    EXPECT_EQ(box(Name_Firma), "Berger");
    maske->EditDaten(); // acts on the customer shown
    qobject_cast<QLineEdit*>(maske->Text1(Vorname))->setText("Bernd");
    maske->SaveDaten();
    EXPECT_EQ(feld("SELECT Vorname FROM Kunden_Tabelle WHERE Kundennummer = '2'").toString(), "Bernd");
}

// For the comparison ü counts as u and ß as ss, and case is ignored. So "mul" finds Müller but not
// Mueller, and "STRASS" fits both Straße and Strasser, where the current order decides: Straße
// comes first by name, Strasser from Aachen first by town.
TEST_F(KundenMaskeTest, QuickSearchFoldsUmlautsAndFollowsTheWindowsOrder)
{
    kunde("1", "Straße", "", "Zell");
    kunde("2", "Strasser", "", "Aachen");
    kunde("3", "Müller", "", "Bonn");
    kunde("4", "Mueller", "", "Bonn");
    oeffne();
    maske->Combo2()->setCurrentIndex(1);
    maske->Text3()->setText("mul");
    EXPECT_EQ(box(Name_Firma), "Müller");
    maske->Text3()->setText("STRASS");
    EXPECT_EQ(box(Name_Firma), "Straße");
    beimNaechstenDialog([](QDialog* dialog) {
        for (auto* knopf : dialog->findChildren<QRadioButton*>()) {
            if (knopf->text() == "Ort, Strasse") {
                knopf->click();
            }
        }
        for (auto* knopf : dialog->findChildren<QPushButton*>()) {
            if (knopf->text() == "&Sortieren") {
                knopf->click();
            }
        }
    });
    befehl("SortDaten");
    maske->Text3()->setText("strass");
    EXPECT_EQ(box(Name_Firma), "Strasser"); // Aachen comes first in the town order
}

// The search runs in the column chosen in Combo2 and shows the first fitting row in the current
// order. "bo" fits Adler and Conrad and gives Adler, while "zz" fits nobody and leaves the display
// alone.
TEST_F(KundenMaskeTest, QuickSearchFindsTheFirstBeginningInTheCurrentOrder)
{
    dreiKunden();
    oeffne();
    maske->Combo2()->setCurrentIndex(6); // Ort
    maske->Text3()->setText("kö");
    EXPECT_EQ(box(Name_Firma), "Berger");
    maske->Text3()->setText("bo");
    EXPECT_EQ(box(Name_Firma), "Adler");
    maske->Text3()->setText("zz");
    EXPECT_EQ(box(Name_Firma), "Adler");
    maske->Combo2()->setCurrentIndex(1); // Name_Firma
    // The star stands for any beginning, so "*rger" fits Berger.
    maske->Text3()->setText("*rger");    // a pattern keeps its meaning
    EXPECT_EQ(box(Name_Firma), "Berger");
    maske->Text3()->setText("CON");
    EXPECT_EQ(box(Name_Firma), "Conrad");
    // Quotes, brackets and semicolon are plain search text, and the row count at the end confirms
    // that the table is untouched.
    maske->Text3()->setText("'); DROP TABLE Kunden_Tabelle; --");
    EXPECT_EQ(box(Name_Firma), "Conrad"); // no match: the customer shown stays
    EXPECT_TRUE(meldungen().isEmpty());
    EXPECT_EQ(feld("SELECT COUNT(*) FROM Kunden_Tabelle").toInt(), 3);
}

// While DB_Offen is false, a change of the text must not start a search, so Adler stays. Setting
// the flag back does not catch up on it, and it takes a further change of the text to find Conrad.
TEST_F(KundenMaskeTest, QuickSearchWaitsWhileNoFirmIsOpen)
{
    dreiKunden();
    oeffne();
    maske->Combo2()->setCurrentIndex(1); // Name_Firma
    G().DB_Offen = false;
    maske->Text3()->setText("con");
    EXPECT_EQ(box(Name_Firma), "Adler");
    G().DB_Offen = true;
    // In capitals the text differs from the "con" already in the box, so it counts as a new entry.
    maske->Text3()->setText("CON");
    EXPECT_EQ(box(Name_Firma), "Conrad");
}

} // namespace
} // namespace zv::test
