/*
 * Checks two things the global state does for the rest of the program: giving out the open firm
 * database and passing a customer on to a new document. The tests write fields of G() directly,
 * call the functions and read the same globals back, so the fixture resets them before and after a
 * test. The customer is handed over first and the new document second, and that second call has to
 * leave the customer's fields as they are.
 */
#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "platform/db/core/db_error.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace zv
{
namespace
{

class FirmSession : public ::testing::Test
{
  protected:
    void SetUp() override { resetGlobalState(); }
    void TearDown() override { resetGlobalState(); }
};

TEST_F(FirmSession, TheFirmDatabaseIsError3024UntilOneIsOpen)
{
    try {
        firmenDatenbank();
        FAIL() << "no error";
    } catch (const db::DbError& error) {
        EXPECT_EQ(error.number(), 3024);
    }
    EXPECT_FALSE(firmaGeoeffnet());
    test::TempFolder folder;
    G().FirmenDB = db::Database::create(folder.file("Firma.mdb"));
    G().DB_Offen = true;
    // Compares addresses, so the accessor must give the database held in the global state itself
    // and not a copy.
    EXPECT_EQ(&firmenDatenbank(), &*G().FirmenDB);
    EXPECT_TRUE(firmaGeoeffnet());
}

TEST_F(FirmSession, ANewDocumentHandsOverItsCustomerAndClearsWhatAnEarlierOneLeft)
{
    G().Beleg_Nummer = QStringLiteral("4711");
    G().Beleg_Bearbeiten = true;
    G().Beleg_Duplizieren = true;
    G().Beleg_Sammelrechnung = true;
    uebergibBelegkunde({.kundennummer = QStringLiteral("10001"),
                        .lieferanschrift = {"Müller GmbH", "Hauptstr. 1", "", "12345 Nordstadt"},
                        .rechnungsanschrift = {"Müller GmbH", "Postfach 9", "", "12340 Nordstadt"},
                        .preisgruppe = 2});
    uebergibNeuenBeleg(1);
    EXPECT_EQ(G().Akt_Kundennummer, "10001");
    EXPECT_EQ(G().Beleg_Anschrift1, "Müller GmbH");
    EXPECT_EQ(G().Beleg_Anschrift4, "12345 Nordstadt");
    EXPECT_EQ(G().Beleg_R_Anschrift2, "Postfach 9");
    EXPECT_EQ(G().Beleg_R_Anschrift4, "12340 Nordstadt");
    EXPECT_EQ(G().Kunden_Preisgruppe, 2);
    EXPECT_EQ(G().Beleg_Art, 1);
    EXPECT_TRUE(G().Beleg_Nummer.isEmpty());
    EXPECT_FALSE(G().Beleg_Bearbeiten);
    EXPECT_FALSE(G().Beleg_Duplizieren);
    EXPECT_FALSE(G().Beleg_Sammelrechnung); // a quote is never a collective order
}

TEST_F(FirmSession, AnOrderKeepsTheCollectiveOrderChoiceOfTheMainWindow)
{
    G().Beleg_Sammelrechnung = true;
    // Type 2 leaves the flag standing, while type 1 in the test above clears it.
    uebergibNeuenBeleg(2);
    EXPECT_EQ(G().Beleg_Art, 2);
    EXPECT_TRUE(G().Beleg_Sammelrechnung);
}

} // namespace
} // namespace zv
