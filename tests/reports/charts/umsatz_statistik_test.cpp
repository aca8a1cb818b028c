/*
 * Tests the revenue charts by month, quarter and day, which add up the gross totals of paid orders
 * in a period. Documents go into one table and their positions into another, joined by the
 * document number, and the amounts are texts in German notation such as "1.234,50". The tests fix
 * which documents count, that the sum comes from the positions and not from the total stored with
 * the document, how sums are written, and that an unreadable amount stops the chart. One test also
 * checks the query plan, so that the sums stay quick on large files.
 */
#include "app/state/fixed_lists.h"
#include "app/state/global_state.h"
#include "platform/db/database/database.h"
#include "platform/format/shown_numbers.h"
#include "platform/runtime/numbered_error.h"
#include "reports/charts/umsatz_statistik.h"
#include "support/firm_fixture.h"

#include <QDate>

namespace zv::charts
{
namespace
{

class UmsatzStatistikTest : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        fuelleFesteListen(G()); // month names and federal states, as the program fills them at start
    }
    // A document: kind 2 order/invoice, 1 quote; paid 1 or 0; its date (null: none) and gross total,
    // stored as the document saves it and as its one tax-free position (null: no totals stored).
    void beleg(QDate datum, const char* brutto, int art = 2, int bezahlt = 1)
    {
        // The first document of a test is R1, the next R2. Tests that add positions by hand rely
        // on this, and it holds because GoogleTest builds a new fixture object for each test.
        const QString nummer = QStringLiteral("R%1").arg(++nummer_);
        execute(QStringLiteral(
                    "INSERT INTO Rechnung_Tabelle (VendrakArt, Bezahlt, Rechnungsdatum, Rechnungsnummer, "
                    "SummeBrutto) VALUES (?, ?, ?, ?, ?)"),
                {art, bezahlt, datum.isValid() ? QVariant(datum) : QVariant(), nummer,
                 brutto ? QVariant(QString::fromUtf8(brutto)) : QVariant()});
        // The charts add up positions, so a document without one would show no revenue. With
        // brutto null it gets neither a stored total nor a position.
        if (brutto)
            position(nummer, "0,00", brutto, brutto);
    }
    // Adds a position to any document number, whether or not such a document exists. Amounts stay
    // texts, so a test can also store an empty or unreadable one.
    void position(const QString& beleg, const char* satz, const char* netto, const char* brutto)
    {
        execute(QStringLiteral("INSERT INTO Gesamt_Bestell_Tabelle (Rechnungsnummer, MwSt_Prozent, "
                               "Gesamtpreis_Netto, Gesamtpreis_Brutto) VALUES (?, ?, ?, ?)"),
                {beleg, QString::fromUtf8(satz), QString::fromUtf8(netto), QString::fromUtf8(brutto)});
    }
    static QStringList beschriftungen(const Diagrammdaten& daten)
    {
        QStringList texte;
        for (const Saeule& s : daten.saeulen)
            texte << s.beschriftung;
        return texte;
    }
    int nummer_ = 0;
};

