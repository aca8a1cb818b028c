#include "letters/HighEdit.h"
#include "letters/letter_document.h"
#include "letters/letter_fields.h"
#include "letters/letter_files.h"
#include "platform/print/paged_output.h"
#include "platform/runtime/text_file.h"
#include "support/temp_folder.h"

#include <QBuffer>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

namespace zv::briefe
{
namespace
{

struct FormatCase {
    const char* name;
    int format;
};

class LetterFormatOf : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(LetterFormatOf, TakesTheExtensionAfterTheLastPoint)
{
    EXPECT_EQ(letterFormatOf(QString::fromUtf8(GetParam().name)), GetParam().format);
}

INSTANTIATE_TEST_SUITE_P(Names, LetterFormatOf,
                         ::testing::Values(FormatCase{"brief.hed", 0}, FormatCase{"Angebot.RTF", 3},
                                           FormatCase{"kunde.neu.rtf", 3}, FormatCase{"brief.alt.hed", 0},
                                           FormatCase{"notiz.Txt", 1}, FormatCase{"brief.doc", -1},
                                           FormatCase{"ohne_endung", -1}, FormatCase{"brief.hed.bak", -1}));

QByteArray pngBytes(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A letter with a field of each view kind, formats, a table, a picture, header and footer.
void fillLetter(LetterDocument& letter)
{
    letter.fields().define(1001, QStringLiteral("{Name_Firma}"));
    letter.fields().define(1007, QStringLiteral("{Ort}"));
    QTextCursor cursor(&letter.body());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("Sehr geehrte Firma "));
    insertField(cursor, 1001, kNewFieldFlags);
    cursor.insertText(QStringLiteral(" in "));
    insertField(cursor, 1007, kNewFieldFlags | feldflag::kEditable);
    cursor.insertText(QStringLiteral(","));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Größe 5 € "), bold);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    cursor.insertText(QStringLiteral("kursiv"), italic);
    QTextTableFormat tableFormat;
    tableFormat.setBorder(1);
    QTextTable* table = cursor.insertTable(2, 2, tableFormat);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Menge"));
    table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("Preis"));
    table->cellAt(1, 0).firstCursorPosition().insertText(QStringLiteral("3"));
    table->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("9,99 €"));
    cursor = table->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
    const QString picture = letter.addPicture(pngBytes(40, 20, Qt::red));
    QTextImageFormat image;
    image.setName(picture);
    image.setWidth(40);
    image.setHeight(20);
    image.setProperty(kPictureSizeModeProperty, 2);
    cursor.insertImage(image);
    QTextBlockFormat pageBreak;
    pageBreak.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(pageBreak);
    cursor.insertText(QStringLiteral("Seite zwei"));
    QTextCursor(&letter.header()).insertText(QStringLiteral("Kopf der Firma"));
    QTextCursor footer(&letter.footer());
    footer.insertText(QStringLiteral("Fuß "));
    insertField(footer, 1001, kNewFieldFlags);
}

// What a text holds, as lines: paragraphs with their runs, fields as [id/flags], pictures as
// <name WxH mode>, bold and italic runs marked by * and /.
QString describe(const QTextDocument& document)
{
    QString out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            out += QStringLiteral("<page>");
        if (QTextCursor(block).currentTable())
            out += QStringLiteral("|");
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (isField(format)) {
                out += QStringLiteral("[%1/%2]").arg(fieldId(format)).arg(fieldFlags(format));
                continue;
            }
            if (format.isImageFormat()) {
                const QTextImageFormat image = format.toImageFormat();
                out += QStringLiteral("<%1 %2x%3 %4>")
                           .arg(image.name())
                           .arg(image.width())
                           .arg(image.height())
                           .arg(image.intProperty(kPictureSizeModeProperty));
                continue;
            }
            QString text = fragment.text();
            if (format.fontWeight() >= QFont::Bold)
                text = QLatin1Char('*') + text + QLatin1Char('*');
            if (format.fontItalic())
                text = QLatin1Char('/') + text + QLatin1Char('/');
            out += text;
        }
        out += QLatin1Char('\n');
    }
    return out;
}

TEST(LetterFields, ShowCodesOrValuesWithoutChangingTheText)
{
    LetterDocument letter;
    fillLetter(letter);
    letter.setModified(false);
    letter.body().clearUndoRedoStacks();
    letter.fields().setValue(1001, QStringLiteral("Müller GmbH"));
    EXPECT_EQ(letter.fields().shownText(1001, kNewFieldFlags), QStringLiteral("{Name_Firma}"));
    letter.fields().setView(FieldTable::View::Values);
    EXPECT_EQ(letter.fields().shownText(1001, kNewFieldFlags), QStringLiteral("Müller GmbH"));
    EXPECT_EQ(letter.fields().shownText(1007, kNewFieldFlags), QString()); // no value yet
    // Hidden fields show nothing until hidden fields are shown.
    EXPECT_EQ(letter.fields().shownText(1001, 0), QString());
    letter.fields().setShowHidden(true);
    EXPECT_EQ(letter.fields().shownText(1001, 0), QStringLiteral("Müller GmbH"));
    letter.refreshFields();
    EXPECT_FALSE(letter.isModified());
    EXPECT_FALSE(letter.body().isUndoAvailable());
}

