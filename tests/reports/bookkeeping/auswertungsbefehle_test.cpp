/*
 * Runs the cash book's evaluation commands by name and checks the texts they draw, the messages
 * they show and the sums they leave in Konten_Tabelle. A test books into the open year, queues one
 * answer for each dialog the command will open, runs the command and then compares. The answers
 * are used up in the order they were queued, so the period choice has to be queued before the
 * reader of the report window. The texts read collect in one list shared by all reports of a test,
 * which has to be cleared between two reports where their rows could be mixed up.
 */
#include "auswertung_fixture.h"
#include "bookkeeping/cashbook/KassenAuswahl.h"
#include "bookkeeping/cashbook/buchungsmaske.h"
#include "bookkeeping/cashbook/kassenbuch_befehle.h"
#include "bookkeeping/store/kassen_datei.h"
#include "platform/canvas/document.h"
#include "platform/canvas/surface.h"
#include "reports/bookkeeping/auswertungsbefehle.h"
#include "reports/report_window.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>

namespace zv
{
namespace
{

// Supplies the evaluations as the commands under test and the two dialog answers, `waehle` for the
// selection and `berichtLesen` for the report. Both just queue a handler, so they have to be
// called before `fuehreAus`.
class BefehlTest : public test::KassenbefehlTest
{
  protected:
    // The base class calls this from its SetUp after it has emptied the list of commands, so a
    // test body finds the names registered and no command is left over from another test.
    void registriere() override { registriereAuswertungen(); }
    // The dialog answered with a period choice (0-11 a month, 12-15 a quarter, 16 the year) and a
    // place; the report's texts kept.
    void waehle(int zeitraum, int ort = kasse::kAlleKassen, bool privat = false)
    {
        // The handler runs when the command opens its dialog, long after this function has
        // returned, so the choices are captured by value. Casting to a reference makes a dialog of
        // another type throw std::bad_cast instead of being answered wrongly.
        dialogs.next([=](QDialog& d) {
            auto& auswahl = dynamic_cast<kasse::KassenAuswahl&>(d);
            // A negative period clicks none of the period buttons. The profit statement is
            // answered this way, since it takes the whole year by itself.
            if (zeitraum >= 0)
                auswahl.Option1[static_cast<std::size_t>(zeitraum)]->click();
            auswahl.Option2[static_cast<std::size_t>(ort)]->click();
            if (privat)
                auswahl.Check1[0]->click(); // "für Privatkonten"
            // Has to come after the choices, because this click ends the dialog and the command
            // goes on with what is selected by then.
            auswahl.EndButton->click();
        });
    }
    // Queues a reader for the report window. It appends the texts of each page and does not empty
    // the list first, so that reports read one after the other stand behind each other.
    void berichtLesen()
    {
        dialogs.next([this](QDialog& d) {
            auto& bericht = dynamic_cast<ReportWindow&>(d);
            for (const auto& seite : bericht.vp().document().pages())
                bericht_ << seite.texts();
        });
    }
    // The drawn texts in page order, one entry for each text. `contains` compares whole entries,
    // so the expected lines have to match to the last padding blank, and a table row is found as
    // several neighbouring entries.
    QStringList bericht_;
};

// The tax due is the VAT of the income less that of the expense and of the asset: 1.900 + 70 - 380
// - 190 = 1.400. The private withdrawal and the transfer carry no VAT.
TEST_F(BefehlTest, TheVatReturnOfTheFirstQuarter)
{
    bucheQuartal();
    // Dated one day after the first quarter has ended. If it were counted, the 19 % row would show
    // 10.100,00 and 1.919,00.
    buche({2024, 4, 2}, 8400, 2, "119.00", "19.00", "E");
    waehle(12);
    berichtLesen();
    fuehreAus("mnuStatList3");
    EXPECT_TRUE(bericht_.contains("Verbleibende Umsatzsteuer                1.400,00"));
    EXPECT_TRUE(bericht_.contains("01.01.2024 - 31.03.2024"));
    EXPECT_TRUE(bericht_.contains("USt             (19,00%)    10.000,00    1.900,00"));
}

// On row 1 the two directions are treated differently. The income shows its net, 119,00 - 19,00 =
// 100,00, beside the tax, while the expense of 59,50 shows just its tax of 9,50 and leaves the net
// column blank.
TEST_F(BefehlTest, TheVatReturnKeepsTheNetOfAnIncomeOnTheTaxOnlyRow)
{
    buche({2024, 1, 10}, 8400, 1, "119.00", "19.00", "E");
    buche({2024, 1, 11}, 4400, 1, "59.50", "9.50", "A");
    waehle(12);
    berichtLesen();
    fuehreAus("mnuStatList3");
    EXPECT_TRUE(bericht_.contains("sonstige Umsatzsteuer          100,00       19,00"))
        << bericht_.join('\n').toStdString();
    EXPECT_TRUE(bericht_.contains("sonstige Vorsteuer                           9,50"));
}

// The same command runs twice, first for the quarter with the booking and then for the one after
// it, so the message of the second run can't come from a command that finds nothing at all.
TEST_F(BefehlTest, AnEmptyQuarterSaysSoAndOpensNoReport)
{
    buche({2024, 1, 10}, 8400, 2, "119.00", "19.00", "E");
    waehle(12);
    berichtLesen();
    fuehreAus("mnuStatList3");
    // Stops the test here if the first run did not find the booking, as the empty second quarter
    // would then prove nothing.
    ASSERT_TRUE(bericht_.contains("USt             (19,00%)       100,00       19,00"));
    waehle(13);
    fuehreAus("mnuStatList3");
    // The list covers both runs, so this also shows that the first one gave no message.
    EXPECT_EQ(meldungen(), QStringList{"Keine Datensätze gefunden"});
    // Selection, report and selection again make three.
    EXPECT_EQ(dialogs.shown().size(), 3); // no second report
}

// Takes the commands through missing bookings, missing accounts, no database and a closed year. No
// dialog answer is queued, because each command has to stop with its message before it asks for a
// period.
TEST_F(BefehlTest, TheChecksBeforeTheDialog)
{
    struct Fall {
        const char* befehl;
        const char* meldung;
    };
    // An open year without bookings.
    for (const Fall& f : {Fall{"mnuStatList3", "Noch kein Datensatz eingegeben"},
                          Fall{"mnuStatList4", "Noch kein Datensatz eingegeben"},
                          Fall{"mnuStatSummeEin", "Noch kein Datensatz eingegeben"},
                          Fall{"mnuStatVorjahrAusgaben", "Noch kein Datensatz eingegeben"}}) {
        SCOPED_TRACE(f.befehl);
        // Emptied before each command, so that the list compared below holds the message of this
        // command alone.
        boxes.clearShown();
        fuehreAus(f.befehl);
        EXPECT_EQ(meldungen(), QStringList{QString::fromUtf8(f.meldung)});
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // No accounts at all.
    execute("DELETE FROM Konten_Tabelle");
    // With a booking present the check for records passes, and the message left to expect is the
    // one about the accounts.
    buche({2024, 1, 10}, 8400, 2, "119.00", "19.00", "E");
    for (const Fall& f : {Fall{"mnuStatList4", "Noch keine Sachkonten eingegeben"},
                          Fall{"mnuStatSummePrivat", "Noch keine Konten eingegeben"},
                          Fall{"mnuStatSummeNeutral", "Noch keine Sachkonten eingegeben"},
                          Fall{"mnuStatVorjahrEinnahmen", "Noch keine Konten eingegeben"}}) {
        SCOPED_TRACE(f.befehl);
        boxes.clearShown();
        fuehreAus(f.befehl);
        EXPECT_EQ(meldungen(), QStringList{QString::fromUtf8(f.meldung)});
    }
    // The flag alone is enough to stop the command: the year's file is still open at this point.
    G().DB_Offen = false;
    boxes.clearShown();
    fuehreAus("mnuStatGewinn");
    EXPECT_EQ(meldungen(), QStringList{"Noch keine Datenbank geladen"});
    // The quick summary reads the open year: without it, the same words.
    G().DB_Offen = true;
    // The flag is set again first, so the message now has to come from the closed year. The object
    // itself stays in `jahr`, which `fuehreAus` still dereferences.
    jahr->KonDBClose();
    boxes.clearShown();
    fuehreAus("mnuDateiAuskunft");
    EXPECT_EQ(meldungen(), QStringList{"Noch keine Datenbank geladen"});
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// The sums in Konten_Tabelle may be touched only after the selection is confirmed. A command that
// cleared or wrote them before showing the dialog would lose the result of the run before when the
// user cancels.
TEST_F(BefehlTest, CancellingTheDialogLeavesTheSums)
{
    // Puts a value into the accounts that no booking here would produce. The fixture creates eight
    // accounts, hence the expected 7 * 8 = 56.
    execute("UPDATE Konten_Tabelle SET Summe_Einnahmen = 7");
    buche({2024, 1, 10}, 8400, 2, "119.00", "19.00", "E");
    dialogs.next([](QDialog& d) { d.reject(); });
    fuehreAus("mnuStatList4");
    EXPECT_EQ(scalar("SELECT SUM(Summe_Einnahmen) FROM Konten_Tabelle").toInt(), 7 * 8);
    EXPECT_EQ(dialogs.shown().size(), 1);
}

// The first run succeeds and leaves sums, the second one fails while it writes. The old sums have
// to survive as a whole, since a report drawn from half-written ones would show wrong totals.
TEST_F(BefehlTest, AFailedRunLeavesTheSumsOfTheRunBeforeAndOpensNoReport)
{
    buche({2024, 1, 10}, 8400, 2, "119.00", "19.00", "E");
    waehle(16);
    berichtLesen();
    fuehreAus("mnuStatList4");
    ASSERT_EQ(scalar("SELECT Summe_Einnahmen FROM Konten_Tabelle WHERE Kontonummer = 8400").toInt(), 119);
    // Makes the second run fail in the middle of its writing, at account 4400. The condition on a
    // sum above zero lets an update pass that sets the account back to 0, so the failure comes
    // when the new 119 is written.
    execute("CREATE TRIGGER kaputt BEFORE UPDATE OF Summe_Einnahmen ON Konten_Tabelle WHEN NEW.Kontonummer = "
            "4400 "
            "AND NEW.Summe_Einnahmen > 0 BEGIN SELECT RAISE(ABORT, 'kaputt'); END");
    buche({2024, 1, 11}, 4400, 2, "119.00", "19.00", "A");
    // Just the selection is answered this time, because the run throws before it gets to a report.
    waehle(16);
    EXPECT_ANY_THROW(fuehreAus("mnuStatList4")); // the cash book shows the error box
    // The bookings of 8400 are the same in both runs, so what this catches is an account set back
    // to zero and not restored after the failure.
    EXPECT_EQ(scalar("SELECT Summe_Einnahmen FROM Konten_Tabelle WHERE Kontonummer = 8400").toInt(), 119);
    EXPECT_EQ(dialogs.shown().size(), 3); // dialog, report, dialog: no second report
}

// The last argument of `waehle` ticks the check box for the private accounts. It changes the
// title, which otherwise ends after "Rechnung", and lists account 1800 with its withdrawal.
TEST_F(BefehlTest, TheIncomeSurplusStatementForThePrivateAccounts)
{
    buche({2024, 1, 10}, 1800, 0, "800.00", "", "A");
    buche({2024, 1, 11}, 8400, 2, "119.00", "19.00", "E");
    waehle(16, kasse::kAlleKassen, true);
    berichtLesen();
    fuehreAus("mnuStatList4");
    EXPECT_TRUE(bericht_.contains("Einnahmen-/Überschuß- Rechnung für Privatkonten"));
    EXPECT_TRUE(
        bericht_.contains("    1800  Privatentnahmen                      800,00        0,00      800,00"));
}

// No period is chosen, yet bookings of January and November both count: 119,00 + 238,00 = 357,00
// at the cash desk. The amounts are gross.
TEST_F(BefehlTest, TheProfitStatementTakesTheWholeYearOfThePlace)
{
    buche({2024, 1, 10}, 8400, 2, "119.00", "19.00", "E", 5);
    buche({2024, 11, 10}, 8400, 2, "238.00", "38.00", "E", 5);
    // Booked at another place than the chosen one. If the place were ignored, the profit would be
    // 1.547,00.
    buche({2024, 11, 11}, 8400, 2, "1190.00", "190.00", "E", 0);
    waehle(-1, kasse::kKasse);
    berichtLesen();
    fuehreAus("mnuStatGewinn");
    EXPECT_TRUE(bericht_.contains("Gewinnermittlung 2024"));
    EXPECT_TRUE(bericht_.contains("Betriebsgewinn:      357,00"));
    // The test never sets these two. The command fills them with the first and last day of the
    // open year.
    EXPECT_EQ(G().Datum_Von, "01.01.2024");
    EXPECT_EQ(G().Datum_Bis, "31.12.2024");
}

// The refund is booked as income but belongs to an expense account, so it is taken off there:
// 119,00 - 23,80 = 95,20, and for the VAT 19,00 - 3,80 = 15,20.
TEST_F(BefehlTest, TheSumsOfTheExpenseAccountsLowerACostByItsRefund)
{
    buche({2024, 1, 10}, 4530, 2, "119.00", "19.00", "A");
    buche({2024, 1, 11}, 4530, 2, "23.80", "3.80", "E");
    waehle(16);
    berichtLesen();
    fuehreAus("mnuStatSummeAus");
    EXPECT_TRUE(bericht_.contains("Summe der Ausgaben-Konten"));
    // The cells of a row are separate texts drawn from left to right, so the row is the five
    // entries that start at its account number.
    EXPECT_EQ(bericht_.mid(bericht_.indexOf("4530"), 5),
              (QStringList{"4530", "Kfz-Kosten", "2 (19,00%)", "95,20", "15,20"}));
}

// Every evaluation of the menu "Auswertungen" names the firm, its address and its tax number in
// its head, with its period, as the statements do.
TEST_F(BefehlTest, EveryEvaluationNamesTheFirmAndItsTaxNumberInItsHead)
{
    execute("INSERT INTO Firmendaten_Tabelle (F_Firma, F_Plz, F_Ort, F_Steuernummer) VALUES ('Muster "
            "GmbH', '50667', 'Köln', '214/5678/0815')");
    // The worked quarter has income, expense, private, asset and neutral accounts, so each
    // evaluation of the table below finds something to print and none ends with the message about
    // missing records.
    bucheQuartal();
    struct Fall {
        const char* befehl;
        int zeitraum; // the period chosen in the dialog (16 the year, -1 none to choose); -2 no dialog
        const char* titel;
        const char* zeitraumZeile; // the period as the head shows it; empty: in the title
    };
    // One line for each command. The comparisons with the year before open no selection and get
    // -2. The profit statement opens one without a period and has its year in the title, so its
    // last text is empty.
    const Fall faelle[] = {
        {"mnuStatSummeEin", 16, "Summe der Einnahmen-Konten", "01.01.2024 - 31.12.2024"},
        {"mnuStatSummeAus", 16, "Summe der Ausgaben-Konten", "01.01.2024 - 31.12.2024"},
        {"mnuStatSummePrivat", 16, "Summe der Privat-Konten", "01.01.2024 - 31.12.2024"},
        {"mnuStatSummeAnl", 16, "Summe der Anlagen-Konten", "01.01.2024 - 31.12.2024"},
        {"mnuStatSummeNeutral", 16, "Summe der Neutral-Konten", "01.01.2024 - 31.12.2024"},
        {"mnuStatVorjahrEinnahmen", -2, "Vorjahres-Vergleich der Einnahmen-Konten", "Vergleich 2024/2023"},
        {"mnuStatVorjahrAusgaben", -2, "Vorjahres-Vergleich der Ausgaben-Konten", "Vergleich 2024/2023"},
        {"mnuDateiAuskunft", 16, "Auskunft über Einnahmen und Ausgaben", "01.01.2024 - 31.12.2024"},
        {"mnuStatList3", 16, "Umsatzsteuer-Voranmeldung", "01.01.2024 - 31.12.2024"},
        {"mnuStatList4", 16, "Einnahmen-/Überschuß- Rechnung", "01.01.2024 - 31.12.2024"},
        {"mnuStatGewinn", -1, "Gewinnermittlung 2024", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.befehl);
        // The firm's lines are the same in each head. Without this, a head left over from the
        // report before would satisfy the checks for a report that lacks them.
        bericht_.clear();
        boxes.clearShown();
        // With -2 nothing is queued. A selection queued here would be handed the report window,
        // which opens first, and its cast would throw.
        if (f.zeitraum >= -1)
            waehle(f.zeitraum);
        berichtLesen();
        fuehreAus(f.befehl);
        EXPECT_EQ(meldungen(), QStringList());
        const std::string seite = bericht_.join('\n').toStdString();
        for (const char* teil : {f.titel, "Muster GmbH", "50667 Köln", "Steuernummer: 214/5678/0815"})
            EXPECT_TRUE(bericht_.contains(QString::fromUtf8(teil))) << teil << " in\n" << seite;
        // An empty text means that the period is part of the title, which has been checked
        // already.
        if (*f.zeitraumZeile) {
            EXPECT_TRUE(bericht_.contains(QString::fromUtf8(f.zeitraumZeile))) << seite;
        }
    }
}

// Without a year before there is no change in percent: the cells and the totals' lines stay blank.
TEST_F(BefehlTest, TheComparisonWithTheFirstYearOfTheFirm)
{
    // There is no file for 2023, so the earlier year counts as 0,00 and the difference equals the
    // amount of 2024. A percentage would have to divide by zero.
    buche({2024, 1, 10}, 8400, 2, "119.00", "19.00", "E");
    buche({2024, 1, 11}, 8300, 3, "4545.80", "297.38", "E");
    berichtLesen();
    fuehreAus("mnuStatVorjahrEinnahmen");
    // A blank cell draws no text: each row's difference is followed by the next row or the totals.
    EXPECT_EQ(bericht_.mid(bericht_.indexOf("8300"), 6),
              (QStringList{"8300", "Erlöse 7 %", "4.545,80", "0,00", "4.545,80", "8400"}));
    // 8400 is the last row, so the line of the totals follows its difference directly: 119,00 +
    // 4.545,80 = 4.664,80.
    EXPECT_EQ(bericht_.mid(bericht_.indexOf("8400"), 6),
              (QStringList{"8400", "Erlöse 19 %", "119,00", "0,00", "119,00",
                           "Gesamtsumme:                 4.664,80"}));
    // The three lines have to be the bare label padded to 28 characters, with no number after it.
    EXPECT_EQ(bericht_.filter("Differenz:"), QStringList(3, QStringLiteral("Differenz:").leftJustified(28)));
    boxes.clearShown();
    // No expense is booked in either year, so the command ends with the message, and no reader is
    // queued for a report.
    fuehreAus("mnuStatVorjahrAusgaben");
    EXPECT_EQ(meldungen(), QStringList{"Keine Datensätze gefunden"});
}

} // namespace
} // namespace zv

namespace zv
{
namespace
{

// Each year file holds its own year: the comparison reads every booking of the open year's file and
// of the file of the year before, whatever their dates say, and counts each in its account as the
// sums of the accounts do.
TEST_F(BefehlTest, TheComparisonReadsEveryBookingOfEachYearFile)
{
    // The file and the date are given separately, because several cases put a booking into a file
    // whose year differs from that of its date.
    struct Buchung {
        int jahr; // the year file
        QDate datum;
        int konto;
        const char* betrag;
        const char* mwst;
        const char* einAus;
    };
    struct Fall {
        const char* name;
        std::vector<Buchung> buchungen;
        const char* befehl;
        QStringList zeile; // the row of the account
    };
    // In the second case the dates would split the amounts differently, but the files decide: 595
    // + 119 = 714 against 238 + 119 = 357, which is 100 % more. In the last one 65.064,93 /
    // 11.220,51 gives 579,87497 %. Rounded once this is 579,87; rounded to 579,875 on the way it
    // would become 579,88.
    const Fall faelle[] = {
        {"an open year holding only a booking dated the year before",
         {{2024, {2023, 12, 31}, 8400, "119.00", "19.00", "E"}},
         "mnuStatVorjahrEinnahmen",
         {"8400", "Erlöse 19 %", "119,00", "0,00", "119,00"}},
        {"a booking dated outside its year file in both years",
         {{2024, {2024, 3, 1}, 8400, "595.00", "95.00", "E"},
          {2024, {2023, 12, 31}, 8400, "119.00", "19.00", "E"},
          {2023, {2022, 12, 31}, 8400, "238.00", "38.00", "E"},
          {2023, {2023, 6, 1}, 8400, "119.00", "19.00", "E"}},
         "mnuStatVorjahrEinnahmen",
         {"8400", "Erlöse 19 %", "714,00", "357,00", "357,00", "100,00"}},
        // 1.190,00 - 119,00 against 595,00 - 119,00: 595,00 more, (1.071 - 476) / 476 = 125 %.
        {"a refund on a revenue account lowers its total in both years",
         {{2024, {2024, 3, 1}, 8400, "1190.00", "190.00", "E"},
          {2024, {2024, 3, 2}, 8400, "119.00", "19.00", "A"},
          {2023, {2023, 3, 1}, 8400, "595.00", "95.00", "E"},
          {2023, {2023, 4, 1}, 8400, "119.00", "19.00", "A"}},
         "mnuStatVorjahrEinnahmen",
         {"8400", "Erlöse 19 %", "1.071,00", "476,00", "595,00", "125,00"}},
        // 238,00 - 119,00 against 238,00 - 59,50: -59,50, -59,5 / 178,5 = -33,33 %.
        {"a credit on an expense account lowers its total in both years",
         {{2024, {2024, 3, 1}, 4400, "238.00", "38.00", "A"},
          {2024, {2024, 3, 2}, 4400, "119.00", "19.00", "E"},
          {2023, {2023, 3, 1}, 4400, "238.00", "38.00", "A"},
          {2023, {2023, 3, 2}, 4400, "59.50", "9.50", "E"}},
         "mnuStatVorjahrAusgaben",
         {"4400", "Bürobedarf", "119,00", "178,50", "-59,50", "-33,33"}},
        {"a booking without a direction counts as it stands",
         {{2024, {2024, 3, 1}, 8400, "119.00", "19.00", "E"},
          {2024, {2024, 3, 2}, 8400, "119.00", "19.00", ""},
          {2023, {2023, 3, 1}, 8400, "119.00", "19.00", "E"}},
         "mnuStatVorjahrEinnahmen",
         {"8400", "Erlöse 19 %", "238,00", "119,00", "119,00", "100,00"}},
        {"the change rounded once (579,87497...)",
         {{2024, {2024, 3, 1}, 8400, "76285.44", "12180.02", "E"},
          {2023, {2023, 3, 1}, 8400, "11220.51", "1791.51", "E"}},
         "mnuStatVorjahrEinnahmen",
         {"8400", "Erlöse 19 %", "76.285,44", "11.220,51", "65.064,93", "579,87"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // All cases share one firm, so the bookings of the case before are removed from the open
        // year and its file of 2023 is deleted. The first case needs that file to be missing: its
        // earlier year is 0,00 and its row has no percentage.
        jahr->datenbank().execute("DELETE FROM EinAus_Tabelle");
        QFile::remove(kasse::kassenDateiPfad(G().DB_Pfad, 2023));
        for (const Buchung& b : f.buchungen) {
            // The year 2024 is already open in `jahr`, so its bookings go through that connection
            // and not through a second one to the same file.
            if (b.jahr == 2024) {
                buche(b.datum, b.konto, 2, b.betrag, b.mwst, b.einAus);
                continue;
            }
            const QString pfad = kasse::kassenDateiPfad(G().DB_Pfad, b.jahr);
            // The first booking for 2023 creates the file with its tables, the next ones open it
            // again. The connection goes out of scope after each booking, before the command reads
            // the file.
            db::Database datei =
                QFileInfo::exists(pfad) ? db::Database::open(pfad) : kasse::Neue_Konto_Datenbank(pfad);
            buche(b.datum, b.konto, 2, b.betrag, b.mwst, b.einAus, 5, &datei);
        }
        bericht_.clear();
        boxes.clearShown();
        berichtLesen();
        fuehreAus(f.befehl);
        EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join('|').toStdString();
        // The expected row also sets how many cells are compared: five where the percentage is
        // blank, otherwise six.
        EXPECT_EQ(bericht_.mid(bericht_.indexOf(f.zeile.front()), f.zeile.size()), f.zeile);
    }
}

// For the open year the comparison prints what "Summe Einnahmen-Konten" prints for the whole year
// at all places: income at two places less a refund, 1.190,00 + 595,00 - 119,00.
TEST_F(BefehlTest, TheComparisonOfTheOpenYearAgreesWithTheSumsOfTheIncomeAccounts)
{
    // The three bookings lie at three different places, so a sum limited to one of them could not
    // match. Their VAT is 190,00 + 95,00 - 19,00 = 266,00.
    buche({2024, 2, 1}, 8400, 2, "1190.00", "190.00", "E", 5);
    buche({2024, 5, 1}, 8400, 2, "595.00", "95.00", "E", 0);
    buche({2024, 9, 1}, 8400, 2, "119.00", "19.00", "A", 6);
    waehle(16);
    berichtLesen();
    fuehreAus("mnuStatSummeEin");
    EXPECT_EQ(bericht_.mid(bericht_.indexOf("8400"), 5),
              (QStringList{"8400", "Erlöse 19 %", "2 (19,00%)", "1.666,00", "266,00"}));
    // Both reports have a row for 8400, and `indexOf` finds the first one. Without clearing, the
    // check below would read the row of the sums again.
    bericht_.clear();
    berichtLesen();
    fuehreAus("mnuStatVorjahrEinnahmen");
    EXPECT_EQ(bericht_.mid(bericht_.indexOf("8400"), 3), (QStringList{"8400", "Erlöse 19 %", "1.666,00"}));
    EXPECT_TRUE(bericht_.contains("Mehrwertsteuer:               266,00"))
        << bericht_.join('\n').toStdString();
}

// Income is 1.190,00 + 59,50 and expenses are 238,00, so gross 1.011,50 is left. The asset's 19,00
// joins the input VAT, 38,00 + 19,00 = 57,00, though its price is no expense. The VAT balance is
// 199,50 - 57,00 = 142,50, and 1.011,50 - 142,50 = 869,00 is the net.
TEST_F(BefehlTest, TheQuickSummaryLeavesAssetsOutButCountsTheirVat)
{
    // The index of a bank is also the place number of its bookings, so place 0 is printed as
    // "Sparkasse": 1.190,00 - 119,00 = 1.071,00.
    G().Firmenbanken[0].Bankname = "Sparkasse";
    G().Firmenbanken[1].Bankname = "Volksbank";
    buche({2024, 1, 10}, 8400, 2, "1190.00", "190.00", "E", 0);
    buche({2024, 1, 11}, 410, 2, "119.00", "19.00", "A", 0);      // an asset: only its VAT
    buche({2024, 1, 12}, 1800, 0, "100.00", "", "A", 5);          // private: only the place
    buche({2024, 1, 13}, 4400, 2, "238.00", "38.00", "A", 1);     // the second bank goes below zero
    buche({2024, 1, 14}, QVariant(), 2, "59.50", "9.50", "E", 6); // no account counts like an income account
    waehle(16);
    berichtLesen();
    fuehreAus("mnuDateiAuskunft");
    const QStringList erwartet{
        "Summe Einnahmen:                       1.249,50", "Summe Ausgaben:                          238,00",
        "Ergebnis (brutto):                     1.011,50", "Summe Umsatzsteuer (Einnahmen):          199,50",
        "Summe Umsatzsteuer (Ausgaben):            57,00", "Ergebnis:                                142,50",
        "Ergebnis (netto):                        869,00", "Sparkasse                              1.071,00",
        "Summe Kasse:                            -100,00", "Summe Sonstige:                           59,50"};
    for (const QString& zeile : erwartet)
        EXPECT_TRUE(bericht_.contains(zeile)) << zeile.toStdString();
    // The second bank stands at -238,00 and gets no line, whereas the cash desk is printed with
    // its -100,00.
    EXPECT_TRUE(bericht_.filter("Volksbank").isEmpty());
}

// A booking against the direction of its income or expense account lowers that account's side and
// its VAT; the place still moves by the booking's direction.
TEST_F(BefehlTest, TheQuickSummaryCountsARefundOnItsAccountsSide)
{
    G().Firmenbanken[0].Bankname = "Sparkasse";
    struct Buchung {
        int konto;
        const char *betrag, *mwst, *einAus;
        int ort;
    };
    struct Fall {
        const char* was;
        std::vector<Buchung> buchungen;
        QStringList zeilen;
    };
    // In the first case income falls to 1.190 - 119 = 1.071 and its VAT to 171, while the expenses
    // stay at 238. In the second the expenses fall to 238 - 59,50 = 178,50 and their VAT to 28,50.
    // There the credit arrives at the bank, which shows 59,50, and the cash desk keeps 1.190 - 238
    // = 952.
    const Fall faelle[] = {
        {"a refund booked as expense on the revenue account",
         {{8400, "1190.00", "190.00", "E", 5},
          {8400, "119.00", "19.00", "A", 5},
          {4400, "238.00", "38.00", "A", 5}},
         {"Summe Einnahmen:                       1.071,00",
          "Summe Ausgaben:                          238,00",
          "Ergebnis (brutto):                       833,00",
          "Summe Umsatzsteuer (Einnahmen):          171,00",
          "Summe Umsatzsteuer (Ausgaben):            38,00",
          "Ergebnis:                                133,00",
          "Ergebnis (netto):                        700,00",
          "Summe Kasse:                             833,00"}},
        {"a credit booked as income on the expense account",
         {{8400, "1190.00", "190.00", "E", 5},
          {4400, "238.00", "38.00", "A", 5},
          {4400, "59.50", "9.50", "E", 0}},
         {"Summe Einnahmen:                       1.190,00",
          "Summe Ausgaben:                          178,50",
          "Ergebnis (brutto):                     1.011,50",
          "Summe Umsatzsteuer (Einnahmen):          190,00",
          "Summe Umsatzsteuer (Ausgaben):            28,50",
          "Ergebnis:                                161,50",
          "Ergebnis (netto):                        850,00",
          "Sparkasse                                 59,50",
          "Summe Kasse:                             952,00"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Each case expects the totals of its own bookings alone.
        jahr->datenbank().execute("DELETE FROM EinAus_Tabelle");
        for (const Buchung& b : f.buchungen)
            buche({2024, 3, 1}, b.konto, 2, b.betrag, b.mwst, b.einAus, b.ort);
        bericht_.clear();
        waehle(16);
        berichtLesen();
        fuehreAus("mnuDateiAuskunft");
        for (const QString& zeile : f.zeilen)
            EXPECT_TRUE(bericht_.contains(zeile)) << zeile.toStdString() << "\n"
                                                  << bericht_.join('\n').toStdString();
    }
}

// Period 3 is April, while the only booking is of January. The report reader is queued all the
// same: had a report been drawn, its texts would be in the list that has to stay empty.
TEST_F(BefehlTest, TheQuickSummaryOfAnEmptyMonthDrawsNothing)
{
    buche({2024, 1, 10}, 8400, 2, "1190.00", "190.00", "E", 0);
    waehle(3);
    berichtLesen();
    fuehreAus("mnuDateiAuskunft");
    EXPECT_EQ(meldungen(), QStringList{"Keine Datensätze gefunden"});
    EXPECT_TRUE(bericht_.isEmpty());
}

} // namespace
} // namespace zv
