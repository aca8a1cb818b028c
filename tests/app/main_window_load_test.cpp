/*
 * Starts the main window on files laid out beforehand and checks what is left in the global state,
 * the labels, the customer recordset and the recorded message boxes. Whatever a start needs is
 * written before starte(), because the window does its loading while it is constructed. Starts
 * that fail share one parameterised test, whose table pairs a broken or missing database with the
 * expected icon and text. The last tests work on a window that already exists, sending it
 * activations or reloading its colour file.
 */
#include "main_window_test_support.h"

#include "app/KundenInp.h"
#include "app/firm_database_commands.h"
#include "platform/db/recordset/recordset.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>

namespace zv
{
namespace
{

using test::MainWindowTest;

TEST_F(MainWindowTest, WithoutStartFileNoDatabaseOpensAndNothingIsSaid)
{
    KundenInp& w = starte();

    EXPECT_FALSE(G().DB_Offen);
    EXPECT_EQ(G().DB_Pfad, "");
    EXPECT_EQ(w.DNameLabel->text(), "");
    EXPECT_EQ(w.DSatzPanel->text(), "");
    EXPECT_EQ(w.Kunden_Recordset(), nullptr);
    EXPECT_TRUE(boxes.shown().isEmpty());
    // The postal-code database is created and open all the same.
    EXPECT_TRUE(QFile::exists(programm.file("Postlz.mdb")));
    ASSERT_TRUE(G().PlzDB.has_value());
    EXPECT_TRUE(G().PlzDB->isOpen());
    EXPECT_FALSE(beendet.has_value());
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so the weekday list is indexed with
    // these numbers directly, not from 0.
    EXPECT_EQ(w.WochentagPanel->text(), G().Wochentage.at(QDate::currentDate().dayOfWeek()));
}

TEST_F(MainWindowTest, StartFileOpensTheFirmOnItsFirstCustomerInNameOrder)
{
    // The comma must survive the way through the start file. "Ahrens" is inserted second and so
    // gets customer number 2; finding it first proves the order by name, not by number or
    // insertion.
    const QString pfad = firma("Firma, mit Komma.mdb", {"Zander", "Ahrens", "Müller"});
    startdatei(pfad);
    runtime::SequentialFileWriter fname(programm.file("fname.cnf"));
    fname.write({QStringLiteral("7")});
    fname.commit();

    KundenInp& w = starte();

    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.shownTexts().join("|").toStdString();
    EXPECT_TRUE(G().DB_Offen);
    EXPECT_EQ(G().DB_Pfad, pfad);
    EXPECT_EQ(w.DNameLabel->text(), pfad);
    EXPECT_EQ(w.DSatzPanel->text(), "Datensätze: 3");
    ASSERT_NE(w.Kunden_Recordset(), nullptr);
    EXPECT_EQ(w.Kunden_Recordset()->field("Name_Firma").toString(), "Ahrens");
    EXPECT_EQ(G().Fakturierungsart, "Brutto");
    EXPECT_EQ(G().Homewaehrung, "EUR");
    // The record half shows the sort and the quick search, read from their settings files.
    EXPECT_TRUE(haelfte().aufrufe.contains("Load_Sort_Conf"));
    EXPECT_TRUE(haelfte().aufrufe.contains("Load_Feldname_Conf"));
}

// A start database that cannot be opened: its message, then the window as without a database.
struct MisslungenerStart {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* fall;
    QByteArray inhalt; // the file's bytes; empty: a firm database changed by `sql`, or no file
    const char* sql;   // run on a fresh firm database; nullptr: no firm database
    ui::MessageIcon icon;
    const char* meldung; // the start of the text ("%1": the path)
};

class MisslungenerStartTest : public MainWindowTest, public ::testing::WithParamInterface<MisslungenerStart>
{
  protected:
    // File bytes take precedence over `sql`; with neither, the path names a file that is never
    // created. The connection that runs `sql` is local, so it is gone before the window opens the
    // same file.
    QString datei(const MisslungenerStart& fall)
    {
        if (!fall.inhalt.isEmpty())
            return daten.write("kaputt.mdb", fall.inhalt);
        if (!fall.sql)
            return daten.file("fehlt.mdb");
        const QString pfad = firma("alt.mdb");
        db::Database db = db::Database::open(pfad);
        db.execute(QString::fromUtf8(fall.sql));
        return pfad;
    }
};

TEST_P(MisslungenerStartTest, LeavesNoDatabaseOpen)
{
    const MisslungenerStart& fall = GetParam();
    const QString pfad = datei(fall);
    startdatei(pfad);

    KundenInp& w = starte();

    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().front().icon, fall.icon);
    // replace() leaves a message without "%1" as it is, where arg() would log a warning about the
    // missing place marker.
    const QString erwartet = QString::fromUtf8(fall.meldung).replace("%1", pfad);
    EXPECT_TRUE(boxes.shown().front().text.startsWith(erwartet)) << boxes.shown().front().text.toStdString();
    EXPECT_FALSE(G().DB_Offen);
    EXPECT_EQ(G().DB_Pfad, "");
    EXPECT_EQ(w.Kunden_Recordset(), nullptr);
    EXPECT_TRUE(G().PlzDB.has_value());
}

// The "jet" bytes need their explicit length, 4 + 15 + 4 = 23: taken as a C string they would end
// at the leading zero byte, and the empty array would turn the case into the missing file.
INSTANTIATE_TEST_SUITE_P(
    Faelle, MisslungenerStartTest,
    ::testing::Values(
        MisslungenerStart{
            "fehlend", {}, nullptr, ui::MessageIcon::Information, "Kann Datei %1 nicht finden!"},
        MisslungenerStart{"jet", QByteArray("\0\1\0\0Standard Jet DB\0\0\0\0", 23), nullptr,
                          ui::MessageIcon::None,
                          "The following Error occurred:\r\n\r\nNicht erkennbares Datenbankformat"},
        MisslungenerStart{"muell", QByteArray(4096, 'x'), nullptr, ui::MessageIcon::None,
                          "The following Error occurred:"},
        MisslungenerStart{"ohne_feld",
                          {},
                          // the table again without the field (SQLite drops no column that a
                          // trigger of the table names)
                          "CREATE TABLE \"Alt\" AS SELECT \"Homewährung\", \"Eurokurs\" FROM "
                          "\"Währung_Tabelle\"; DROP TABLE \"Währung_Tabelle\"; "
                          "ALTER TABLE \"Alt\" RENAME TO \"Währung_Tabelle\"",
                          ui::MessageIcon::Warning,
                          "Ungültige Datenbank"},
        MisslungenerStart{"ohne_waehrung",
                          {},
                          "DELETE FROM \"Währung_Tabelle\"",
                          ui::MessageIcon::None,
                          "The following Error occurred:"},
        MisslungenerStart{"ohne_kunden",
                          {},
                          "DROP TABLE \"Kunden_Tabelle\"",
                          ui::MessageIcon::None,
                          "The following Error occurred:"}),
    [](const auto& info) { return std::string(info.param.fall); });

TEST_F(MainWindowTest, AnUnopenablePostalCodeDatabaseEndsTheProgram)
{
    // A folder in the way of the file: it can be neither opened nor created.
    ASSERT_TRUE(QDir(programm.path()).mkdir("Postlz.mdb"));

    // The fixture's handler only records the exit code, so starte() returns here and the test can
    // go on to check it.
    starte();

    EXPECT_EQ(beendet, 1);
    EXPECT_FALSE(boxes.shown().isEmpty());
}

TEST_F(MainWindowTest, FirstActivationReadsTheFilesAndShowsTheAboutBoxOnlyOnce)
{
    KundenInp& w = starte();
    ASSERT_EQ(w.Aktivierungszaehler(), 0);

    // sendEvent() delivers at once, so the counter can be checked on the next line without running
    // an event loop.
    QEvent aktiv(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &aktiv);
    EXPECT_EQ(w.Aktivierungszaehler(), 1);
    EXPECT_EQ(G().Farbe_Hauptfenster_R, 192);
    EXPECT_EQ(G().Farbe_Dialog_B, 224);

    // "Copyright.cnf" says "0": no about box; a second activation changes nothing.
    QApplication::sendEvent(&w, &aktiv);
    EXPECT_EQ(w.Aktivierungszaehler(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainWindowTest, ColourFileColoursTheWindowAndABadValueKeepsTheRestAtTheirDefaults)
{
    // The values are read in the order red, green, blue, first for the main window, then for the
    // dialogs: 10, 20, 30 colour the window and 60 ends up as the dialogs' blue.
    programm.write("farbe.cnf", "\"10\"\r\n\"20\"\r\n\"30\"\r\n\"40\"\r\n\"50\"\r\n\"60\"\r\n");
    KundenInp& w = starte();
    w.Load_Farbe_Conf();
    EXPECT_EQ(w.ElasticOne1->palette().color(QPalette::Window), QColor(10, 20, 30));
    EXPECT_EQ(G().Farbe_Dialog_B, 60);
    EXPECT_TRUE(boxes.shown().isEmpty());

    // Loading sets the defaults first and then takes the values one by one. 11 and 21 are stored,
    // "blau" stops the reading, so blue shows its default 192 instead of the earlier 30, and the
    // dialogs' red is back at 224 instead of 40.
    programm.write("farbe.cnf", "\"11\"\r\n\"21\"\r\n\"blau\"\r\n");
    w.Load_Farbe_Conf();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().front().text.contains("Number: 13"));
    EXPECT_EQ(G().Farbe_Hauptfenster_R, 11);
    EXPECT_EQ(G().Farbe_Hauptfenster_G, 21);
    EXPECT_EQ(G().Farbe_Hauptfenster_B, 192);
    EXPECT_EQ(G().Farbe_Dialog_R, 224);
    EXPECT_EQ(w.ElasticOne1->palette().color(QPalette::Window), QColor(10, 20, 30)); // not coloured again
}

} // namespace
} // namespace zv
