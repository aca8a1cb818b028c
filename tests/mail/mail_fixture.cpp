/*
 * Gives a mail test its own configuration folder and connection defaults, and takes both back
 * afterwards. The two settings outlast a single test object, so TearDown has to undo what SetUp
 * did.
 */
#include "mail_fixture.h"

#include "app/state/path_helpers.h"
#include "mail/smtp_verbindung.h"

#include <QFile>

namespace zv::test
{

void MailTest::SetUp()
{
    FirmTest::SetUp();
    qputenv("XDG_CONFIG_HOME", folder.file(QStringLiteral("config")).toUtf8());
    setzeSmtpVerbindungsvorgaben({.vertrauteZertifikate = testCertificate().certificateFile,
                                  .verbindungsfrist = std::chrono::seconds(3),
                                  .antwortfrist = std::chrono::seconds(3)});
}

void MailTest::TearDown()
{
    // Default values replace the test certificate and the three-second limits, so later tests do
    // not inherit them.
    setzeSmtpVerbindungsvorgaben({});
    qunsetenv("XDG_CONFIG_HOME");
    FirmTest::TearDown();
}

void MailTest::smtpGlobale(const SmtpTestServer& server, bool ssl, bool tls)
{
    GlobalState& g = G();
    g.SMTP_Servername = QStringLiteral("127.0.0.1");
    g.SMTP_Serverport = server.port();
    g.SMTP_Benutzername = Benutzer;
    g.SMTP_Passwort = Passwort;
    g.SMTP_Versender = Versender;
    g.SMTP_SSL = ssl ? 1 : 0;
    g.SMTP_TSL = tls ? 1 : 0;
}

QByteArray MailTest::programmdatei(const QString& name) const
{
    QFile file(ProgrammDatei(name));
    // A file that cannot be opened and an empty one give the same result here.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString MailTest::smtpLog() const
{
    return QString::fromUtf8(programmdatei(QStringLiteral("smtp.txt")));
}

} // namespace zv::test