TEST_F(UmsatzStatistikTest, MonthsAndQuartersOfTheYearFromPaidOrdersOnly)
{
    // Must be asked before the first document is inserted; the same call further down then shows
    // the change to true.
    EXPECT_FALSE(hatBezahlteRechnungen(firmenDB()));
    beleg(QDate(2017, 1, 5), "1.234,50");
    beleg(QDate(2017, 3, 31), "100,25");
    beleg(QDate(2017, 4, 1), "0,25");
    // A point without a comma separates thousands: this is 1200, not 1.2.
    beleg(QDate(2017, 8, 20), "1.200");
    beleg(QDate(2017, 12, 31), "-10,00");
    // Each document that must not count carries 999,00, far from the other amounts, so one
    // slipping in would be plain to see in the sums.
    beleg(QDate(2017, 2, 1), "999,00", 1);    // a quote
    beleg(QDate(2017, 2, 1), "999,00", 2, 0); // unpaid
    beleg(QDate(), "999,00");                 // no date
    beleg(QDate(2016, 12, 31), "999,00");     // another year
    beleg(QDate(2018, 1, 1), "999,00");
    beleg(QDate(2017, 6, 1), nullptr); // no amount
    EXPECT_TRUE(hatBezahlteRechnungen(firmenDB()));

    const Diagrammdaten monate = jahresumsatz(firmenDB(), 2017, G().Monatsnamen);
    EXPECT_EQ(monate.titel, QStringLiteral("Aufteilung des Jahresumsatzes nach Monaten"));
    // 1.234,50 + 100,25 + 0,25 + 1.200,00 - 10,00 = 2.525,00. The negative December amount lowers
    // the total.
    EXPECT_EQ(monate.fussnote, QStringLiteral("2017 (2.525,00)"));
    EXPECT_FALSE(monate.spaltenzahl);
    EXPECT_EQ(beschriftungen(monate),
              (QStringList{"Januar (1.234,50)", "Februar (0,00)", "März (100,25)", "April (0,25)",
                           "Mai (0,00)", "Juni (0,00)", "Juli (0,00)", "August (1.200,00)",
                           "September (0,00)", "Oktober (0,00)", "November (0,00)", "Dezember (-10,00)"}));
    EXPECT_DOUBLE_EQ(monate.saeulen[0].wert, 1234.5);

    const Diagrammdaten quartale = quartalsumsatz(firmenDB(), 2017);
    EXPECT_EQ(quartale.titel, QStringLiteral("Quartalumsatz 2017"));
    EXPECT_EQ(quartale.fussnote, QStringLiteral("Gesamt: 2.525,00"));
    // The first quarter is January's 1.234,50 and March's 100,25. 31 March and 1 April lie on
    // either side of the quarter's edge, so a bound off by one day would move an amount.
    EXPECT_EQ(beschriftungen(quartale), (QStringList{"1.Quartal (1.334,75)", "2.Quartal (0,25)",
                                                     "3.Quartal (1.200,00)", "4.Quartal (-10,00)"}));

    // A year without documents still gives all four columns and a total, each at zero.
    const Diagrammdaten leer = quartalsumsatz(firmenDB(), 2015);
    EXPECT_EQ(leer.fussnote, QStringLiteral("Gesamt: 0,00"));
    EXPECT_EQ(beschriftungen(leer),
              (QStringList{"1.Quartal (0,00)", "2.Quartal (0,00)", "3.Quartal (0,00)", "4.Quartal (0,00)"}));
}

// The sums the chart writes beside its columns and below it follow the decimal separator of the
// settings.
TEST_F(UmsatzStatistikTest, TheSumsAreWrittenInTheSeparatorOfTheSettings)
{
    beleg(QDate(2017, 1, 5), "1.234,50");
    beleg(QDate(2017, 8, 20), "0,25");
    // A named object, because the setting has to last until the end of the test; a temporary would
    // be gone after this statement. The amounts in the tables keep their comma, since only the way
    // sums are shown changes: 1234.5 turns from 1.234,50 into 1,234.50.
    const format::ScopedShownDecimalSeparator punkt{u'.'};
    const Diagrammdaten quartale = quartalsumsatz(firmenDB(), 2017);
    EXPECT_EQ(quartale.fussnote, QStringLiteral("Gesamt: 1,234.75"));
    EXPECT_EQ(beschriftungen(quartale), (QStringList{"1.Quartal (1,234.50)", "2.Quartal (0.00)",
                                                     "3.Quartal (0.25)", "4.Quartal (0.00)"}));
    EXPECT_EQ(jahresumsatz(firmenDB(), 2017, G().Monatsnamen).fussnote, QStringLiteral("2017 (1,234.75)"));
}

