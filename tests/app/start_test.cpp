#include "app/KundenInp.h"
#include "app/global_state.h"
#include "app/main_module.h"
#include "platform/format/number_convention.h"
#include "platform/ui/scripted_responder.h"
#include "stub_customer_half.h"
#include "support/temp_folder.h"

#include <QStatusBar>
#include <gtest/gtest.h>

namespace zv
{
namespace
{

class StartTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        resetGlobalState();
        registerCustomerRecordHalfFactory([](QWidget* parent) { return new test::Protokollhaelfte(parent); });
    }
    void TearDown() override
    {
        registerCustomerRecordHalfFactory({});
        resetGlobalState();
    }

    test::TempFolder programmOrdner;
    format::ScopedDecimalSeparator restoreSeparator{format::decimalSeparator()};
    ui::ScriptedResponder boxes;
};

TEST_F(StartTest, GlobalsBeforeTheStartAreEmpty)
{
    EXPECT_EQ(G().AppPfad, "");
    EXPECT_EQ(G().Homewaehrung, "");
    EXPECT_EQ(G().Format_Menge, "");
    EXPECT_EQ(G().Dezimalzeichen, "");
    EXPECT_FALSE(G().DB_Offen);
    EXPECT_FALSE(G().FirmenDB.has_value());
    EXPECT_EQ(G().Bundeslaender[0], "");
    EXPECT_EQ(G().Monatstage[1], 0);
}

TEST_F(StartTest, SetsTheDefaultsAndShowsTheMainWindow)
{
    const std::unique_ptr<KundenInp> fenster = Start(programmOrdner.path());

    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->windowTitle(), "Zorbel-Vendrak");
    EXPECT_NE(fenster->findChild<QStatusBar*>(), nullptr);
    EXPECT_TRUE(boxes.shown().isEmpty());

    EXPECT_EQ(G().Homewaehrung, "EUR");
    EXPECT_EQ(G().Format_Menge, "#,##0.00");
    EXPECT_EQ(G().Format_Preis, "#,##0.00");
    EXPECT_EQ(G().Fakturierungsart, "");
    EXPECT_FALSE(G().DB_Offen);
    EXPECT_EQ(G().DB_Pfad, "");
    EXPECT_EQ(G().AppPfad, programmOrdner.path());
    EXPECT_EQ(G().DTA_BLZ_Pfad, programmOrdner.path() + "/");

    // The separator follows the system's numeric test, and the conversions follow the separator.
    EXPECT_EQ(G().Dezimalzeichen, QString(format::systemDecimalSeparator()));
    EXPECT_EQ(QString(format::decimalSeparator()), G().Dezimalzeichen);

    // The fixed lists and the field descriptors are there.
    EXPECT_EQ(G().Bundeslaender[15], "Thüringen");
    EXPECT_EQ(G().Monatstage[2], 28);
    EXPECT_EQ(G().Freifelder_Kunden[0], "Zusatz:");
    EXPECT_EQ(G().Felder_Kunden()[1].Feldname, "Name_Firma");
    EXPECT_EQ(G().Felder_Kasse()[0].Feldname.isEmpty(), false);
}

} // namespace
} // namespace zv