TEST(LetterFiles, NativeFileKeepsTheWholeLetter)
{
    LetterDocument letter;
    fillLetter(letter);
    PageSetup page;
    page.marginLeft = 30;
    page.paperHeight = 280;
    letter.setPageSetup(page);
    const QByteArray bytes = letterBytes(letter, 0);

    LetterDocument read;
    ASSERT_TRUE(readLetterBytes(read, bytes, 0));
    EXPECT_EQ(describe(read.body()).toStdString(), std::string("Sehr geehrte Firma [1001/32] in [1007/36],\n"
                                                               "*Größe 5 € */kursiv/\n"
                                                               "|Menge\n|Preis\n|3\n|9,99 €\n"
                                                               "<zvbild:1 40x20 2>\n"
                                                               "<page>Seite zwei\n"));
    EXPECT_EQ(describe(read.header()).toStdString(), std::string("Kopf der Firma\n"));
    EXPECT_EQ(describe(read.footer()).toStdString(), std::string("Fuß [1001/32]\n"));
    EXPECT_EQ(read.pageSetup(), page);
    EXPECT_EQ(read.fields().code(1007), QStringLiteral("{Ort}"));
    EXPECT_EQ(read.picture(QStringLiteral("zvbild:1")).pixel(5, 5), QColor(Qt::red).rgb());
    EXPECT_FALSE(read.isModified());
}

TEST(LetterFiles, DamagedOrForeignNativeFilesAreRefusedAndLeaveTheLetter)
{
    LetterDocument letter;
    QTextCursor(&letter.body()).insertText(QStringLiteral("bleibt"));
    const QByteArray good = [] {
        LetterDocument other;
        QTextCursor(&other.body()).insertText(QStringLiteral("x"));
        return letterBytes(other, 0);
    }();
    QByteArray newer = good;
    newer.replace("\"version\": 1", "\"version\": 99");
    QByteArray badPicture = good;
    badPicture.replace("\"pictures\": [\n    ]",
                       "\"pictures\": [{\"name\": \"zvbild:1\", \"kind\": \"png\", \"data\": \"AAAA\"}]");
    for (const QByteArray& bytes :
         {QByteArray("{\\rtf1 x}"), QByteArray("{}"), good.left(good.size() / 2), newer, badPicture}) {
        EXPECT_FALSE(readLetterBytes(letter, bytes, 0)) << bytes.left(80).constData();
        EXPECT_EQ(letter.body().toPlainText(), QStringLiteral("bleibt"));
    }
}

TEST(LetterFiles, PlainTextIsWindows1252UnlessACharacterNeedsUtf8)
{
    struct Case {
        const char* text;
        QByteArray bytes;
    };
    for (const Case& c : {Case{"Größe 5 €", QByteArray("Gr\xf6\xdf"
                                                       "e 5 \x80")},
                          Case{"Zloty zł", QByteArray("Zloty z\xc5\x82")}}) {
        LetterDocument letter;
        QTextCursor(&letter.body()).insertText(QString::fromUtf8(c.text));
        EXPECT_EQ(letterBytes(letter, 1), c.bytes) << c.text;
        LetterDocument read;
        ASSERT_TRUE(readLetterBytes(read, c.bytes, 1));
        EXPECT_EQ(read.body().toPlainText(), QString::fromUtf8(c.text));
    }
}

TEST(LetterFiles, PlainTextShowsFieldsAndTableRows)
{
    LetterDocument letter;
    fillLetter(letter);
    letter.fields().setView(FieldTable::View::Values);
    letter.fields().setValue(1001, QStringLiteral("Müller"));
    letter.fields().setValue(1007, QStringLiteral("Köln"));
    EXPECT_EQ(QString::fromUtf8(letterBytes(letter, 1)).isEmpty(), false);
    EXPECT_EQ(runtime::decodeText(letterBytes(letter, 1)),
              QStringLiteral(
                  "Sehr geehrte Firma Müller in Köln,\r\nGröße 5 € kursiv\r\nMenge\tPreis\r\n3\t9,99 €\r\n"
                  "\r\nSeite zwei"));
}

TEST(LetterFiles, AFailedWriteKeepsTheOldFileAndReportsIt)
{
    test::TempFolder folder;
    const QString path = folder.write(QStringLiteral("brief.hed"), "alt");
    LetterDocument letter;
    QTextCursor(&letter.body()).insertText(QStringLiteral("neu"));
    EXPECT_FALSE(writeLetterFile(letter, folder.file(QStringLiteral("fehlt/brief.hed")), 0));
    EXPECT_FALSE(writeLetterFile(letter, path, 2));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("alt"));
    EXPECT_TRUE(writeLetterFile(letter, path, 0));
}

QString pdfText(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(LetterPages, PrintsFieldValuesHeaderFooterAndPageBreaks)
{
    LetterDocument letter;
    fillLetter(letter);
    letter.fields().setView(FieldTable::View::Values);
    letter.fields().setValue(1001, QStringLiteral("Müller GmbH"));
    letter.fields().setValue(1007, QStringLiteral("Köln"));
    ASSERT_EQ(letter.pageCount(), 2);

    test::TempFolder folder;
    const QString path = folder.file(QStringLiteral("brief.pdf"));
    {
        QPdfWriter writer(path);
        writer.setResolution(300);
        print::PagedOutput output(writer);
        ASSERT_TRUE(letter.print(output, 1, 2));
        ASSERT_TRUE(output.finish());
    }
    const QString text = pdfText(path);
    const QStringList pages = text.split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Sehr geehrte Firma Müller GmbH in Köln,")))
        << text.toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Kopf der Firma")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Fuß Müller GmbH")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("9,99 €")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Seite zwei")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Seite zwei")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Fuß Müller GmbH")));
}

} // namespace
} // namespace zv::briefe
