#pragma once

#include "platform/mail/smtp_settings.h"

#include <QString>
#include <chrono>

// How the mail windows reach the SMTP server: the settings of every send from the SMTP globals, or
// from the boxes of the SMTP settings window for the test mail, with the log "smtp.txt" in the
// program folder and the program's waiting times.
namespace zv
{

// What every connection of the program takes besides the firm's settings: the certificate file of
// authorities trusted instead of the system's (empty: the system's; a firm whose mail server has a
// certificate of its own authority names it here), and the waiting times.
struct SmtpVerbindungsvorgaben {
    QString vertrauteZertifikate;
    std::chrono::seconds verbindungsfrist{30};
    std::chrono::seconds antwortfrist{60};
};
const SmtpVerbindungsvorgaben& smtpVerbindungsvorgaben();
void setzeSmtpVerbindungsvorgaben(const SmtpVerbindungsvorgaben& vorgaben);

// The path of the SMTP log "smtp.txt" in the program folder.
QString smtpLogPfad();

// The boxes of the SMTP settings window, or the SMTP globals, as they reach a send.
struct SmtpEingaben {
    QString servername;
    QString serverport;
    QString benutzername;
    QString passwort;
    bool ssl = false;
    bool tls = false;
};

// The settings of a send: the server trimmed; user name and password (trimmed) only when a server
// is named and they are not empty; SSL wins over TLS; an empty port leaves the default of the mode.
mail::SmtpSettings smtpEinstellungen(const SmtpEingaben& eingaben);

// The settings of every send from the SMTP globals.
mail::SmtpSettings smtpAusGlobalen();

} // namespace zv
