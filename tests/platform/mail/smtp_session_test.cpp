/*
 * Runs SmtpSession against a local SmtpTestServer and compares what was sent with what the server
 * took in. A test usually starts a server in some mode, derives the settings from it with
 * settingsFor, sends a letter, and then checks the result, the server's received mails and logins,
 * and in some cases the log file. Two kinds of failure are told apart: a refused or unsendable
 * mail comes back as a SendResult with an error text, while a missing connection or a bad port is
 * thrown as a NumberedError.
 */
#include "platform/mail/smtp_session.h"
#include "platform/runtime/numbered_error.h"
#include "support/smtp_test_server.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace zv::mail
{
namespace
{

using test::SmtpTestServer;

// User name and password both hold non-ASCII letters, so a successful login also shows that client
// and server agree on their encoding.
const QString User = QStringLiteral("büro@firma.example");
const QString Password = QStringLiteral("Geh31m!Pässwort");

// The settings trust the test server's own certificate, which the encrypted modes need. They also
// carry a login, so tests whose server is created without a user clear both fields again.
SmtpSettings settingsFor(const SmtpTestServer& server, const QString& logPath = {})
{
    SmtpSettings settings;
    settings.server = QStringLiteral("127.0.0.1");
    settings.port = server.port();
    settings.userName = User;
    settings.password = Password;
    settings.logPath = logPath;
    settings.certificateAuthorityFile = test::testCertificate().certificateFile;
    settings.connectTimeout = std::chrono::seconds(10);
    settings.answerTimeout = std::chrono::seconds(10);
    return settings;
}

MailMessage letter(const QString& recipient = QStringLiteral("kunde@example.org"))
{
    return {QStringLiteral("buero@firma.example"),
            recipient,
            QStringLiteral("Rechnung"),
            QStringLiteral("Guten Tag"),
            {}};
}

// The session's log file; false when it was not written.
bool readLog(const SmtpSettings& settings, QByteArray& log)
{
    QFile logFile(settings.logPath);
    if (!logFile.open(QIODevice::ReadOnly))
        return false;
    log = logFile.readAll();
    return true;
}

// Runs through all byte values, zero, CR and LF included: 3000 bytes are 11 full rounds of 256
// plus 184 more. Any treatment of the attachment as text would alter it.
QByteArray attachmentBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 3000; ++i) {
        bytes.append(static_cast<char>(i % 256));
    }
    return bytes;
}

// The mode is how the server behaves, ssl and tls are what the client is told. Keeping them apart
// allows a row in which both flags are set.
struct ModeCase {
    const char* name;
    SmtpTestServer::Mode mode;
    bool ssl;
    bool tls;
};

// GoogleTest finds this function by argument-dependent lookup and uses it to print the parameter;
// otherwise it would show the raw bytes of the struct.
void PrintTo(const ModeCase& modeCase, std::ostream* out)
{
    *out << modeCase.name;
}

class SendInEveryMode : public ::testing::TestWithParam<ModeCase>
{
};

