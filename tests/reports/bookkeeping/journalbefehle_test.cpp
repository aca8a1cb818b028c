#include "auswertung_fixture.h"
#include "bookkeeping/accounts/KontoAusw.h"
#include "bookkeeping/cashbook/KassenAuswahl.h"
#include "bookkeeping/cashbook/buchungsmaske.h"
#include "bookkeeping/cashbook/kassenbuch_befehle.h"
#include "reports/bookkeeping/journalbefehle.h"
#include "reports/report_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv
{
namespace
{

class JournalBefehlTest : public test::KassenbefehlTest
{
  protected:
    void registriere() override { registriereJournalbefehle(); }
};

TEST_F(JournalBefehlTest, AnEmptyYearRefusesBeforeTheDialog)
{
    for (const char* befehl : {"mnuStatEinMonat", "mnuStatAusQuartal", "mnuStatBericht2", "mnuStatJournal",
                               "mnuStatEinnahmen", "mnuStatAusgaben"}) {
        SCOPED_TRACE(befehl);
        boxes.clearShown();
        fuehreAus(befehl);
        EXPECT_EQ(meldungen(), QStringList{"Noch kein Datensatz eingegeben oder ausgewählt"});
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(JournalBefehlTest, WithoutAnOpenYearEachSaysSoOnceAndRunsNothing)
{
    buche({2024, 1, 10}, 8400, 2, "119.00", "19.00", "E");
    jahr->KonDBClose();
    for (const char* befehl :
         {"mnuStatEinMonat", "mnuStatEinQuartal", "mnuStatAusMonat", "mnuStatAusQuartal", "mnuStatBericht2",
          "mnuStatJournal", "mnuStatEinnahmen", "mnuStatAusgaben", "mnuStatBericht"}) {
        SCOPED_TRACE(befehl);
        boxes.clearShown();
        fuehreAus(befehl);
        EXPECT_EQ(meldungen(), QStringList{"Noch keine Datenbank geladen"});
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(JournalBefehlTest, TheJournalOpensAfterItsDialog)
{
    buche({2024, 1, 10}, 8400, 2, "119.00", "19.00", "E");
    dialogs.next([](QDialog& d) {
        auto& auswahl = dynamic_cast<kasse::KassenAuswahl&>(d);
        auswahl.Option1[0]->click();
        auswahl.Option2[kasse::kAlleKassen]->click();
        auswahl.EndButton->click();
    });
    QString titel;
    dialogs.next(
        [&](QDialog& d) { titel = dynamic_cast<ReportWindow&>(d).vp().document().page(0).texts().value(0); });
    fuehreAus("mnuStatBericht2");
    EXPECT_EQ(dialogs.shown().size(), 2);
    EXPECT_FALSE(titel.isEmpty()) << "the journal drew its first page";
}

TEST_F(JournalBefehlTest, TheBookingsOfAnAccountAskTheAccountFirst)
{
    dialogs.next([](QDialog& d) { d.reject(); });
    fuehreAus("mnuStatBericht");
    EXPECT_EQ(dialogs.shown().size(), 1) << "no period dialog after the cancelled account";
}

TEST_F(JournalBefehlTest, TheBookingsOfAnAccountNeedAccounts)
{
    execute("DELETE FROM Konten_Tabelle");
    fuehreAus("mnuStatBericht");
    EXPECT_EQ(meldungen(), QStringList{"Noch keine Konten eingegeben"});
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

} // namespace
} // namespace zv
