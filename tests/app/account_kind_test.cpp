#include "app/state/account_kind.h"
#include "firm_database_fixture.h"

namespace zv
{
namespace
{

class GetKontoartTest : public test::FirmDatabaseTest
{
  protected:
    void SetUp() override
    {
        FirmDatabaseTest::SetUp();
        firmenDB().createTable({"Konten_Tabelle",
                                {{"Kontonummer", db::FieldType::Long},
                                 {"Bezeichnung", db::FieldType::Text, 50},
                                 {"EA_Konto", db::FieldType::Text, 1}},
                                {{"Kontonummer_Index", "Kontonummer", true}}});
        const std::pair<int, QVariant> konten[] = {
            {4400, "E"}, {4980, "A"}, {420, "L"},         {1800, "P"},
            {1360, "N"}, {8400, "e"}, {8500, QVariant()}, {8600, "X"},
        };
        for (const auto& [nummer, art] : konten) {
            insert("INSERT INTO Konten_Tabelle (Kontonummer, Bezeichnung, EA_Konto) VALUES (?, ?, ?)",
                   {nummer, QString("Konto %1").arg(nummer), art});
        }
    }
};

TEST_F(GetKontoartTest, GivesOnlyTheFiveUpperCaseKinds)
{
    const std::pair<int, const char*> cases[] = {
        {4400, "E"}, {4980, "A"}, {420, "L"}, {1800, "P"}, {1360, "N"}, {8400, ""}, // lower-case kind
        {8500, ""},                                                                 // no kind
        {8600, ""},                                                                 // no kind of ours
        {9999, ""},                                                                 // no such account
    };
    for (const auto& [nummer, art] : cases) {
        EXPECT_EQ(Get_Kontoart(nummer), art) << nummer;
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(GetKontoartTest, FailureShowsTheErrorBoxAndGivesNoKind)
{
    firmenDB().execute("DROP TABLE Konten_Tabelle");
    EXPECT_EQ(Get_Kontoart(4400), "");
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().first().text.startsWith("The following Error occurred:"));
}

} // namespace
} // namespace zv
