#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace zv::test
{

// A self-signed certificate for "127.0.0.1" and "localhost", made once per test program with
// openssl; the certificate file also serves the client as the trusted authority.
struct TestCertificate {
    QString certificateFile;
    QString keyFile;
};
const TestCertificate& testCertificate();

// An SMTP server on the loopback address, started for one test and ended with it.
class SmtpTestServer
{
  public:
    enum class Mode { Plain, StartTls, Ssl, Hang };

    // Starts the server; a user name makes it require a login with that user and password.
    explicit SmtpTestServer(Mode mode, const QString& user = {}, const QString& password = {});
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    QString port() const { return port_; }
    // The messages received so far, in order, each as the server parsed it.
    QList<QJsonObject> received() const;
    // The user names of every login attempt.
    QStringList logins() const;

  private:
    QTemporaryDir folder_;
    QProcess process_;
    QString port_;
};

} // namespace zv::test
