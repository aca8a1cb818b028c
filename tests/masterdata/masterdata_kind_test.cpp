/*
 * Holds the customer, article, supplier and employee descriptors against the tables of the
 * fixture's firm database. The first two tests put all four through the same checks: names must
 * exist, positions must be in range and per-column lists must fit the table. The last one pins
 * single values of the customer descriptor. Positions count from zero in the descriptor's fields,
 * and those fields have to run in the order of the stored columns, because the same number is used
 * for both.
 */
#include "kunden_fixture.h"

#include "masterdata/kinds/masterdata_kind.h"
#include "platform/db/recordset/recordset.h"

namespace zv::test
{
namespace
{

using MasterDataKindTest = KundenTest;

// Every name a descriptor gives is a table, field or index of a new firm database, and every
// position it gives is one of its fields.
TEST_F(MasterDataKindTest, EveryDescriptorNamesWhatAFirmDatabaseHas)
{
    struct Fall {
        const char* art;
        const MasterDataKind& kind;
        const char* ersteSchnellsuche;
        const char* sortDatei;
    };
    const Fall faelle[] = {
        {"Kunden", customerKind(), "Kundennummer", "k_sort.cnf"},
        {"Artikel", articleKind(), "Bestellnummer", "ASort.cnf"},
        {"Lieferanten", supplierKind(), "Lieferantennummer", "LSort.cnf"},
        {"Mitarbeiter", employeeKind(), "Name", "m_sort.cnf"},
    };
    for (const Fall& fall : faelle) {
        // The expectations below are shared by four descriptors, so a failure needs this trace to
        // tell which one broke.
        SCOPED_TRACE(fall.art);
        const MasterDataKind& k = fall.kind;
        for (const QString& tabelle : {k.table, k.captionTable, k.filterTable, k.sortTable, k.hideTable}) {
            // An empty name means that the descriptor has no such table, so it is passed over.
            if (!tabelle.isEmpty()) {
                EXPECT_TRUE(firmenDB().tableExists(tabelle)) << tabelle.toStdString();
            }
        }
        std::unique_ptr<db::Recordset> zeilen = firmenDB().openTable(k.table);
        // Field i of the descriptor must be column i of the table; a field inserted in one place
        // only shifts the later ones and fails here.
        for (int i = 0; i < k.fieldCount(); ++i)
            EXPECT_EQ(zeilen->fieldName(i), k.fields[std::size_t(i)].Feldname);
        EXPECT_EQ(k.positionOf(k.keyField), 0);
        EXPECT_NO_THROW(firmenDB().sqliteIndexName(k.table, k.keyIndex));
        EXPECT_EQ(k.keyTaken, k.keyField + " existiert schon");
        if (!k.counterField.isEmpty()) {
            EXPECT_NO_THROW(firmenDB().scalar("SELECT " + k.counterField + " FROM Version_Tabelle"));
        }
        // The three position lists obey the same range rule, so they are joined and checked in one
        // loop.
        std::vector<int> positionen = k.quickSearchPositions;
        positionen.insert(positionen.end(), k.upperCasePositions.begin(), k.upperCasePositions.end());
        positionen.insert(positionen.end(), k.renameablePositions.begin(), k.renameablePositions.end());
        for (int position : positionen) {
            EXPECT_GE(position, 0);
            EXPECT_LT(position, k.fieldCount());
        }
        // Fatal on purpose: front() on an empty vector is undefined.
        ASSERT_FALSE(k.quickSearchPositions.empty());
        EXPECT_EQ(k.fields[std::size_t(k.quickSearchPositions.front())].Feldname, fall.ersteSchnellsuche);
        // This is an index into quickSearchPositions, not a field position, so its limit is the
        // length of that list.
        EXPECT_LT(k.quickSearchChosen, int(k.quickSearchPositions.size()));
        EXPECT_EQ(k.sortFile, fall.sortDatei);
        EXPECT_NE(k.sortOrder, nullptr);
        if (!k.captions.empty()) {
            EXPECT_EQ(int(k.captions.size()), k.fieldCount()) << "a caption or none for every box";
        }
        EXPECT_NO_THROW(firmenDB().openDynaset(k.table, {}, k.defaultSort)) << k.defaultSort.toStdString();
        for (int position : k.upperCasePositions)
            EXPECT_GT(k.size(position), 0) << "a text field";
    }
}

// The overview widths and the marking grid's columns fit the stored table: a width stands for a
// column the table has, and a marked column names one of its fields.
TEST_F(MasterDataKindTest, OverviewWidthsAndMarkingColumnsFitTheTable)
{
    for (const MasterDataKind* k : {&customerKind(), &articleKind(), &supplierKind(), &employeeKind()}) {
        SCOPED_TRACE(k->table.toStdString());
        std::unique_ptr<db::Recordset> zeilen = firmenDB().openTable(k->table);
        EXPECT_FALSE(k->overviewWidths.empty());
        // The widths may cover fewer columns than the table has, but not more.
        EXPECT_LE(int(k->overviewWidths.size()), zeilen->fieldCount());
        for (const auto& [feld, breite] : k->marking.columns) {
            EXPECT_GE(zeilen->fieldIndex(feld), 0) << feld.toStdString();
            EXPECT_GT(breite, 0);
        }
    }
    // The expected widths are keyed by field name; the column number is looked up in the table, so
    // each width is tied to its stored column.
    const struct {
        const char* feld;
        int breite;
    } mitarbeiter[] = {
        {"Mitarbeiternummer", 1800}, {"Zusatz", 0},    {"Strasse", 2800},   {"Geburtsdatum", 0},
        {"Telefon1", 1500},          {"E_Mail", 3500}, {"Freifeld5", 2000}, {"Datum", 1200},
        {"Kontoinhaber", 0},         {"Statist3", 0}};
    std::unique_ptr<db::Recordset> zeilen = firmenDB().openTable(employeeKind().table);
    for (const auto& fall : mitarbeiter) {
        SCOPED_TRACE(fall.feld);
        const int spalte = zeilen->fieldIndex(QString::fromLatin1(fall.feld));
        ASSERT_GE(spalte, 0);
        // The width list may be shorter than the table, so the column is checked against it before
        // indexing.
        ASSERT_LT(spalte, int(employeeKind().overviewWidths.size()));
        EXPECT_EQ(employeeKind().overviewWidths[std::size_t(spalte)], fall.breite);
    }
}

TEST_F(MasterDataKindTest, CustomerRulesReadTheDescriptor)
{
    const MasterDataKind& k = customerKind();
    EXPECT_EQ(k.defaultSort, "[Name_Firma],[Vorname],[Ort],[Strasse]");
    EXPECT_TRUE(k.isUpperCase(33));
    EXPECT_FALSE(k.isUpperCase(1));
    EXPECT_TRUE(k.isDate(21));
    EXPECT_EQ(k.size(17), 50);
    // Two steps: the chosen index picks an entry of quickSearchPositions, and that entry is the
    // position of the field.
    EXPECT_EQ(k.fields[std::size_t(k.quickSearchPositions[std::size_t(k.quickSearchChosen)])].Feldname,
              "Name_Firma");
}

} // namespace
} // namespace zv::test
