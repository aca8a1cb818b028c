#include "app/main_window_test_support.h"

#include "app/customer_panel_hook.h"
#include "masterdata/KundenMaske.h"
#include "masterdata/kunden_regeln.h"
#include "masterdata/masterdata_registration.h"

#include <QLabel>
#include <QToolBar>

namespace zv::test
{
namespace
{

// The record half in the real main window, as the program registers it.
class Hauptfenster : public MainWindowTest
{
  protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        registerMasterdataWindows();
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        registerCustomerRecordHalfFactory({});
    }
};

TEST_F(Hauptfenster, ShowsTheFirstCustomerAndLocksTheShellWhileAdding)
{
    startdatei(firma("Firma.mdb", {"Zander", "Adler"}));
    KundenInp& haupt = starte();
    auto* maske = qobject_cast<KundenMaske*>(haupt.Kundenhaelfte());
    ASSERT_TRUE(maske);
    EXPECT_EQ(maske->boxText(kunden::Name_Firma), "Adler");
    EXPECT_EQ(haupt.DSatzPanel->text(), "Datensätze: 2");
    menue("mnuWorkAddKunde");
    EXPECT_TRUE(G().Neu_Modus);
    EXPECT_FALSE(haupt.Toolbar1->isEnabled());
    maske->CancelDaten();
    EXPECT_TRUE(haupt.Toolbar1->isEnabled());
    EXPECT_EQ(maske->boxText(kunden::Name_Firma), "Adler");
}

} // namespace
} // namespace zv::test
