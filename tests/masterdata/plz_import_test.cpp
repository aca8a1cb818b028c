/*
 * Covers reading a postal code file and replacing the stored table with it. The PlzDatei tests
 * work on text alone and look at the rows and errors that lesePlzDatei returns. The PlzImport
 * tests run the whole command with a substituted file picker and prepared message box answers,
 * then count what is left in the table. The rule behind them is all or nothing: a bad line, an
 * empty file or a failed write leaves the old rows as they were.
 */
#include "kunden_fixture.h"

#include "app/state/postal_code_database.h"
#include "masterdata/customers/datei_auswahl.h"
#include "masterdata/customers/plz_import.h"
#include "masterdata/customers/plz_import_befehl.h"

namespace zv::test
{
namespace
{

TEST(PlzDatei, LinesArePiecesTrimmedUnquotedAndCut)
{
    // Six lines give four rows: the blank line and the one with only separators are dropped. The
    // fifth line is cut to three characters of country and 50 of place, and its surplus pieces are
    // ignored. The last line needs no line break; its place is split inside the quotes, and the
    // single quote left at the front is removed, giving Wien.
    const PlzDatei datei = lesePlzDatei("DE;01067;Dresden\r\n"
                                        "\n"
                                        ";12345;\n"
                                        ";;;\n"
                                        "DEUT;1;\"" +
                                        QString(60, 'x') +
                                        "\";weiter;egal\n"
                                        "AT;\"1010\";\"Wien;Innere Stadt\"");
    ASSERT_TRUE(datei.fehler.isEmpty()) << datei.fehler.join("|").toStdString();
    ASSERT_EQ(datei.zeilen.size(), 4u);
    EXPECT_EQ(datei.zeilen[0].postleitzahl.toString(), "01067");
    // The number loses the leading zero that the text keeps.
    EXPECT_EQ(datei.zeilen[0].postleitzahlLong.toInt(), 1067);
    EXPECT_FALSE(datei.zeilen[1].land.isValid());
    EXPECT_EQ(datei.zeilen[1].postleitzahlLong.toInt(), 12345);
    EXPECT_EQ(datei.zeilen[2].land.toString(), "DEU");
    EXPECT_EQ(datei.zeilen[2].ort.toString().size(), 50);
    EXPECT_EQ(datei.zeilen[3].ort.toString(), "Wien"); // a ";" inside quotes splits too
}

// A line whose pieces are empty once trimmed and unquoted holds no data: no row, no error.
TEST(PlzDatei, LinesOfBlanksAreNoRows)
{
    // Each blank line is followed by a good one, which shows that reading goes on after it.
    for (const char* zeile : {" ; ; ", "  ;  ;  ", "\t;\t", "   ", "\"\";\"\";\"\"", " ; ; ;Rest"}) {
        SCOPED_TRACE(zeile);
        const PlzDatei datei = lesePlzDatei(QString::fromUtf8(zeile) + "\nDE;01067;Dresden\n");
        EXPECT_TRUE(datei.fehler.isEmpty()) << datei.fehler.join("|").toStdString();
        ASSERT_EQ(datei.zeilen.size(), 1u);
        EXPECT_EQ(datei.zeilen[0].ort.toString(), "Dresden");
    }
}

TEST(PlzDatei, BadLinesAreReportedWithTheirNumbers)
{
    const PlzDatei datei =
        lesePlzDatei("Land;PLZ;Ort\nDE;53111;Bonn\nDE;99999999999;Groß\na;b;c;d;e;f;g;h;i;j\n");
    EXPECT_EQ(datei.fehler.size(), 3);
    EXPECT_TRUE(datei.fehler[0].startsWith("Zeile 1:"));
    EXPECT_TRUE(datei.fehler[1].startsWith("Zeile 3:"));
    EXPECT_TRUE(datei.fehler[2].startsWith("Zeile 4:"));
    EXPECT_EQ(datei.zeilen.size(), 1u);
}

// Starts each test with one old row, Alt, and a file picker that returns datei_ instead of opening
// a dialog.
class PlzImport : public KundenTest
{
  protected:
    void SetUp() override
    {
        KundenTest::SetUp();
        // Has to come before the insert, which uses the database through G().PlzDB.
        ASSERT_TRUE(Neue_Plz_Datenbank());
        G().PlzDB->execute("INSERT INTO Plz_Tabelle (Land, Postleitzahl, Ort, Postleitzahl_Long) VALUES "
                           "('DE', '1', 'Alt', 1)");
        // The replaced picker is kept so that TearDown can put it back.
        vorher_ = setzeDateiWaehler([this](QWidget*, const DateiAnfrage& anfrage) -> std::optional<QString> {
            EXPECT_EQ(anfrage.filter, "*.csv;*.txt");
            return datei_;
        });
    }
    void TearDown() override
    {
        // The picker set above holds this fixture's this pointer; left in place, it would point to
        // a destroyed object in the next test.
        setzeDateiWaehler(vorher_);
        KundenTest::TearDown();
    }
    int zeilen() { return G().PlzDB->scalar("SELECT COUNT(*) FROM Plz_Tabelle").toInt(); }

