/*
 * Stores sort orders with plain SQL in the company database and reads them back through
 * leseSortierungen and sortierfelder, once in the customers' sort table and once in the
 * suppliers'. The rows come from the fixture's own insert, so the two readers are checked against
 * data they did not write.
 */
#include "firmen_db_fixture.h"
#include "masterdata/selection/eigene_sortierungen.h"
#include "masterdata/kinds/masterdata_kind.h"

namespace zv::test
{
namespace
{

class EigeneSortierungen : public FirmenDbTest
{
  protected:
    void sortierung(const QString& tabelle, const QString& beschreibung, const QVariantList& felder)
    {
        // The table name has to go in as text because a placeholder can bind only values. The
        // description plus the five entries of felder fill the six placeholders, so felder must
        // hold exactly five.
        firma.execute(QStringLiteral("INSERT INTO %1 (Beschreibung, Name1, Name2, Name3, Name4, Name5) "
                                     "VALUES (?, ?, ?, ?, ?, ?)")
                          .arg(tabelle),
                      QVariantList{beschreibung} + felder);
    }
};

// Sort orders of customers and suppliers: in stored order with five fields each (unused ones
// empty); a description finds the first order stored under it, also in other letter case.
TEST_F(EigeneSortierungen, JeStammdatenartInGespeicherterReihenfolge)
{
    for (const MasterDataKind* art : {&customerKind(), &supplierKind()}) {
        SCOPED_TRACE(art->sortTable.toStdString());
        const QString tabelle = art->sortTable;
        EXPECT_TRUE(leseSortierungen(firma, tabelle).empty());
        EXPECT_FALSE(sortierfelder(firma, tabelle, "Orte"));
        sortierung(tabelle, "Orte", {"Ort", "Strasse", {}, {}, {}});
        sortierung(tabelle, "Namen", {"Name_Firma", "Vorname", "Ort", "Strasse", "Kundennummer"});
        sortierung(tabelle, "orte", {"Plz", {}, {}, {}, {}});
        const auto alle = leseSortierungen(firma, tabelle);
        ASSERT_EQ(alle.size(), 3u);
        EXPECT_EQ(alle[0].beschreibung, "Orte");
        EXPECT_EQ(alle[0].felder, (QStringList{"Ort", "Strasse", "", "", ""}));
        EXPECT_EQ(alle[1].felder, (QStringList{"Name_Firma", "Vorname", "Ort", "Strasse", "Kundennummer"}));
        EXPECT_EQ(alle[2].beschreibung, "orte");
        // "Orte" and "orte" both fit "ORTE"; getting Ort and Strasse instead of Plz shows that the
        // earlier row wins.
        EXPECT_EQ(sortierfelder(firma, tabelle, "ORTE"), (QStringList{"Ort", "Strasse", "", "", ""}));
        EXPECT_EQ(sortierfelder(firma, tabelle, "Namen")->value(4), "Kundennummer");
        // "Ort" is just the beginning of a stored description, which must not count as a match.
        EXPECT_FALSE(sortierfelder(firma, tabelle, "Ort"));
    }
}

} // namespace
} // namespace zv::test
