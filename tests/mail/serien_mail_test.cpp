/*
 * Exercises the window that sends one mail to many recipients, from choosing them in the database
 * to the closing counts. Customers or employees are inserted first, then the window is built for
 * one of the two kinds, filled in and started by a click that returns when the run is over. The
 * local SMTP server keeps what arrived, so the tests compare its recipients, connections and
 * logins with the boxes the user sees. Filters, marked customers, cancelling and refused
 * connections change who gets a mail or end the run early.
 */
#include "app/state/window_registry.h"
#include "mail/AnlageListe.h"
#include "mail/MailAusw.h"
#include "mail/mail_registration.h"
#include "mail/serien_versand.h"
#include "mail_fixture.h"
#include "support/drawn_texts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

namespace zv::test
{
namespace
{

class SerienMailTest : public MailTest
{
  protected:
    void TearDown() override
    {
        // Windows registered by a test may hold references to its local variables, which are gone
        // by now, so the entries are dropped before the base class cleans up.
        clearWindowRegistry();
        MailTest::TearDown();
    }

    // Customer k of a firm: "Firma 01" ... in the order of sending, in Köln when k is even.
    void kunde(int k, const QVariant& eMail)
    {
        // The number is padded to two digits so that sorting by name matches counting: "Firma 02"
        // comes before "Firma 10", whereas "Firma 2" would come after it. A null QVariant stores
        // NULL as the address.
        execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Ort, E_Mail) VALUES (?, ?, ?, ?)",
                {QString::number(k), QStringLiteral("Firma %1").arg(k, 2, 10, QLatin1Char('0')),
                 k % 2 == 0 ? QStringLiteral("Köln") : QStringLiteral("Bonn"), eMail});
    }
    static QString adresse(int k) { return QStringLiteral("kunde%1@beispiel.de").arg(k); }

    static void schreibe(MailAusw& w, const QString& betreff = "Neuheiten", const QString& text = "Hallo")
    {
        w.Text1->setText(betreff);
        w.Text2->setPlainText(text);
    }
    // Lists the recipients in the order of arrival, one entry per mail. A mail with several
    // recipients, or none, yields a text with their number instead, so it cannot pass for an
    // individual mail in a comparison.
    static QStringList empfaenger(const SmtpTestServer& server)
    {
        QStringList alle;
        for (const QJsonObject& mail : server.received()) {
            const QJsonArray an = mail["rcpt_tos"].toArray();
            alle << (an.size() == 1 ? an.at(0).toString() : QStringLiteral("<%1 Empfänger>").arg(an.size()));
        }
        return alle;
    }
};

// Needs neither database nor server, so it does without the fixture.
TEST(Versandadresse, TakesAnAtWithTextOnBothSidesAndNoBlankInside)
{
    // Outer blanks are accepted, inner ones are not. The row with a line break would add a header
    // line if it were let through, so it has to be refused although its first line is a valid
    // address. Umlauts are allowed on both sides of the at sign.
    const std::pair<QVariant, bool> faelle[] = {
        {QVariant(), false},
        {QString(), false},
        {QStringLiteral("   "), false},
        {QStringLiteral("kein-at.de"), false},
        {QStringLiteral("@beispiel.de"), false},
        {QStringLiteral("kunde@"), false},
        {QStringLiteral("ku nde@beispiel.de"), false},
        {QStringLiteral("kunde@beispiel.de\r\nBcc: x@y.de"), false},
        {QStringLiteral("kunde@beispiel.de"), true},
        {QStringLiteral(" kunde@beispiel.de "), true},
        {QStringLiteral("müller@bäckerei.de"), true},
    };
    for (const auto& [adresse, gueltig] : faelle)
        EXPECT_EQ(istVersandadresse(adresse), gueltig) << adresse.toString().toStdString();
}

