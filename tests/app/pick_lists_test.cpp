/*
 * Checks how the pick lists in the global state are filled from their tables in the firm database.
 * A test inserts rows, calls the load function and compares the list's slots and the recorded
 * message boxes. The lists keep a fixed number of slots, so the cases cover too many rows, none at
 * all and a missing table.
 */
#include "app/state/pick_lists.h"
#include "firm_database_fixture.h"

namespace zv
{
namespace
{

class PickListsTest : public test::FirmDatabaseTest
{
  protected:
    void SetUp() override
    {
        FirmDatabaseTest::SetUp();
        // Descending, so that rows without a name come after the named ones.
        firmenDB().createTable({"Stamm1_Tabelle",
                                {{"Empfaenger", db::FieldType::Text, 50},
                                 {"IBAN", db::FieldType::Text, 34},
                                 {"BIC", db::FieldType::Text, 11},
                                 {"Bank", db::FieldType::Text, 50}},
                                {{"Stamm1_Index", "-Empfaenger", false}}});
        firmenDB().createTable(
            {"Stamm2_Tabelle",
             {{"Vendrakgeber", db::FieldType::Text, 50}, {"IBAN", db::FieldType::Text, 34}},
             {{"Stamm2_Index", "Vendrakgeber", false}}});
    }

    // Columns left out are stored as Null, which the list shows as an empty text.
    void addPayee(const QVariant& name, const QVariant& iban = {}, const QVariant& bic = {},
                  const QVariant& bank = {})
    {
        insert("INSERT INTO Stamm1_Tabelle (Empfaenger, IBAN, BIC, Bank) VALUES (?, ?, ?, ?)",
               {name, iban, bic, bank});
    }

    // Ten payees "Empfänger 10" .. "Empfänger 19", in descending index order 19 .. 10.
    void addTenPayees()
    {
        // Two-digit numbers keep text order and numeric order the same. The rows go in ascending,
        // so a list running from 19 down to 10 shows that the index decides, not the insertion.
        for (int i = 10; i < 20; ++i) {
            addPayee(QString("Empfänger %1").arg(i), QString("DE%1").arg(i), {}, "Bank");
        }
    }
};

TEST_F(PickListsTest, LoadsTenRowsInIndexOrderAndPassesOverEmptyRows)
{
    addTenPayees();
    addPayee({});
    addPayee({});
    Load_Stamm1_Liste();

    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(G().Stamm1_Liste[0].Empfaenger, "Empfänger 19");
    EXPECT_EQ(G().Stamm1_Liste[0].IBAN, "DE19");
    EXPECT_EQ(G().Stamm1_Liste[0].BIC, ""); // Null
    EXPECT_EQ(G().Stamm1_Liste[0].Bank, "Bank");
    EXPECT_EQ(G().Stamm1_Liste[9].Empfaenger, "Empfänger 10");
}

TEST_F(PickListsTest, RowsBeyondTheTenthAreLeftOutWithoutAnError)
{
    // A migrated table may hold more rows than the list has slots.
    addTenPayees();
    addPayee({}, {}, "BYLADEM1001"); // no name: last in index order, but a value
    addPayee({}, "DE99");
    Load_Stamm1_Liste();

    EXPECT_TRUE(boxes.shown().isEmpty());
    // Slot 0 holds 19 and slot 9 holds 10. The empty BIC also shows that the eleventh row, which
    // has one, has not overwritten a slot.
    for (int slot = 0; slot < 10; ++slot) {
        EXPECT_EQ(G().Stamm1_Liste[slot].Empfaenger, QString("Empfänger %1").arg(19 - slot));
        EXPECT_EQ(G().Stamm1_Liste[slot].BIC, "");
    }
}

TEST_F(PickListsTest, EmptyTableEmptiesEverySlot)
{
    // A leftover entry from an earlier load; loading an empty table must clear it, not just leave
    // the slots alone.
    G().Stamm2_Liste[3] = {"Alt", "DE00"};
    Load_Stamm2_Liste();
    EXPECT_TRUE(boxes.shown().isEmpty());
    for (const Stamm2_Eintrag& eintrag : G().Stamm2_Liste) {
        EXPECT_EQ(eintrag.Vendrakgeber, "");
        EXPECT_EQ(eintrag.IBAN, "");
    }
}

// SetUp creates the tables for the first two lists only, so this load finds none and reports it in
// a box instead of throwing into the test.
TEST_F(PickListsTest, MissingTableShowsTheErrorBox)
{
    Load_Stamm3_Liste();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().first().text.startsWith("The following Error occurred:"));
}

} // namespace
} // namespace zv
