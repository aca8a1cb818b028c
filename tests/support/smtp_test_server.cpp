#include "support/smtp_test_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <stdexcept>

namespace zv::test
{
namespace
{

// The system's Python, which has the SMTP server package.
QString python()
{
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                 : QStringLiteral("python3");
}

QString modeName(SmtpTestServer::Mode mode)
{
    switch (mode) {
    case SmtpTestServer::Mode::Plain:
        return QStringLiteral("plain");
    case SmtpTestServer::Mode::StartTls:
        return QStringLiteral("starttls");
    case SmtpTestServer::Mode::Ssl:
        return QStringLiteral("ssl");
    case SmtpTestServer::Mode::Hang:
        return QStringLiteral("hang");
    }
    return {};
}

} // namespace

const TestCertificate& testCertificate()
{
    static QTemporaryDir folder;
    static const TestCertificate certificate = [] {
        TestCertificate made{folder.filePath(QStringLiteral("server.pem")),
                             folder.filePath(QStringLiteral("server.key"))};
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                       QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                       QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost"),
                       QStringLiteral("-keyout"), made.keyFile, QStringLiteral("-out"),
                       made.certificateFile});
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
            throw std::runtime_error("openssl could not make the test certificate: " +
                                     openssl.readAllStandardError().toStdString());
        }
        return made;
    }();
    return certificate;
}

SmtpTestServer::SmtpTestServer(Mode mode, const QString& user, const QString& password)
{
    QStringList arguments{QStringLiteral(ZV_SMTP_TEST_SERVER), QStringLiteral("--folder"), folder_.path(),
                          QStringLiteral("--mode"), modeName(mode)};
    if (mode == Mode::StartTls || mode == Mode::Ssl) {
        arguments << QStringLiteral("--cert") << testCertificate().certificateFile << QStringLiteral("--key")
                  << testCertificate().keyFile;
    }
    if (!user.isEmpty()) {
        arguments << QStringLiteral("--user") << user << QStringLiteral("--password") << password;
    }
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(python(), arguments);
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(30000)) {
            throw std::runtime_error("the SMTP test server did not start");
        }
    }
    port_ = QString::fromLatin1(process_.readLine().trimmed());
}

SmtpTestServer::~SmtpTestServer()
{
    process_.kill();
    process_.waitForFinished(10000);
}

QList<QJsonObject> SmtpTestServer::received() const
{
    QList<QJsonObject> messages;
    for (int n = 1;; ++n) {
        QFile file(folder_.filePath(QStringLiteral("message-%1.json").arg(n)));
        if (!file.open(QIODevice::ReadOnly)) {
            return messages;
        }
        messages << QJsonDocument::fromJson(file.readAll()).object();
    }
}

QStringList SmtpTestServer::logins() const
{
    QFile file(folder_.filePath(QStringLiteral("logins.txt")));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace zv::test