// Fifty customers, ten of them without a usable address: every other one gets the mail, each one
// of their own, all over one connection, and the closing boxes count both.
TEST_F(SerienMailTest, FiftyCustomersOverOneConnectionWithAnHonestCount)
{
    SmtpTestServer server(SmtpTestServer::Mode::StartTls, Benutzer, Passwort);
    smtpGlobale(server, false, true);
    QStringList erwartet;
    for (int k = 1; k <= 50; ++k) {
        // Every fifth customer has no usable address: 10, 20, 30, 40 and 50 get NULL, while 5, 15,
        // 25, 35 and 45 get a text without an at sign. That leaves 40 recipients, in the order in
        // which they are inserted.
        if (k % 5 == 0)
            kunde(k, k % 10 == 0 ? QVariant() : QVariant(QStringLiteral("ohne-at-%1").arg(k)));
        else {
            kunde(k, adresse(k));
            erwartet << adresse(k);
        }
    }
    const QString anlage = folder.write("Prospekt.pdf", "%PDF prospekt");
    MailAusw w(customerKind());
    w.List1->setzeAnlage(anlage);
    schreibe(w, "  Neuheiten im März  ", "Guten Tag,\nunsere Neuheiten.");
    QTest::mouseClick(w.PrintButton, Qt::LeftButton);

    EXPECT_EQ(empfaenger(server), erwartet); // in the order name, first name, town, street
    // A set of the client ports seen by the server: mails over the same connection share one port,
    // so a single entry means a single connection.
    QSet<int> verbindungen;
    for (const QJsonObject& mail : server.received()) {
        verbindungen << mail["client_port"].toInt();
        EXPECT_EQ(mail["subject"].toString(), "Neuheiten im März");
        EXPECT_EQ(mail["body"].toString(), "Guten Tag,\nunsere Neuheiten.");
        EXPECT_EQ(mail["attachments"].toArray().size(), 1);
    }
    EXPECT_EQ(verbindungen.size(), 1);
    // One login for 40 mails, which a new connection per mail would not give.
    EXPECT_EQ(server.logins(), QStringList{Benutzer});
    // Sent and skipped recipients are reported in separate boxes, and 40 and 10 add up to the 50
    // customers.
    EXPECT_EQ(meldungen(), (QStringList{"40 E-Mails wurden versendet!",
                                        "10 Vendräke konnten nicht versendet werden, da keine oder ungültige "
                                        "E-Mail-Adresse!"}));
    // A completed run closes the window with Accepted; the runs that fail or end without a choice
    // leave the result at 0.
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(smtpLog().contains(Passwort));
}

TEST_F(SerienMailTest, TheStatusLineFollowsTheConnectionFromMakingItToEndingIt)
{
    SmtpTestServer server(SmtpTestServer::Mode::Plain);
    smtpGlobale(server);
    G().SMTP_Benutzername.clear();
    kunde(1, adresse(1));
    // Has no address, so no status text may appear for this customer.
    kunde(2, QVariant());
    kunde(3, adresse(3));
    MailAusw w(customerKind());
    w.show();
    // The texts are collected as they are drawn, so the window has to be on screen before the run
    // starts.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    DrawnTexts status;
    status.watch(w.InfoPanel);
    schreibe(w);
    QTest::mouseClick(w.PrintButton, Qt::LeftButton);

    QStringList gezeigt = status.drawnTexts(w.InfoPanel);
    // Empty texts are drawn as well and say nothing about the order of the steps.
    gezeigt.removeAll(QString());
    // The first recipient appears before "Verbindung hergestellt!", so the connection comes about
    // with the first mail; the second mail uses it without a further connection text.
    EXPECT_EQ(gezeigt, (QStringList{"Verbindung zum Mail-Server herstellen...", "Sende Mail an " + adresse(1),
                                    "Verbindung hergestellt!", "Sende Mail an " + adresse(3),
                                    "Verbindung beenden...", "E-Mails wurden versendet!"}));
    EXPECT_EQ(empfaenger(server), (QStringList{adresse(1), adresse(3)}));
}

