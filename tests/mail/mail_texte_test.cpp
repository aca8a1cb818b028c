/*
 * Checks how mail texts are stored on disk and read back, first through the functions themselves
 * and then through the window that edits subject and body. Items stand in double quotes and end in
 * CR LF. The tests compare exact bytes as well as the text read back, because a mistake in writing
 * could be hidden by a matching one in reading.
 */
#include "mail/MailText.h"
#include "mail/mail_texte.h"
#include "mail_fixture.h"
#include "support/typing.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace zv::test
{
namespace
{

class MailTexteTest : public MailTest
{
  protected:
    void schreibe(const QString& name, const QByteArray& bytes) { folder.write(name, bytes); }
};

// The body files: what the box holds, the bytes of the file, and the box read back.
struct Koerperfall {
    const char* name;
    QString text;
    QByteArray bytes;
};

TEST_F(MailTexteTest, BodyFilesKeepTheOldFormAndSurviveADoubleQuote)
{
    // Line feeds become CR LF, quotes are doubled, and a lone carriage return is kept: "a\r\nb" is
    // stored as a, CR, CR LF, b. In the second row ß is the single byte DF. The smiley has no
    // place in that character set, so the whole text of its row is stored as UTF-8, with ü as C3
    // BC. That literal is split after \x9F because the following e would otherwise be read as
    // another hex digit.
    const Koerperfall faelle[] = {
        {"leer", "", "\"\"\r\n"},
        {"drei Zeilen", "Sehr geehrte Damen,\nanbei\nGruß",
         "\"Sehr geehrte Damen,\r\nanbei\r\nGru\xDF\"\r\n"},
        {"Anführungszeichen", "Angebot \"Sommer\"", "\"Angebot \"\"Sommer\"\"\"\r\n"},
        {"ohne Windows-Zeichen", "Grüße ☺",
         "\"Gr\xC3\xBC\xC3\x9F"
         "e \xE2\x98\xBA\"\r\n"},
        // A carriage return of its own stays one, before a line break too.
        {"CR vor Zeilenende", "a\r\nb", "\"a\r\r\nb\"\r\n"},
        {"CR allein", "a\rb\r", "\"a\rb\r\"\r\n"},
        {"Zeilenende vor CR", "a\n\rb", "\"a\r\n\rb\"\r\n"},
    };
    for (const Koerperfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        schreibeMailText(MailTextDatei, fall.text);
        EXPECT_EQ(programmdatei(MailTextDatei), fall.bytes);
        // Filled beforehand so that the empty case shows whether reading really replaces the old
        // content.
        QString gelesen = QStringLiteral("vorher");
        ASSERT_TRUE(liesMailText(MailTextDatei, gelesen));
        EXPECT_EQ(gelesen, fall.text);
    }
    schreibeMailText(MitarbeiterMailTextDatei, "nur hier");
    EXPECT_EQ(programmdatei(MitarbeiterMailTextDatei), "\"nur hier\"\r\n");
    // The other file still holds the bytes of the last row, so saving the employee text did not
    // touch it.
    EXPECT_EQ(programmdatei(MailTextDatei), faelle[std::size(faelle) - 1].bytes); // a file of its own
}

// A file read and saved again unchanged keeps every byte, whatever line breaks it holds.
TEST_F(MailTexteTest, TextsComeBackByteForByte)
{
    // Stray carriage returns stand before and after line breaks and inside either item. In the
    // first file "a\r\r\nb" reads as a, CR, line feed, b, and saving turns just the line feed back
    // into CR LF.
    const QByteArray dateien[] = {"\"a\r\r\nb\"\r\n\"c\r\r\r\n\"\r\n", "\"\r\n\r\r\n\"\r\n\"\r\"\r\n",
                                  "\"Zeile 1\r\nZeile 2\"\r\n\"\r\"\r\n"};
    for (const QByteArray& bytes : dateien) {
        SCOPED_TRACE(bytes.toStdString());
        schreibe(FormMailTextDatei, bytes);
        Formulartext text;
        ASSERT_TRUE(liesFormulartext(text));
        schreibeFormulartext(text);
        EXPECT_EQ(programmdatei(FormMailTextDatei), bytes);
    }
}

TEST_F(MailTexteTest, AMissingBodyFileIsNoFailureAnEmptyOneIs)
{
    // An absent file returns false and leaves the variable as it was, so a caller can keep its
    // default.
    QString text = QStringLiteral("bleibt");
    EXPECT_FALSE(liesMailText(MailTextDatei, text));
    EXPECT_EQ(text, "bleibt");
    schreibe(MailTextDatei, "");
    EXPECT_ANY_THROW(liesMailText(MailTextDatei, text));
    // A file of an older version, read to its first quote only.
    schreibe(MailTextDatei, "\"Hallo\r\nWelt\"\r\n\"zweites\"\r\n");
    ASSERT_TRUE(liesMailText(MailTextDatei, text));
    EXPECT_EQ(text, "Hallo\nWelt");
}

TEST_F(MailTexteTest, FormMailTextWindowSavesTwoItemsAndReadsThemBack)
{
    {
        MailText w;
        EXPECT_EQ(w.Text1->text(), "");
        EXPECT_EQ(w.Text2->toPlainText(), "");
        // Saving also closes the window with Accepted.
        QTest::mouseClick(w.SaveButton, Qt::LeftButton);
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    // Two empty items are still written as two pairs of quotes, so the file can be read again
    // without an error.
    EXPECT_EQ(programmdatei(FormMailTextDatei), "\"\"\r\n\"\"\r\n");
    {
        MailText w;
        QTest::keyClicks(w.Text1, "Ihre Rechnung \"2024-1\"");
        w.Text2->setPlainText("Zeile 1\nZeile 2\nZeile 3");
        QTest::mouseClick(w.SaveButton, Qt::LeftButton);
    }
    EXPECT_EQ(programmdatei(FormMailTextDatei),
              "\"Ihre Rechnung \"\"2024-1\"\"\"\r\n\"Zeile 1\r\nZeile 2\r\nZeile 3\"\r\n");
    MailText w;
    EXPECT_EQ(w.Text1->text(), "Ihre Rechnung \"2024-1\"");
    EXPECT_EQ(w.Text2->toPlainText(), "Zeile 1\nZeile 2\nZeile 3");
    // Two saves, two boxes: opening the first window without any file raised no message.
    EXPECT_EQ(meldungen(), (QStringList{"Text gespeichert", "Text gespeichert"}));
    typeText(w.Text1, "geändert");
    // Cancel discards the typed subject; the file read below still has the saved one.
    QTest::mouseClick(w.CancelButton, Qt::LeftButton);
    Formulartext gelesen;
    ASSERT_TRUE(liesFormulartext(gelesen));
    EXPECT_EQ(gelesen.betreff, "Ihre Rechnung \"2024-1\"");
}

TEST_F(MailTexteTest, AFormMailTextFileWithoutBodyShowsTheSubjectAndTheErrorBox)
{
    // Only the subject is there, so reading fails at the second item, after the subject has
    // already reached its field.
    schreibe(FormMailTextDatei, "\"Nur Betreff\"\r\n");
    MailText w;
    EXPECT_EQ(w.Text1->text(), "Nur Betreff");
    EXPECT_EQ(w.Text2->toPlainText(), "");
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().at(0).contains("Number: 62"));
    QTest::mouseClick(w.SaveButton, Qt::LeftButton);
    // Saving writes both items, so the file is complete from then on.
    EXPECT_EQ(programmdatei(FormMailTextDatei), "\"Nur Betreff\"\r\n\"\"\r\n");
}

} // namespace
} // namespace zv::test
