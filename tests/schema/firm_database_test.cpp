// Creating a firm database as one unit: the keys of the schema, the failure paths that must
// leave nothing behind, and a file that exists already.

#include "schema/file_under_construction.h"
#include "schema/firm_database.h"
#include "schema/schema_tables.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>

namespace
{

using zv::db::Database;
using zv::db::DbError;

// Runs `create` and returns the number of the DbError it throws (0 when it throws none).
template <typename F> int errorOf(F&& create)
{
    try {
        create();
    } catch (const DbError& e) {
        return e.number();
    }
    return 0;
}

TEST(FirmDatabase, CreatesAnOpenDatabaseAndKeepsACopyWhenAsked)
{
    zv::test::TempFolder folder;
    const QString path = folder.file("firm.mdb");
    Database db = zv::schema::createFirmDatabase(path);
    EXPECT_TRUE(db.isOpen());
    EXPECT_EQ(db.tableNames().size(), 77);
    const QString keep = qEnvironmentVariable("ZV_KEEP_TEST_FILES");
    if (!keep.isEmpty()) {
        db.close();
        const QString copy = QDir(keep).filePath("firm.mdb");
        QFile::remove(copy);
        ASSERT_TRUE(QDir().mkpath(keep));
        ASSERT_TRUE(QFile::copy(path, copy));
    }
}

// Unique keys compare without regard to case (and umlauts by their German order).
TEST(FirmDatabase, UniqueIndexesRefuseCaseVariants)
{
    zv::test::TempFolder folder;
    Database db = zv::schema::createFirmDatabase(folder.file("firm.mdb"));
    struct Case {
        const char* insert;
        QString first;
        QString second;
    };
    const Case cases[] = {
        {"INSERT INTO Kunden_Tabelle (Kundennummer) VALUES (?)", "ab-100", "AB-100"},
        {"INSERT INTO UstGruppe_Tabelle (Umsatzsteuergruppe) VALUES (?)", QStringLiteral("Ermäßigt"),
         QStringLiteral("ERMÄSSIGT")},
        {"INSERT INTO Mitarbeiter_Tabelle (Mitarbeiternummer) VALUES (?)", "m1", "M1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.insert);
        db.execute(QString::fromUtf8(c.insert), {c.first});
        EXPECT_EQ(errorOf([&] { db.execute(QString::fromUtf8(c.insert), {c.second}); }),
                  zv::db::err::DuplicateKey);
    }
    // a key that is not unique takes both
    db.execute(QStringLiteral("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma) VALUES ('1', 'Meier')"));
    db.execute(QStringLiteral("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma) VALUES ('2', 'MEIER')"));
}

// "100,00" (the rate of the VAT row "nur Steuer", or a rate or discount of 99,999 as the
// position entry shows it) fits the rate and the discount of every position table.
TEST(FirmDatabase, PositionsHoldAHundredPercent)
{
    zv::test::TempFolder folder;
    Database db = zv::schema::createFirmDatabase(folder.file("firm.mdb"));
    for (const char* table : {"Bestell_Tabelle", "Gesamt_Bestell_Tabelle", "Lft_Gesamt_Bestell_Tabelle"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(db.execute(QStringLiteral("INSERT INTO %1 (MwSt_Prozent, Rabatt_Prozent) VALUES (?, ?)")
                                 .arg(QString::fromUtf8(table)),
                             {QStringLiteral("100,00"), QStringLiteral("100,00")}),
                  1);
    }
}

TEST(FirmDatabase, NeverTouchesAnExistingFile)
{
    zv::test::TempFolder folder;
    const QString path = folder.write("firm.mdb", "not ours");
    EXPECT_EQ(errorOf([&] { zv::schema::createFirmDatabase(path); }), zv::schema::DatabaseAlreadyExists);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not ours"));
}

// A creation that fails half-way leaves no file behind and reports the engine's error.
TEST(FirmDatabase, FailureHalfWayLeavesNoFile)
{
    std::vector<zv::db::TableDef> tables = zv::schema::firmDatabaseTables();
    struct Case {
        const char* what;
        std::vector<zv::db::TableDef> tables;
    };
    std::vector<Case> cases;
    { // a definition the engine refuses in the middle of the tables: a table that exists already
        auto broken = tables;
        broken.insert(broken.begin() + 40, broken.front());
        cases.push_back({"table defined twice", broken});
    }
    { // the default rows fail at their last step: the version table is missing
        auto broken = tables;
        std::erase_if(broken, [](const zv::db::TableDef& t) { return t.name == "Version_Tabelle"; });
        cases.push_back({"default rows fail", broken});
    }
    { // an index of our own on a field that is missing
        auto broken = tables;
        for (zv::db::TableDef& table : broken) {
            if (table.name == "Kontakte_Tabelle")
                std::erase_if(table.fields,
                              [](const zv::db::FieldDef& f) { return f.name == "Datensatz_IdentNr"; });
        }
        cases.push_back({"extra index fails", broken});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zv::test::TempFolder folder;
        const QString path = folder.file("firm.mdb");
        EXPECT_NE(errorOf([&] { zv::schema::detail::createFirmDatabase(path, c.tables, {}); }), 0);
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
    }
}

// The files of a folder that a file dialog for firms ("*.mdb") would list, hidden ones included.
QStringList firmFilesIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.mdb")}, QDir::Files | QDir::Hidden);
}

// A creation killed at any step leaves nothing at the target nor anything taken for a firm, and
// creating the same firm again succeeds.
TEST(FirmDatabase, AKilledCreationLeavesNothingAtTheTarget)
{
    // The killed creation runs in a forked copy of this process, so it writes into this folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    using zv::schema::detail::BuildStep;
    for (const BuildStep step : {BuildStep::TablesCreated, BuildStep::Complete}) {
        SCOPED_TRACE(int(step));
        zv::test::TempFolder folder;
        const QString path = folder.file("firm.mdb");
        EXPECT_EXIT(zv::schema::detail::createFirmDatabase(path, zv::schema::firmDatabaseTables(), {},
                                                           [step](BuildStep reached) {
                                                               if (reached == step)
                                                                   std::_Exit(7);
                                                           }),
                    testing::ExitedWithCode(7), "");
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_TRUE(firmFilesIn(folder.path()).isEmpty());
        Database db = zv::schema::createFirmDatabase(path);
        EXPECT_EQ(db.tableNames().size(), 77);
        db.close();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"firm.mdb"});
    }
}