TEST_F(UmsatzStatistikTest, DaysOfTheMonthWithLeapYearFebruary)
{
    struct Fall {
        int jahr;
        int monat;
        int tage;
    };
    // 2000 is a leap year because it divides by 400, 1900 is none although it divides by 4. No
    // document exists yet, so this also shows that an empty month gets a column for every day.
    for (const Fall& fall : {Fall{2024, 2, 29}, Fall{2000, 2, 29}, Fall{1900, 2, 28}, Fall{2023, 2, 28},
                             Fall{2017, 4, 30}, Fall{2017, 3, 31}}) {
        const Diagrammdaten tage = monatsumsatz(firmenDB(), fall.jahr, fall.monat, G().Monatsnamen);
        EXPECT_EQ(tage.spaltenzahl, fall.tage) << fall.jahr << "-" << fall.monat;
        EXPECT_EQ(int(tage.saeulen.size()), fall.tage) << fall.jahr << "-" << fall.monat;
    }
    beleg(QDate(2017, 3, 31), "12,50");
    beleg(QDate(2017, 3, 31), "0,50");
    beleg(QDate(2017, 4, 1), "7,00");
    const Diagrammdaten maerz = monatsumsatz(firmenDB(), 2017, 3, G().Monatsnamen);
    EXPECT_EQ(maerz.titel, QStringLiteral("Aufteilung des Monatumsatzes nach Tagen"));
    EXPECT_EQ(maerz.fussnote, QStringLiteral("März 2017 (13,00)"));
    // The index is the day less one: column 4 is the 5th, column 30 the 31st. Both amounts of 31
    // March add up there, while the 7,00 of 1 April stays out.
    EXPECT_EQ(maerz.saeulen[4].beschriftung, QStringLiteral("5   (0,00)"));
    EXPECT_EQ(maerz.saeulen[30].beschriftung, QStringLiteral("31   (13,00)"));
}

// A partial payment is part of the revenue: a paid invoice counts with the gross total of its
// positions, not with what its stored total says was still due.
TEST_F(UmsatzStatistikTest, APaidInvoiceCountsItsWholeGrossTotal)
{
    struct Fall {
        const char* name;
        const char* gespeichert; // SummeBrutto as the document stores it
        const char* teilzahlung;
    };
    // The positions come to 22.610,00 + 708,80 = 23.318,80 in every case, and only the stored
    // total changes. In the first it is 23.318,80 - 5.000,00 = 18.318,80, in the second the net
    // sum 19.000,00 + 662,43 = 19.662,43. A chart reading the stored total would pass the third
    // case alone.
    for (const Fall& f :
         {Fall{"a partial payment below the VAT", "18.318,80", "5.000,00"},
          Fall{"a partial payment above the VAT: the net total stored", "19.662,43", "20.000,00"},
          Fall{"no partial payment", "23.318,80", nullptr}}) {
        SCOPED_TRACE(f.name);
        // All rounds use the number 400003. Positions left over from the round before would be
        // counted again, so both tables are emptied.
        execute("DELETE FROM Rechnung_Tabelle");
        execute("DELETE FROM Gesamt_Bestell_Tabelle");
        execute(
            QStringLiteral("INSERT INTO Rechnung_Tabelle (VendrakArt, Bezahlt, Rechnungsdatum, "
                           "Rechnungsnummer, SummeNetto, SummeBrutto, Teilzahlung1_Brutto) VALUES (2, 1, ?, "
                           "'400003', '19.662,43', ?, ?)"),
            {QDate(2017, 5, 5), QString::fromUtf8(f.gespeichert),
             f.teilzahlung ? QVariant(QString::fromUtf8(f.teilzahlung)) : QVariant()});
        position("400003", "19,00", "19.000,00", "22.610,00");
        position("400003", "7,00", "662,43", "708,80");
        const Diagrammdaten monate = jahresumsatz(firmenDB(), 2017, G().Monatsnamen);
        EXPECT_EQ(monate.fussnote, QStringLiteral("2017 (23.318,80)"));
        EXPECT_EQ(monate.saeulen[4].beschriftung, QStringLiteral("Mai (23.318,80)"));
    }
}

