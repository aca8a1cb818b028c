#include "letter_fixture.h"
#include "letters/document/letter_document.h"
#include "letters/document/letter_fields.h"
#include "letters/document/letter_files.h"
#include "letters/document/letter_pages.h"
#include "letters/editor/HighEdit.h"
#include "platform/print/paged_output.h"
#include "platform/runtime/text_file.h"
#include "support/temp_folder.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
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

TEST(LetterFields, ShowCodesOrValuesWithoutChangingTheText)
{
    LetterDocument letter;
    fillSampleLetter(letter);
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

// A field is drawn in the font it was measured in, whatever font the painter held before: its text
// fills its shaded box and does not run into the next word.
TEST(LetterFields, AFieldIsDrawnInTheFontItWasMeasuredIn)
{
    LetterDocument letter;
    letter.fields().define(1001, QStringLiteral("{Name_Firma}"));
    QTextCursor cursor(&letter.body());
    insertField(cursor, 1001, kNewFieldFlags);
    QTextCharFormat gross;
    gross.setFontPointSize(16);
    insertField(cursor, 1001, kNewFieldFlags);
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(gross);
    for (const int feld : {0, 1}) {
        QTextBlock::iterator it = letter.body().begin().begin();
        for (int i = 0; i < feld; ++i)
            ++it;
        const QTextCharFormat zeichen = it.fragment().charFormat();
        ASSERT_TRUE(isField(zeichen));
        QTextObjectInterface* handler = letter.body().documentLayout()->handlerForObject(kFieldObjectType);
        ASSERT_NE(handler, nullptr);
        const QSizeF groesse = handler->intrinsicSize(&letter.body(), it.fragment().position(), zeichen);
        QImage bild(int(groesse.width()) + 40, int(groesse.height()) + 20, QImage::Format_RGB32);
        for (const double painterPunkte : {5.0, 30.0}) {
            bild.fill(Qt::white);
            QPainter maler(&bild);
            QFont fremd(QStringLiteral("DejaVu Serif"));
            fremd.setPointSizeF(painterPunkte);
            maler.setFont(fremd);
            handler->drawObject(&maler, QRectF(QPointF(10, 10), groesse), &letter.body(),
                                it.fragment().position(), zeichen);
            maler.end();
            // The dark pixels of the text, left to right.
            int links = bild.width(), rechts = -1;
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x)
                    if (qGray(bild.pixel(x, y)) < 100) {
                        links = std::min(links, x);
                        rechts = std::max(rechts, x);
                    }
            SCOPED_TRACE(testing::Message() << "field " << feld << ", painter at " << painterPunkte << " pt");
            EXPECT_GE(links, 10);
            EXPECT_LE(rechts, 10 + groesse.width());
            EXPECT_GE(rechts - links, 0.85 * groesse.width()) << "drawn narrower than measured";
        }
    }
}

