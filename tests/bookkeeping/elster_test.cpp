/*
 * Checks how the path of an external program is stored, chosen in a file dialog and used to start
 * that program. The path goes through schreibeElsterPfad() and leseElsterPfad(), and the two menu
 * functions work on the same stored value. Whether a program really ran is seen from a marker file
 * that a small shell script creates, so the tests need /bin/sh. Answers to a dialog have to be
 * queued before the call that opens it.
 */
#include "app/dialogs/frmDlgOpen.h"
#include "app/state/global_state.h"
#include "bookkeeping/store/elster.h"
#include "support/firm_fixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace zv::kasse
{
namespace
{

class ElsterTest : public test::FirmTest
{
  protected:
    // An executable shell script at `pfad` that creates the file `merker` when it runs.
    static void schreibeProgramm(const QString& pfad, const QString& merker)
    {
        // A failing ASSERT leaves only this helper; the calling test runs on.
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        // The single quotes keep a marker path with blanks in one piece; a path with an apostrophe
        // would end them early.
        datei.write("#!/bin/sh\ntouch '" + merker.toUtf8() + "'\n");
        datei.close();
        // Set after close(), since Linux refuses to execute a file that is still open for writing.
        datei.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Queues the answer for the next dialog; an empty path stands for Cancel. The path is captured
    // by value because the lambda runs later, when the argument may be gone.
    void waehleImDateiDialog(const QString& pfad)
    {
        dialogs.next([pfad](QDialog& d) {
            // The cast to a reference throws std::bad_cast if a different dialog appears.
            auto& dialog = dynamic_cast<frmDlgOpen&>(d);
            if (pfad.isEmpty())
                return QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
            dialog.Text1->setText(pfad);
            QTest::mouseClick(dialog.OpenButton, Qt::LeftButton);
        });
    }
};

TEST_F(ElsterTest, ThePathSurvivesAnyCharacter)
{
    // Each path holds something that a format with separators, quotes, lines or trimming could
    // lose: commas, doubled quotes, outer blanks, a line break, backslashes.
    const QStringList pfade{
        "/opt/elster/elster",
        "/home/Jörg Müller/Steuer, 2026/elster",
        "/tmp/\"zitiert\"/a\"\"b",
        "/tmp/semi;kolon $(rm -rf x) `y` & z|w",
        "/tmp/  blanks vorn und hinten  ",
        "/tmp/zeilen\r\numbruch",
        "C:\\Programme\\Elster\\elster.exe",
    };
    for (const QString& pfad : pfade) {
        schreibeElsterPfad(pfad);
        EXPECT_EQ(leseElsterPfad(), pfad) << pfad.toStdString();
    }
}

TEST_F(ElsterTest, TheChosenProgramIsKeptAndACancelKeepsTheOldOne)
{
    schreibeElsterPfad("/alt/elster");
    waehleImDateiDialog({});
    mnuElsterPfad();
    EXPECT_EQ(leseElsterPfad(), "/alt/elster");
    EXPECT_TRUE(meldungen().isEmpty());

    // No file of this name is created, and the choice is stored all the same; whether the program
    // exists matters only at the start.
    const QString neu = folder.file("Elster Online, \"neu\"");
    waehleImDateiDialog(neu);
    mnuElsterPfad();
    EXPECT_EQ(leseElsterPfad(), neu);
    ASSERT_EQ(meldungen(), QStringList{"Pfad und Datei ausgewählt und abgespeichert"});
    EXPECT_EQ(boxes.shown()[0].icon, ui::MessageIcon::Warning);
    // Both dialogs were shown, the cancelled one included, but only the choice gave a message.
    EXPECT_EQ(dialogs.shown(), QStringList(2, "Elster- Programm-Datei auswählen"));
}

TEST_F(ElsterTest, StartsOnlyAnExistingExecutableProgram)
{
    const QString merker = folder.file("gestartet");
    const QString programm = folder.file("el ster");
    schreibeProgramm(programm, merker);
    // The same working script without the right to execute, so that permission alone decides.
    const QString nurLesbar = folder.file("nur lesbar");
    schreibeProgramm(nurLesbar, merker);
    QFile::setPermissions(nurLesbar, QFile::ReadOwner);

    struct Fall {
        const char* wofuer;
        // Nothing and an empty QString are different cases: the second writes the file, with an
        // empty path in it.
        std::optional<QString> eingetragen; // nothing: no "Elster.prf"
    };
    const Fall faelle[] = {
        {"no Elster.prf", std::nullopt}, {"empty path", QString()},   {"program gone", folder.file("fehlt")},
        {"not executable", nurLesbar},   {"a folder", folder.path()},
    };
    for (const Fall& fall : faelle) {
        // Without this the first case would still find a file left from before, and "no
        // Elster.prf" would not be tested.
        QFile::remove(elsterDatei());
        if (fall.eingetragen)
            schreibeElsterPfad(*fall.eingetragen);
        boxes.clearShown();
        EXPECT_FALSE(mnuElsterProgramm()) << fall.wofuer;
        EXPECT_EQ(meldungen(), QStringList{"Datei mit Pfad für Elster-Programm nicht gefunden"})
            << fall.wofuer;
    }
    // Both scripts share this marker, so it would betray a start in spite of the returned false.
    EXPECT_FALSE(QFile::exists(merker));

    schreibeElsterPfad(programm);
    boxes.clearShown();
    EXPECT_TRUE(mnuElsterProgramm());
    EXPECT_TRUE(meldungen().isEmpty());
    // The function does not wait for the program, so the marker may appear some time after it has
    // returned.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(merker), 10000);
}

TEST_F(ElsterTest, ThePathIsNoCommandLine)
{
    // A name that a shell would split and run parts of is started as the one program it names.
    const QString merker = folder.file("gestartet");
    // A file name holds no "/", so what a shell would run creates its file in the working folder.
    const QString boeses = QDir::current().filePath("boese_elster");
    // A shell would run "elster" and then touch boese_elster, once as a command of its own and
    // once in the substitution.
    const QString programm = folder.file("elster;touch boese_elster $(touch boese_elster)");
    schreibeProgramm(programm, merker);
    schreibeElsterPfad(programm);
    EXPECT_TRUE(mnuElsterProgramm());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(merker), 10000);
    // Checked only after the marker has appeared, when the start has taken effect.
    EXPECT_FALSE(QFile::exists(boeses));
}

} // namespace
} // namespace zv::kasse
