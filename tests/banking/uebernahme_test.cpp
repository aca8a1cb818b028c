// Taking open invoices into the payment list: "Datensätze auswählen" and the hand-pick grid.
#include "banking/sepa/DTAAdrAusw.h"
#include "banking/sepa/MandatInp.h"
#include "banking/sepa/PrintAusw2.h"
#include "banking/sepa/rechnungsuebernahme.h"
#include "banking_window_fixture.h"

#include "platform/ui/grid/bound_grid.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zv
{
namespace
{

// Seeds two customers, one mandate, two delivery terms and six invoices, then drives the takeover
// windows by fields and buttons or calls uebernahme directly. Each takeover is judged by the rows
// in DTA_Erfassung_Tabelle and by the texts of the message boxes, which pile up until
// boxes.clearShown() empties them. The six invoices are picked so that without a limit R1 and R4
// are taken, R2 and R3 are refused with a reason, and R5 and R6 are left out of the report.
class UebernahmeTest : public test::BankingWindowTest
{
  protected:
    void SetUp() override
    {
        BankingWindowTest::SetUp();
        kunde("K1", "Anna Adler", "DE02120300000000202051", "BYLADEM1001", "DKB");
        kunde("K2", "Bruno Berg", "DE89370400440532013000", {}, "Commerzbank"); // no BIC
        execute("INSERT INTO Mandat_Tabelle VALUES ('K1', 'MANDAT-K1', '2025-03-01 00:00:00')");
        // The doubled quotes are SQL escapes, so the stored term is Abholung 'Lager'. A term with
        // quotes in it would break a filter that pasted it into the SQL text.
        execute("INSERT INTO Lieferbed_Tabelle (Nummer, Lieferbedingung) VALUES (1, 'Frei Haus'), (2, "
                "'Abholung ''Lager''')");
        rechnung("R1", "K1", QDate(2024, 1, 10), "119,00", "Frei Haus");
        rechnung("R2", "K2", QDate(2024, 1, 11), "50,00", "Frei Haus");
        rechnung("R3", "K1", QDate(2024, 2, 1), "1.234.567,89", "Abholung 'Lager'"); // does not fit Betrag
        rechnung("R4", "K1", QDate(2024, 3, 1), "10,00", "Abholung 'Lager'");
        rechnung("R5", "K9", QDate(2024, 3, 2), "10,00", {});    // no such customer
        rechnung("R6", "K1", QDate(2024, 3, 3), "99,00", {}, 1); // paid
    }
    // One name goes into both Name_Firma and Kontoinhaber. A parameter passed as {} is an invalid
    // QVariant and is stored as NULL, which is how K2 gets no BIC.
    void kunde(const QString& nummer, const QVariant& inhaber, const QVariant& iban, const QVariant& bic,
               const QVariant& bank)
    {
        execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Kontoinhaber, IBAN, BIC, Bank) VALUES "
                "(?, ?, ?, ?, ?, ?)",
                {nummer, inhaber, inhaber, iban, bic, bank});
    }
    // The date is stored twice, as a date and as a whole number in yyyyMMdd form: 10 January 2024
    // becomes 20240110. The amount is German text, with a point for thousands and a comma for
    // decimals.
    void rechnung(const QString& nummer, const QString& kunde, const QDate& datum, const QString& brutto,
                  const QVariant& lieferbedingung, int bezahlt = 0)
    {
        execute("INSERT INTO Rechnung_Tabelle (VendrakArt, Bezahlt, Rechnungsnummer, Kundennummer, "
                "Rechnungsdatum, "
                "R_SortDatum, SummeBrutto, Lieferbedingung) VALUES (2, ?, ?, ?, ?, ?, ?, ?)",
                {bezahlt, nummer, kunde, datum, datum.toString("yyyyMMdd").toInt(), brutto, lieferbedingung});
    }
    // Ordering by rowid gives the rows in the order they were appended, so a comparison also
    // checks the sequence. Columns are joined by a bar and a NULL reads as <null>.
    QStringList zahlungen()
    {
        return rows("SELECT Empf_Vendr, IBAN, BIC, Bank, Betrag, Verwzweck1, Verwzweck2, Mandatsreferenz "
                    "FROM DTA_Erfassung_Tabelle ORDER BY rowid");
    }
};