TEST_F(SerienMailTest, AStoredFilterNarrowsTheRecipientsThroughTheConditionParser)
{
    SmtpTestServer server(SmtpTestServer::Mode::Plain);
    smtpGlobale(server);
    G().SMTP_Benutzername.clear();
    for (int k = 1; k <= 6; ++k)
        kunde(k, adresse(k));
    // The doubled quotes belong to the SQL literal; the stored filter reads [Ort] = 'Köln'.
    execute("INSERT INTO Filter_Tabelle (Beschreibung, Filter_Str, Ident_Nr) VALUES ('Kölner', '[Ort] = "
            "''Köln''', 1)");
    // A condition followed by a second statement. It must be refused as a whole, which the
    // unchanged number of customers confirms below.
    execute("INSERT INTO Filter_Tabelle (Beschreibung, Filter_Str, Ident_Nr) VALUES ('kaputt', "
            "'[Ort] = ''x''; DELETE FROM Kunden_Tabelle', 2)");
    MailAusw w(customerKind());
    // The clicks below address the entries by position: 0 is the filter for Köln, 1 the broken
    // one.
    ASSERT_EQ(w.FilterList1->count(), 2);
    EXPECT_EQ(w.FilterBeschreibungLabel->text(), "Kein Filter/Alle Adressen");
    schreibe(w);

    // A stored text that is no condition ends the run before anything is sent.
    QTest::mouseClick(w.FilterList1->viewport(), Qt::LeftButton, {},
                      w.FilterList1->visualItemRect(w.FilterList1->item(1)).center());
    EXPECT_EQ(w.FilterBeschreibungLabel->text(), "kaputt");
    // Picking a stored filter takes the mark off the option for no filter.
    EXPECT_FALSE(w.FilterOption->isChecked());
    QTest::mouseClick(w.PrintButton, Qt::LeftButton);
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().at(0).contains("Number: 3075"));
    // All six customers are still there, so the DELETE in the filter text was not carried out.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Kunden_Tabelle").toInt(), 6);
    EXPECT_TRUE(server.received().isEmpty());
    EXPECT_EQ(w.result(), 0);

    QTest::mouseClick(w.FilterList1->viewport(), Qt::LeftButton, {},
                      w.FilterList1->visualItemRect(w.FilterList1->item(0)).center());
    QTest::mouseClick(w.PrintButton, Qt::LeftButton);
    // Customers with an even number live in Köln, so of the six the second, fourth and sixth
    // remain.
    EXPECT_EQ(empfaenger(server), (QStringList{adresse(2), adresse(4), adresse(6)}));
    // The box of the refused filter is still in the list, so only the last message belongs to this
    // run.
    EXPECT_EQ(meldungen().last(), "3 E-Mails wurden versendet!");
}

TEST_F(SerienMailTest, MarkedCustomersOnlyAndAGridClosedWithoutChoiceStartsNothing)
{
    SmtpTestServer server(SmtpTestServer::Mode::Plain);
    smtpGlobale(server);
    G().SMTP_Benutzername.clear();
    for (int k = 1; k <= 4; ++k)
        kunde(k, adresse(k));
    // Captured by reference below, so one registered window can play both the closed grid and the
    // one with a choice.
    bool waehlt = false;
    // Takes the place of the grid in which customers are marked. Filter and sort order reach it
    // through globals, so they are checked at the moment it opens.
    registerWindow("PrintAusw3", [&](QWidget*) {
        EXPECT_EQ(G().Druck_Filter, "");
        EXPECT_EQ(G().Druck_Sortierung, "[Name_Firma],[Vorname],[Ort],[Strasse]");
        if (!waehlt)
            return;
        // Writes 0 for the others as well, so exactly customers 1 and 3 are marked whatever was
        // stored before.
        execute(
            "UPDATE Kunden_Tabelle SET Statist1 = CASE WHEN Kundennummer IN ('1', '3') THEN 1 ELSE 0 END");
        // Reports the choice to the caller; the early return above leaves this out and so stands
        // for a closed grid.
        G().Dialog_Ergebnis = 1;
    });
    MailAusw w(customerKind());
    schreibe(w);
    QTest::mouseClick(w.Option1[1], Qt::LeftButton);
    QTest::mouseClick(w.PrintButton, Qt::LeftButton);
    EXPECT_TRUE(server.received().isEmpty());
    // The window stays open after the grid was closed without a choice, so the same one can be
    // used for the second attempt.
    EXPECT_EQ(w.result(), 0);
    waehlt = true;
    QTest::mouseClick(w.PrintButton, Qt::LeftButton);
    EXPECT_EQ(empfaenger(server), (QStringList{adresse(1), adresse(3)}));
}