TEST(LetterFiles, NativeFileKeepsTheWholeLetter)
{
    LetterDocument letter;
    fillSampleLetter(letter);
    PageSetup page;
    page.marginLeft = 30;
    page.paperHeight = 280;
    letter.setPageSetup(page);
    const QByteArray bytes = letterBytes(letter, 0);

    LetterDocument read;
    ASSERT_TRUE(readLetterBytes(read, bytes, 0));
    EXPECT_EQ(describe(read.body()), std::string(kSampleBody));
    EXPECT_EQ(describe(read.header()), "Kopfzeile\n");
    EXPECT_EQ(describe(read.footer()), "Fußzeile [1001/32]\n");
    EXPECT_EQ(read.pageSetup(), page);
    EXPECT_EQ(read.fields().code(1007), QStringLiteral("{Ort}"));
    EXPECT_EQ(read.picture(QStringLiteral("zvbild:1")).pixel(5, 5), QColor(Qt::darkGreen).rgb());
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

// A ".txt" letter reads back as it was written: plain ASCII as it is, anything else as UTF-8 behind
// its byte-order mark; letters written in Windows-1252 before keep reading, "ß“" (valid UTF-8) too.
TEST(LetterFiles, PlainTextReadsBackAsWrittenAndOldWindows1252LettersKeepReading)
{
    struct Case {
        const char* text;
        QByteArray bytes;
    };
    for (const Case& c : {Case{"Hallo", QByteArray("Hallo")},
                          Case{"Größe 5 €", QByteArray("\xef\xbb\xbfGr\xc3\xb6\xc3\x9f"
                                                       "e 5 \xe2\x82\xac")},
                          Case{"Gruß“", QByteArray("\xef\xbb\xbfGru\xc3\x9f\xe2\x80\x9c")},
                          Case{"Zloty zł", QByteArray("\xef\xbb\xbfZloty z\xc5\x82")}}) {
        LetterDocument letter;
        QTextCursor(&letter.body()).insertText(QString::fromUtf8(c.text));
        EXPECT_EQ(letterBytes(letter, 1), c.bytes) << c.text;
        LetterDocument read;
        ASSERT_TRUE(readLetterBytes(read, c.bytes, 1));
        EXPECT_EQ(read.body().toPlainText(), QString::fromUtf8(c.text));
    }
    for (const Case& old : {Case{"Größe 5 €", QByteArray("Gr\xf6\xdf"
                                                         "e 5 \x80")},
                            Case{"Mit freundlichem Gruß“", QByteArray("Mit freundlichem Gru\xdf\x93")},
                            Case{"Zloty zł", QByteArray("Zloty z\xc5\x82")}}) {
        LetterDocument read;
        ASSERT_TRUE(readLetterBytes(read, old.bytes, 1));
        EXPECT_EQ(read.body().toPlainText(), QString::fromUtf8(old.text)) << old.text;
    }
}

// A ".txt" letter in UTF-16 reads by its byte-order mark, in either order of the bytes.
TEST(LetterFiles, PlainTextInUtf16ReadsByItsByteOrderMark)
{
    struct Case {
        QByteArray bytes;
        const char* text;
    };
    for (const Case& c :
         {Case{QByteArray("\xff\xfeH\0a\0l\0l\0o\0", 12), "Hallo"},
          Case{QByteArray("\xfe\xff\0H\0a\0l\0l\0o", 12), "Hallo"},
          // "Grüß €" and a line break, little and big end first
          Case{QByteArray("\xff\xfeG\0r\0\xfc\0\xdf\0 \0\xac\x20\r\0\n\0z\0", 20), "Grüß €\nz"},
          Case{QByteArray("\xfe\xff\0G\0r\0\xfc\0\xdf\0 \x20\xac\0\r\0\n\0z", 20), "Grüß €\nz"},
          // a character beyond the first plane, as its surrogate pair: U+1F600
          Case{QByteArray("\xff\xfe=\xd8\x00\xde", 6), "\xf0\x9f\x98\x80"},
          Case{QByteArray("\xff\xfe", 2), ""}}) {
        LetterDocument read;
        int leftOut = -1;
        ASSERT_TRUE(readLetterBytes(read, c.bytes, 1, &leftOut)) << c.bytes.toHex().constData();
        EXPECT_EQ(read.body().toPlainText(), QString::fromUtf8(c.text)) << c.bytes.toHex().constData();
        EXPECT_EQ(leftOut, 0) << c.bytes.toHex().constData();
    }
}

// NULs, object marks and a byte-order mark inside the text are nothing the editor can show: they are
// left out and counted, the rest of the text opens as it stands.
TEST(LetterFiles, PlainTextLeavesOutAndCountsWhatTheEditorCannotShow)
{
    struct Case {
        QByteArray bytes;
        const char* text;
        int leftOut;
    };
    for (const Case& c :
         {Case{QByteArray("Hallo", 5), "Hallo", 0}, Case{QByteArray("Ha\0llo\0", 7), "Hallo", 2},
          Case{QByteArray("\0\xef\xbb\xbfGr\xc3\xbc\xc3\x9f", 10), "Grüß", 2},
          Case{QByteArray("\xef\xbb\xbf"
                          "A\xef\xbf\xbc"
                          "B",
                          8),
               "AB", 1},
          Case{QByteArray("Gr\xfc\xdf\0", 5), "Grüß", 1},
          // A second mark behind the file's own is one of them.
          Case{QByteArray("\xef\xbb\xbf\xef\xbb\xbf"
                          "Gr\xc3\xbc\xc3\x9f",
                          12),
               "Grüß", 1},
          Case{QByteArray("\xff\xfe\xff\xfeH\0i\0", 8), "Hi", 1},
          Case{QByteArray("\xfe\xff\0H\0\0\0i\xfe\xff", 10), "Hi", 2},
          // Half of a surrogate pair standing alone, high or low, inside or at the end, and an odd
          // last byte of UTF-16 are halves of characters: left out and counted.
          Case{QByteArray("\xff\xfeH\0\x00\xd8i\0", 8), "Hi", 1},
          Case{QByteArray("\xff\xfeH\0\x00\xdci\0", 8), "Hi", 1},
          Case{QByteArray("\xff\xfeH\0i\0=\xd8", 8), "Hi", 1},
          Case{QByteArray("\xfe\xff\xdc\x00\0H\0i", 8), "Hi", 1},
          Case{QByteArray("\xff\xfe\x00\xd8=\xd8\x00\xde", 8), "\xf0\x9f\x98\x80", 1},
          Case{QByteArray("\xff\xfeH\0i\0A", 7), "Hi", 1}, Case{QByteArray("\xfe\xff\0H\0i\0", 7), "Hi", 1},
          Case{QByteArray("\xff\xfe\x00\xd8H\0i\0\0", 9), "Hi", 2}}) {
        LetterDocument read;
        int leftOut = -1;
        ASSERT_TRUE(readLetterBytes(read, c.bytes, 1, &leftOut));
        EXPECT_EQ(read.body().toPlainText(), QString::fromUtf8(c.text)) << c.bytes.toHex().constData();
        EXPECT_EQ(leftOut, c.leftOut) << c.bytes.toHex().constData();
    }
}

// A letter read from a UTF-16 file with halves of characters writes back what the editor shows.
TEST(LetterFiles, PlainTextWithHalvesOfCharactersWritesBackWhatItShows)
{
    for (const QByteArray& bytes :
         {QByteArray("\xff\xfeH\0\x00\xd8i\0", 8), QByteArray("\xff\xfeH\0i\0A", 7)}) {
        LetterDocument read;
        int leftOut = -1;
        ASSERT_TRUE(readLetterBytes(read, bytes, 1, &leftOut));
        EXPECT_EQ(leftOut, 1) << bytes.toHex().constData();
        EXPECT_EQ(letterBytes(read, 1), QByteArray("Hi")) << bytes.toHex().constData();
    }
}

TEST(LetterFiles, PlainTextShowsFieldsAndTableRows)
{
    LetterDocument letter;
    fillSampleLetter(letter);
    letter.fields().setView(FieldTable::View::Values);
    letter.fields().setValue(1001, QStringLiteral("Müller"));
    letter.fields().setValue(1007, QStringLiteral("Köln"));
    EXPECT_EQ(runtime::decodeText(letterBytes(letter, 1)),
              QStringLiteral("An Müller in Köln\r\nGröße 5 € \\ kursiv unten Zeile\r\numbruch\tTab ł\r\n"
                             "A1\tB1\tC1\r\nA2\tB2\tC2\r\n\r\nSeite zwei"));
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
    fillSampleLetter(letter);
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
    EXPECT_TRUE(pages[0].contains(QStringLiteral("An Müller GmbH in Köln"))) << text.toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Kopfzeile")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Fußzeile Müller GmbH")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("C2")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Seite zwei")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Seite zwei")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Fußzeile Müller GmbH")));
}