TEST_P(SendInEveryMode, DeliversUmlautsAndAttachmentIntactAndKeepsTheLoginOutOfTheLog)
{
    SmtpTestServer server(GetParam().mode, User, Password);
    test::TempFolder folder;
    const QString attachment = folder.write(QStringLiteral("Übersicht März – Größe.pdf"), attachmentBytes());
    SmtpSettings settings = settingsFor(server, folder.file(QStringLiteral("smtp.txt")));
    settings.ssl = GetParam().ssl;
    settings.tls = GetParam().tls;
    // Too long for one encoded word of a mail header, which may have 75 characters at most, so the
    // subject has to be split and joined again without loss, umlauts and the euro sign included.
    const QString subject = QStringLiteral("Auftragsbestätigung für Jürgen Müller – Straße "
                                           "Nr. 5, Lieferung über Köln nach Düsseldorf (€ 1.234,56)");
    // The body holds the awkward cases: leading spaces, an empty line, and a line with a single
    // dot. In SMTP such a line ends the message unless the sender doubles the dot, so without that
    // "Ende" would be lost.
    const QString body = QStringLiteral("  Sehr geehrter Herr Müller,\n\nanbei die Übersicht.\n"
                                        "Grüße aus Görlitz\n.\nEnde");

    SmtpSession session(settings);
    // The blanks around the recipient are deliberate; the envelope address checked below has none.
    const SendResult result =
        session.send({QStringLiteral("buero@firma.example"), QStringLiteral(" kunde@example.org "), subject,
                      body, attachment});

    ASSERT_TRUE(result.sent) << result.errorText.toStdString();
    const QList<QJsonObject> received = server.received();
    // Has to be fatal, since first() must not be called on an empty list.
    ASSERT_EQ(received.size(), 1);
    const QJsonObject& mail = received.first();
    EXPECT_EQ(mail[QStringLiteral("subject")].toString().toStdString(), subject.toStdString());
    EXPECT_EQ(mail[QStringLiteral("body")].toString().toStdString(), body.toStdString());
    EXPECT_EQ(mail[QStringLiteral("mail_from")].toString(), QStringLiteral("buero@firma.example"));
    EXPECT_EQ(mail[QStringLiteral("rcpt_tos")].toArray(), QJsonArray{QStringLiteral("kunde@example.org")});
    const QJsonArray attachments = mail[QStringLiteral("attachments")].toArray();
    ASSERT_EQ(attachments.size(), 1);
    const QJsonObject file = attachments.first().toObject();
    EXPECT_EQ(file[QStringLiteral("filename")].toString(), QStringLiteral("Übersicht März – Größe.pdf"));
    EXPECT_EQ(QByteArray::fromBase64(file[QStringLiteral("content")].toString().toLatin1()),
              attachmentBytes());
    EXPECT_EQ(server.logins(), QStringList{User});

    QByteArray log;
    ASSERT_TRUE(readLog(settings, log));
    // Shows that the log has content; an empty one would pass all the checks for absent secrets
    // that follow.
    EXPECT_TRUE(log.contains("MAIL FROM")) << log.toStdString();
    EXPECT_FALSE(log.contains(Password.toUtf8()));
    EXPECT_FALSE(log.contains(Password.toUtf8().toBase64()));
    // AUTH PLAIN sends zero byte, user, zero byte, password as one Base64 block. Its text need not
    // contain the Base64 form of the password alone, so it is looked for separately.
    EXPECT_FALSE(log.contains(('\0' + User.toUtf8() + '\0' + Password.toUtf8()).toBase64()));
    // No challenge of the login (a server answer "334 ..."); the port number may hold the digits.
    EXPECT_FALSE(
        QString::fromUtf8(log).contains(QRegularExpression(QStringLiteral("(^|\\n)\\S*\\s*334[ -]"))))
        << log.toStdString();
}

