/*
 * Drives the window for a single mail through its widgets and compares what a local SMTP server
 * received with the message boxes shown. The window reads its globals and text file while it is
 * constructed, so the tests prepare those first and build the window afterwards. Answers to file
 * dialogs are queued before the click that opens them. Covered are the checks of the entries,
 * sending, failures of the connection, the stored body text and the attachment list.
 */
#include "app/dialogs/frmDlgOpen.h"
#include "mail/AnlageListe.h"
#include "mail/MailInp.h"
#include "mail/mail_texte.h"
#include "mail_fixture.h"
#include "support/typing.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace zv::test
{
namespace
{

class MailInpTest : public MailTest
{
  protected:
    // Answers the next file dialog by typing a path and confirming it.
    void waehleImDateidialog(const QString& pfad)
    {
        // The handler runs later, when the dialog opens, so the path is captured by value.
        dialogs.next([pfad](QDialog& dialog) {
            auto& datei = dynamic_cast<frmDlgOpen&>(dialog);
            datei.Text1->setText(pfad);
            QTest::mouseClick(datei.OpenButton, Qt::LeftButton);
        });
    }
    static void fuelle(MailInp& w, const QString& an, const QString& betreff, const QString& text)
    {
        w.Text3->setText(an);
        w.Text1->clear();
        typeText(w.Text1, betreff);
        w.Text2->setPlainText(text);
    }
};

// One set of entries with the message it must cause; fokus is the object name of the field that
// must hold the focus afterwards.
struct Pruefung {
    QString an, betreff, text;
    const char* meldung;
    const char* fokus;
};

TEST_F(MailInpTest, SendChecksItsEntriesInOrderAndSendsNothingWhileOneFails)
{
    // Each row passes the checks before its own and fails at the next one. The third address has
    // blanks around it and still gets as far as the subject check, so outer blanks do not make it
    // invalid.
    const Pruefung faelle[] = {
        {"   ", "Betreff", "Text", "Zuerst eine eMail-Adresse eingeben", "Text3"},
        {"kein-at.de", "Betreff", "Text", "eMail-Adresse ist ungültig", "Text3"},
        {" a@b.de ", "  ", "Text", "Zuerst Text in die Betreff-Zeile eingeben", "Text1"},
        {"a@b.de", "Betreff", "   ", "Zuerst einen E-Mail-Text eingeben", "Text2"},
    };
    // This server would accept a mail, so its empty list at the end shows that the entries stopped
    // the sending.
    SmtpTestServer server(SmtpTestServer::Mode::Plain);
    smtpGlobale(server);
    // The server was created without login data, so the user name set by smtpGlobale is removed.
    G().SMTP_Benutzername.clear();
    MailInp w;
    w.show();
    // Without an active window no widget holds the focus, and focusWidget() below would return
    // null.
    QApplication::setActiveWindow(&w);
    for (const Pruefung& fall : faelle) {
        SCOPED_TRACE(fall.meldung);
        boxes.clearShown();
        fuelle(w, fall.an, fall.betreff, fall.text);
        QTest::mouseClick(w.SendenButton, Qt::LeftButton);
        EXPECT_EQ(meldungen(), QStringList{fall.meldung});
        EXPECT_EQ(QApplication::focusWidget()->objectName(), fall.fokus);
    }
    EXPECT_TRUE(server.received().isEmpty());
}

TEST_F(MailInpTest, SendsOverSslWithUmlautsAndTheAttachmentAndStaysOpen)
{
    SmtpTestServer server(SmtpTestServer::Mode::Ssl, Benutzer, Passwort);
    smtpGlobale(server, true, false);
    // Must be set before the window is built, which copies it into the recipient field.
    G().Mail_Empfaenger = "kunde@beispiel.de";
    const QString anlage = folder.write("Rechnung Müller.pdf", "%PDF-1.4 Inhalt");
    MailInp w;
    EXPECT_EQ(w.Text3->text(), "kunde@beispiel.de");
    waehleImDateidialog(anlage);
    QTest::mouseClick(w.AuswButton, Qt::LeftButton);
    ASSERT_EQ(w.List1->anlage(), anlage);
    typeText(w.Text1, "  Grüße aus Köln  ");
    w.Text2->setPlainText("  Sehr geehrte Frau Müller,\nanbei die Rechnung.");
    QTest::mouseClick(w.SendenButton, Qt::LeftButton);

    ASSERT_EQ(server.received().size(), 1);
    const QJsonObject mail = server.received().at(0);
    // The subject loses its outer blanks, while the body below keeps its two leading ones.
    EXPECT_EQ(mail["subject"].toString(), "Grüße aus Köln");
    EXPECT_EQ(mail["body"].toString(), "  Sehr geehrte Frau Müller,\nanbei die Rechnung.");
    EXPECT_EQ(mail["rcpt_tos"].toArray().at(0).toString(), "kunde@beispiel.de");
    EXPECT_EQ(mail["mail_from"].toString(), Versender);
    ASSERT_EQ(mail["attachments"].toArray().size(), 1);
    EXPECT_EQ(mail["attachments"].toArray().at(0)["filename"].toString(), "Rechnung Müller.pdf");
    // The test server reports attachment contents as Base64, so they are decoded before the
    // comparison with the bytes written above.
    EXPECT_EQ(QByteArray::fromBase64(mail["attachments"].toArray().at(0)["content"].toString().toLatin1()),
              "%PDF-1.4 Inhalt");
    EXPECT_EQ(meldungen(), QStringList{"E-Mail wurde versendet!"});
    // After a success the status line is empty again; after a failure it keeps the last step, as
    // the STARTTLS test shows.
    EXPECT_EQ(w.InfoPanel->text(), "");
    EXPECT_FALSE(smtpLog().contains(Passwort));
    // The window stays with its content; a second click sends the mail again.
    QTest::mouseClick(w.SendenButton, Qt::LeftButton);
    EXPECT_EQ(server.received().size(), 2);
}

TEST_F(MailInpTest, TlsChosenAgainstAServerWithoutStartTlsSendsNothingAndShowsWhy)
{
    SmtpTestServer server(SmtpTestServer::Mode::Plain, Benutzer, Passwort);
    smtpGlobale(server, false, true);
    MailInp w;
    fuelle(w, "kunde@beispiel.de", "Betreff", "Text");
    QTest::mouseClick(w.SendenButton, Qt::LeftButton);
    EXPECT_TRUE(server.received().isEmpty());
    // No login was recorded either: the run ends before the user name and password reach a server
    // that offers no encryption.
    EXPECT_TRUE(server.logins().isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).icon, ui::MessageIcon::None);
    EXPECT_NE(meldungen().at(0), "E-Mail wurde versendet!");
    EXPECT_EQ(w.InfoPanel->text(), "Sende Mail an kunde@beispiel.de");
}

TEST_F(MailInpTest, AHangingServerEndsInNoConnectionAndTheWindowStaysUsable)
{
    SmtpTestServer server(SmtpTestServer::Mode::Hang);
    smtpGlobale(server);
    // Starts at 1 so that the reset to 0 by the failed sending can be seen.
    G().Dialog_Ergebnis = 1;
    MailInp w;
    fuelle(w, "kunde@beispiel.de", "Betreff", "Text");
    QTest::mouseClick(w.SendenButton, Qt::LeftButton);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(meldungen(), QStringList{"Keine Verbindung zum SMTP-Mail-Server"});
    EXPECT_EQ(boxes.shown().at(0).icon, ui::MessageIcon::Critical);
    EXPECT_EQ(G().Dialog_Ergebnis, 0);
    // The button must work again after the failure, or the user could not retry from the same
    // window.
    EXPECT_TRUE(w.SendenButton->isEnabled());
}

TEST_F(MailInpTest, APortThatIsNoNumberShowsTheErrorBoxAndTheProcedure)
{
    G().SMTP_Servername = "127.0.0.1";
    // A text that is no number fails on conversion, so no server is needed. Two boxes follow in
    // this order: the error with its number, then the name of the procedure.
    G().SMTP_Serverport = "zwei";
    MailInp w;
    fuelle(w, "kunde@beispiel.de", "Betreff", "Text");
    QTest::mouseClick(w.SendenButton, Qt::LeftButton);
    ASSERT_EQ(meldungen().size(), 2);
    EXPECT_TRUE(meldungen().at(0).contains("Number: 13"));
    EXPECT_EQ(meldungen().at(1), "Funktion Versende_EASendmail_SMTP");
}

TEST_F(MailInpTest, SingleMailTakesItsBodyFromMailTxtAndSavesItThere)
{
    folder.write("Mail.txt", "\"Hallo\r\nWelt\"\r\n");
    MailInp w;
    EXPECT_EQ(w.Text2->toPlainText(), "Hallo\nWelt");
    EXPECT_EQ(w.Text1->text(), "");
    EXPECT_EQ(w.List1->count(), 0);
    // The inner quotes are doubled in the file: "zitiert" becomes ""zitiert"", followed by the
    // closing quote of the item and CR LF.
    w.Text2->setPlainText("Neu \"zitiert\"");
    QTest::mouseClick(w.SaveButton, Qt::LeftButton);
    EXPECT_EQ(meldungen(), QStringList{"Text gespeichert"});
    EXPECT_EQ(programmdatei("Mail.txt"), "\"Neu \"\"zitiert\"\"\"\r\n");
    // The second window reads the file afresh, so it shows what was stored and not what the first
    // one still holds.
    MailInp wieder;
    EXPECT_EQ(wieder.Text2->toPlainText(), "Neu \"zitiert\"");
}

TEST_F(MailInpTest, AnEmptyMailTxtShowsTheErrorBoxAndAnEmptyBody)
{
    // The file exists but has no item to read, which is reported as an error; the window opens all
    // the same.
    folder.write("Mail.txt", "");
    MailInp w;
    EXPECT_EQ(w.Text2->toPlainText(), "");
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().at(0).contains("Number: 62"));
}

