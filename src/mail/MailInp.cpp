#include "mail/MailInp.h"

#include "app/state/global_state.h"
#include "mail/AnlageListe.h"
#include "mail/bedienelemente.h"
#include "mail/mail_texte.h"
#include "mail/smtp_verbindung.h"
#include "platform/mail/smtp_session.h"
#include "platform/runtime/numbered_error.h"
#include "platform/runtime/uhr.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/window_placement.h"

#include <QCoreApplication>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTime>
#include <QVBoxLayout>

namespace zv
{

MailInp::MailInp(QWidget* parent, Art art) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("E-Mail senden ..."));
    setObjectName(art == Art::Einzelmail ? QStringLiteral("MailInp") : QStringLiteral("MailInp2"));
    auto* layout = new QVBoxLayout(this);
    auto* raster = new QGridLayout;
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setMaxLength(255);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(255);
    List1 = new AnlageListe(this);
    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    waehltBeimEintritt(Text3);
    waehltBeimEintritt(Text1);
    AuswButton =
        mailKnopf(QStringLiteral("Aus&wählen"), "AuswButton", this, QStringLiteral("Anlage auswählen"));
    DelButton = mailKnopf(QStringLiteral("&Löschen"), "DelButton", this,
                          QStringLiteral("Anlage aus Liste entfernen"));
    raster->addWidget(new QLabel(QStringLiteral("An:"), this), 0, 0);
    raster->addWidget(Text3, 0, 1, 1, 3);
    raster->addWidget(new QLabel(QStringLiteral("Betreff:"), this), 1, 0);
    raster->addWidget(Text1, 1, 1, 1, 3);
    raster->addWidget(new QLabel(QStringLiteral("Anlage:"), this), 2, 0);
    raster->addWidget(List1, 2, 1);
    raster->addWidget(AuswButton, 2, 2);
    raster->addWidget(DelButton, 2, 3);
    raster->addWidget(new QLabel(QStringLiteral("Text:"), this), 3, 0, Qt::AlignTop);
    raster->addWidget(Text2, 3, 1, 1, 3);
    layout->addLayout(raster);
    auto* knoepfe = new QHBoxLayout;
    SendenButton = mailKnopf(QStringLiteral("&Versenden"), "SendenButton", this);
    SaveButton = mailKnopf(QStringLiteral("Text &peichern"), "SaveButton", this);
    AbbrechenButton = mailKnopf(QStringLiteral("&Abbrechen"), "AbbrechenButton", this);
    knoepfe->addWidget(SendenButton);
    knoepfe->addWidget(SaveButton);
    knoepfe->addStretch();
    knoepfe->addWidget(AbbrechenButton);
    layout->addLayout(knoepfe);
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    status->addWidget(new QLabel(runtime::heute().toString(QStringLiteral("dd.MM.yyyy")), status));
    status->addWidget(new QLabel(runtime::jetzt().time().toString(QStringLiteral("hh:mm")), status));
    InfoPanel = new QLabel(status);
    InfoPanel->setObjectName(QStringLiteral("InfoPanel"));
    status->addWidget(InfoPanel, 1);
    layout->addWidget(status);

    connect(AuswButton, &QPushButton::clicked, List1, &AnlageListe::waehleAnlage);
    connect(DelButton, &QPushButton::clicked, List1, &AnlageListe::entferneAnlage);
    connect(SaveButton, &QPushButton::clicked, this, &MailInp::Save_eMailText);
    connect(SendenButton, &QPushButton::clicked, this, &MailInp::senden);
    connect(AbbrechenButton, &QPushButton::clicked, this, &QDialog::reject);

    const GlobalState& g = G();
    Text3->setText(g.Mail_Empfaenger);
    if (art == Art::Einzelmail) {
        Load_eMailText();
    } else {
        Text1->setText(g.Mail_Betreff);
        Text2->setPlainText(g.Mail_Text);
        if (!g.Mail_Anhang.isEmpty())
            List1->setzeAnlage(g.Mail_Anhang);
    }
    resize(560, 420);
    ui::centreOnScreen(this);
}

bool MailInp::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Text1->setFocus();
    return QDialog::event(event);
}

void MailInp::Load_eMailText()
{
    try {
        QString text;
        if (liesMailText(MailTextDatei, text))
            Text2->setPlainText(text);
    } catch (const std::exception& error) {
        Fehler_Anzeigen(error);
    }
}

void MailInp::Save_eMailText()
{
    try {
        schreibeMailText(MailTextDatei, Text2->toPlainText());
    } catch (const std::exception& error) {
        Fehler_Anzeigen(error);
        return;
    }
    ui::showMessage({.text = QStringLiteral("Text gespeichert"), .icon = ui::MessageIcon::Information});
}

void MailInp::senden()
{
    const QString empfaenger = ohneRandleerzeichen(Text3->text());
    if (fehltEingabe(empfaenger.isEmpty(), QStringLiteral("Zuerst eine eMail-Adresse eingeben"), Text3) ||
        fehltEingabe(!empfaenger.contains(QLatin1Char('@')), QStringLiteral("eMail-Adresse ist ungültig"),
                     Text3) ||
        betreffOderTextFehlt(Text1, Text2))
        return;
    ui::runTrapped([this] { Versende_EASendmail_SMTP(); });
}

void MailInp::Versende_EASendmail_SMTP()
{
    // Everything is read at the moment of the send: recipient, subject, body, attached file.
    const QString empfaenger = ohneRandleerzeichen(Text3->text());
    try {
        mail::SmtpSession session(smtpAusGlobalen());
        InfoPanel->setText(QStringLiteral("Sende Mail an ") + empfaenger);
        const mail::SendResult ergebnis = session.send({.sender = G().SMTP_Versender,
                                                        .recipient = empfaenger,
                                                        .subject = ohneRandleerzeichen(Text1->text()),
                                                        .body = Text2->toPlainText(),
                                                        .attachmentPath = List1->anlage()});
        if (!ergebnis.sent) {
            ui::showMessage({.text = ergebnis.errorText});
            return;
        }
        InfoPanel->setText(QStringLiteral("E-Mail wurde versendet!"));
        QCoreApplication::processEvents();
        InfoPanel->clear();
        ui::showMessage(
            {.text = QStringLiteral("E-Mail wurde versendet!"), .icon = ui::MessageIcon::Information});
    } catch (const NumberedError& error) {
        G().Dialog_Ergebnis = 0;
        if (error.number() == mail::mail_err::NoConnection) {
            ui::showMessage({.text = mail::NoConnectionText, .icon = ui::MessageIcon::Critical});
            return;
        }
        Fehler_Anzeigen(error);
        ui::showMessage({.text = QStringLiteral("Funktion Versende_EASendmail_SMTP")});
    }
}

} // namespace zv