// In the last row both flags are set and the server speaks TLS from the first byte, so the mail
// arrives only if ssl takes precedence over tls. The lambda turns the row's name into the test's
// name, which may hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Modes, SendInEveryMode,
                         ::testing::Values(ModeCase{"Plain", SmtpTestServer::Mode::Plain, false, false},
                                           ModeCase{"StartTls", SmtpTestServer::Mode::StartTls, false, true},
                                           ModeCase{"Ssl", SmtpTestServer::Mode::Ssl, true, false},
                                           ModeCase{"SslWinsOverTls", SmtpTestServer::Mode::Ssl, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SmtpSession, RefusesAServerWithoutStartTlsWhenTlsIsChosenBeforeTheLogin)
{
    SmtpTestServer server(SmtpTestServer::Mode::Plain, User, Password);
    test::TempFolder folder;
    SmtpSettings settings = settingsFor(server, folder.file(QStringLiteral("smtp.txt")));
    settings.tls = true;

    SmtpSession session(settings);
    const SendResult result = session.send(letter());

    EXPECT_FALSE(result.sent);
    EXPECT_TRUE(result.errorText.contains(QStringLiteral("STARTTLS"))) << result.errorText.toStdString();
    EXPECT_TRUE(server.received().isEmpty());
    // An empty login list is the point here: the session has to give up before it sends the
    // password over an unencrypted connection.
    EXPECT_TRUE(server.logins().isEmpty());
}

TEST(SmtpSession, RefusesAServerWhoseCertificateIsNotTrusted)
{
    SmtpTestServer server(SmtpTestServer::Mode::StartTls, User, Password);
    SmtpSettings settings = settingsFor(server);
    settings.tls = true;
    // Without this file nothing vouches for the test certificate. The remaining settings are those
    // with which other tests deliver over STARTTLS, so the failure comes from the certificate
    // check.
    settings.certificateAuthorityFile.clear();

    SmtpSession session(settings);
    const SendResult result = session.send(letter());

    EXPECT_FALSE(result.sent);
    EXPECT_TRUE(server.received().isEmpty());
    EXPECT_TRUE(server.logins().isEmpty());
}

TEST(SmtpSession, ReportsARefusedLoginWithoutWritingThePassword)
{
    // The server expects a different password from the one in the settings, so the connection and
    // its encryption succeed and the login is what fails.
    SmtpTestServer server(SmtpTestServer::Mode::StartTls, User, QStringLiteral("anders"));
    test::TempFolder folder;
    SmtpSettings settings = settingsFor(server, folder.file(QStringLiteral("smtp.txt")));
    settings.tls = true;

    SmtpSession session(settings);
    const SendResult result = session.send(letter());

    EXPECT_FALSE(result.sent);
    EXPECT_FALSE(result.errorText.isEmpty());
    EXPECT_FALSE(result.errorText.contains(Password));
    EXPECT_TRUE(server.received().isEmpty());
    QByteArray log;
    // Stops the test if there is no log file, because an array left empty would pass both checks
    // below.
    ASSERT_TRUE(readLog(settings, log));
    EXPECT_FALSE(log.contains(Password.toUtf8()));
    EXPECT_FALSE(log.contains(Password.toUtf8().toBase64()));
}

TEST(SmtpSession, SendsSeveralMailsOverOneConnection)
{
    SmtpTestServer server(SmtpTestServer::Mode::StartTls, User, Password);
    SmtpSettings settings = settingsFor(server);
    settings.tls = true;

    SmtpSession session(settings);
    for (int n = 1; n <= 5; ++n) {
        MailMessage message = letter(QStringLiteral("kunde%1@example.org").arg(n));
        message.subject = QStringLiteral("Rundschreiben Nr. %1").arg(n);
        ASSERT_TRUE(session.send(message).sent) << n;
    }

    const QList<QJsonObject> received = server.received();
    ASSERT_EQ(received.size(), 5);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(received[n - 1][QStringLiteral("subject")].toString(),
                  QStringLiteral("Rundschreiben Nr. %1").arg(n));
        // The client's port identifies the TCP connection: five mails with the same port came over
        // one connection. The single login checked after the loop confirms it.
        EXPECT_EQ(received[n - 1][QStringLiteral("client_port")], received[0][QStringLiteral("client_port")]);
    }
    EXPECT_EQ(server.logins().size(), 1);
}

TEST(SmtpSession, SendsToEveryAddressOfTheRecipientBox)
{
    SmtpTestServer server(SmtpTestServer::Mode::Plain);
    SmtpSettings settings = settingsFor(server);
    settings.userName.clear();
    settings.password.clear();

    SmtpSession session(settings);
    // Mixes both separators, one with a blank after it and one without. All three addresses must
    // end up as recipients of a single mail, not of three.
    ASSERT_TRUE(session.send(letter(QStringLiteral("a@example.org; b@example.org,c@example.org"))).sent);

    ASSERT_EQ(server.received().size(), 1);
    EXPECT_EQ(server.received().first()[QStringLiteral("rcpt_tos")].toArray(),
              (QJsonArray{QStringLiteral("a@example.org"), QStringLiteral("b@example.org"),
                          QStringLiteral("c@example.org")}));
}