TEST_F(MailInpTest, DocumentMailTakesTheHandOverAndNotMailTxt)
{
    // Present only to show that a document mail does not fall back on it.
    folder.write("Mail.txt", "\"Standardtext\"\r\n");
    G().Mail_Empfaenger = "kunde@beispiel.de";
    G().Mail_Betreff = "Ihre Rechnung";
    G().Mail_Text = "Anbei";
    G().Mail_Anhang = folder.file("RE-1.pdf");
    MailInp w(nullptr, MailInp::Art::Dokumentmail);
    EXPECT_EQ(w.Text3->text(), "kunde@beispiel.de");
    EXPECT_EQ(w.Text1->text(), "Ihre Rechnung");
    EXPECT_EQ(w.Text2->toPlainText(), "Anbei");
    EXPECT_EQ(w.List1->anlage(), folder.file("RE-1.pdf"));
    // The list already holds the handed-over attachment, so the click ends in a message and no
    // file dialog opens.
    QTest::mouseClick(w.AuswButton, Qt::LeftButton);
    EXPECT_EQ(meldungen(), QStringList{"Nur eine Anlage erlaubt"});
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(MailInpTest, TheAttachmentIsRemovedByTheButtonOrTheDeleteKeyWithoutShift)
{
    G().Mail_Anhang = folder.file("RE-1.pdf");
    MailInp w(nullptr, MailInp::Art::Dokumentmail);
    w.List1->setCurrentRow(0);
    // The key is sent as a release without a press, since the list reacts to the release. With
    // Shift held the entry must stay.
    QTest::keyRelease(w.List1, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(w.List1->count(), 1);
    QTest::keyRelease(w.List1, Qt::Key_Delete);
    EXPECT_EQ(w.List1->count(), 0);
    w.List1->setzeAnlage("x");
    // With nothing selected the button still removes the entry, so it does not depend on a
    // selection.
    w.List1->clearSelection();
    QTest::mouseClick(w.DelButton, Qt::LeftButton);
    EXPECT_EQ(w.List1->count(), 0);
    // Cancelling the file dialog leaves the list empty.
    QTest::mouseClick(w.AuswButton, Qt::LeftButton);
    EXPECT_EQ(dialogs.shown(), QStringList{"Anlage auswählen"});
    EXPECT_EQ(w.List1->count(), 0);
}

} // namespace
} // namespace zv::test
