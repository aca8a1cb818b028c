#include "kunden_fixture.h"
#include "support/bank_data.h"

#include "masterdata/kunden_regeln.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace zv::test
{
namespace
{

using namespace zv::kunden;

// What the customer half shows between customers and between firm databases.
class KundenAnzeige : public KundenTest
{
  protected:
    void SetUp() override
    {
        KundenTest::SetUp();
        kunde("1", "Adler");
        kunde("2", "Berger");
    }
    // As the main window does when it loads another firm database.
    void ladeNeu()
    {
        maske->schliesseKunden();
        ladeFirmendaten(*maske);
        maske->oeffneKunden();
    }
    // Types a bank code and an account number: the bank line and both check marks appear.
    void bankPruefen()
    {
        maske->EditDaten();
        tippe(BIC, "37040044");
        tippe(IBAN, "532013000");
        ASSERT_FALSE(maske->BankInfo_Label()->text().isEmpty());
        ASSERT_EQ(maske->Bild_BIC(), Pruefbild::Haken);
        ASSERT_EQ(maske->Bild_IBAN(), Pruefbild::Haken);
    }
    void expectNoBankLines()
    {
        EXPECT_EQ(maske->BankInfo_Label()->text(), "");
        EXPECT_EQ(maske->Bild_BIC(), Pruefbild::Keins);
        EXPECT_EQ(maske->Bild_IBAN(), Pruefbild::Keins);
    }
};

TEST_F(KundenAnzeige, TheBlockMarkIsLockedWhileBrowsing)
{
    oeffne();
    EXPECT_FALSE(maske->Check1()->isEnabled()) << "after the start";
    maske->EditDaten();
    EXPECT_TRUE(maske->Check1()->isEnabled());
    maske->CancelDaten();
    EXPECT_FALSE(maske->Check1()->isEnabled()) << "after a cancel";
    ladeNeu();
    EXPECT_FALSE(maske->Check1()->isEnabled()) << "after another database";
}

TEST_F(KundenAnzeige, BankLinesAndCheckMarksGoWithTheCustomer)
{
    BankData banken;
    struct Fall {
        const char* wechsel;
        std::function<void()> aktion;
    };
    const Fall faelle[] = {
        {"cancel", [this] { maske->CancelDaten(); }},
        {"next customer",
         [this] {
             maske->CancelDaten();
             maske->NextDaten();
         }},
        {"saved", [this] { maske->SaveDaten(); }},
        {"another database",
         [this] {
             maske->CancelDaten();
             ladeNeu();
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wechsel);
        oeffne();
        bankPruefen();
        fall.aktion();
        expectNoBankLines();
    }
}

} // namespace
} // namespace zv::test
