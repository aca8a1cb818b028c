/*
 * Runs the cash book's list commands by name, as the registration puts them in place, and checks
 * what they show. A test queues the answers to the coming dialogs first and then runs the command,
 * so the answers must be queued in the order in which the dialogs open: the period dialog, then
 * the report window. The report's lines are read from the finished drawing, while refusals are
 * read from the message boxes.
 */
#include "bookkeeping/cashbook/KassenAuswahl.h"
#include "bookkeeping/cashbook/buchungsmaske.h"
#include "bookkeeping/cashbook/kassenbuch_befehle.h"
#include "buchungen_fixture.h"
#include "reports/bookkeeping/bookkeeping_reports_registration.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace zv::test
{
namespace
{

// Both tests of refusals walk this list, so a command added here must refuse with the same two
// texts.
const QStringList kBefehle{"mnuWorkView", "ListKey", "mnuWorkVerlauf", "mnuWorkListe1", "mnuWorkListe2"};

class BuchungslistenTest : public BuchungenTest
{
  protected:
    void SetUp() override
    {
        BuchungenTest::SetUp();
        // Registration follows the clearing, so each test runs with just the commands registered
        // here.
        kasse::vergissKassenbefehle();
        registerBookkeepingReports();
        maske = std::make_unique<kasse::Buchungsmaske>(firmenDB(), kasse::Buchungsmaske::Art{});
    }
    void TearDown() override
    {
        // The mask was built on the firm's database, so it goes before the base fixture takes that
        // down.
        maske.reset();
        kasse::vergissKassenbefehle();
        BuchungenTest::TearDown();
    }

    // The year is a parameter so that a test can also pass one that was never opened. A failed
    // ASSERT leaves just this helper; the calling test goes on.
    void fuehreAus(const QString& befehl, kasse::Kassenbuchjahr& j)
    {
        kasse::Kassenbuchlage lage{j, firmenDB(), *maske, std::nullopt, nullptr};
        const kasse::Kassenbefehl* b = kasse::kassenbefehl(befehl);
        ASSERT_NE(b, nullptr) << befehl.toStdString();
        EXPECT_EQ((*b)(lage), kasse::Nachher::Nichts);
    }
    // The period dialog answered with a period option and a place (or cancelled with -1).
    void periode(int wahl, int ort = 5)
    {
        // The choices are captured by value because the handler runs after this method has
        // returned. The cast to a reference throws when another dialog than the period dialog
        // turns up.
        dialogs.next([wahl, ort](QDialog& d) {
            auto& auswahl = dynamic_cast<kasse::KassenAuswahl&>(d);
            // Cancelling returns before the index conversions below, where -1 would become a huge
            // std::size_t.
            if (wahl < 0)
                return QTest::mouseClick(auswahl.CancelButton, Qt::LeftButton);
            auswahl.Option1[static_cast<std::size_t>(wahl)]->setChecked(true);
            auswahl.Option2[static_cast<std::size_t>(ort)]->setChecked(true);
            QTest::mouseClick(auswahl.EndButton, Qt::LeftButton);
        });
    }
    // The report window's lines once it is drawn to the end.
    void bericht(QStringList& zeilenDesBerichts)
    {
        // The list is captured by reference and filled while the command runs, so it must outlive
        // that call.
        dialogs.next([&zeilenDesBerichts](QDialog& d) {
            auto& w = dynamic_cast<ReportWindow&>(d);
            // The closing sums stand on the last page, so the drawing has to be complete before
            // the lines are read.
            w.finishDrawing();
            zeilenDesBerichts = texte(w.vp().document());
        });
    }

    std::unique_ptr<kasse::Buchungsmaske> maske;
};

TEST_F(BuchungslistenTest, EachListRefusesWithoutAnOpenYearOrWithoutBookings)
{
    kasse::Kassenbuchjahr zu(G().DB_Pfad);
    for (const QString& befehl : kBefehle) {
        boxes.clearShown();
        fuehreAus(befehl, zu);
        EXPECT_EQ(meldungen(), QStringList{"Noch keine Datenbank geladen"}) << befehl.toStdString();
    }
    // The fixture's year is open but holds no bookings, which leads to the second refusal.
    for (const QString& befehl : kBefehle) {
        boxes.clearShown();
        fuehreAus(befehl, *jahr);
        EXPECT_EQ(meldungen(), QStringList{"Noch kein Datensatz eingegeben oder ausgewählt"})
            << befehl.toStdString();
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(BuchungslistenTest, EachListAsksForThePeriodAndOpensItsReport)
{
    buche({.datum = "03.01.2017", .konto = 8400, .betrag = 119.0, .mwst = 19.0});
    buche({.datum = "04.01.2017", .konto = 4400, .betrag = 59.5, .einAus = "A", .mwst = 9.5});
    // Outside January: if the period were ignored, the expenses would come to 66,50 instead of
    // 59,50.
    buche({.datum = "04.02.2017", .konto = 4400, .betrag = 7.0, .einAus = "A"});
    struct Fall {
        const char* befehl;
        const char* fenster;
        QString titel;
        QString letzteZeile;
    };
    const Fall faelle[] = {
        {"mnuWorkView", "VSList1", "Kontobuchungen Kasse",
         "Einnahmen: 119,00     Ausgaben: 59,50     (Differenz: 59,50)"},
        {"ListKey", "VSList1", "Kontobuchungen Kasse",
         "Einnahmen: 119,00     Ausgaben: 59,50     (Differenz: 59,50)"},
        {"mnuWorkVerlauf", "VSList2", "Kontobuchungen Kasse", "Summe|59,50"},
        {"mnuWorkListe1", "VSList7", "Einnahmen Kasse", "Einnahmen: 119,00     Mwst.: 19,00"},
        {"mnuWorkListe2", "VSList7", "Ausgaben Kasse", "Ausgaben: 59,50     Mwst.: 9,50"},
    };
    for (const Fall& fall : faelle) {
        QStringList zeilenDesBerichts;
        periode(0); // January
        bericht(zeilenDesBerichts);
        const int vorher = static_cast<int>(dialogs.shown().size());
        fuehreAus(QString::fromLatin1(fall.befehl), *jahr);
        // Shown dialogs add up over the loop, hence the count relative to the start: one period
        // dialog and one report window.
        ASSERT_EQ(dialogs.shown().size(), vorher + 2) << fall.befehl;
        EXPECT_EQ(dialogs.shown().back(), QString::fromLatin1(fall.fenster)) << fall.befehl;
        ASSERT_FALSE(zeilenDesBerichts.isEmpty()) << fall.befehl;
        EXPECT_EQ(zeilenDesBerichts.front(), fall.titel) << fall.befehl;
        EXPECT_EQ(zeilenDesBerichts.back(), fall.letzteZeile) << fall.befehl;
    }
    // A cancelled dialog opens nothing and says nothing.
    periode(-1);
    const int vorher = static_cast<int>(dialogs.shown().size());
    fuehreAus(QStringLiteral("mnuWorkListe1"), *jahr);
    EXPECT_EQ(dialogs.shown().size(), vorher + 1);
    EXPECT_TRUE(meldungen().isEmpty());
}

} // namespace
} // namespace zv::test
