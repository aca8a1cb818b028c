/*
 * Checks that kundenVorhanden follows the rows the table holds at the moment of the call: false
 * when empty, true with two rows, false again after they are deleted.
 */
#include "app/firm_database_commands.h"
#include "firm_database_fixture.h"

namespace zv
{
namespace
{

using CustomersPresentTest = test::FirmDatabaseTest;

TEST_F(CustomersPresentTest, SaysWhetherTheCustomerTableHoldsARow)
{
    firmenDB().execute("CREATE TABLE Kunden_Tabelle (Kundennummer TEXT)");
    EXPECT_FALSE(kundenVorhanden(firmenDB()));
    insert("INSERT INTO Kunden_Tabelle VALUES (?)", {"1"});
    insert("INSERT INTO Kunden_Tabelle VALUES (?)", {"2"});
    EXPECT_TRUE(kundenVorhanden(firmenDB()));
    firmenDB().execute("DELETE FROM Kunden_Tabelle");
    EXPECT_FALSE(kundenVorhanden(firmenDB()));
}

} // namespace
} // namespace zv
