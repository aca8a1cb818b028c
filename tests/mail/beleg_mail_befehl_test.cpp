// The mail commands of the document windows on the real export: the document reaches its customer
// as the exported file; a cancelled or failed export mails nothing; the quote mail numbers nothing.
#include "mail/MailInp.h"
#include "mail/beleg_mail_befehl.h"
#include "mail_fixture.h"
#include "support/dialog_answers.h"

#include "documents/store/arbeitstabelle.h"
#include "platform/report/ui/report_control.h"

#include <QDir>
#include <QFile>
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

class BelegMailTest : public MailTest
{
  protected:
    void SetUp() override
    {
        MailTest::SetUp();
        execute("INSERT INTO Firmendaten_Tabelle (F_Firma, F_Ort) VALUES ('Zorbel GmbH', 'Hamburg')");
        execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, E_Mail) VALUES ('K1', 'Müller KG', "
                "'mueller@beispiel.de')");
        execute(
            "INSERT INTO Rechnung_Tabelle (Rechnungsnummer, VendrakArt, Kundennummer, Name_Firma, Währung, "
            "SummeNetto, SummeBrutto, Rechnungsdatum) VALUES ('RE-7', 2, 'K1', 'Müller KG', 'EUR', '100,00', "
            "'119,00', '2024-05-02 00:00:00')");
        belege::richteArbeitstabelleEin(firmenDB());
        belege::leereArbeitstabelle(firmenDB());
        for (int pos = 1; pos <= 3; ++pos)
            execute(
                "INSERT INTO Bestell_Tabelle (Positionsnummer, Bestellnummer, Bezeichnung, Menge, "
                "Einzelpreis, "
                "MwSt_Prozent, Gesamtpreis_Netto, Gesamtpreis_Brutto, Typ) VALUES (?, ?, ?, '1', '33,33', "
                "'19', '33,33', '39,66', 'S')",
                {pos, QStringLiteral("A-%1").arg(pos), QStringLiteral("Werkzeug %1").arg(pos)});
        for (const char* name : {"Rechnung1.lst", "Bestätigung1.lst", "Angebot1.lst"})
            QFile::copy(QDir(ZV_LAYOUT_DIR).filePath(QString::fromUtf8(name)),
                        folder.file(QString::fromUtf8(name)));
        folder.write("F_Mail.txt", "\"Ihr Beleg\"\r\n\"Anbei Ihr Beleg.\"\r\n");
    }

    // Checks the document mail window and sends.
    void sendeImMailfenster(const QString& anhang)
    {
        dialogs.next([anhang](QDialog& dialog) {
            auto& mail = dynamic_cast<MailInp&>(dialog);
            EXPECT_EQ(mail.Text3->text(), "mueller@beispiel.de");
            EXPECT_EQ(mail.Text1->text(), "Ihr Beleg");
            EXPECT_EQ(mail.Text2->toPlainText(), "Anbei Ihr Beleg.");
            EXPECT_EQ(G().Mail_Anhang, anhang);
            QTest::mouseClick(mail.SendenButton, Qt::LeftButton);
        });
    }

    QString vendrakbest() { return rows("SELECT VendrakbestNummer FROM Rechnung_Tabelle").join('|'); }

    QWidget fenster;
    report::ReportControl control;
};

TEST_F(BelegMailTest, AnInvoiceReachesItsCustomerAsTheExportedPdf)
{
    SmtpTestServer server(SmtpTestServer::Mode::Plain);
    smtpGlobale(server);
    G().SMTP_Benutzername.clear();
    const QString pdf = folder.file("Export/RE-7.pdf");
    answerPrintOptions("PDF", 1, pdf);
    sendeImMailfenster(pdf);
    const auto nummer = belegMailen(&fenster, control, firmenDB(), druck::Belegfenster::Rechnungen,
                                    {"RE-7", druck::knopf::Rechnung, "Rechnung1.lst"});
    EXPECT_FALSE(nummer.has_value());
    ASSERT_EQ(server.received().size(), 1);
    const QJsonObject mail = server.received().at(0);
    EXPECT_EQ(mail["rcpt_tos"].toArray().at(0).toString(), "mueller@beispiel.de");
    EXPECT_EQ(mail["subject"].toString(), "Ihr Beleg");
    const QJsonArray anlagen = mail["attachments"].toArray();
    ASSERT_EQ(anlagen.size(), 1);
    EXPECT_EQ(anlagen.at(0)["filename"].toString(), "RE-7.pdf");
    EXPECT_TRUE(QByteArray::fromBase64(anlagen.at(0)["content"].toString().toLatin1()).startsWith("%PDF"));
}