// Until the database is complete, the target does not exist.
TEST(FirmDatabase, TheTargetAppearsOnlyComplete)
{
    zv::test::TempFolder folder;
    const QString path = folder.file("firm.mdb");
    int steps = 0;
    Database db = zv::schema::detail::createFirmDatabase(
        path, zv::schema::firmDatabaseTables(), {}, [&](zv::schema::detail::BuildStep) {
            ++steps;
            EXPECT_FALSE(QFileInfo::exists(path));
            EXPECT_TRUE(firmFilesIn(folder.path()).isEmpty());
        });
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(db.tableNames().size(), 77);
}

// What a killed creation left under the building name (a half-made file and its journal) is
// replaced, not taken over.
TEST(FirmDatabase, AStaleBuildingFileDoesNotBlockCreation)
{
    zv::test::TempFolder folder;
    const QString path = folder.file("firm.mdb");
    const QString building = zv::schema::FileUnderConstruction::buildingPathOf(path);
    folder.write(QFileInfo(building).fileName(), "half made");
    folder.write(QFileInfo(building).fileName() + "-journal", "stale journal");
    Database db = zv::schema::createFirmDatabase(path);
    EXPECT_EQ(db.tableNames().size(), 77);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Version_Tabelle")).toInt(), 1);
    db.close();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"firm.mdb"});
}

TEST(FirmDatabase, AFolderThatCannotBeWrittenReportsTheError)
{
    zv::test::TempFolder folder;
    const QString path = folder.file("missing/firm.mdb");
    EXPECT_NE(errorOf([&] { zv::schema::createFirmDatabase(path); }), 0);
    EXPECT_FALSE(QFileInfo::exists(path));
}

