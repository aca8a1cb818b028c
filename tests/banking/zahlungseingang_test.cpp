// Incoming payments: which documents are open, the booking of a payment in the database and in the
// window (grid and invoice after it), the date entry and the row that follows a booking.
#include "banking/dunning/ZahlEing2.h"
#include "banking/dunning/zahlung_mahnung_befehle.h"
#include "banking/dunning/zahlungseingang.h"
#include "support/firm_fixture.h"

#include "app/state/global_state.h"
#include "documents/store/belegsperre.h"
#include "platform/db/core/db_error.h"
#include "platform/report/ui/preview_viewer.h"
#include "platform/ui/grid/bound_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTest>

namespace zv::zahlung
{
namespace
{

class Zahlungseingang : public test::FirmTest
{
  protected:
    // A document: kind 1 quote, 2 order/invoice; paid 0 or 1.
    void beleg(const QString& nummer, int art, int bezahlt, const QString& datum,
               const QString& anschrift = {})
    {
        execute(QStringLiteral("INSERT INTO Rechnung_Tabelle (VendrakArt, Bezahlt, Rechnungsnummer, "
                               "Rechnungsdatum, Zahlungsziel, Anschrift1, SummeBrutto, Währung, Mahnung1, "
                               "Mahnung2, Mahnung3) VALUES (?, ?, ?, ?, ?, ?, '119,00', 'EUR', 0, 0, 0)"),
                {art, bezahlt, nummer, datum, datum,
                 anschrift.isEmpty() ? QStringLiteral("Firma ") + nummer : anschrift});
    }
    void position(const QString& nummer, int pos, const QString& bezeichnung)
    {
        execute(
            QStringLiteral("INSERT INTO Gesamt_Bestell_Tabelle (Rechnungsnummer, Positionsnummer, "
                           "Bezeichnung, Gesamtpreis_Netto, Gesamtpreis_Brutto) VALUES (?, ?, ?, '100,00', "
                           "'119,00')"),
            {nummer, pos, bezeichnung});
    }
    QStringList gridNummern(const ZahlEing2& fenster) const
    {
        QStringList nummern;
        const ui::BoundGridModel& m = fenster.sevgrid1->gridModel();
        for (int zeile = 0; zeile < m.rowCount(); ++zeile)
            nummern << fenster.sevgrid1->cellText(zeile, m.columnOfField(QStringLiteral("Rechnungsnummer")));
        return nummern;
    }
    QString aktuelleNummer(const ZahlEing2& fenster) const
    {
        const int zeile = fenster.sevgrid1->currentRecordRow();
        return zeile < 0 ? QString()
                         : fenster.sevgrid1->cellText(zeile, fenster.sevgrid1->gridModel().columnOfField(
                                                                 QStringLiteral("Rechnungsnummer")));
    }
    void bucheImFenster(ZahlEing2& fenster, const QString& datum, const QString& weg)
    {
        fenster.Check1->click();
        QTest::keyClicks(fenster.ZdText, datum);
        fenster.ZwCombo->setEditText(weg);
        fenster.Command1->click();
    }
};

TEST_F(Zahlungseingang, OnlyUnpaidOrdersAndInvoicesCountAsOpen)
{
    EXPECT_FALSE(gibtOffeneRechnungen(firmenDB()));
    beleg("A1", 1, 0, "2024-01-01 00:00:00");
    beleg("R1", 2, 1, "2024-01-01 00:00:00");
    EXPECT_FALSE(gibtOffeneRechnungen(firmenDB())) << "a quote and a paid invoice are not open";
    beleg("R2", 2, 0, "2024-01-01 00:00:00");
    EXPECT_TRUE(gibtOffeneRechnungen(firmenDB()));
}

TEST_F(Zahlungseingang, ABookingMarksTheInvoicePaidWithDateAndWayOrNull)
{
    beleg("R1", 2, 0, "2024-01-01 00:00:00");
    beleg("R2", 2, 0, "2024-01-01 00:00:00");
    bucheZahlung(firmenDB(), "R1", {"01.02.2024", "Überweisung"});
    bucheZahlung(firmenDB(), "R2", {"", ""});
    EXPECT_EQ(rows("SELECT Rechnungsnummer, Bezahlt, date(Zahlungsdatum), Zahlungsweg FROM Rechnung_Tabelle "
                   "ORDER BY 1"),
              QStringList({"R1|1|2024-02-01|Überweisung", "R2|1|<null>|<null>"}));
}

TEST_F(Zahlungseingang, BookingAMissingInvoiceFailsAndWritesNothing)
{
    beleg("R1", 2, 0, "2024-01-01 00:00:00");
    try {
        bucheZahlung(firmenDB(), "R9", {"01.02.2024", "Bar"});
        FAIL() << "no error";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number(), 3021);
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM Rechnung_Tabelle WHERE Bezahlt = 1").toInt(), 0);
}

TEST_F(Zahlungseingang, TheDateEntryIsNormalisedOrCleared)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"1,2,2024", "01.02.2024"},
        {"1.2.2024", "01.02.2024"},
        {"1/2/2024", "01.02.2024"},
        {"31.12.99", "31.12.1999"},
        {"abc", ""},
        {"31.02.2024", ""},
        {"", ""},
    };
    for (const auto& [eingabe, erwartet] : faelle)
        EXPECT_EQ(normalisiertesZahlungsdatum(QString::fromUtf8(eingabe)), QString::fromUtf8(erwartet))
            << eingabe;
}