// Each document counts in the month of its date with the total of its own positions: a late hour
// of a month's last day, credit notes, text lines and positions whose number differs only in letter
// case (another document's).
TEST_F(UmsatzStatistikTest, EachDocumentCountsItsPositionsInTheMonthOfItsDate)
{
    struct Kopf {
        const char* nummer;
        const char* datum;
        int art;
        int bezahlt;
    };
    // Inserted directly because beleg takes a date without a time, and the last second of a month
    // or year is the point here. Every document stores 1,00 as its total, so a chart that read it
    // instead of the positions would be wrong in all months but February.
    for (const Kopf& k : {Kopf{"R1", "2017-01-31 23:59:59", 2, 1}, Kopf{"R2", "2017-02-01 00:00:00", 2, 1},
                          Kopf{"R3", "2017-12-31 23:59:59", 2, 1}, Kopf{"R4", "2018-01-01 00:00:00", 2, 1},
                          Kopf{"R5", "2016-12-31 23:59:59", 2, 1}, Kopf{"G1", "2017-03-15 00:00:00", 2, 1},
                          Kopf{"R7", "2017-06-10 00:00:00", 2, 1}, Kopf{"R8", "2017-08-01 00:00:00", 2, 1},
                          Kopf{"R9", "2017-09-01 00:00:00", 2, 0}, Kopf{"A1", "2017-10-01 00:00:00", 1, 1}})
        execute(QStringLiteral("INSERT INTO Rechnung_Tabelle (VendrakArt, Bezahlt, Rechnungsdatum, "
                               "Rechnungsnummer, SummeBrutto) VALUES (?, ?, ?, ?, '1,00')"),
                {k.art, k.bezahlt, QString::fromUtf8(k.datum), QString::fromUtf8(k.nummer)});
    position("R1", "19,00", "10,00", "11,90");
    position("R1", "7,00", "1.000,00", "1.070,00");
    // Empty amounts count as zero, unlike a text such as "zwölf", which stops the chart.
    position("R1", "", "", ""); // a text line
    position("R2", "19,00", "0,84", "1,00");
    position("R3", "19,00", "100,00", "119,00");
    position("R4", "19,00", "100,00", "119,00");
    position("R5", "19,00", "100,00", "119,00");
    position("G1", "19,00", "-50,00", "-59,50"); // a credit note
    // Here gross equals net at one cent below zero. Together with -59,50 it makes the -59,51 of
    // March, so a cent lost in adding up would show.
    position("G1", "7,00", "-0,01", "-0,01");
    position("R7", "19,00", "2,00", "2,38");
    // If case were ignored when joining, August would show 3,21 + 595,00 = 598,21.
    position("r8", "19,00", "500,00", "595,00"); // not R8's
    position("R8", "7,00", "3,00", "3,21");
    position("R9", "19,00", "100,00", "119,00");
    position("A1", "19,00", "100,00", "119,00");

    const Diagrammdaten monate = jahresumsatz(firmenDB(), 2017, G().Monatsnamen);
    EXPECT_EQ(beschriftungen(monate),
              (QStringList{"Januar (1.081,90)", "Februar (1,00)", "März (-59,51)", "April (0,00)",
                           "Mai (0,00)", "Juni (2,38)", "Juli (0,00)", "August (3,21)", "September (0,00)",
                           "Oktober (0,00)", "November (0,00)", "Dezember (119,00)"}));
    // 1.081,90 + 1,00 - 59,51 + 2,38 + 3,21 + 119,00 = 1.147,98. R4 and R5 lie a second outside
    // the year at either end, R9 is unpaid and A1 a quote.
    EXPECT_EQ(monate.fussnote, QStringLiteral("2017 (1.147,98)"));
    const Diagrammdaten quartale = quartalsumsatz(firmenDB(), 2017);
    EXPECT_EQ(beschriftungen(quartale), (QStringList{"1.Quartal (1.023,39)", "2.Quartal (2,38)",
                                                     "3.Quartal (3,21)", "4.Quartal (119,00)"}));
    const Diagrammdaten januar = monatsumsatz(firmenDB(), 2017, 1, G().Monatsnamen);
    // The document dated 23:59:59 belongs to the 31st, with both its positions: 11,90 + 1.070,00.
    EXPECT_EQ(januar.saeulen[30].beschriftung, QStringLiteral("31   (1.081,90)"));
    EXPECT_EQ(januar.fussnote, QStringLiteral("Januar 2017 (1.081,90)"));
}