// The default rows are one unit: when one step fails, none of the earlier rows stays.
TEST(FirmDatabase, DefaultRowsAllOrNone)
{
    zv::test::TempFolder folder;
    Database db = Database::create(folder.file("partial.mdb"));
    auto tables = zv::schema::firmDatabaseTables();
    std::erase_if(tables, [](const zv::db::TableDef& t) { return t.name == "Version_Tabelle"; });
    zv::schema::createTables(db, tables);
    EXPECT_NE(errorOf([&] { zv::schema::Init_Standardwerte(db); }), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Freifeld_Tabelle1")).toInt(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Artikel_Spalten_Tabelle")).toInt(), 0);
}

TEST(FirmDatabase, FurtherTablesAppendTwentyTablesInOrder)
{
    zv::test::TempFolder folder;
    Database db = Database::create(folder.file("further.mdb"));
    zv::schema::Erstelle_Zusatztabellen(db);
    const QStringList expected = {"Etikettenauswahl_Tabelle",
                                  "Formularauswahl_Tabelle",
                                  "Listenauswahl_Tabelle",
                                  "SMTP_Tabelle",
                                  "Werbung_Tabelle",
                                  "Bausteine_Tabelle",
                                  QStringLiteral("Währung_Tabelle"),
                                  "Mahntage_Tabelle",
                                  "Formular_Tabelle",
                                  "Mitarbeiter_Tabelle",
                                  "M_Grname_Tabelle",
                                  "M_Stichw_Tabelle",
                                  "M_Filter_Tabelle",
                                  "M_Sort_Tabelle",
                                  "M_Etikettenauswahl_Tabelle",
                                  "M_Listenauswahl_Tabelle",
                                  "M_Formularauswahl_Tabelle",
                                  "M_Freifeld_Tabelle",
                                  "Nachkomma_Tabelle",
                                  "Artikel_Spalten_Tabelle"};
    EXPECT_EQ(db.tableNames(), expected);
    for (const QString& table : expected)
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)).toInt(), 0);
}

} // namespace

// A firm made by an earlier version lacks indexes of our own or holds them in another shape;
// opening brings them to the shape a new firm has, and a second time changes nothing.
TEST(FirmDatabase, IndexesOfOurOwnAreBroughtUpToDate)
{
    zv::test::TempFolder folder;
    Database db = zv::schema::createFirmDatabase(folder.file("firm.mdb"));
    const auto indexSql = [&db] {
        QStringList all;
        for (const auto& row : db.query("SELECT name || ': ' || sql FROM sqlite_master WHERE type = 'index' "
                                        "AND sql IS NOT NULL ORDER BY name"))
            all << row.values.value(0).toString();
        return all;
    };
    const QStringList asNew = indexSql();
    const std::vector<zv::schema::ExtraIndex>& extras = zv::schema::extraIndexes();
    ASSERT_GE(extras.size(), 2u);
    // the file names them "zvx_<table>__<name>"
    const auto fileName = [](const zv::schema::ExtraIndex& extra) {
        return "\"zvx_" + extra.table + "__" + extra.index.name + "\"";
    };
    const zv::schema::ExtraIndex& missing = extras[0];
    const auto reshapedAt = std::find_if(extras.begin() + 1, extras.end(),
                                         [](const auto& extra) { return extra.index.fields.contains(';'); });
    ASSERT_NE(reshapedAt, extras.end());
    const zv::schema::ExtraIndex& reshaped = *reshapedAt;
    db.execute("DROP INDEX " + fileName(missing));
    db.execute("DROP INDEX " + fileName(reshaped));
    zv::db::IndexDef older = reshaped.index;
    older.fields = older.fields.section(';', 0, 0);
    db.createIndex(reshaped.table, older, true);
    ASSERT_NE(indexSql(), asNew);

    zv::schema::updateExtraIndexes(db);
    EXPECT_EQ(indexSql(), asNew);
    for (const zv::schema::ExtraIndex& extra : extras)
        EXPECT_FALSE(db.ensureExtraIndex(extra.table, extra.index)) << extra.index.name.toStdString();
}
