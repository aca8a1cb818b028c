/*
 * Feeds scripted SMTP exchanges to an SmtpLog and checks the file it leaves behind. The first test
 * puts each of three login dialogues between the same opening and closing lines, runs them through
 * logOf, and looks for login data that must be gone and lines that must remain. The second covers
 * a file that already has content, and an empty path.
 */
#include "platform/mail/smtp_log.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace zv::mail
{
namespace
{

using Direction = SmtpLog::Direction;

struct Exchange {
    Direction direction;
    QByteArray text;
};

QByteArray logOf(const QList<Exchange>& conversation, const QString& password)
{
    test::TempFolder folder;
    const QString path = folder.file(QStringLiteral("smtp.txt"));
    {
        // The inner block destroys the log before the file is opened for reading, so the test does
        // not depend on when the log flushes.
        SmtpLog log(path, password);
        for (const Exchange& exchange : conversation) {
            log.record(exchange.direction, exchange.text);
        }
    }
    QFile file(path);
    // An ASSERT macro would not compile here, because it returns without a value. After a failed
    // open the caller goes on with an empty array, and its checks for kept lines fail too.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(SmtpLog, LeavesOutEveryKindOfLoginButKeepsTheRestOfTheConversation)
{
    // The three logins differ in where the secret travels: in the command itself, in separate
    // replies to challenges, and after a lower-case command that ends in a refusal.
    const QList<QList<Exchange>> logins = {
        {{Direction::ToServer, "AUTH PLAIN AGJvYgBnZWhlaW0=\r\n"},
         {Direction::FromServer, "235 2.7.0 Authentication successful\r\n"}},
        {{Direction::ToServer, "AUTH LOGIN\r\n"},
         {Direction::FromServer, "334 VXNlcm5hbWU6\r\n"},
         {Direction::ToServer, "Ym9i\r\n"},
         {Direction::FromServer, "334 UGFzc3dvcmQ6\r\n"},
         {Direction::ToServer, "Z2VoZWlt\r\n"},
         {Direction::FromServer, "235 2.7.0 Authentication successful\r\n"}},
        {{Direction::ToServer, "auth plain\r\n"},
         {Direction::FromServer, "334 \r\n"},
         {Direction::ToServer, "AGJvYgBnZWhlaW0=\r\n"},
         {Direction::FromServer, "535 5.7.8 Authentication credentials invalid\r\n"}},
    };
    for (const QList<Exchange>& login : logins) {
        QList<Exchange> conversation{{Direction::FromServer, "220 mail.example ESMTP\r\n"},
                                     {Direction::ToServer, "EHLO localhost\r\n"},
                                     {Direction::FromServer, "250-AUTH PLAIN LOGIN\r\n250 OK\r\n"}};
        conversation += login;
        // These entries follow the login, so they show that recording resumes. The Info entry
        // carries the password outside any login dialogue, where recognising AUTH commands does
        // not help.
        conversation += {{Direction::ToServer, "MAIL FROM:<buero@firma.example>\r\n"},
                         {Direction::Info, "the password geheim came up by mistake\n"}};

        const QByteArray log = logOf(conversation, QStringLiteral("geheim"));

        EXPECT_FALSE(log.contains("geheim"));
        EXPECT_FALSE(log.contains("Ym9i"));
        EXPECT_FALSE(log.contains("Z2VoZWlt"));
        EXPECT_FALSE(log.contains("AGJvYgBnZWhlaW0="));
        EXPECT_FALSE(log.contains("334"));
        EXPECT_TRUE(log.contains("< 220 mail.example ESMTP\n"));
        EXPECT_TRUE(log.contains("> EHLO localhost\n"));
        EXPECT_TRUE(log.contains("> MAIL FROM:<buero@firma.example>\n"));
        EXPECT_TRUE(log.contains("AUTH (login not recorded)"));
        // The server's verdict on the login stays in the log: 235 for the first two dialogues, 535
        // for the third.
        EXPECT_TRUE(log.contains("< 235") || log.contains("< 535"));
    }
}

TEST(SmtpLog, StartsAfreshAndRecordsNothingWithoutAPath)
{
    test::TempFolder folder;
    const QString path = folder.write(QStringLiteral("smtp.txt"), "old conversation\n");
    {
        SmtpLog log(path, {});
        log.record(Direction::ToServer, "QUIT\r\n");
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // One exact comparison shows that the old text is gone and that CRLF became a single line
    // feed.
    EXPECT_EQ(file.readAll(), QByteArray("> QUIT\n"));

    SmtpLog none({}, QStringLiteral("geheim"));
    none.record(Direction::ToServer, "QUIT\r\n"); // must neither crash nor write anywhere
}

} // namespace
} // namespace zv::mail