// "&Abbrechen" during a run stops it after the current mail; "&Versenden" during a run starts nothing.
TEST_F(SerienMailTest, CancelStopsAfterTheCurrentMailAndASecondSendStartsNothing)
{
    SmtpTestServer server(SmtpTestServer::Mode::Plain);
    smtpGlobale(server);
    G().SMTP_Benutzername.clear();
    for (int k = 1; k <= 20; ++k)
        kunde(k, adresse(k));
    MailAusw w(customerKind());
    schreibe(w);
    // Runs between two mails, while the click below has not yet returned, so it sees the window in
    // the middle of its run.
    QObject::connect(&w, &MailAusw::mailVersendet, &w, [&](int anzahl) {
        EXPECT_TRUE(w.laeuft());
        EXPECT_TRUE(w.Fortschritt->isVisible());
        // Tries to start a second run after the second mail; additional mails would show up in the
        // server's count at the end.
        if (anzahl == 2) {
            EXPECT_FALSE(w.PrintButton->isEnabled());
            w.PrintButton->click();                                        // locked
            QMetaObject::invokeMethod(w.PrintButton, &QPushButton::click); // even when the click gets through
        }
        // The cancel comes while the fifth mail is being reported, so that mail counts as sent and
        // the sixth is not begun.
        if (anzahl == 5)
            QTest::mouseClick(w.EndButton, Qt::LeftButton);
    });
    QTest::mouseClick(w.PrintButton, Qt::LeftButton);
    EXPECT_EQ(server.received().size(), 5);
    // Of 20 customers 5 were served, and the other 15 are reported as not processed rather than as
    // failures.
    EXPECT_EQ(meldungen(), (QStringList{"5 E-Mails wurden versendet!",
                                        "15 Empfänger wurden nach dem Abbruch nicht mehr bearbeitet."}));
    EXPECT_FALSE(w.laeuft());
    // After a cancelled run the button is unlocked again.
    EXPECT_TRUE(w.PrintButton->isEnabled());
}

TEST_F(SerienMailTest, TlsChosenAgainstAServerWithoutStartTlsSendsNothingAndCountsTheFailures)
{
    SmtpTestServer server(SmtpTestServer::Mode::Plain, Benutzer, Passwort);
    // Asks for STARTTLS from a server that does not offer it.
    smtpGlobale(server, false, true);
    for (int k = 1; k <= 3; ++k)
        kunde(k, adresse(k));
    MailAusw w(customerKind());
    schreibe(w);
    QTest::mouseClick(w.PrintButton, Qt::LeftButton);
    EXPECT_TRUE(server.received().isEmpty());
    // The login is not attempted without the encryption that was asked for.
    EXPECT_TRUE(server.logins().isEmpty());
    ASSERT_EQ(meldungen().size(), 2);
    // The closing count appears even when nothing was sent. The second box lists the failures,
    // starting with the first address and its reason; the wording of the reason is left open by
    // comparing just the beginning.
    EXPECT_EQ(meldungen().at(0), "0 E-Mails wurden versendet!");
    EXPECT_TRUE(
        meldungen().at(1).startsWith("3 E-Mails hat der Mail-Server abgewiesen:\n" + adresse(1) + ": "));
}

TEST_F(SerienMailTest, AHangingServerEndsInNoConnectionAndTheWindowStaysOpen)
{
    SmtpTestServer server(SmtpTestServer::Mode::Hang);
    smtpGlobale(server);
    // Two recipients, yet a single box is expected: the run ends at the first failure to connect
    // and does not wait again for the second one.
    kunde(1, adresse(1));
    kunde(2, adresse(2));
    MailAusw w(customerKind());
    schreibe(w);
    QTest::mouseClick(w.PrintButton, Qt::LeftButton);
    EXPECT_EQ(meldungen(), QStringList{"Keine Verbindung zum SMTP-Mail-Server"});
    EXPECT_EQ(boxes.shown().at(0).icon, ui::MessageIcon::Critical);
    // Neither accepted nor emptied: the window keeps subject and body for another try.
    EXPECT_EQ(w.result(), 0);
    EXPECT_TRUE(w.PrintButton->isEnabled());
    EXPECT_EQ(w.Text1->text(), "Neuheiten");
}