TEST_F(Zahlungseingang, TheInvoiceAfterTheBookedOneBecomesCurrent)
{
    // booked row (from 0), rows left → current row
    const std::tuple<int, int, int> faelle[] = {
        {2, 4, 2}, // the former fourth row of five
        {3, 4, 3}, // the former last row, after the second-to-last was booked
        {4, 4, 0}, // the last was booked: the first row
        {0, 0, -1}, {0, 1, 0},
    };
    for (const auto& [gebucht, danach, erwartet] : faelle)
        EXPECT_EQ(zeileNachBuchung(gebucht, danach), erwartet) << gebucht << " " << danach;
}

TEST_F(Zahlungseingang, TheWindowListsTheOpenOrdersAndInvoicesOldestFirst)
{
    beleg("9", 2, 0, "2024-03-01 00:00:00");
    beleg("10", 2, 0, "2024-03-01 00:00:00");
    beleg("8", 2, 0, "2024-02-01 00:00:00");
    beleg("A1", 1, 0, "2024-01-01 00:00:00");
    beleg("7", 2, 1, "2024-01-01 00:00:00");
    execute("UPDATE Rechnung_Tabelle SET Sammelrechnung = 1 WHERE Rechnungsnummer = '8'");
    position("8", 1, "Schrauben");
    G().Rechnungsfilter = offeneRechnungenFilter();
    ZahlEing2 fenster;
    EXPECT_EQ(gridNummern(fenster), QStringList({"8", "10", "9"})) << "same date: by number as text";
    EXPECT_EQ(fenster.windowTitle(), "Offene Rechnungen / Zahlungseingang");
    EXPECT_EQ(G().Akt_Belegnummer, "8");
    EXPECT_EQ(fenster.Label1[0]->text(), "Firma 8");
    EXPECT_EQ(rows("SELECT Bezeichnung FROM Bestell_Tabelle"), QStringList({"Schrauben"}));
    EXPECT_EQ(fenster.List1->count(), 6) << "the invoice layouts of Formular_Tabelle";
    EXPECT_EQ(fenster.layoutDatei(0), "Rechnung1.lst");
    QStringList gezeigt;
    for (int spalte = 0; spalte < 60; ++spalte) {
        if (!fenster.sevgrid1->isColumnHidden(spalte))
            gezeigt << fenster.sevgrid1->gridModel().columnCaption(spalte);
    }
    EXPECT_TRUE(gezeigt.contains("Offen brutto")) << "SummeBrutto is what is still due, and says so";
}

