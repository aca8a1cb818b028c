#include "platform/mail/mime_headers.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace zv::mail
{
namespace
{

// Decodes a header made of UTF-8 base64 encoded-words, or returns it as it stands.
QString decoded(const QByteArray& header)
{
    static const QRegularExpression word(QStringLiteral("=\\?UTF-8\\?B\\?([^?]*)\\?="));
    QByteArray bytes;
    auto matches = word.globalMatch(QString::fromLatin1(header));
    if (!matches.hasNext()) {
        return QString::fromLatin1(header);
    }
    while (matches.hasNext()) {
        bytes += QByteArray::fromBase64(matches.next().captured(1).toLatin1());
    }
    return QString::fromUtf8(bytes);
}

TEST(MimeHeaders, HeaderTextKeepsEveryCharacterAndStaysWithinTheWordLimit)
{
    const QString cases[] = {
        QStringLiteral("Rechnung 4711"),
        QStringLiteral("Größe"),
        QStringLiteral("Ä"),
        QStringLiteral(""),
        QStringLiteral("Zeile\nzwei"),
        QStringLiteral("=?UTF-8?B?eA==?="),
        QStringLiteral("Sehr lange Betreffzeile mit Umlauten äöüÄÖÜß und € und 😀, die über "
                       "mehrere Wörter hinweg geteilt werden muss, ohne ein Zeichen zu zerreißen"),
    };
    for (const QString& text : cases) {
        const QByteArray header = headerText(text);
        EXPECT_EQ(decoded(header), text) << header.toStdString();
        EXPECT_FALSE(header.contains('\n'));
        for (const QByteArray& word : header.split(' ')) {
            if (word.startsWith("=?")) {
                EXPECT_LE(word.size(), 75) << header.toStdString();
            }
        }
    }
}

TEST(MimeHeaders, AttachmentNamesWithUmlautsTravelAsUtf8Parameters)
{
    EXPECT_EQ(attachmentDisposition(QStringLiteral("Rechnung.pdf")),
              QByteArray("attachment; filename=\"Rechnung.pdf\""));
    EXPECT_EQ(attachmentDisposition(QStringLiteral("Bestätigung 1.pdf")),
              QByteArray("attachment; filename*=UTF-8''Best%C3%A4tigung%201.pdf"));
    EXPECT_EQ(attachmentDisposition(QStringLiteral("a\"b.pdf")),
              QByteArray("attachment; filename*=UTF-8''a%22b.pdf"));
}

TEST(MimeHeaders, AttachmentsTravelWithTheTypeTheirNameTells)
{
    const struct {
        const char* name;
        const char* type;
    } faelle[] = {{"Rechnung RE-1.pdf", "application/pdf"},
                  {"/tmp/Bestätigung.PDF", "application/pdf"},
                  {"Liste.txt", "text/plain"},
                  {"Daten.xyzq", "application/octet-stream"},
                  {"ohne Endung", "application/octet-stream"}};
    for (const auto& fall : faelle)
        EXPECT_EQ(attachmentType(QString::fromUtf8(fall.name)), QByteArray(fall.type)) << fall.name;
}

TEST(MimeHeaders, AddressesLoseLineBreaksSoThatNoHeaderCanBeAdded)
{
    EXPECT_EQ(addressText(QStringLiteral(" kunde@example.org\r\nBcc: x@example.org ")),
              QByteArray("kunde@example.orgBcc: x@example.org"));
    EXPECT_EQ(addressText(QStringLiteral("\tmüller@example.org")), QByteArray("müller@example.org"));
}

} // namespace
} // namespace zv::mail
