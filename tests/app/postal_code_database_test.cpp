#include "postal_code_test_support.h"

#include "platform/db/recordset/recordset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zv
{
namespace
{

using test::PostalCodeTest;

TEST_F(PostalCodeTest, CreatesTheMissingDatabaseWithItsTableAndIndexes)
{
    oeffne();

    EXPECT_EQ(G().PlzDB_Pfad, QDir(programmOrdner.path()).filePath("Postlz.mdb"));
    EXPECT_TRUE(QFileInfo::exists(G().PlzDB_Pfad));
    ASSERT_TRUE(G().PlzDB && G().PlzDB->isOpen());
    EXPECT_TRUE(boxes.shown().isEmpty());

    const db::TableInfo tabelle = G().PlzDB->tableInfo("Plz_Tabelle");
    ASSERT_EQ(tabelle.fields.size(), 4u);
    const std::vector<std::tuple<QString, db::FieldType, int>> erwartet{
        {"Land", db::FieldType::Text, 3},
        {"Postleitzahl", db::FieldType::Text, 10},
        {"Ort", db::FieldType::Text, 50},
        {"Postleitzahl_Long", db::FieldType::Long, 0}};
    for (size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(tabelle.fields[i].name, std::get<0>(erwartet[i]));
        EXPECT_EQ(tabelle.fields[i].type, std::get<1>(erwartet[i]));
        if (std::get<1>(erwartet[i]) == db::FieldType::Text) {
            EXPECT_EQ(tabelle.fields[i].size, std::get<2>(erwartet[i]));
        }
    }
    QStringList indexe;
    for (const db::IndexDef& index : tabelle.indexes) {
        EXPECT_FALSE(index.unique) << index.name.toStdString();
        indexe << index.name + ":" + index.fields;
    }
    EXPECT_EQ(indexe,
              QStringList({"Land_Index:Land", "Plz_Index:Postleitzahl", "Plz_Long_Index:Postleitzahl_Long"}));
    EXPECT_EQ(G().PlzDB->scalar("SELECT COUNT(*) FROM Plz_Tabelle").toInt(), 0);
}

TEST_F(PostalCodeTest, OpensAnExistingDatabaseWithItsRows)
{
    oeffne();
    ort("D", "10115", "Berlin", 10115);
    G().PlzDB.reset();

    oeffne();
    EXPECT_EQ(G().PlzDB->scalar("SELECT Ort FROM Plz_Tabelle").toString(), "Berlin");
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(PostalCodeTest, AFolderThatCannotTakeTheFileEndsWithTheCreationMessage)
{
    G().AppPfad = programmOrdner.file("fehlt/auch");

    EXPECT_FALSE(oeffnePlzDatenbank());
    EXPECT_FALSE(G().PlzDB.has_value());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, "Konnte Postleitzahl-Datenbank nicht erstellen");
    EXPECT_EQ(boxes.shown()[0].icon, ui::MessageIcon::None);
    EXPECT_EQ(boxes.shown()[0].buttons, ui::MessageButtons::Ok);
}

TEST_F(PostalCodeTest, AFileOfAnotherFormatShowsTheErrorBoxAndIsKept)
{
    const QString pfad = programmOrdner.write("Postlz.mdb", "Standard Jet DB garbage");

    EXPECT_FALSE(oeffnePlzDatenbank());
    EXPECT_FALSE(G().PlzDB.has_value());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith("The following Error occurred:"));
    EXPECT_TRUE(boxes.shown()[0].text.endsWith("Number: 3343"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), "Standard Jet DB garbage");
}

TEST(Ohne_Anfuehrungszeichen, StripsOneQuoteAtEachEnd)
{
    const std::vector<std::pair<QString, QString>> faelle{{"Berlin", "Berlin"},
                                                          {"\"Berlin\"", "Berlin"},
                                                          {"\"Berlin", "Berlin"},
                                                          {"Berlin\"", "Berlin"},
                                                          {"\"", ""},
                                                          {"\"\"", ""},
                                                          {"", ""},
                                                          {"\"\"x\"\"", "\"x\""},
                                                          {"a\"b", "a\"b"}};
    for (const auto& [wert, erwartet] : faelle) {
        EXPECT_EQ(Ohne_Anfuehrungszeichen(wert), erwartet) << wert.toStdString();
    }
}

} // namespace
} // namespace zv