TEST_F(UebernahmeTest, AllOpenInvoicesOfARangeAreTakenAndTheOthersReported)
{
    auto d = shown<banking::DTAAdrAusw>();
    EXPECT_EQ(d->windowTitle(), "Datensätze auswählen");
    d->Text1(0)->setFocus();
    // A typed comma arrives as a point. The zeros are filled in when the field loses the focus, so
    // the text goes from 1.1.2024 to 01.01.2024 after leave().
    QTest::keyClicks(d->Text1(0), "1,1,2024");
    EXPECT_EQ(d->Text1(0)->text(), "1.1.2024");
    leave(d->Text1(0));
    EXPECT_EQ(d->Text1(0)->text(), "01.01.2024");
    // The blanks around the purpose must be gone in the rows expected below.
    d->Text1(2)->setText("  Beitrag 2024 ");
    d->Command1()->click();

    EXPECT_EQ(G().Datum_Von, "20240101");
    EXPECT_EQ(zahlungen(),
              (QStringList{
                  "Anna Adler|DE02120300000000202051|BYLADEM1001|DKB|119,00|Beitrag 2024|<null>|MANDAT-K1",
                  "Anna Adler|DE02120300000000202051|BYLADEM1001|DKB|10,00|Beitrag 2024|<null>|MANDAT-K1"}));
    EXPECT_EQ(scalar("SELECT Mandatsdatum FROM DTA_Erfassung_Tabelle").toDate(), QDate(2025, 3, 1));
    // R5, whose customer does not exist, and the paid R6 are neither counted nor named. The two
    // refusals are grouped by reason, each with its own count.
    EXPECT_EQ(meldungen(),
              QStringList{"2 Datensätze übertragen\r\n\r\n"
                          "1 nicht übernommen, fehlerhafte oder fehlende Bankverbindung des Kunden:\r\n"
                          "Rechnung R2 (Kunde K2)\r\n\r\n"
                          "1 nicht übernommen, Betrag zu groß für die Zahlungsliste:\r\n"
                          "Rechnung R3 (Kunde K1)"});
    EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_F(UebernahmeTest, ADeliveryTermIsComparedAsAValueAndARangeMayFindNothing)
{
    auto d = shown<banking::DTAAdrAusw>();
    // Option1(2) limits the takeover to one delivery term. With none chosen yet, the click must
    // stop at the question and append nothing.
    d->Option1(2)->click();
    d->Command1()->click();
    EXPECT_EQ(meldungen(), QStringList{"Zuerst eine Lieferbedingung auswählen"});
    EXPECT_EQ(QApplication::focusWidget(), d->Text1(1));
    boxes.clearShown();
    d->Combo2()->setCurrentIndex(1); // Abholung 'Lager'
    d->Command1()->click();
    // R3 and R4 both carry this term, but the amount of R3 is too large, so the one row is R4 with
    // 10,00.
    EXPECT_EQ(zahlungen().size(), 1);
    EXPECT_TRUE(zahlungen().front().contains("|10,00|"));

    boxes.clearShown();
    auto leer = shown<banking::DTAAdrAusw>();
    // The range starts after it ends. Both dates are valid, so this counts as an empty result and
    // not as a wrong date.
    leer->Text1(0)->setText("01.05.2024");
    leer->Text1(1)->setText("01.04.2024");
    leer->Command1()->click();
    EXPECT_EQ(meldungen(), QStringList{"Keine Datensätze gefunden"});
    leer = shown<banking::DTAAdrAusw>();
    // 31 February has the right form but is no calendar day. The boxes were not cleared since the
    // last check, hence back() for the newest text.
    leer->Text1(0)->setText("31.02.2024");
    leer->Command1()->click();
    EXPECT_EQ(meldungen().back(), "Zuerst ein gültiges Datum eingegeben");
}

TEST_F(UebernahmeTest, HandPickedInvoicesComeFromTheGridOfTheRange)
{
    // The range is given as yyyyMMdd texts. R2 is listed in the grid despite its customer's
    // missing BIC, as the bank details are judged at the takeover.
    auto grid = shown<banking::PrintAusw2>("20240101", "20240131", "Zweck", "");
    EXPECT_EQ(grid->sevgrid1()->gridModel().rowCount(), 2); // R1 and R2
    EXPECT_EQ(grid->sevgrid1()->currentRecordRow(), 0);
    // The grid opens with its first row current, so the test has to take the current row away to
    // reach the message for an empty choice.
    grid->sevgrid1()->setCurrentRecordRow(-1);
    grid->Command1()->click();
    EXPECT_EQ(meldungen(), QStringList{"Zuerst einen Datensatz auswählen"});
    boxes.clearShown();
    grid->sevgrid1()->selectAll();
    grid->Command1()->click();
    EXPECT_EQ(zahlungen(),
              QStringList{"Anna Adler|DE02120300000000202051|BYLADEM1001|DKB|119,00|Zweck|<null>|MANDAT-K1"});
    EXPECT_EQ(meldungen(),
              QStringList{"1 Datensätze übertragen\r\n\r\n"
                          "1 nicht übernommen, fehlerhafte oder fehlende Bankverbindung des Kunden:\r\n"
                          "Rechnung R2 (Kunde K2)"});
    // The result is 1 although one of the two picked invoices was refused.
    EXPECT_EQ(G().Dialog_Ergebnis, 1);
}

TEST_F(UebernahmeTest, InvoicesComeByDateAndNumberWhereverTheyStandInTheTable)
{
    execute("DELETE FROM Rechnung_Tabelle");
    kunde("K3", "Clara Christ", "DE89370400440532013000", "COBADEFFXXX", "Commerzbank");
    // Written in another order than date and number give: a later date first, equal dates with
    // numbers falling, and a customer without a mandate between them.
    rechnung("R20", "K1", QDate(2024, 5, 2), "5,00", {});
    rechnung("R12", "K3", QDate(2024, 5, 1), "4,00", {});
    rechnung("R11", "K1", QDate(2024, 5, 1), "3,00", {});
    rechnung("R10", "K1", QDate(2024, 4, 30), "2,00", {});
    // Nothing limits the range here, so all four invoices are taken. The expected order is R10 of
    // 30 April, R11 and R12 of 1 May by number, then R20 of 2 May.
    const uebernahme::Ergebnis ergebnis = uebernahme::uebertrageAlle(firmenDB(), {}, "Zweck", "");
    EXPECT_EQ(ergebnis.uebertragen, 4);
    EXPECT_EQ(rows("SELECT Betrag, Empf_Vendr, Mandatsreferenz FROM DTA_Erfassung_Tabelle ORDER BY rowid"),
              (QStringList{"2,00|Anna Adler|MANDAT-K1", "3,00|Anna Adler|MANDAT-K1",
                           "4,00|Clara Christ|<null>", "5,00|Anna Adler|MANDAT-K1"}));

    // A start of 1 May drops R10, and the empty end leaves the range open. Column 4 of the grid
    // holds the invoice number.
    auto grid = shown<banking::PrintAusw2>("20240501", "", "Zweck", "");
    const ui::BoundGridModel& zeilen = grid->sevgrid1()->gridModel();
    ASSERT_EQ(zeilen.rowCount(), 3);
    EXPECT_EQ((QStringList{zeilen.cellText(0, 4), zeilen.cellText(1, 4), zeilen.cellText(2, 4)}),
              (QStringList{"R11", "R12", "R20"}));
}

TEST_F(UebernahmeTest, ATakeoverThatFailsAppendsNothing)
{
    // The trigger lets the first row in and aborts the second, since the table then holds one. R1
    // is thus already written when R4 fails, and the empty table afterwards shows that R1 was
    // rolled back with it.
    execute("CREATE TRIGGER zweite BEFORE INSERT ON DTA_Erfassung_Tabelle WHEN "
            "(SELECT COUNT(*) FROM DTA_Erfassung_Tabelle) >= 1 BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_THROW(uebernahme::uebertrageAlle(firmenDB(), {}, "Zweck", ""), std::exception);
    EXPECT_TRUE(zahlungen().isEmpty());
}

TEST_F(UebernahmeTest, TheMandateOfADebtorIsKeptAsSignedOncePerCustomer)
{
    auto fenster = shown<banking::MandatInp>();
    EXPECT_EQ(fenster->Text1(0)->text(), "K1");
    fenster->AddDaten();
    fenster->Text1(0)->setText("K2");
    // The underscore is outside the permitted characters, while the hyphen used in the next
    // attempt is among them.
    fenster->Text1(1)->setText("MANDAT_K2");
    fenster->Text1(2)->setText("01.04.2025");
    fenster->SaveDaten();
    EXPECT_EQ(meldungen(),
              QStringList{"Die Mandatsreferenz darf nur Buchstaben a-z und A-Z, Ziffern, Leerzeichen "
                          "und / - ? : ( ) . , ' + enthalten"});
    EXPECT_EQ(QApplication::focusWidget(), fenster->Text1(1));
    boxes.clearShown();
    fenster->Text1(1)->setText("MANDAT-K2");
    fenster->Text1(2)->clear();
    fenster->SaveDaten();
    EXPECT_EQ(meldungen(), QStringList{"Zuerst das Datum der Unterschrift eingeben (TT.MM.JJJJ)"});
    boxes.clearShown();
    fenster->Text1(2)->setText("01.04.2025");
    fenster->SaveDaten();
    EXPECT_TRUE(meldungen().isEmpty());
    // K2 has a mandate by now, so a second one must be refused and must not replace the first. The
    // stored date therefore stays 1 April and does not become 2 April.
    fenster->AddDaten();
    fenster->Text1(0)->setText("K2");
    fenster->Text1(1)->setText("ANDERES");
    fenster->Text1(2)->setText("02.04.2025");
    fenster->SaveDaten();
    EXPECT_EQ(meldungen(), QStringList{"Für diese Kundennummer ist schon ein Mandat eingegeben"});
    // The refused entry is still open in the window and is dropped before the table is read.
    fenster->CancelDaten();
    EXPECT_EQ(rows("SELECT Kundennummer, Mandatsreferenz FROM Mandat_Tabelle ORDER BY Kundennummer"),
              (QStringList{"K1|MANDAT-K1", "K2|MANDAT-K2"}));
    EXPECT_EQ(scalar("SELECT Mandatsdatum FROM Mandat_Tabelle WHERE Kundennummer = 'K2'").toDate(),
              QDate(2025, 4, 1));
}

} // namespace
} // namespace zv
