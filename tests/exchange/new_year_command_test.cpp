// The new-year command of the main window with the real carry-over.
#include "../app/main_window_test_support.h"

#include "exchange/migration/ImpDaten.h"
#include "platform/ui/messages/modal_dialog.h"
#include "settings/FaktInp.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>

namespace zv::exchange
{
namespace
{

using test::DateiDialogSkript;
using ui::MessageButton;

// Counts the rows of one table in a database file through a connection of its own, so a firm the
// window no longer has open can still be examined. A table name cannot be bound as a parameter, so
// it is put into the statement in double quotes; pass plain table names only.
int anzahl(const QString& pfad, const char* tabelle)
{
    db::Database firma = db::Database::open(pfad);
    return firma.scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QString::fromUtf8(tabelle)))
        .toInt();
}

// Each test starts with a running main window on a firm that has two customers, one invoice and
// one delivery term. The data is in the file before starte(), and the command states are refreshed
// after registerMigration(), so that they take the registered carry-over into account.
class NewYearCommandTest : public test::MainWindowTest
{
  protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        alteFirma = firma("Firma.mdb", {"Zander", "Ahrens"});
        {
            // The block ends this connection before the window is started on the same file.
            db::Database alt = db::Database::open(alteFirma);
            // Only the date is stored, not R_SortDatum; the first test expects that number to be
            // filled in the new file.
            alt.execute("INSERT INTO Rechnung_Tabelle (Rechnungsnummer, Rechnungsdatum) VALUES ('R1', ?)",
                        {QDate(2017, 3, 5)});
            alt.execute("INSERT INTO Lieferbed_Tabelle (Nummer, Lieferbedingung) VALUES (1, 'frei Haus')");
        }
        startdatei(alteFirma);
        starte();
        registerMigration();
        fenster->befehleAktualisieren();
    }

    QString alteFirma;
};

// The closing message of the new year, with what stays in the old firm.
const QString kNeuesJahrErstellt = QStringLiteral(
    "Datenbank erstellt, Daten übernommen\n\nIn der bisherigen Datenbank bleiben die Kontakte, "
    "die Zahlungsliste (Belegloser Datenträgeraustausch) und die Kassenbuch-Jahre.");

TEST_F(NewYearCommandTest, CarriesTheFirmWithItsDocumentsIntoTheNewFile)
{
    const QString neu = daten.file("Firma2026.mdb");
    // The file choice and the answers must be in place before the menu call, because the command
    // meets its dialogs while that call is still running. Yes is for the question about the
    // invoices, which comes first.
    DateiDialogSkript dialog({neu});
    boxes.answer(MessageButton::Yes);
    boxes.answer(MessageButton::Ok);

    menue("mnuDateiNeuJahr");

    // The new file is named, and said to be made, once the old firm is carried over.
    EXPECT_EQ(boxes.shownTexts(),
              QStringList({"Rechnungen auch übernehmen ?", "Datenbank erstellt.", kNeuesJahrErstellt}));
    EXPECT_EQ(G().DB_Pfad, neu);
    EXPECT_EQ(fenster->DSatzPanel->text(), "Datensätze: 2");
    // The sort number is the date as year, month and day in one integer: 2017 * 10000 + 3 * 100 +
    // 5 = 20170305.
    EXPECT_EQ(G().FirmenDB->scalar("SELECT R_SortDatum FROM Rechnung_Tabelle").toInt(), 20170305);
    EXPECT_EQ(G().FirmenDB->scalar("SELECT COUNT(*) FROM Lieferbed_Tabelle").toInt(), 1);
    // Carrying over copies: the old file still holds both customers, read here past the window,
    // which now has the new file open.
    EXPECT_EQ(anzahl(alteFirma, "Kunden_Tabelle"), 2);
}

