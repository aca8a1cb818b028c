// The transfer-form commands of the main window, run through their registered names.
#include "banking/banking_registration.h"
#include "banking/transfers/gutschrift_datei.h"
#include "support/firm_fixture.h"

#include "app/state/fixed_lists.h"
#include "app/dialogs/frmDlgOpen.h"
#include "app/state/global_state.h"
#include "app/state/window_registry.h"
#include "banking/transfers/Gutschrift.h"

#include <QLineEdit>
#include <QPushButton>

namespace zv
{
namespace
{

class BankingRegistration : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        fuelleFesteListen(G());
        clearWindowRegistry();
        registerBankingWindows();
    }
    void TearDown() override
    {
        clearWindowRegistry();
        FirmTest::TearDown();
    }
};

TEST_F(BankingRegistration, TheMasterChoiceKeepsThePathChosen)
{
    dialogs.next([this](QDialog& dialog) {
        auto& datei = static_cast<frmDlgOpen&>(dialog);
        EXPECT_EQ(datei.windowTitle(), "Master- Gutschrift auswählen");
        datei.Text1->setText(folder.file("master.gut"));
        datei.OpenButton->click();
    });
    ASSERT_TRUE(openWindow("mnuDateiMaster1", nullptr));
    EXPECT_EQ(gutschrift::liesMasterpfad(), folder.file("master.gut"));
    ASSERT_EQ(meldungen(), QStringList{"Formular ausgewählt und Pfad abgespeichert"});
    EXPECT_EQ(boxes.shown().front().icon, ui::MessageIcon::Warning);

    // A cancelled choice keeps the file and says nothing.
    ASSERT_TRUE(openWindow("mnuDateiMaster1", nullptr));
    EXPECT_EQ(gutschrift::liesMasterpfad(), folder.file("master.gut"));
    EXPECT_EQ(meldungen().size(), 1);
}

TEST_F(BankingRegistration, TheMenuOpensTheTransferFormModally)
{
    dialogs.next([](QDialog& dialog) {
        EXPECT_TRUE(qobject_cast<gutschrift::Gutschrift*>(&dialog));
        static_cast<gutschrift::Gutschrift&>(dialog).EndButton->click();
    });
    ASSERT_TRUE(openWindow("mnuWorkGut", nullptr));
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_TRUE(hasWindow("Print_Überweisung"));
}

} // namespace
} // namespace zv
