#include "letter_fixture.h"
#include "letters/document/letter_document.h"
#include "letters/document/letter_fields.h"
#include "letters/document/letter_files.h"
#include "letters/document/rtf_reader.h"
#include "office_tools.h"
#include "support/temp_folder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

namespace zv::briefe
{
namespace
{

TEST(RtfFormat, RoundTripKeepsTheLetter)
{
    LetterDocument letter;
    fillSampleLetter(letter);
    PageSetup page;
    page.marginLeft = 30;
    letter.setPageSetup(page);
    const QByteArray rtf = letterBytes(letter, 3);

    LetterDocument read;
    read.fields().define(1001, QStringLiteral("{Name_Firma}"));
    ASSERT_TRUE(readLetterBytes(read, rtf, 3)) << rtf.constData();
    EXPECT_EQ(describe(read.body()), describe(letter.body()));
    EXPECT_EQ(describe(read.body()), std::string(kSampleBody));
    EXPECT_EQ(describe(read.header()), "Kopfzeile\n");
    EXPECT_EQ(describe(read.footer()), "Fußzeile [1001/32]\n");
    EXPECT_NEAR(read.pageSetup().marginLeft, 30, 0.05);
    EXPECT_EQ(read.pictureNames().size(), 1);
}

// A field read back keeps its own characters' size and face, not those around the field's group.
TEST(RtfFormat, RoundTripKeepsTheFieldsFont)
{
    for (const double punkte : {9.0, 11.0, 14.0}) {
        LetterDocument letter;
        letter.fields().define(1001, QStringLiteral("{Name_Firma}"));
        QTextCursor cursor(&letter.body());
        QTextCharFormat schrift;
        schrift.setFontPointSize(punkte);
        schrift.setFontFamilies({QStringLiteral("Arial")});
        cursor.insertText(QStringLiteral("An "), schrift);
        cursor.setCharFormat(schrift);
        insertField(cursor, 1001, kNewFieldFlags);
        cursor.insertText(QStringLiteral(" Welt"), schrift);

        LetterDocument read;
        read.fields().define(1001, QStringLiteral("{Name_Firma}"));
        const QByteArray rtf = letterBytes(letter, 3);
        ASSERT_TRUE(readLetterBytes(read, rtf, 3)) << rtf.constData();
        ASSERT_EQ(describe(read.body()), "An [1001/32] Welt\n");
        for (QTextBlock::iterator it = read.body().begin().begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            EXPECT_EQ(f.fontPointSize(), punkte)
                << it.fragment().text().toStdString() << " " << rtf.constData();
            EXPECT_EQ(f.fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
        }
    }
}

TEST(RtfFormat, RoundTripKeepsEmptyParagraphsAtTheEnd)
{
    for (const QString& text : {QStringLiteral("eins\n"), QStringLiteral("\n"), QStringLiteral("eins\n\n"),
                                QStringLiteral("eins\n\nzwei"), QStringLiteral("\nzwei")}) {
        LetterDocument letter;
        QTextCursor(&letter.body()).insertText(text);
        LetterDocument read;
        ASSERT_TRUE(readLetterBytes(read, letterBytes(letter, 3), 3));
        EXPECT_EQ(read.body().toPlainText(), text) << letterBytes(letter, 3).constData();
    }
}

TEST(RtfFormat, RoundTripKeepsEmptyParagraphsAtTheEndOfACell)
{
    for (const QString& text : {QStringLiteral("eins\n"), QStringLiteral("\n"), QStringLiteral("eins")}) {
        LetterDocument letter;
        QTextCursor cursor(&letter.body());
        cursor.insertTable(1, 2)->cellAt(0, 0).firstCursorPosition().insertText(text);
        LetterDocument read;
        ASSERT_TRUE(readLetterBytes(read, letterBytes(letter, 3), 3));
        EXPECT_EQ(read.body().toPlainText(), letter.body().toPlainText())
            << letterBytes(letter, 3).constData();
    }
}

TEST(RtfFormat, WritesCodePageCharactersAsHexAndOthersAsUnicode)
{
    LetterDocument letter;
    QTextCursor(&letter.body()).insertText(QStringLiteral("ä€ł{}"));
    const QByteArray rtf = letterBytes(letter, 3);
    EXPECT_TRUE(rtf.contains("\\'e4\\'80\\u322?\\{\\}")) << rtf.constData();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
}

struct ReadCase {
    const char* name;
    const char* rtf;
    const char* expected;
};

class RtfReading : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(RtfReading, ReadsWhatWordProcessorsWrite)
{
    LetterDocument letter;
    letter.fields().define(1001, QStringLiteral("{Name_Firma}"));
    ASSERT_TRUE(readLetterBytes(letter, QByteArray(GetParam().rtf), 3));
    EXPECT_EQ(describe(letter.body()), std::string(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfReading,
    ::testing::Values(
        ReadCase{"hex_in_code_page", "{\\rtf1\\ansi Gr\\'f6\\'dfe \\'80}", "Größe €\n"},
        ReadCase{"unicode_with_fallback", "{\\rtf1\\uc1 z\\u322?a\\uc2\\u322\\'3f\\'3fb}", "złałb\n"},
        ReadCase{"unknown_destinations_skipped",
                 "{\\rtf1{\\*\\generator Foo;}{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}{\\*\\unbekannt "
                 "x}Text}",
                 "Text\n"},
        ReadCase{"bold_toggle_and_plain", "{\\rtf1 {\\b fett}\\b0  normal \\i kursiv\\plain  glatt}",
                 "*fett* normal /kursiv/ glatt\n"},
        ReadCase{"paragraphs_and_breaks", "{\\rtf1 eins\\par\\qc zwei\\line drei\\par\\page vier}",
                 "eins\n<center>zwei\u2028drei\n<page><center>vier\n"},
        ReadCase{"bin_data_skipped_in_pict", "{\\rtf1 a{\\pict\\wmetafile8\\bin3 {}}}b}", "a<96x96 0>b\n"},
        // The inner picture is left out; the outer one keeps its size and the bytes after the inner.
        ReadCase{"picture_inside_a_picture",
                 "{\\rtf1 a{\\pict\\wmetafile8\\picwgoal1440\\pichgoal720 01{\\pict\\wmetafile8\\picwgoal300"
                 "\\pichgoal300 0102}0a0b}b}",
                 "a<96x48 0>b\n"},
        ReadCase{"mergefield_known_by_code",
                 "{\\rtf1 Hallo {\\field{\\*\\fldinst MERGEFIELD Name_Firma}{\\fldrslt Alt}}!}",
                 "Hallo [1001/32]!\n"},
        ReadCase{"other_field_keeps_result", "{\\rtf1 Seite {\\field{\\*\\fldinst PAGE}{\\fldrslt 3}}}",
                 "Seite 3\n"},
        ReadCase{"table_rows",
                 "{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\row\\pard danach}",
                 "\n|a\n|b\ndanach\n"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(RtfFormat, DamagedOrHostileInputEndsAsAFailedLoad)
{
    QByteArray deep = "{\\rtf1 ";
    for (int i = 0; i < 100000; ++i)
        deep += '{';
    const QByteArray hugePicture =
        "{\\rtf1{\\pict\\pngblip\\bin40000000 " + QByteArray(40'000'000, 'a') + "}}";
    const QList<QByteArray> inputs{"",
                                   "kein rtf",
                                   "{\\rtf1 offen",
                                   "{\\rtf1 zu}}}",
                                   deep,
                                   "{\\rtf1 \\fs99999999999 x}",
                                   "{\\rtf1 \\bin999999 x}",
                                   "{\\rtf1 \\'zz}",
                                   "{\\rtf1 \\'4",
                                   "{\\rtf1 \\abcdefghijklmnopqrstuvwxyzabcdefghijkl x}",
                                   hugePicture,
                                   "{\\rtf1\\paperw10\\paperh10 x}"};
    for (const QByteArray& input : inputs) {
        LetterDocument letter;
        QTextCursor(&letter.body()).insertText(QStringLiteral("bleibt"));
        EXPECT_FALSE(readLetterBytes(letter, input, 3)) << input.left(60).constData();
        EXPECT_EQ(letter.body().toPlainText(), QStringLiteral("bleibt"));
    }
}

QString runTool(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    process.waitForFinished(120000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A document as a word processor user writes it, as HTML for the word processors to turn into RTF.
constexpr auto kForeignHtml =
    "<html><head><meta charset=\"utf-8\"></head><body>"
    "<p>Sehr geehrte Frau Müller,</p>"
    "<p><b>fett</b> und <i>kursiv</i> für 9,99 €</p>"
    "<table "
    "border=\"1\"><tr><td>Artikel</td><td>Preis</td></tr><tr><td>Brötchen</td><td>0,45</td></tr></table>"
    "<p>Grüße</p></body></html>";

void expectForeignLetter(const LetterDocument& letter)
{
    const std::string text = describe(letter.body());
    EXPECT_NE(text.find("Sehr geehrte Frau Müller,"), std::string::npos) << text;
    EXPECT_NE(text.find("*fett* und /kursiv/ für 9,99 €"), std::string::npos) << text;
    EXPECT_NE(text.find("|Artikel\n|Preis\n|Brötchen\n|0,45\n"), std::string::npos) << text;
    EXPECT_EQ(letter.body().rootFrame()->childFrames().size(), 1);
    EXPECT_NE(text.find("Grüße"), std::string::npos) << text;
}

TEST(RtfFormat, ReadsWhatLibreOfficeWrites)
{
    if (!office::haveLibreOffice())
        GTEST_SKIP() << "soffice (Debian libreoffice-writer-nogui) is not installed: tools/install-deps.sh "
                        "installs it";
    test::TempFolder folder;
    const QString html = folder.write(QStringLiteral("fremd.html"), kForeignHtml);
    office::convertWithLibreOffice({html}, QStringLiteral("rtf:Rich Text Format"), folder.path());
    LetterDocument letter;
    ASSERT_TRUE(readLetterFile(letter, folder.file(QStringLiteral("fremd.rtf")), 3));
    expectForeignLetter(letter);
}

TEST(RtfFormat, ReadsWhatPandocWrites)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pandoc")).isEmpty())
        GTEST_SKIP() << "pandoc is not installed: tools/install-deps.sh installs it";
    test::TempFolder folder;
    const QString html = folder.write(QStringLiteral("fremd.html"), kForeignHtml);
    const QString rtf = runTool(QStringLiteral("pandoc"),
                                {QStringLiteral("-s"), QStringLiteral("-f"), QStringLiteral("html"),
                                 QStringLiteral("-t"), QStringLiteral("rtf"), html},
                                folder.path());
    LetterDocument letter;
    ASSERT_TRUE(readLetterBytes(letter, rtf.toUtf8(), 3)) << rtf.toStdString();
    expectForeignLetter(letter);
}

} // namespace
} // namespace zv::briefe