// The old firm keeps its prices gross in Swiss francs; the price-mode window is there as the program
// registers it, and a user who met it would go on with what it proposes (EUR, "Netto") and confirm.
TEST_F(NewYearCommandTest, TheNewYearTakesTheOldFirmsCurrencyAndPriceModeWithoutAsking)
{
    {
        // The window already has this firm open; the change reaches the file through a second
        // connection, closed again before the command runs.
        db::Database alt = db::Database::open(alteFirma);
        // Without a WHERE clause the values go into every row of the table, so it does not matter
        // which one is read.
        alt.execute("UPDATE \"Währung_Tabelle\" SET \"Homewährung\" = 'SFR', Fakturierung = 'Brutto'");
        alt.execute("INSERT INTO Artikel_Tabelle (Bestellnummer, Bezeichnung, Preis1_1) "
                    "VALUES ('A1', 'Schraube', '11,90')");
    }
    int gefragt = 0;
    // Opening the window is counted and then really carried out, so an unwanted question would
    // show twice: in the counter and in the currency and price mode that end up in the new file.
    registerWindow("FaktInp", [&gefragt](QWidget* parent) {
        ++gefragt;
        FaktInp fenster(parent);
        ui::execModal(fenster);
    });
    QTimer weiter;
    // A modal window runs its own event loop, in which this timer keeps firing. Without it, a
    // price-mode window that did open would wait for a user and hang the test instead of failing
    // it. The cast gives null when no modal window is up or it is another dialog, so those ticks
    // do nothing.
    QObject::connect(&weiter, &QTimer::timeout, [] {
        if (auto* fenster = dynamic_cast<FaktInp*>(QApplication::activeModalWidget());
            fenster && fenster->isVisible())
            fenster->Weiter();
    });
    weiter.start(5);
    DateiDialogSkript dialog({daten.file("Firma2026.mdb")});
    boxes.answer(MessageButton::Yes);
    // Boxes after the first are answered with Yes too; the full list of texts compared below still
    // exposes an additional one.
    boxes.setDefaultAnswer(MessageButton::Yes);

    menue("mnuDateiNeuJahr");

    EXPECT_EQ(gefragt, 0);
    EXPECT_EQ(boxes.shownTexts(),
              QStringList({"Rechnungen auch übernehmen ?", "Datenbank erstellt.", kNeuesJahrErstellt}));
    EXPECT_EQ(G().FirmenDB->scalar("SELECT \"Homewährung\" || '|' || Fakturierung FROM \"Währung_Tabelle\"")
                  .toString(),
              "SFR|Brutto");
    // The table and the program's global settings are checked apart, since the new file could hold
    // the right values while the running program still works with others.
    EXPECT_EQ(G().Homewaehrung, "SFR");
    EXPECT_EQ(G().Fakturierungsart, "Brutto");
    // The price is compared as text, so the comma and the trailing zero have to survive the
    // copying.
    EXPECT_EQ(
        G().FirmenDB->scalar("SELECT Preis1_1 FROM Artikel_Tabelle WHERE Bestellnummer = 'A1'").toString(),
        "11,90");
}

// Provokes a failure in the middle of the carry-over with two delivery terms of the same number.
// The old firm's index has to go first, so that the second row with Nummer 1 can be stored beside
// the one from SetUp().
TEST_F(NewYearCommandTest, AFailedCarryOverRemovesTheNewFileAndOpensTheOldFirmAgain)
{
    {
        db::Database alt = db::Database::open(alteFirma);
        alt.execute(QStringLiteral("DROP INDEX \"%1\"")
                        .arg(alt.sqliteIndexName("Lieferbed_Tabelle", "Lieferbed_Index")));
        alt.execute("INSERT INTO Lieferbed_Tabelle (Nummer, Lieferbedingung) VALUES (1, 'ab Werk')");
    }
    const QString neu = daten.file("Firma2026.mdb");
    DateiDialogSkript dialog({neu});

    menue("mnuDateiNeuJahr");

    const QStringList meldungen = boxes.shownTexts();
    // An assertion rather than an expectation: with an empty list the test must stop here, before
    // at(0) reaches outside it.
    ASSERT_EQ(meldungen.size(), 1);
    // Only the beginning and the end of the message are fixed; the reason in between is left open.
    EXPECT_TRUE(meldungen.at(0).startsWith("Die Tabelle Lieferbed_Tabelle konnte nicht übernommen werden:"));
    EXPECT_TRUE(
        meldungen.at(0).endsWith("Die neue Datenbank wurde wieder entfernt; die bisherige Datenbank ist "
                                 "wieder geöffnet."));
    // Undoing has three sides: the half-filled file is gone, the path points to the old firm
    // again, and the panel counts that firm's two customers.
    EXPECT_FALSE(QFile::exists(neu));
    EXPECT_EQ(G().DB_Pfad, alteFirma);
    EXPECT_EQ(fenster->DSatzPanel->text(), "Datensätze: 2");
}

} // namespace
} // namespace zv::exchange