// Shown, the window puts the grid with its entry beside the preview, divided three to two.
TEST_F(Zahlungseingang, TheShownWindowDividesGridAndPreviewThreeToTwo)
{
    beleg("8", 2, 0, "2024-02-01 00:00:00");
    G().Rechnungsfilter = offeneRechnungenFilter();
    ZahlEing2 fenster;
    fenster.show();
    QApplication::processEvents();
    auto* teiler = fenster.findChild<QSplitter*>();
    ASSERT_NE(teiler, nullptr);
    ASSERT_EQ(teiler->count(), 2);
    EXPECT_TRUE(teiler->widget(0)->isAncestorOf(fenster.sevgrid1));
    EXPECT_EQ(teiler->widget(1), fenster.LLViewer->parentWidget());
    const QList<int> breiten = teiler->sizes();
    ASSERT_EQ(breiten.size(), 2);
    EXPECT_GE(breiten[0], teiler->widget(0)->minimumSizeHint().width());
    EXPECT_GE(breiten[1], teiler->widget(1)->minimumSizeHint().width());
    EXPECT_NEAR(double(breiten[0]) / (breiten[0] + breiten[1]), 0.6, 0.1) << breiten[0] << " " << breiten[1];
}

TEST_F(Zahlungseingang, TheInvoiceInHandIsPreviewedOnTheChosenLayout)
{
    execute("INSERT INTO Firmendaten_Tabelle (F_Firma, F_Strasse, F_Plz, F_Ort) VALUES ('Zorbel Werkzeuge "
            "GmbH', 'Industriestraße 12', '70565', 'Stuttgart')");
    beleg("R1", 2, 0, "2024-03-01 00:00:00");
    beleg("R2", 2, 0, "2024-03-02 00:00:00");
    position("R1", 1, "Schrauben");
    position("R2", 1, "Kabel");
    for (const char* name : {"Rechnung1.lst", "Rechnung2.lst"})
        ASSERT_TRUE(QFile::copy(QDir(ZV_LAYOUT_DIR).filePath(name), folder.file(name)));
    G().Rechnungsfilter = offeneRechnungenFilter();
    ZahlEing2 fenster;
    const QString vorschau = folder.file("Rechnung1.LL");
    EXPECT_EQ(fenster.LLViewer->file(), vorschau) << "the first layout, rendered at opening";
    EXPECT_GE(fenster.LLViewer->pageCount(), 1);

    fenster.List1->setCurrentRow(1);
    EXPECT_EQ(fenster.LLViewer->file(), folder.file("Rechnung2.LL"));
}

TEST_F(Zahlungseingang, BookingInTheWindowWritesTheInvoiceAndRefreshesTheGrid)
{
    for (int i = 1; i <= 5; ++i)
        beleg(QStringLiteral("R%1").arg(i), 2, 0, QStringLiteral("2024-03-0%1 00:00:00").arg(i));
    position("R4", 1, "Kabel");
    execute("INSERT INTO Zahlungsweg_Tabelle (Zahlungsweg) VALUES ('Überweisung'), ('Bar')");
    G().Rechnungsfilter = offeneRechnungenFilter();
    ZahlEing2 fenster;
    EXPECT_EQ(fenster.ZwCombo->count(), 2);
    EXPECT_FALSE(fenster.Command1->isEnabled());
    fenster.sevgrid1->setCurrentRecordRow(2);
    EXPECT_EQ(G().Akt_Belegnummer, "R3");

    bucheImFenster(fenster, "3,4,2024", "Überweisung");

    EXPECT_EQ(rows("SELECT Bezahlt, date(Zahlungsdatum), Zahlungsweg FROM Rechnung_Tabelle WHERE "
                   "Rechnungsnummer = 'R3'"),
              QStringList({"1|2024-04-03|Überweisung"}));
    EXPECT_EQ(gridNummern(fenster), QStringList({"R1", "R2", "R4", "R5"}));
    EXPECT_EQ(aktuelleNummer(fenster), "R4") << "the invoice that followed";
    EXPECT_EQ(G().Akt_Belegnummer, "R4");
    EXPECT_EQ(rows("SELECT Bezeichnung FROM Bestell_Tabelle"), QStringList({"Kabel"}));
    EXPECT_FALSE(fenster.Check1->isChecked());
    EXPECT_FALSE(fenster.Command1->isEnabled());
    EXPECT_FALSE(fenster.ZdText->isEnabled());
    EXPECT_EQ(scalar("SELECT count(*) FROM Rechnung_Tabelle WHERE Bezahlt = 1").toInt(), 1);
}

