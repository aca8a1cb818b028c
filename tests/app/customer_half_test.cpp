#include "main_window_test_support.h"

#include "app/KundenInp.h"
#include "app/state/customer_panel_hook.h"
#include "platform/db/recordset/recordset.h"

#include <QComboBox>
#include <QLabel>
#include <QToolBar>
#include <QtTest/QTest>

namespace zv
{
namespace
{

// The main window with a registered record half and a firm of three customers open.
class CustomerHalfTest : public test::MainWindowTest
{
  protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        startdatei(firma("Firma.mdb", {"Ahrens", "Berger", "Claasen"}));
        starte().show();
        // The cast gives null when the window holds another kind of half; the assertion then ends
        // SetUp and the test body does not run.
        haelfte = dynamic_cast<test::Protokollhaelfte*>(fenster->Kundenhaelfte());
        ASSERT_NE(haelfte, nullptr);
    }
    test::Protokollhaelfte* haelfte = nullptr;
};

TEST_F(CustomerHalfTest, TheHalfFillsTheCustomerAreaAndLoadsWithTheFirm)
{
    EXPECT_EQ(haelfte->parentWidget(), fenster->Kundenbereich);
    EXPECT_EQ(haelfte->aufrufe,
              QStringList({"Load_Sort_Conf", "InitDaten_Kunden", "oeffneKunden", "Load_Feldname_Conf"}));
    EXPECT_EQ(fenster->DSatzPanel->text(), "Datensätze: 3");
    EXPECT_EQ(fenster->Kunden_Recordset(), haelfte->Kunden_Recordset());
}

TEST_F(CustomerHalfTest, MenuToolbarAndKeysRunTheHalfsProcedures)
{
    // Opening the firm has already recorded four calls, which would otherwise stand before the
    // expected ones.
    haelfte->aufrufe.clear();
    for (const char* befehl : {"mnuWorkEditKunde", "mnuWorkViewKunden", "mnuVendrakAng",
                               "mnuVendrakSammelNeu", "BestellKey", "FirstKey", "LastKey"})
        menue(befehl);
    QTest::keyRelease(fenster.get(), Qt::Key_PageUp);
    QTest::keyRelease(fenster.get(), Qt::Key_F4);

    EXPECT_EQ(haelfte->aufrufe,
              QStringList({"EditDaten", "ViewDaten", "AngebotDaten", "Sammelrechnung", "BestellDaten",
                           "FirstDaten", "LastDaten", "PrevDaten", "ViewDaten"}));
    EXPECT_TRUE(fenster->Aktion("AddKey")->isEnabled());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(CustomerHalfTest, CommandsForTheCurrentCustomerTakeTheHalfsCustomer)
{
    QString kunde;
    registerWindow("KontaktInp", [&](QWidget*) { kunde = G().Kontakt_Kundennummer; });
    fenster->befehleAktualisieren();

    // The firm opens on its first customer, so one step forward makes customer 2 current.
    menue("NextKey");
    menue("KontaktKey");

    EXPECT_EQ(kunde, "2");
}

TEST_F(CustomerHalfTest, AddAndSearchLockTheMenuAndShowTheSearch)
{
    menue("AddKey");
    EXPECT_FALSE(fenster->Aktion("mnuKunden")->isEnabled());
    EXPECT_FALSE(fenster->Toolbar1->isEnabled());
    haelfte->CancelDaten();
    EXPECT_TRUE(fenster->Aktion("mnuKunden")->isEnabled());

    menue("SeekKey");
    EXPECT_TRUE(fenster->Aktion("BreakKey")->isVisible());
    EXPECT_EQ(fenster->InfoPanel->text(), "Suche nach Datensätzen");
    menue("BreakKey");
    EXPECT_TRUE(haelfte->aufrufe.contains("sucheBeenden"));
    EXPECT_FALSE(fenster->Aktion("BreakKey")->isVisible());
    EXPECT_EQ(fenster->InfoPanel->text(), "");
}

TEST_F(CustomerHalfTest, ClosingSavesTheQuickSearchAndClosesTheCustomersBeforeTheFirm)
{
    haelfte->aufrufe.clear();
    // Queued beforehand, because the question comes while close() is still running.
    boxes.answer(ui::MessageButton::No);

    fenster->close();

    EXPECT_EQ(haelfte->aufrufe, QStringList({"Save_Feldname_Conf", "schliesseKunden"}));
    EXPECT_FALSE(G().DB_Offen);
}

} // namespace
} // namespace zv
