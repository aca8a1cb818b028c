/*
 * Saves, reads and deletes filters in a real firm database and checks the numbers they are given,
 * then checks, without touching a table, which of two criteria rows is named as incomplete. The
 * storage tests get a fresh database from the fixture and address a kind's table through its
 * filterTable name. The row check is a parameterised suite fed by the table of cases at the end.
 */
#include "firmen_db_fixture.h"
#include "masterdata/selection/filter_daten.h"
#include "masterdata/kinds/masterdata_kind.h"

namespace zv::test
{
namespace
{

using Filterdaten = FirmenDbTest;

// Saved filters of customers and suppliers: read back in stored order with description, Jet text
// and number; a deleted number is taken again by the next filter; each kind keeps its own table.
TEST_F(Filterdaten, GespeicherteFilterJeStammdatenart)
{
    // Both kinds run the same steps on one database, so the empty read that opens the supplier
    // round shows that the customer round wrote nothing there.
    for (const MasterDataKind* art : {&customerKind(), &supplierKind()}) {
        SCOPED_TRACE(art->filterTable.toStdString());
        const QString tabelle = art->filterTable;
        EXPECT_TRUE(leseFilter(firma, tabelle).empty());
        EXPECT_EQ(speichereFilter(firma, tabelle, "Iren", "[Name_Firma] ='O''Neill'"), 1);
        EXPECT_EQ(speichereFilter(firma, tabelle, "Bonner", "[Ort] ='Bonn'"), 2);
        EXPECT_EQ(speichereFilter(firma, tabelle, "Leere", "[Ort] Is Null"), 3);
        loescheFilter(firma, tabelle, 2);
        const auto uebrig = leseFilter(firma, tabelle);
        ASSERT_EQ(uebrig.size(), 2u);
        EXPECT_EQ(uebrig[0].beschreibung, "Iren");
        EXPECT_EQ(uebrig[0].bedingung, "[Name_Firma] ='O''Neill'");
        EXPECT_EQ(uebrig[0].nummer, 1);
        EXPECT_EQ(uebrig[1].beschreibung, "Leere");
        EXPECT_EQ(uebrig[1].nummer, 3);
        // Numbers 1 and 3 are in use, so the gap at 2 is filled instead of counting on to 4. The
        // list still puts the new filter last: it runs 1, 3, 2.
        EXPECT_EQ(speichereFilter(firma, tabelle, "Kölner", "[Ort] ='Köln'"), 2);
        const auto danach = leseFilter(firma, tabelle);
        ASSERT_EQ(danach.size(), 3u);
        EXPECT_EQ(danach[2].beschreibung, "Kölner");
        EXPECT_EQ(danach[2].nummer, 2);
    }
    // Read once more after the supplier round, whose delete of number 2 must not have reached the
    // customers' table.
    EXPECT_EQ(leseFilter(firma, customerKind().filterTable).size(), 3u);
}

// Deleting a number that no filter has is no error and removes no row.
TEST_F(Filterdaten, LoeschenEinerFreienNummerLaesstAllesStehen)
{
    const QString tabelle = customerKind().filterTable;
    speichereFilter(firma, tabelle, "Iren", "[Ort] ='Cork'");
    loescheFilter(firma, tabelle, 7);
    EXPECT_EQ(leseFilter(firma, tabelle).size(), 1u);
}

// Two criteria rows and the expected answer: 0 for nothing missing, otherwise 1 or 2 for the row
// to complete.
struct ZeilenFall {
    KriteriumZeile erste;
    KriteriumZeile zweite;
    int unvollstaendig;
};

// GoogleTest finds this by the type's namespace and uses it to name the failing case in readable
// form.
void PrintTo(const ZeilenFall& fall, std::ostream* out)
{
    for (const KriteriumZeile* zeile : {&fall.erste, &fall.zweite}) {
        *out << '[' << zeile->feld.toStdString() << ' ' << zeile->op.toStdString() << ' '
             << zeile->wert.toStdString() << ']';
    }
}

class Filterzeilen : public ::testing::TestWithParam<ZeilenFall>
{
};

TEST_P(Filterzeilen, NenntDieErsteUnvollstaendigeReihe)
{
    EXPECT_EQ(unvollstaendigeFilterzeile(GetParam().erste, GetParam().zweite), GetParam().unvollstaendig);
}

const KriteriumZeile Ort{"Ort", "=", "Bonn"};

// The first row needs field, operator and value. The second may be left out, and counts as left
// out when its field is empty: {"", "=", "Bonn"} gives 1 as first row but 0 as second. Once the
// second has a field, a missing operator or value gives 2.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Filterzeilen,
    ::testing::Values(ZeilenFall{Ort, {}, 0}, ZeilenFall{Ort, {"Telefon", "IS", "NULL"}, 0},
                      ZeilenFall{{}, {}, 1}, ZeilenFall{{"Ort", "", "Bonn"}, Ort, 1},
                      ZeilenFall{{"Ort", "=", ""}, {}, 1}, ZeilenFall{{"", "=", "Bonn"}, Ort, 1},
                      ZeilenFall{Ort, {"Telefon", "", ""}, 2}, ZeilenFall{Ort, {"Telefon", "IS", ""}, 2},
                      ZeilenFall{Ort, {"Telefon", "", "NULL"}, 2}, ZeilenFall{Ort, {"", "=", "Bonn"}, 0}));

} // namespace
} // namespace zv::test