// The sums walk the period's paid documents along their index by date and each one's positions
// along theirs, with and without statistics: SQLite would otherwise read every position of the file.
TEST_F(UmsatzStatistikTest, DrivesFromThePeriodsDocumentsWithAndWithoutStatistics)
{
    // Documents R1 to R2000, all on one day. i % 2 marks the odd numbers as paid, which makes
    // 1000.
    execute(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                       "INSERT INTO Rechnung_Tabelle (Rechnungsnummer, VendrakArt, Bezahlt, Rechnungsdatum, "
                       "SummeBrutto) SELECT 'R' || i, 2, i % 2, '2017-03-01 00:00:00', '2,00' FROM n"));
    // Ten positions for each document. The division is one of whole numbers: i from 1 to 10 gives
    // R1, 11 to 20 gives R2, and 20000 gives R2000.
    execute(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
        "INSERT INTO Gesamt_Bestell_Tabelle (Rechnungsnummer, Gesamtpreis_Netto, Gesamtpreis_Brutto) "
        "SELECT 'R' || ((i - 1) / 10 + 1), '1,00', '1,19' FROM n"));
    // The order of the two rounds matters: what ANALYZE stores stays in the database, so the round
    // without statistics has to come first.
    for (const bool analysiert : {false, true}) {
        if (analysiert)
            execute(QStringLiteral("ANALYZE"));
        const QStringList loops = planLoops(umsatzAbfrage());
        // Two loops, documents outside and positions inside. ASSERT rather than EXPECT, because
        // the checks below index into the list.
        ASSERT_EQ(loops.size(), 2) << loops.join(QLatin1Char('\n')).toStdString();
        // SEARCH means SQLite enters the index at a given key, where SCAN would mean reading it
        // from end to end.
        EXPECT_TRUE(loops[0].startsWith(
            QLatin1String("SEARCH d USING INDEX zvx_Rechnung_Tabelle__VendrakArt_Bezahlt_Rechnungsdatum")))
            << (analysiert ? "analysed: " : "") << loops.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(loops[1].startsWith(QLatin1String("SEARCH p USING INDEX")))
            << (analysiert ? "analysed: " : "") << loops.join(QLatin1Char('\n')).toStdString();
    }
    const Diagrammdaten monate = jahresumsatz(firmenDB(), 2017, G().Monatsnamen);
    // 1000 paid documents with ten positions of 1,19 each make 11.900,00. The stored totals of
    // 2,00 would give 2.000,00.
    EXPECT_EQ(monate.saeulen[2].beschriftung, QStringLiteral("März (11.900,00)"));
}

TEST_F(UmsatzStatistikTest, AnAmountThatIsNoNumberStopsTheChart)
{
    // The helper writes the same text as net and gross of the position, so this does not tell
    // which of the two is refused; the next test isolates the net amount.
    beleg(QDate(2017, 5, 5), "zwölf");
    try {
        jahresumsatz(firmenDB(), 2017, G().Monatsnamen);
        ADD_FAILURE() << "the chart was computed";
    } catch (const NumberedError& fehler) {
        EXPECT_EQ(fehler.number(), 13);
    }
}

// A net amount that is no number stops the chart too, though the chart shows gross totals.
TEST_F(UmsatzStatistikTest, ANetAmountThatIsNoNumberStopsTheChart)
{
    beleg(QDate(2017, 5, 5), "12,00");
    // A second position for the document just stored, which is R1. Its gross amount is readable,
    // so the net text alone causes error 13.
    position(QStringLiteral("R1"), "19,00", "zwölf", "1,19");
    try {
        jahresumsatz(firmenDB(), 2017, G().Monatsnamen);
        ADD_FAILURE() << "the chart was computed";
    } catch (const NumberedError& fehler) {
        EXPECT_EQ(fehler.number(), 13);
    }
}

TEST_F(UmsatzStatistikTest, MoreThan32767PaidOrdersAreCounted)
{
    // One transaction around all inserts. Without it SQLite would commit each statement by itself,
    // 66000 times for the documents and their positions.
    db::Transaction schreiben(firmenDB());
    // 33000 is just above 32767, the largest signed 16-bit number. k % 12 spreads the documents
    // evenly over the months, 33000 / 12 = 2750 for each.
    for (int k = 0; k < 33000; ++k)
        beleg(QDate(2017, 1 + k % 12, 1), "1,00");
    schreiben.commit();
    const Diagrammdaten monate = jahresumsatz(firmenDB(), 2017, G().Monatsnamen);
    EXPECT_EQ(monate.fussnote, QStringLiteral("2017 (33.000,00)"));
    EXPECT_EQ(monate.saeulen[11].beschriftung, QStringLiteral("Dezember (2.750,00)"));
}

} // namespace
} // namespace zv::charts
