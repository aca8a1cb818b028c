#include "letter_fixture.h"
#include "letters/document/letter_document.h"
#include "letters/document/letter_fields.h"
#include "letters/document/letter_files.h"
#include "office_tools.h"
#include "support/temp_folder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

namespace zv::briefe
{
namespace
{

// The letter the word processors are to show: umlauts, "€", bold and italic runs, a field with a
// value, a table, a page break and a picture.
void fillLetter(LetterDocument& letter)
{
    letter.fields().define(1001, QStringLiteral("{Name_Firma}"));
    letter.fields().setValue(1001, QStringLiteral("Bäckerei Groß & Söhne"));
    QTextCursor cursor(&letter.body());
    cursor.insertText(QStringLiteral("Sehr geehrte Damen und Herren von "));
    insertField(cursor, 1001, kNewFieldFlags);
    cursor.insertText(QStringLiteral(","));
    cursor.insertBlock();
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("Fettdruck"), bold);
    cursor.insertText(QStringLiteral(" und "), QTextCharFormat());
    QTextCharFormat italic;
    italic.setFontItalic(true);
    cursor.insertText(QStringLiteral("Kursivschrift"), italic);
    cursor.insertText(QStringLiteral(" kosten 12,50 €."), QTextCharFormat());
    QTextTableFormat tableFormat;
    tableFormat.setBorder(1);
    QTextTable* table = cursor.insertTable(2, 2, tableFormat);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Artikel"));
    table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("Menge"));
    table->cellAt(1, 0).firstCursorPosition().insertText(QStringLiteral("Brötchen"));
    table->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("144"));
    cursor = table->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
    QTextImageFormat picture;
    picture.setName(letter.addPicture(pngBytes(60, 30, Qt::blue)));
    picture.setWidth(60);
    picture.setHeight(30);
    cursor.insertImage(picture);
    QTextBlockFormat pageBreak;
    pageBreak.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(pageBreak);
    cursor.insertText(QStringLiteral("Zweite Seite"));
}

QString run(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return QStringLiteral("(no end)");
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// HTML with its whitespace folded.
QString folded(QString html)
{
    html.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    return html;
}

// The text of HTML without its tags, whitespace folded.
QString textOf(QString html)
{
    html.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QString());
    return folded(html);
}

TEST(RtfRealReaders, LibreOfficeShowsTextsFormatsCellsFieldValuesPagesAndPicture)
{
    if (!office::haveLibreOffice())
        GTEST_SKIP() << "soffice (Debian libreoffice-writer-nogui) is not installed: tools/install-deps.sh "
                        "installs it";
    test::TempFolder folder;
    LetterDocument letter;
    fillLetter(letter);
    ASSERT_TRUE(writeLetterFile(letter, folder.file(QStringLiteral("brief.rtf")), 3));
    // One run of the word processor for both outputs: HTML for texts and formats, ODT for pages.
    const QString profile =
        QStringLiteral("-env:UserInstallation=file://") + folder.file(QStringLiteral("profil"));
    run(QStringLiteral("soffice"),
        {profile, QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("html"),
         QStringLiteral("--outdir"), folder.path(), folder.file(QStringLiteral("brief.rtf"))},
        folder.path());
    const QString html = folded(readFile(folder.file(QStringLiteral("brief.html"))));
    ASSERT_FALSE(html.isEmpty()) << "LibreOffice wrote no HTML";
    EXPECT_TRUE(
        textOf(html).contains(QStringLiteral("Sehr geehrte Damen und Herren von Bäckerei Groß &amp; Söhne,")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<b>Fettdruck</b>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<i>Kursivschrift</i>")));
    EXPECT_TRUE(html.contains(QStringLiteral("kosten 12,50 €.")));
    EXPECT_TRUE(html.contains(
        QRegularExpression(QStringLiteral("<td[^>]*>.*Artikel.*</td>.*<td[^>]*>.*Menge.*</td>"))));
    EXPECT_TRUE(html.contains(
        QRegularExpression(QStringLiteral("<td[^>]*>.*Brötchen.*</td>.*<td[^>]*>.*144.*</td>"))));
    EXPECT_TRUE(html.contains(QStringLiteral("<img")));
    EXPECT_TRUE(
        html.contains(QRegularExpression(QStringLiteral("page-break-before: always[^>]*>.*Zweite Seite"))));
}

TEST(RtfRealReaders, PandocShowsTextsFormatsCellsAndPicture)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pandoc")).isEmpty())
        GTEST_SKIP() << "pandoc is not installed: tools/install-deps.sh installs it";
    test::TempFolder folder;
    LetterDocument letter;
    fillLetter(letter);
    ASSERT_TRUE(writeLetterFile(letter, folder.file(QStringLiteral("brief.rtf")), 3));
    const QString html = folded(run(QStringLiteral("pandoc"),
                                    {QStringLiteral("-f"), QStringLiteral("rtf"), QStringLiteral("-t"),
                                     QStringLiteral("html"), folder.file(QStringLiteral("brief.rtf"))},
                                    folder.path()));
    // pandoc (2.17) leaves out the result of every RTF field, a link's as well, so the field's value is
    // checked with LibreOffice only.
    EXPECT_TRUE(textOf(html).contains(QStringLiteral("Sehr geehrte Damen und Herren von ,")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<strong>Fettdruck</strong>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<em>Kursivschrift</em>")));
    EXPECT_TRUE(html.contains(QStringLiteral("kosten 12,50 €.")));
    EXPECT_TRUE(html.contains(QRegularExpression(
        QStringLiteral("<td[^>]*>\\s*(<p>)?Artikel(</p>)?\\s*</td>\\s*<td[^>]*>\\s*(<p>)?Menge"))));
    EXPECT_TRUE(html.contains(QRegularExpression(
        QStringLiteral("<td[^>]*>\\s*(<p>)?Brötchen(</p>)?\\s*</td>\\s*<td[^>]*>\\s*(<p>)?144"))));
    EXPECT_TRUE(html.contains(QStringLiteral("<img")));
    EXPECT_TRUE(html.contains(QStringLiteral("Zweite Seite")));
}

} // namespace
} // namespace zv::briefe
