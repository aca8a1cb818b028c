/*
 * Fills the cash book with small sets of bookings, loads the journal and sum reports on them and
 * compares the drawn pages as lines of text, partly with their colours. The fixture's helpers turn
 * a document into those lines: texts at one height are joined by a bar, so an empty cell leaves no
 * gap in an expected row. Bookings must be stored before a report is loaded, since the tests look
 * at the result of that load. Further tests cover page breaks, several year files, drawing in
 * steps and stored golden pages.
 */
#include "buchungen_fixture.h"
#include "reports/bookkeeping/VSJournal.h"
#include "reports/bookkeeping/VSJournalMonat.h"
#include "support/golden_pages.h"

#include "platform/canvas/document_preview.h"
#include "platform/canvas/page_display.h"
#include "platform/format/shown_numbers.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace zv::test
{
namespace
{

class JournalTest : public BuchungenTest
{
  protected:
    // Income at 19 %, an expense, a transfer, an asset, an account the chart lacks, a booking
    // without direction on a private account.
    void bucheJanuar()
    {
        // The income adds up to 119,00 + 10,70 = 129,70 with 19,70 VAT, the expenses to 59,50 +
        // 1.190,00 = 1.249,50 with 199,50 VAT. The transfer of 1.000,00 and the 5,00 without
        // direction enter neither sum.
        buche({.datum = "03.01.2017", .konto = 8400, .betrag = 119.0, .mwst = 19.0, .nummer = "1"});
        buche({.datum = "05.01.2017", .konto = 4400, .betrag = 59.5, .einAus = "A", .mwst = 9.5});
        buche({.datum = "06.01.2017", .konto = 1360, .betrag = 1000.0, .einAus = "A", .satz = 0});
        buche(
            {.datum = "07.01.2017", .konto = 300, .betrag = 1190.0, .einAus = "A", .mwst = 190.0, .ort = 0});
        buche({.datum = "08.01.2017", .konto = 7777, .betrag = 10.7, .mwst = 0.7, .satz = 3});
        buche(
            {.datum = "09.01.2017", .konto = 1800, .betrag = 5.0, .einAus = QVariant(), .satz = QVariant()});
    }
};

TEST_F(JournalTest, BookingJournalListsEveryBookingAndLeavesTransfersOutOfTheTotals)
{
    bucheJanuar();
    VSJournal1 w(kontext("01.01.2017", "31.01.2017"), quelle());
    w.load();
    const std::vector<Zeile> z = zeilen(w.vp().document());
    QStringList rows;
    std::vector<QColor> farben;
    for (const Zeile& zeile : z) {
        // Booking rows are recognised by the leading 0 of their day, so this filter fits only
        // bookings before the 10th. The line of the period also starts with 0 and is kept out by
        // its " - ".
        if ((zeile.text.startsWith("0") && !zeile.text.contains(" - ")) || zeile.text.startsWith("Beleg")) {
            rows << zeile.text;
            farben.push_back(zeile.farbe);
        }
    }
    // The rate column shows the entry of the source's list of rates that the booking's row number
    // picks: 2 gives 19,00 and 3 gives 7,00.
    EXPECT_EQ(rows, (QStringList{"Belegdatum/Nr.|Konto|Buchungstext|E/A|Betrag|davon Mwst.|Ust-Satz",
                                 "03.01.2017 / 1|8400|Buchung|E|119,00|19,00|19,00",
                                 "05.01.2017|4400|Buchung|A|59,50|9,50|19,00",
                                 "06.01.2017|1360|Buchung|A|1.000,00", // row 0 shows no rate
                                 "07.01.2017|300|Buchung|A|1.190,00|190,00|19,00",
                                 "08.01.2017|7777|Buchung|E|10,70|0,70|7,00",
                                 "09.01.2017|1800|Buchung|5,00"})); // no direction: a blank mark
    // The first colour belongs to the header row. The last one shows that a booking without
    // direction is drawn red like an expense, although the expense total leaves it out.
    EXPECT_EQ(farben, (std::vector<QColor>{schwarz, schwarz, rot, rot, rot, schwarz, rot}));
    EXPECT_EQ(
        ab(texte(w.vp().document()), "Gesamtsumme Einnahmen"),
        (QStringList{"Gesamtsumme Einnahmen:          129,70", "Summe netto:                    110,00",
                     "Mehrwertsteuer:                  19,70", "Gesamtsumme Ausgaben:         1.249,50",
                     "Summe netto:                  1.050,00", "Vorsteuer:                      199,50"}));
    EXPECT_TRUE(w.vp().document().ended());
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join("; ").toStdString();
}

TEST_F(JournalTest, AJournalOverAPageBreakRepeatsTheHeaderRowAndKeepsExpensesRed)
{
    // A single black row before the red ones, so that both colours occur on the first page.
    buche({.datum = "02.01.2017", .konto = 8400, .betrag = 1.0});
    // The amounts differ from row to row: 150 values from 2 to 151 give 150 * 153 / 2 = 11.475,00.
    for (int i = 0; i < 150; ++i)
        buche({.datum = "03.01.2017", .konto = 4400, .betrag = 2.0 + i, .einAus = "A"});
    VSJournal1 w(kontext("01.01.2017", "31.01.2017"), quelle());
    w.load();
    const canvas::Document& doc = w.vp().document();
    // With one page the loop below would check nothing and still pass.
    ASSERT_GE(doc.pageCount(), 2);
    const std::vector<Zeile> z = zeilen(doc);
    int expenseRows = 0;
    // Starts at the second page, because on the first one the report's title stands above the
    // header row.
    for (int seite = 1; seite < doc.pageCount(); ++seite) {
        // The lines are ordered by page and then by height, so the first match is the topmost line
        // of the page.
        auto erste = std::find_if(z.begin(), z.end(), [&](const Zeile& x) { return x.seite == seite; });
        ASSERT_NE(erste, z.end());
        EXPECT_EQ(erste->text, "Belegdatum/Nr.|Konto|Buchungstext|E/A|Betrag|davon Mwst.|Ust-Satz");
        EXPECT_EQ(erste->farbe, schwarz);
        const Zeile& danach = *(erste + 1);
        EXPECT_TRUE(danach.text.startsWith("03.01.2017|4400")) << danach.text.toStdString();
        // The header row is drawn black in the middle of a run of red rows; the colour has to
        // return to red after it.
        EXPECT_EQ(danach.farbe, rot) << "page " << seite + 1;
        EXPECT_EQ(doc.page(seite).footer, "Buchungen|Seite " + QString::number(seite + 1));
    }
    for (const Zeile& x : z)
        expenseRows += x.text.startsWith("03.01.2017|4400") && x.farbe == rot;
    // Counted over all pages: a row lost at a page break or drawn twice would change the number.
    EXPECT_EQ(expenseRows, 150);
    // 2 + 3 + ... + 151
    EXPECT_TRUE(texte(doc).contains("Gesamtsumme Ausgaben:        11.475,00"));
}

TEST_F(JournalTest, SeveralYearsWithAMissingMiddleYearAreReadWhileTheCashBookHoldsTheOpenYear)
{
    // The first call creates the file of 2015 and the second one opens it again. Nothing is booked
    // for 2016, which lies in the middle of the period.
    bucheIn(2015, {.datum = "20.12.2015", .konto = 8400, .betrag = 100.0, .mwst = 15.97});
    bucheIn(2015, {.datum = "01.12.2015", .konto = 8400, .betrag = 7.0}); // before the period
    buche({.datum = "10.01.2017", .konto = 4400, .betrag = 50.0, .einAus = "A", .mwst = 7.98});
    buche({.datum = "20.01.2017", .konto = 4400, .betrag = 9.0, .einAus = "A"}); // after the period
    // The period cuts into both years, so each of them has one booking inside and one outside. The
    // year 2017 is reached through the open cash book that the source carries.
    VSJournal1 w(kontext("15.12.2015", "15.01.2017"), quelle());
    w.load();
    const QStringList t = texte(w.vp().document());
    EXPECT_EQ(ab(t, "Belegdatum").mid(0, 3),
              (QStringList{"Belegdatum/Nr.|Konto|Buchungstext|E/A|Betrag|davon Mwst.|Ust-Satz",
                           "20.12.2015|8400|Buchung|E|100,00|15,97|19,00",
                           "10.01.2017|4400|Buchung|A|50,00|7,98|19,00"}));
    EXPECT_TRUE(t.contains("Gesamtsumme Einnahmen:          100,00"));
    EXPECT_TRUE(t.contains("Gesamtsumme Ausgaben:            50,00"));
    // The year without a file is passed over without a message.
    EXPECT_TRUE(meldungen().isEmpty());
    // The cash book's year stays open and usable.
    EXPECT_EQ(jahr->anzahlBuchungen(), 2);

    // A period without bookings in any year: header row and zero totals, no box.
    VSJournal1 leer(kontext("01.01.2014", "31.12.2016"), quelle());
    // Nothing is booked for 2014 or 2016, and both bookings of 2015 are income, so the expense
    // total stays at 0,00.
    leer.load();
    EXPECT_TRUE(texte(leer.vp().document()).contains("Gesamtsumme Ausgaben:             0,00"));
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(JournalTest, NothingFoundInTheOpenYearSaysSoAndLeavesTheHeaderAlone)
{
    // One income in February at place 5. The January reports miss it by date, and VSJournal4,
    // which does look at February and place 5, misses it because it lists expenses.
    buche({.datum = "03.02.2017", .konto = 8400, .betrag = 1.0});
    struct Fall {
        const char* fenster;
        int ort;
    };
    for (const Fall& fall :
         {Fall{"VSJournal1", 0}, Fall{"VSJournal2", 0}, Fall{"VSJournal3", 7}, Fall{"VSJournal4", 5}}) {
        // The reports share a base class, so one pointer serves all four and the checks below are
        // written once.
        std::unique_ptr<Buchungsbericht> w;
        const QString name = QString::fromLatin1(fall.fenster);
        const ReportContext k = kontext(name == "VSJournal4" ? "01.02.2017" : "01.01.2017",
                                        name == "VSJournal4" ? "28.02.2017" : "31.01.2017", fall.ort);
        if (name == "VSJournal1")
            w = std::make_unique<VSJournal1>(k, quelle());
        else if (name == "VSJournal2")
            w = std::make_unique<VSJournal2>(k, quelle());
        else if (name == "VSJournal3")
            w = std::make_unique<VSJournal3>(k, quelle());
        else
            w = std::make_unique<VSJournal4>(k, quelle());
        boxes.clearShown();
        w->load();
        EXPECT_EQ(meldungen(), QStringList{"Keine Datensätze gefunden"}) << fall.fenster;
        // The load stops before the closing part: the document isn't marked as ended and has no
        // header row of the table.
        EXPECT_FALSE(w->vp().document().ended()) << fall.fenster;
        EXPECT_TRUE(ab(texte(w->vp().document()), "Beleg").isEmpty()) << fall.fenster;
    }
}

// The chosen kinds decide which accounts are listed: E and A go with the first flag, L with the
// second and P with the third. Transfers (N) and accounts missing from the chart appear in both
// cases, the account of kind X in neither.
TEST_F(JournalTest, PlaceJournalListsByTheChosenKindsWithItsBalance)
{
    buche({.datum = "03.01.2017", .konto = 8400, .betrag = 100.0, .nummer = "7"});
    buche({.datum = "04.01.2017", .konto = 4400, .betrag = 30.0, .einAus = "A"});
    buche({.datum = "05.01.2017", .konto = 1360, .betrag = 500.0});               // transfer in
    buche({.datum = "06.01.2017", .konto = 300, .betrag = 200.0, .einAus = "A"}); // asset
    buche({.datum = "07.01.2017", .konto = 1800, .betrag = 20.0, .einAus = "A"}); // private
    buche({.datum = "08.01.2017", .konto = 7777, .betrag = 1.0});                 // not in the chart
    buche({.datum = "09.01.2017", .konto = 9000, .betrag = 2.0});                 // no kind: dropped
    // A booking without an amount is still listed, with an empty amount cell and the balance
    // unchanged at 571,00.
    buche({.datum = "10.01.2017", .konto = 4400, .betrag = QVariant(), .einAus = "A"});
    buche({.datum = "11.01.2017", .konto = 8400, .betrag = 99.0, .ort = 0}); // another place
    struct Fall {
        bool ea, anlage, privat;
        QStringList zeilen;
        QStringList summen;
    };
    // The balance runs over every listed row, while the totals leave transfers out. In the first
    // case it goes 100, 70, 570, 571, but the totals give 101 - 30 = 71. In the second it goes
    // 500, 300, 280, 281, and the totals give 1 - 220 = -219.
    const Fall faelle[] = {
        {true,
         false,
         false,
         {"03.01.2017 / 7|8400(E)|Buchung|E|100,00|100,00|", "04.01.2017|4400(A)|Buchung|A|30,00|70,00|",
          "05.01.2017|1360(N)|Buchung|E|500,00|570,00|", "08.01.2017|7777|Buchung|E|1,00|571,00|",
          "10.01.2017|4400(A)|Buchung|A|571,00|"},
         {"Gesamtsumme Einnahmen:         101,00", "Gesamtsumme Ausgaben:           30,00",
          "Gesamt:                         71,00"}},
        {false,
         true,
         true,
         {"05.01.2017|1360(N)|Buchung|E|500,00|500,00|", "06.01.2017|300(L)|Buchung|A|200,00|300,00|",
          "07.01.2017|1800(P)|Buchung|A|20,00|280,00|", "08.01.2017|7777|Buchung|E|1,00|281,00|"},
         {"Gesamtsumme Einnahmen:           1,00", "Gesamtsumme Ausgaben:          220,00",
          "Gesamt:                       -219,00"}},
    };
    for (const Fall& fall : faelle) {
        Buchungsquelle q = quelle();
        q.Mit_EA_Konten = fall.ea;
        q.Mit_Anlagekonten = fall.anlage;
        q.Mit_Privatkonten = fall.privat;
        VSJournal2 w(kontext("01.01.2017", "31.01.2017", 5), q);
        w.load();
        const std::vector<Zeile> z = zeilen(w.vp().document());
        QStringList rows;
        // Days from the 10th on occur here, so rows starting with 1 count too. The bar added to
        // each row is why the expected rows end in one.
        for (const Zeile& x : z)
            if (x.text.startsWith("0") || x.text.startsWith("1"))
                rows << x.text + "|";
        rows.removeIf([](const QString& r) { return r.startsWith("01.01.2017"); }); // the period line
        EXPECT_EQ(rows, fall.zeilen);
        // Compares everything from the first total to the end, so an extra line after the sums
        // would fail as well.
        EXPECT_EQ(ab(texte(w.vp().document()), "Gesamtsumme"), fall.summen);
        EXPECT_EQ(texte(w.vp().document()).front(), "Buchungsjournal Kasse");
    }
}

TEST_F(JournalTest, IncomeAndExpenseJournalsListOneDirectionInVoucherOrder)
{
    // Two vouchers of one day, stored with 9 before 10. The list shows 10 first: the numbers are
    // ordered as text, where "1" comes before "9", and not by value or by order of entry.
    buche({.datum = "03.01.2017", .konto = 4400, .betrag = 11.9, .einAus = "A", .mwst = 1.9, .nummer = "9"});
    buche({.datum = "03.01.2017", .konto = 4400, .betrag = 23.8, .einAus = "A", .mwst = 3.8, .nummer = "10"});
    buche({.datum = "04.01.2017", .konto = 1360, .betrag = 500.0, .einAus = "A"}); // transfer: left out
    // Booked at place 0, unlike the others. The default choice 7 of the context takes in both
    // places.
    buche({.datum = "05.01.2017", .konto = 7777, .betrag = 10.0, .einAus = "A", .satz = 0, .ort = 0});
    buche({.datum = "06.01.2017", .konto = 8400, .betrag = 107.0, .mwst = 7.0, .satz = 3});
    VSJournal4 aus(kontext("01.01.2017", "31.01.2017"), quelle());
    aus.load();
    const QStringList t = texte(aus.vp().document());
    // The direction column is missing, since the list holds one direction only. The sums are 23,80
    // + 11,90 + 10,00 = 45,70, less 5,70 VAT gives 40,00.
    EXPECT_EQ(ab(t, "Belegdatum"),
              (QStringList{"Belegdatum/Nr.|Konto|Buchungstext|Betrag|davon Mwst.|Ust-Satz",
                           "03.01.2017 / 10|4400|Buchung|23,80|3,80|19,00",
                           "03.01.2017 / 9|4400|Buchung|11,90|1,90|19,00", "05.01.2017|7777|Buchung|10,00",
                           "Gesamtsumme Ausgaben:           45,70", "Summe netto:                    40,00",
                           "Vorsteuer:                       5,70"}));
    EXPECT_EQ(t.front(), "Ausgaben-Buchungen");

    VSJournal3 ein(kontext("01.01.2017", "31.01.2017"), quelle());
    ein.load();
    EXPECT_EQ(
        ab(texte(ein.vp().document()), "06.01.2017"),
        (QStringList{"06.01.2017|8400|Buchung|107,00|7,00|7,00", "Gesamtsumme Einnahmen:          107,00",
                     "Summe netto:                    100,00", "Mehrwertsteuer:                   7,00"}));
}

TEST_F(JournalTest, MonthAndQuarterSumsCountByTheKindsChosen)
{
    // March adds up to 119,00 + 10,00 = 129,00, of which 19,00 is VAT. With the 50,00 of November
    // the year comes to 179,00, or 160,00 net.
    buche({.datum = "03.03.2017", .konto = 8400, .betrag = 119.0, .mwst = 19.0});
    buche({.datum = "20.03.2017", .konto = 8400, .betrag = 10.0});  // no VAT part
    buche({.datum = "21.03.2017", .konto = 1360, .betrag = 500.0}); // neutral: never
    buche({.datum = "22.03.2017", .konto = 7777, .betrag = 500.0}); // not in the chart: never
    buche({.datum = "01.11.2017", .konto = 1800, .betrag = 50.0});  // private
    // No period is given; the table covers the whole cash book year of the context.
    VSJournal5 monate(kontext({}, {}), quelle());
    monate.load();
    const QStringList t = texte(monate.vp().document());
    EXPECT_EQ(t.front(), "Einnahmen pro Monat im Jahr 2017");
    const QStringList tabelle = ab(t, "Monat|");
    // One header row, twelve months and three lines of sums. The assertion also guards the index
    // accesses below.
    ASSERT_GE(tabelle.size(), 16);
    EXPECT_EQ(tabelle.mid(0, 4), (QStringList{"Monat|Betrag|davon Mwst.", "Januar|0,00|0,00",
                                              "Februar|0,00|0,00", "März|129,00|19,00"}));
    // The header row takes index 0, so the index equals the number of the month. The sums start at
    // 13, after December.
    EXPECT_EQ(tabelle[11], "November|50,00|0,00");
    EXPECT_EQ(tabelle.mid(13),
              (QStringList{"Gesamtsumme Einnahmen:          179,00", "Summe netto:                    160,00",
                           "Mehrwertsteuer:                  19,00"}));

    // Without the private accounts the 50,00 of November drops out, so the fourth quarter shows
    // 0,00.
    Buchungsquelle nurEA = quelle();
    nurEA.Mit_Privatkonten = false;
    VSJournal7 quartale(kontext({}, {}), nurEA);
    quartale.load();
    EXPECT_EQ(ab(texte(quartale.vp().document()), "Quartal|").mid(0, 5),
              (QStringList{"Quartal|Betrag|davon Mwst.", "1. Quartal|129,00|19,00", "2. Quartal|0,00|0,00",
                           "3. Quartal|0,00|0,00", "4. Quartal|0,00|0,00"}));

    // The year holds no expenses, so this report gives the message and draws no page. The exact
    // comparison also proves that the two reports before it gave none.
    VSJournal8 ausgaben(kontext({}, {}), quelle());
    ausgaben.load();
    EXPECT_EQ(meldungen(), QStringList{"Keine Datensätze gefunden"});
    EXPECT_EQ(ausgaben.vp().document().pageCount(), 0);
}

TEST_F(JournalTest, TheFirstPageStandsBeforeTheRestIsDrawn)
{
    // Enough rows that the first page can't hold them all, with income and expenses taking turns.
    for (int i = 0; i < 600; ++i)
        buche({.datum = "03.01.2017",
               .konto = i % 2 ? 4400 : 8400,
               .betrag = 1.0,
               .einAus = i % 2 ? "A" : "E"});
    // Drawn in one go, this report is the yardstick for the one drawn in steps.
    VSJournal1 ganz(kontext("01.01.2017", "31.12.2017"), quelle());
    ganz.load();
    VSJournal1 w(kontext("01.01.2017", "31.12.2017"), quelle());
    w.loadFirstPage();
    EXPECT_TRUE(w.drawing());
    EXPECT_FALSE(w.vp().document().ended());
    EXPECT_LT(w.vp().document().pageCount(), ganz.vp().document().pageCount());
    // The preview has to keep up with the document while pages are still being added, not just at
    // the end.
    EXPECT_EQ(w.preview().pageCount(), w.vp().document().pageCount());
    // The rest comes while the window is open.
    for (int i = 0; i < 1000 && w.drawing(); ++i)
        QCoreApplication::processEvents();
    // The loop above gives up after 1000 rounds, so a drawing that never finishes fails here
    // instead of hanging the test.
    EXPECT_FALSE(w.drawing());
    EXPECT_TRUE(w.vp().document().ended());
    // Drawing in steps must give the same lines as drawing in one go, without a gap or a repeat
    // where it was resumed.
    EXPECT_EQ(texte(w.vp().document()), texte(ganz.vp().document()));
    EXPECT_EQ(w.preview().pageCount(), ganz.vp().document().pageCount());
}

// The journal's page under either decimal separator of the settings: its table and the lines of its
// sums below show the amounts in the form of the settings.
TEST_F(JournalTest, GoldenPageOfABookingJournal)
{
    execute(
        QStringLiteral("INSERT INTO Firmendaten_Tabelle (F_Firma, F_Ort) VALUES ('Muster GmbH', 'Köln')"));
    buche({.datum = "03.01.2017", .konto = 8400, .betrag = 1190.0, .mwst = 190.0, .nummer = "R-17"});
    buche(
        {.datum = "05.01.2017", .konto = 4400, .betrag = 59.5, .einAus = "A", .mwst = 9.5, .nummer = "E-3"});
    buche({.datum = "06.01.2017", .konto = 1360, .betrag = 1000.0, .einAus = "A", .satz = 0});
    // The directory is a macro that expands to a string literal, so the compiler joins it with the
    // file name.
    const struct {
        char16_t trenner;
        const char* datei;
    } faelle[] = {{u',', ZV_GOLDEN_DIR "/buchungsjournal.txt"},
                  {u'.', ZV_GOLDEN_DIR "/buchungsjournal_punkt.txt"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        // Holds for this round of the loop only. It has to be set before the report is loaded and
        // must live until the pages are compared, so that every amount is written with the same
        // separator.
        const format::ScopedShownDecimalSeparator trenner{QChar(fall.trenner)};
        ReportContext k = kontext("01.01.2017", "31.01.2017", 5);
        VSJournal1 w(k, quelle());
        w.load();
        std::vector<print::Page> seiten;
        // The comparison takes the pages as they are displayed, not the raw pages of the document.
        for (int p = 0; p < w.vp().document().pageCount(); ++p)
            seiten.push_back(canvas::displayPage(w.vp().document(), p));
        EXPECT_TRUE(matchesGoldenFile(pagesAsText(seiten), QString::fromUtf8(fall.datei)));
    }
}

} // namespace
} // namespace zv::test