TEST_F(SerienMailTest, EmployeesGetTheirOwnBodyFileAndTheSentCount)
{
    SmtpTestServer server(SmtpTestServer::Mode::Ssl);
    smtpGlobale(server, true, false);
    G().SMTP_Benutzername.clear();
    execute("INSERT INTO Mitarbeiter_Tabelle (Mitarbeiternummer, Name, E_Mail) VALUES ('1', 'Berg', "
            "'berg@firma.de')");
    execute("INSERT INTO Mitarbeiter_Tabelle (Mitarbeiternummer, Name, E_Mail) VALUES ('2', 'Adam', "
            "'adam@firma.de')");
    execute("INSERT INTO Mitarbeiter_Tabelle (Mitarbeiternummer, Name) VALUES ('3', 'Cem')");
    // Both body files exist with different texts, so the window shows which one it reads, and the
    // save below which one it writes.
    folder.write("M_Mail.txt", "\"Liebe Kollegen\"\r\n");
    folder.write("Mail.txt", "\"Sehr geehrte Kunden\"\r\n");
    MailAusw w(employeeKind());
    EXPECT_EQ(w.Text2->toPlainText(), "Liebe Kollegen");
    w.Text2->setPlainText("Betriebsfeier");
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    EXPECT_EQ(programmdatei("M_Mail.txt"), "\"Betriebsfeier\"\r\n");
    EXPECT_EQ(programmdatei("Mail.txt"), "\"Sehr geehrte Kunden\"\r\n");
    w.Text1->setText("Einladung");
    QTest::mouseClick(w.PrintButton, Qt::LeftButton);
    EXPECT_EQ(empfaenger(server), (QStringList{"adam@firma.de", "berg@firma.de"}));
    // The first box comes from saving the text, the other two from the run.
    EXPECT_EQ(meldungen(), (QStringList{"Text gespeichert", "2 E-Mails wurden versendet!",
                                        "1 E-Mails konnten nicht versendet werden, da keine oder ungültige "
                                        "E-Mail-Adresse!"}));
}

TEST_F(SerienMailTest, MenuCommandsTestCustomersAndTheSenderFirst)
{
    registerMailWindows();
    // The customer table is still empty, so the command ends with a message and opens no window.
    openWindow("mnuVendrakSerienMail", nullptr);
    kunde(1, adresse(1));
    openWindow("mnuVendrakSerienMail", nullptr); // no sender: the SMTP settings instead
    // There is no employee yet and the sender is still unset; the message about the records shows
    // that this check comes before the one for the sender.
    openWindow("mnuStammSerienMail", nullptr);
    EXPECT_EQ(meldungen(), (QStringList{"Noch kein Datensatz eingegeben", "Zuerst SMTP-Stammdaten eingeben",
                                        "Noch kein Datensatz eingegeben"}));
    // The one dialog so far belongs to the command that found a customer but no sender.
    ASSERT_EQ(dialogs.shown().size(), 1);
    G().SMTP_Versender = Versender;
    // With a customer and a sender in place, the same command now reaches the window for the
    // serial mail.
    openWindow("mnuVendrakSerienMail", nullptr);
    EXPECT_EQ(dialogs.shown().last(), "Serien- E-Mails versenden");
}

TEST_F(SerienMailTest, SubjectAndBodyAreRequired)
{
    kunde(1, adresse(1));
    MailAusw w(customerKind());
    // Blanks alone count as empty. The subject is checked first; the second click has a valid
    // subject and so gets as far as the body.
    schreibe(w, "   ", "x");
    QTest::mouseClick(w.PrintButton, Qt::LeftButton);
    schreibe(w, "x", "  ");
    QTest::mouseClick(w.PrintButton, Qt::LeftButton);
    // No server is set up in this test: both clicks end at the entries, before a connection is
    // tried.
    EXPECT_EQ(meldungen(), (QStringList{"Zuerst Text in die Betreff-Zeile eingeben",
                                        "Zuerst einen E-Mail-Text eingeben"}));
}

} // namespace
} // namespace zv::test