TEST(SmtpSession, SendsWithoutAttachmentWhenNoneIsGiven)
{
    SmtpTestServer server(SmtpTestServer::Mode::Plain);
    SmtpSettings settings = settingsFor(server);
    settings.userName.clear();
    settings.password.clear();

    SmtpSession session(settings);
    ASSERT_TRUE(session.send(letter()).sent);

    ASSERT_EQ(server.received().size(), 1);
    EXPECT_TRUE(server.received().first()[QStringLiteral("attachments")].toArray().isEmpty());
    EXPECT_EQ(server.received().first()[QStringLiteral("body")].toString(), QStringLiteral("Guten Tag"));
}

TEST(SmtpSession, EndsWithNoConnectionWhenTheServerAcceptsAndNeverAnswers)
{
    SmtpTestServer server(SmtpTestServer::Mode::Hang);
    SmtpSettings settings = settingsFor(server);
    // Replaces the ten seconds of settingsFor, so that waiting for a silent server does not hold
    // up the test run.
    settings.connectTimeout = std::chrono::seconds(1);
    settings.answerTimeout = std::chrono::seconds(1);

    SmtpSession session(settings);
    try {
        session.send(letter());
        // FAIL records the failure and returns from the test, so the handler below sees just what
        // send itself throws.
        FAIL() << "a server that never answers must end the send";
    } catch (const NumberedError& error) {
        EXPECT_EQ(error.number(), mail_err::NoConnection);
        EXPECT_EQ(error.text(), QStringLiteral("Keine Verbindung zum SMTP-Mail-Server"));
    }
}

TEST(SmtpSession, EndsWithNoConnectionWhenNothingListensOnThePort)
{
    SmtpSettings settings;
    settings.server = QStringLiteral("127.0.0.1");
    settings.port = QStringLiteral("1"); // a system port that no test machine serves

    SmtpSession session(settings);
    try {
        session.send(letter());
        FAIL() << "a port without a server must end the send";
    } catch (const NumberedError& error) {
        EXPECT_EQ(error.number(), mail_err::NoConnection);
    }
}

TEST(SmtpSession, FailsWithoutServerName)
{
    SmtpSettings settings;
    // A name made of blanks counts as missing. Unlike an unreachable server, it is reported
    // through the result and not thrown.
    settings.server = QStringLiteral("   ");
    settings.userName = User;
    settings.password = Password;

    SmtpSession session(settings);
    const SendResult result = session.send(letter());

    EXPECT_FALSE(result.sent);
    EXPECT_FALSE(result.errorText.isEmpty());
}

TEST(SmtpSession, RejectsAPortThatIsNoWholeNumber)
{
    // Covers a word, digits followed by a letter, a number above the highest port 65535, and a
    // negative number.
    for (const char* port : {"fünfundzwanzig", "25a", "70000", "-1"}) {
        SmtpSettings settings;
        settings.server = QStringLiteral("127.0.0.1");
        settings.port = QString::fromUtf8(port);
        try {
            // The port is checked in the constructor, before any send. ADD_FAILURE, unlike FAIL,
            // does not leave the test, so the remaining ports are still tried.
            SmtpSession session(settings);
            ADD_FAILURE() << port;
        } catch (const NumberedError& error) {
            EXPECT_EQ(error.number(), error_numbers::runtime::TypeMismatch) << port;
        }
    }
}

TEST(SmtpSession, ReportsAnAttachmentThatCannotBeReadAndSendsNothing)
{
    SmtpTestServer server(SmtpTestServer::Mode::Plain);
    SmtpSettings settings = settingsFor(server);
    settings.userName.clear();
    settings.password.clear();
    MailMessage message = letter();
    message.attachmentPath = QStringLiteral("/no/such/folder/Rechnung.pdf");

    SmtpSession session(settings);
    const SendResult result = session.send(message);

    EXPECT_FALSE(result.sent);
    EXPECT_TRUE(result.errorText.contains(message.attachmentPath));
    // The mail must not go out without its attachment: an unreadable file stops the whole send.
    EXPECT_TRUE(server.received().isEmpty());
}

} // namespace
} // namespace zv::mail
