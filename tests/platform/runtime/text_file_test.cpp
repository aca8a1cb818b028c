#include "platform/runtime/runtime_error.h"
#include "platform/runtime/text_file.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace zv::runtime
{
namespace
{

TEST(TextFile, ReadsUtf8WhenValidElseWindows1252)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"UTF-8",
         "Stra\xc3\x9f"
         "e \xe2\x82\xac",
         "Straße €"},
        {"UTF-8 with byte-order mark",
         "\xef\xbb\xbf"
         "K\xc3\xb6ln",
         "Köln"},
        {"Windows-1252",
         "Stra\xdf"
         "e \x80 \x84Zitat\x93",
         "Straße € „Zitat“"},
        {"plain ASCII", "abc\r\n", "abc\r\n"},
    };
    test::TempFolder folder;
    for (const auto& c : cases) {
        const QString path = folder.write("mail.txt", c.bytes);
        EXPECT_EQ(readTextFile(path), std::optional<QString>(c.text)) << c.name;
    }
}

TEST(TextFile, MissingAndUnreadableFiles)
{
    test::TempFolder folder;
    EXPECT_EQ(readTextFile(folder.file("fehlt.txt")), std::nullopt);
    QDir(folder.path()).mkdir("ordner");
    try {
        readTextFile(folder.file("ordner"));
        FAIL() << "a folder was read as a file";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), runtime_err::PathFileAccessError);
    }
}

TEST(TextFile, WritesAndReadsBackInBothEncodings)
{
    test::TempFolder folder;
    const QString text = "Grüße\r\nM_Mail € ß";
    for (const auto encoding : {TextEncoding::Utf8, TextEncoding::Windows1252}) {
        writeTextFile(folder.file("M_Mail.txt"), text, encoding);
        EXPECT_EQ(readTextFile(folder.file("M_Mail.txt")), std::optional<QString>(text));
    }
    EXPECT_EQ(encodeText("a\U0001F600b", TextEncoding::Windows1252), QByteArray("a?b"));
}

// An export written line by line in pieces: the same bytes as the whole text at once, also where a
// piece would end inside a character outside the encoding; without a commit the old file stays.
TEST(TextFile, WriterInPiecesGivesTheBytesOfTheWholeText)
{
    test::TempFolder folder;
    const QString path = folder.file("export.txt");
    writeTextFile(path, "alt", TextEncoding::Windows1252);
    QString whole;
    {
        TextFileWriter writer(path, TextEncoding::Windows1252);
        for (int line = 0; line < 20000; ++line) {
            // Seven UTF-16 units a line, two of them one character outside the encoding (one "?").
            const QString text = QStringLiteral("ä€\U0001F600\r\n") + QString::number(line % 10);
            writer.write(text);
            whole += text;
        }
        EXPECT_EQ(readTextFile(path), std::optional<QString>("alt"));
    }
    EXPECT_EQ(readTextFile(path), std::optional<QString>("alt"));
    {
        TextFileWriter writer(path, TextEncoding::Windows1252);
        // The first part is a whole piece long and ends on the first half of a pair.
        writer.write(whole.left(65537));
        writer.write(whole.mid(65537));
        writer.commit();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), encodeText(whole, TextEncoding::Windows1252));
    EXPECT_THROW(TextFileWriter(folder.file("kein/Ordner.txt"), TextEncoding::Windows1252), RuntimeError);
}

} // namespace
} // namespace zv::runtime
