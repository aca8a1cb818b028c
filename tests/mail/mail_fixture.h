#pragma once

#include "app/state/global_state.h"
#include "support/firm_fixture.h"
#include "support/smtp_test_server.h"

#include <QByteArray>
#include <QString>

namespace zv::test
{

// The firm fixture for the mail windows: a configuration folder of the test's own (where the key
// of the SMTP password lives), the test server's certificate trusted, short waiting times, and
// the SMTP globals pointed at a test server.
class MailTest : public FirmTest
{
  protected:
    void SetUp() override;
    void TearDown() override;

    // The SMTP globals for a server on the loopback address, with login and sender.
    void smtpGlobale(const SmtpTestServer& server, bool ssl = false, bool tls = false);
    // The bytes of a file in the program folder; empty when it does not exist.
    QByteArray programmdatei(const QString& name) const;
    // The SMTP log of the last send.
    QString smtpLog() const;

    static inline const QString Benutzer = QStringLiteral("büro@firma.example");
    static inline const QString Passwort = QStringLiteral("Geh31m!Pässwort");
    static inline const QString Versender = QStringLiteral("versand@firma.example");
};

} // namespace zv::test
