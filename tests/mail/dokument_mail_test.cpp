#include "app/state/path_helpers.h"
#include "mail/AnlageListe.h"
#include "mail/MailInp.h"
#include "mail/dokument_mail.h"
#include "mail_fixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace zv::test
{
namespace
{

class DokumentMailTest : public MailTest
{
  protected:
    void SetUp() override
    {
        MailTest::SetUp();
        execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, E_Mail) VALUES ('K1', 'Müller', "
                "'mueller@beispiel.de')");
        execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma) VALUES ('K2', 'Ohne')");
        execute("INSERT INTO Rechnung_Tabelle (Rechnungsnummer, Kundennummer) VALUES ('RE-1', 'K1')");
        execute("INSERT INTO Rechnung_Tabelle (Rechnungsnummer, Kundennummer) VALUES ('RE-2', 'K2')");
        folder.write("F_Mail.txt", "\"Ihre Rechnung\"\r\n\"Anbei Ihre Rechnung.\"\r\n");
        G().SMTP_Versender = Versender;
    }

    // An export that writes the PDF, or fails, and records the layout path it got.
    Mailexport exportMit(bool gelingt)
    {
        return [this, gelingt](const QString& layout) -> std::optional<QString> {
            layouts << layout;
            if (!gelingt)
                return std::nullopt;
            return folder.write("RE-1.pdf", "%PDF-1.4 Rechnung");
        };
    }

    QStringList layouts;
};

struct Pruefung {
    const char* name;
    QString versender;
    Dokumentauswahl auswahl;
    const char* meldung;
};

TEST_F(DokumentMailTest, ChecksSenderRecipientLayoutAndFormTypeBeforeAnyExport)
{
    const Pruefung faelle[] = {
        {"ohne Versender", "", {"RE-2", 3, "Rechnung.lst"}, "Zuerst SMTP-Stammdaten eingeben"},
        {"ohne Adresse", Versender, {"RE-2", 3, "Rechnung.lst"}, "Kunde hat keine eMail-Adresse"},
        {"ohne Layout", Versender, {"RE-1", 3, ""}, "Zuerst eine Rechnung auswählen"},
        // A stored name that leaves the program folder is no layout.
        {"Layout darüber", Versender, {"RE-1", 3, "../Rechnung.lst"}, "Zuerst eine Rechnung auswählen"},
        {"absoluter Pfad", Versender, {"RE-1", 3, "/tmp/Rechnung.lst"}, "Zuerst eine Rechnung auswählen"},
        {"Etikett", Versender, {"RE-1", 5, "Etikett.lbl"}, "Nur Belege können als E-Mail versendet werden"},
        {"Brief", Versender, {"RE-1", 6, "Brief.lst"}, "Nur Belege können als E-Mail versendet werden"},
    };
    for (const Pruefung& fall : faelle) {
        SCOPED_TRACE(fall.name);
        boxes.clearShown();
        G().SMTP_Versender = fall.versender;
        Dokument_Mailen(nullptr, fall.auswahl, exportMit(true));
        EXPECT_EQ(meldungen(), QStringList{fall.meldung});
    }
    EXPECT_TRUE(layouts.isEmpty());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(DokumentMailTest, AFailedOrCancelledExportIsNeverMailed)
{
    G().Mail_Anhang = "alt.pdf";
    G().Mail_Empfaenger = "alt@beispiel.de";
    G().Dialog_Ergebnis = 1;
    Dokument_Mailen(nullptr, {"RE-1", 3, "Rechnung.lst"}, exportMit(false));
    EXPECT_EQ(layouts, QStringList{ProgrammDatei("Rechnung.lst")});
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(G().Dialog_Ergebnis, 0);
    EXPECT_EQ(G().Mail_Anhang, "alt.pdf");
    EXPECT_EQ(G().Mail_Empfaenger, "alt@beispiel.de");
    // An export that names a file it did not write is no success either.
    Dokument_Mailen(nullptr, {"RE-1", 3, "Rechnung.lst"},
                    [this](const QString&) -> std::optional<QString> { return folder.file("fehlt.pdf"); });
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// A user mails an invoice as PDF to its customer.
TEST_F(DokumentMailTest, TheExportedDocumentReachesTheCustomerWithTheFormMailText)
{
    SmtpTestServer server(SmtpTestServer::Mode::StartTls, Benutzer, Passwort);
    smtpGlobale(server, false, true);
    dialogs.next([](QDialog& dialog) {
        auto& mail = dynamic_cast<MailInp&>(dialog);
        EXPECT_EQ(mail.Text3->text(), "mueller@beispiel.de");
        EXPECT_EQ(mail.Text1->text(), "Ihre Rechnung");
        EXPECT_EQ(mail.Text2->toPlainText(), "Anbei Ihre Rechnung.");
        QTest::mouseClick(mail.SendenButton, Qt::LeftButton);
    });
    Dokument_Mailen(nullptr, {"RE-1", 3, "Rechnung.lst"}, exportMit(true));
    EXPECT_EQ(G().Dialog_Ergebnis, 1);
    EXPECT_EQ(G().Mail_Anhang, folder.file("RE-1.pdf"));
    ASSERT_EQ(server.received().size(), 1);
    const QJsonObject mail = server.received().at(0);
    EXPECT_EQ(mail["rcpt_tos"].toArray().at(0).toString(), "mueller@beispiel.de");
    EXPECT_EQ(mail["subject"].toString(), "Ihre Rechnung");
    ASSERT_EQ(mail["attachments"].toArray().size(), 1);
    EXPECT_EQ(mail["attachments"].toArray().at(0)["filename"].toString(), "RE-1.pdf");
    EXPECT_EQ(mail["attachments"].toArray().at(0)["content_type"].toString(), "application/pdf");
    EXPECT_EQ(QByteArray::fromBase64(mail["attachments"].toArray().at(0)["content"].toString().toLatin1()),
              "%PDF-1.4 Rechnung");
    EXPECT_EQ(meldungen(), QStringList{"E-Mail wurde versendet!"});
}

} // namespace
} // namespace zv::test
