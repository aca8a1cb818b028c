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

// One rule for every text file: the byte-order mark, or valid UTF-8 beyond ASCII without a character
// that Windows-1252 text gives only by accident, reads as UTF-8; anything else as Windows-1252.
TEST(TextFile, ReadsUtf8ByItsMarkOrItsBytesAndEverythingElseAsWindows1252)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* text; // UTF-8
        TextEncoding encoding;
    };
    const Case cases[] = {
        {"UTF-8",
         "M\xc3\xbcller Stra\xc3\x9f"
         "e \xe2\x82\xac",
         "Müller Straße €", TextEncoding::Utf8},
        {"UTF-8 with its mark",
         "\xef\xbb\xbf"
         "K\xc3\xb6ln",
         "Köln", TextEncoding::Utf8},
        {"UTF-8 with its mark, ASCII",
         "\xef\xbb\xbf"
         "Koeln",
         "Koeln", TextEncoding::Utf8},
        {"UTF-8 of ß“", "Gru\xc3\x9f\xe2\x80\x9c", "Gruß“", TextEncoding::Utf8},
        {"UTF-8, Polish",
         "\xc5\x81\xc3\xb3"
         "d\xc5\xba",
         "Łódź", TextEncoding::Utf8},
        {"UTF-8, Hebrew word", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d", "שלום", TextEncoding::Utf8},
        {"UTF-8, Cyrillic", "\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0 \xd0\xb2", "Москва в",
         TextEncoding::Utf8},
        {"Windows-1252 ä",
         "B\xe4"
         "ckerei",
         "Bäckerei", TextEncoding::Windows1252},
        {"Windows-1252 €", "12,50 \x80", "12,50 €", TextEncoding::Windows1252},
        {"Windows-1252 marks",
         "Stra\xdf"
         "e \x80 \x84Zitat\x93",
         "Straße € „Zitat“", TextEncoding::Windows1252},
        // Each of these is valid UTF-8 (U+07D3, U+07D4, U+0700, U+05A9, U+0080) and yet Windows-1252.
        {"Windows-1252 ß“", "Gru\xdf\x93", "Gruß“", TextEncoding::Windows1252},
        {"Windows-1252 ß”", "\x84Ma\xdf\x94", "„Maß”", TextEncoding::Windows1252},
        {"Windows-1252 Ü€", "\xdc\x80 10", "Ü€ 10", TextEncoding::Windows1252},
        {"Windows-1252 Ö©", "\xd6\xa9", "Ö©", TextEncoding::Windows1252},
        {"Windows-1252 Â€", "5\xc2\x80", "5Â€", TextEncoding::Windows1252},
        {"plain ASCII", "abc\r\n", "abc\r\n", TextEncoding::Windows1252},
        {"empty", "", "", TextEncoding::Windows1252},
    };
    test::TempFolder folder;
    for (const auto& c : cases) {
        EXPECT_EQ(textEncodingOf(c.bytes), c.encoding) << c.name;
        EXPECT_EQ(decodeText(c.bytes), QString::fromUtf8(c.text)) << c.name;
        const QString path = folder.write("mail.txt", c.bytes);
        EXPECT_EQ(readTextFile(path), std::optional<QString>(QString::fromUtf8(c.text))) << c.name;
    }
}

// What the program writes reads back as it was written, also a text that would read back as
// Windows-1252 without the byte-order mark.
TEST(TextFile, OwnFilesReadBackAsWritten)
{
    struct Case {
        QString text;
        QByteArray marked;
    };
    const Case cases[] = {
        {QStringLiteral("Hallo\r\n"), "Hallo\r\n"},
        {QStringLiteral("Gruß“"), "\xef\xbb\xbf"
                                  "Gru\xc3\x9f\xe2\x80\x9c"},
        {QStringLiteral("Gru") + QChar(0x07d3), "\xef\xbb\xbf"
                                                "Gru\xdf\x93"},
    };
    test::TempFolder folder;
    for (const Case& c : cases) {
        EXPECT_EQ(encodeTextMarked(c.text), c.marked) << c.text.toStdString();
        EXPECT_EQ(decodeText(c.marked), c.text) << c.text.toStdString();
        writeTextFile(folder.file("eigen.txt"), c.text, TextEncoding::Utf8);
        EXPECT_EQ(readTextFile(folder.file("eigen.txt")), std::optional<QString>(c.text))
            << c.text.toStdString();
    }
    // Only where the plain bytes would read back otherwise does a settings file get the mark.
    writeTextFile(folder.file("eigen.txt"), QStringLiteral("Köln"), TextEncoding::Utf8);
    QFile file(folder.file("eigen.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("K\xc3\xb6ln"));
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
