#include "mail/smtp_stammdaten.h"

#include "platform/db/database/database.h"
#include "platform/format/numeric_text.h"
#include "platform/mail/password_protection.h"

#include <QVariant>

namespace zv
{

void speichereSmtpStammdaten(db::Database& firma, const SmtpZeile& eingaben)
{
    const QString port = eingaben.serverport.trimmed();
    const QVariant portWert = port.isEmpty() ? QVariant() : QVariant(format::CLng(port));
    const QString passwort = mail::protectPassword(eingaben.passwort);

    db::Transaction transaktion(firma);
    firma.execute(QStringLiteral("DELETE FROM SMTP_Tabelle"));
    firma.execute(QStringLiteral("INSERT INTO SMTP_Tabelle (Servername, Serverport, Benutzername, Passwort, "
                                 "Versender, SSL, TSL) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {eingaben.servername.trimmed(), portWert, eingaben.benutzername.trimmed(), passwort,
                   eingaben.versender.trimmed(), eingaben.ssl, eingaben.tsl});
    transaktion.commit();
}

} // namespace zv