// The items of the pages as lines of text: kind, place and size to a thousandth of a dot, text.
std::vector<std::string> pageLines(const std::vector<print::Page>& pages)
{
    std::vector<std::string> lines;
    auto rect = [](const QRectF& r) {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(r.x(), 0, 'f', 3)
            .arg(r.y(), 0, 'f', 3)
            .arg(r.width(), 0, 'f', 3)
            .arg(r.height(), 0, 'f', 3);
    };
    for (std::size_t page = 0; page < pages.size(); ++page)
        for (const print::PageItem& item : pages[page].items) {
            QString line = QString::number(page) + QLatin1Char(' ');
            if (const auto* text = std::get_if<print::TextItem>(&item))
                line += QStringLiteral("text ") + rect(text->rect) + QLatin1Char(' ') + text->text;
            else if (const auto* box = std::get_if<print::BoxItem>(&item))
                line += QStringLiteral("box ") + rect(box->rect);
            else if (const auto* image = std::get_if<print::ImageItem>(&item))
                line += QStringLiteral("image ") + rect(image->rect);
            else
                line += QStringLiteral("line");
            lines.push_back(line.toStdString());
        }
    return lines;
}

TEST(LetterPages, ALetterLaidOutAgainForOtherValuesGetsTheFreshPages)
{
    LetterDocument letter;
    fillSampleLetter(letter);
    {
        // A justified paragraph that wraps around a field, and a field in a table cell, whose
        // column takes the width of its longest text.
        QTextCursor cursor(&letter.body());
        cursor.movePosition(QTextCursor::Start);
        QTextBlockFormat justified;
        justified.setAlignment(Qt::AlignJustify);
        cursor.insertBlock(justified);
        cursor.movePosition(QTextCursor::PreviousBlock);
        for (int i = 0; i < 6; ++i) {
            cursor.insertText(QStringLiteral("Wir danken für Ihren Auftrag und liefern an "));
            insertField(cursor, 1001, kNewFieldFlags);
            cursor.insertText(QStringLiteral(" in der nächsten Woche. "));
        }
        QTextTable* table = letter.body().rootFrame()->childFrames().isEmpty()
                                ? nullptr
                                : qobject_cast<QTextTable*>(letter.body().rootFrame()->childFrames().first());
        ASSERT_NE(table, nullptr);
        QTextCursor cell = table->cellAt(1, 1).lastCursorPosition();
        insertField(cell, 1007, kNewFieldFlags);
    }
    letter.fields().setView(FieldTable::View::Values);
    const QString longName =
        QStringLiteral("Müller & Söhne Maschinenbau und Anlagenbau Gesellschaft mit beschränkter Haftung");
    const QString longPlace = QStringLiteral("Frankfurt am Main-Niederrad, Hahnstraße Gebäude 4");
    const struct {
        QString name;
        QString place;
    } customers[] = {{longName, longPlace},
                     {QStringLiteral("Ott"), QString()},
                     {longName, QStringLiteral("Köln")},
                     {QStringLiteral("Schmidt"), longPlace}};
    for (const auto& customer : customers) {
        letter.fields().setValue(1001, customer.name);
        letter.fields().setValue(1007, customer.place);
        const std::vector<std::string> again = pageLines(letter.pages());
        const std::vector<std::string> fresh = pageLines(layoutLetterPages(letter));
        EXPECT_EQ(again, fresh) << customer.name.toStdString();
        EXPECT_NE(std::find_if(again.begin(), again.end(),
                               [&](const std::string& line) {
                                   return line.ends_with(
                                       customer.name.split(QLatin1Char(' ')).last().toStdString());
                               }),
                  again.end());
    }
}

} // namespace
} // namespace zv::briefe