    // Read only when the picker is called, so a test sets it before Plz_Import.
    QString datei_;
    DateiWaehler vorher_;
};

TEST_F(PlzImport, ABadLineStopsTheImportBeforeAnythingIsDeleted)
{
    // The heading counts as a bad line. Although Bonn is a good one, nothing is asked and the old
    // row stays.
    datei_ = folder.write("plz.csv", "Land;Postleitzahl;Ort\r\nDE;53111;Bonn\r\n");
    Plz_Import(nullptr);
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen()[0].startsWith("Falsches Datei-Format"));
    EXPECT_TRUE(meldungen()[0].contains("Zeile 1:"));
    EXPECT_EQ(zeilen(), 1);
}

TEST_F(PlzImport, ReplacesTheTableInOneGo)
{
    // The ö is written as the single byte F6, as in Latin-1, which is not valid UTF-8. The import
    // has to decode it for the comparison with Köln to hold.
    datei_ = folder.write("plz.csv", "DE;53111;Bonn\r\nDE;50667;K\xf6ln\r\n");
    boxes.answer(ui::MessageButton::Yes);
    Plz_Import(nullptr);
    EXPECT_EQ(meldungen(), (QStringList{"Bestehende Postleitzahlen in der Postleitzahlen-Tabelle löschen ?",
                                        "Postleitzahl-Daten eingelesen"}));
    // With No as the default, pressing Enter without reading keeps the old rows.
    EXPECT_EQ(boxes.shown()[0].defaultButton, ui::MessageButton::No);
    EXPECT_EQ(zeilen(), 2);
    EXPECT_EQ(G().PlzDB->scalar("SELECT Ort FROM Plz_Tabelle WHERE Postleitzahl_Long = 50667").toString(),
              "Köln");
}

TEST_F(PlzImport, AnEmptyFileAsksNothing)
{
    datei_ = folder.write("leer.txt", "");
    Plz_Import(nullptr);
    EXPECT_EQ(meldungen(), QStringList{"Keine Daten in der Datei gefunden"});
    EXPECT_EQ(zeilen(), 1);
}

TEST_F(PlzImport, AFailedWriteLeavesTheOldRows)
{
    datei_ = folder.write("plz.csv", "DE;53111;Bonn\r\nDE;50667;Koeln\r\n");
    // The trigger lets Bonn in and refuses the second row. Alt can only be the sole row afterwards
    // if the deletion and the first insert are undone together.
    G().PlzDB->execute("CREATE TRIGGER sperre BEFORE INSERT ON Plz_Tabelle WHEN NEW.Ort = 'Koeln' "
                       "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    boxes.answer(ui::MessageButton::Yes);
    Plz_Import(nullptr);
    EXPECT_TRUE(meldungen().last().startsWith("The following Error occurred:"));
    EXPECT_EQ(G().PlzDB->scalar("SELECT Ort FROM Plz_Tabelle").toString(), "Alt");
    EXPECT_EQ(zeilen(), 1);
}

} // namespace
} // namespace zv::test
