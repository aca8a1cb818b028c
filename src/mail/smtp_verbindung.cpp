#include "mail/smtp_verbindung.h"

#include "app/state/global_state.h"
#include "app/state/path_helpers.h"

namespace zv
{
namespace
{
SmtpVerbindungsvorgaben& vorgaben()
{
    static SmtpVerbindungsvorgaben werte;
    return werte;
}
} // namespace

const SmtpVerbindungsvorgaben& smtpVerbindungsvorgaben()
{
    return vorgaben();
}

void setzeSmtpVerbindungsvorgaben(const SmtpVerbindungsvorgaben& neu)
{
    vorgaben() = neu;
}

QString smtpLogPfad()
{
    return ProgrammDatei(QStringLiteral("smtp.txt"));
}

mail::SmtpSettings smtpEinstellungen(const SmtpEingaben& eingaben)
{
    mail::SmtpSettings settings;
    settings.server = eingaben.servername.trimmed();
    if (!settings.server.isEmpty()) {
        settings.userName = eingaben.benutzername.trimmed();
        settings.password = eingaben.passwort; // as typed: a blank may belong to it
    }
    settings.ssl = eingaben.ssl;
    settings.tls = !eingaben.ssl && eingaben.tls;
    settings.port = eingaben.serverport.trimmed();
    settings.logPath = smtpLogPfad();
    settings.certificateAuthorityFile = vorgaben().vertrauteZertifikate;
    settings.connectTimeout = vorgaben().verbindungsfrist;
    settings.answerTimeout = vorgaben().antwortfrist;
    return settings;
}

mail::SmtpSettings smtpAusGlobalen()
{
    const GlobalState& g = G();
    return smtpEinstellungen({g.SMTP_Servername, g.SMTP_Serverport, g.SMTP_Benutzername, g.SMTP_Passwort,
                              g.SMTP_SSL == 1, g.SMTP_TSL == 1});
}

} // namespace zv