struct Abbruchfall {
    const char* name;
    const char* layout;
    bool abbrechen; // the options dialog is cancelled
    const char* datei;
    const char* meldung;
};

TEST_F(BelegMailTest, ACancelledOrFailedExportMailsNothing)
{
    SmtpTestServer server(SmtpTestServer::Mode::Plain);
    smtpGlobale(server);
    folder.write("Sperre", "eine Datei, kein Ordner");
    execute("UPDATE Version_Tabelle SET AktVendrakbestNummer = 90");
    const Abbruchfall faelle[] = {
        {"abgebrochen", "Bestätigung1.lst", true, "", ""},
        {"Layout fehlt", "Fehlt.lst", false, "", "Fehler beim Listendruck"},
        {"Datei nicht schreibbar", "Rechnung1.lst", false, "Sperre/RE-7.pdf", "Fehler beim Listendruck"},
    };
    for (const Abbruchfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        boxes.clearShown();
        G().Mail_Anhang = "alt.pdf";
        if (fall.abbrechen)
            answerNextDialog<QDialog>([](QDialog& dialog) {
                if (!dialog.findChild<QWidget*>("targetBox"))
                    return false;
                dialog.reject();
                return true;
            });
        else if (QFile::exists(folder.file(fall.layout)))
            answerPrintOptions("PDF", 1, folder.file(fall.datei));
        belegMailen(&fenster, control, firmenDB(), druck::Belegfenster::Rechnungen,
                    {"RE-7", druck::knopf::Bestaetigung, QString::fromUtf8(fall.layout)});
        EXPECT_EQ(meldungen().join('|'), fall.meldung);
        EXPECT_EQ(G().Dialog_Ergebnis, 0);
        EXPECT_EQ(G().Mail_Anhang, "alt.pdf");
    }
    EXPECT_FALSE(dialogs.shown().contains("E-Mail senden ...")) << "no mail window opened";
    EXPECT_TRUE(server.received().isEmpty());
    EXPECT_EQ(vendrakbest(), "90") << "the number given before the cancel stays";
}

TEST_F(BelegMailTest, AConfirmationIsNumberedButAQuoteMailedThroughTheSameLayoutIsNot)
{
    SmtpTestServer server(SmtpTestServer::Mode::Plain);
    smtpGlobale(server);
    G().SMTP_Benutzername.clear();
    execute("UPDATE Version_Tabelle SET AktVendrakbestNummer = 4711");
    const QString pdf = folder.file("Bestätigung1.pdf");

    answerPrintOptions("PDF", 1, pdf);
    sendeImMailfenster(pdf);
    angebotMailen(&fenster, control, firmenDB(), {"RE-7", druck::knopf::Bestaetigung, "Bestätigung1.lst"});
    EXPECT_EQ(vendrakbest(), "<null>") << "the quote overview numbers nothing";

    answerPrintOptions("PDF", 1, pdf);
    sendeImMailfenster(pdf);
    const auto nummer = belegMailen(&fenster, control, firmenDB(), druck::Belegfenster::Rechnungen,
                                    {"RE-7", druck::knopf::Bestaetigung, "Bestätigung1.lst"});
    ASSERT_TRUE(nummer.has_value());
    EXPECT_EQ(nummer->nummer, "4711");
    EXPECT_EQ(nummer->datum, QDate::currentDate());
    EXPECT_EQ(vendrakbest(), "4711");
    EXPECT_EQ(server.received().size(), 2);
}

TEST_F(BelegMailTest, TheViewersCheckNamesWhatTheCustomerLacks)
{
    execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma) VALUES ('K2', 'Ohne Adresse')");
    const std::pair<std::optional<QString>, QString> faelle[] = {
        {std::nullopt, "Zuerst eine Zeile markieren"},
        {QString("K9"), "Kunde nicht gefunden"},
        {QString("K2"), "Kunde hat keine eMail-Adresse"},
        {QString("K1"), ""},
    };
    for (const auto& [kunde, meldung] : faelle) {
        SCOPED_TRACE(kunde.value_or("<keine Zeile>").toStdString());
        boxes.clearShown();
        pruefeKundenadresse(firmenDB(), kunde);
        EXPECT_EQ(meldungen().join('|'), meldung);
    }
}

} // namespace
} // namespace zv::test