TEST_F(Zahlungseingang, AnInvoiceAnotherProgramEditsIsNotMarkedPaidAndTheEntryStaysOpen)
{
    beleg("R1", 2, 0, "2024-03-01 00:00:00");
    G().Rechnungsfilter = offeneRechnungenFilter();
    ZahlEing2 fenster;
    {
        const std::optional<belege::Belegsperre> anderesProgramm =
            belege::Belegsperre::nimm(firmenDB().path(), belege::Gesperrt::Kundenbeleg, QStringLiteral("R1"));
        ASSERT_TRUE(anderesProgramm);
        bucheImFenster(fenster, "3,4,2024", "Bar");
    }
    EXPECT_EQ(meldungen(), QStringList{"Der Beleg R1 wird gerade in einem anderen Programm bearbeitet."});
    EXPECT_EQ(rows("SELECT Bezahlt, Zahlungsweg FROM Rechnung_Tabelle"), QStringList({"0|<null>"}));
    EXPECT_EQ(gridNummern(fenster), QStringList({"R1"}));
    EXPECT_TRUE(fenster.Command1->isEnabled()) << "booked once the other program is done";
    fenster.Command1->click();
    EXPECT_EQ(rows("SELECT Bezahlt, Zahlungsweg FROM Rechnung_Tabelle"), QStringList({"1|Bar"}));
}

TEST_F(Zahlungseingang, BookingTheLastInvoiceLeavesAnEmptyGrid)
{
    beleg("R1", 2, 0, "2024-03-01 00:00:00");
    G().Rechnungsfilter = offeneRechnungenFilter();
    ZahlEing2 fenster;
    bucheImFenster(fenster, "", "");
    EXPECT_EQ(rows("SELECT Bezahlt, Zahlungsdatum, Zahlungsweg FROM Rechnung_Tabelle"),
              QStringList({"1|<null>|<null>"}));
    EXPECT_TRUE(gridNummern(fenster).isEmpty());
    EXPECT_TRUE(fenster.Label1[0]->text().isEmpty());
    fenster.Check1->click();
    fenster.Command1->click();
    EXPECT_EQ(meldungen(), QStringList({"Zuerst eine Rechnung auswählen"}));
}

TEST_F(Zahlungseingang, TheWayTakesAtMost25Characters)
{
    beleg("R1", 2, 0, "2024-03-01 00:00:00");
    G().Rechnungsfilter = offeneRechnungenFilter();
    ZahlEing2 fenster;
    fenster.Check1->click();
    QTest::keyClicks(fenster.ZwCombo->lineEdit(), QString(30, QChar('x')));
    EXPECT_EQ(fenster.ZwCombo->currentText().size(), 25);
}

TEST_F(Zahlungseingang, TheCommandOpensNoWindowWithoutOpenInvoices)
{
    beleg("A1", 1, 0, "2024-03-01 00:00:00");
    oeffneZahlungseingaenge(nullptr);
    EXPECT_EQ(meldungen(), QStringList({"Keine offenen Rechnungen gefunden"}));
}

} // namespace
} // namespace zv::zahlung
