#include "db_test_support.h"
#include "platform/db/core/german_collation.h"

#include <QFile>
#include <QStringList>
#include <sqlite3.h>

namespace zv::db
{
namespace
{

using test::DatabaseFixture;

// A firm file as the sqlite3 tool sees it: a plain connection without the program's registrations.
class PlainConnection
{
  public:
    explicit PlainConnection(const QString& path)
    {
        EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &handle_), SQLITE_OK);
    }
    ~PlainConnection() { sqlite3_close(handle_); }
    PlainConnection(const PlainConnection&) = delete;
    PlainConnection& operator=(const PlainConnection&) = delete;

    // ".load" of the sqlite3 tool.
    bool loadCollation()
    {
        sqlite3_enable_load_extension(handle_, 1);
        char* error = nullptr;
        const int rc = sqlite3_load_extension(handle_, ZV_COLLATION_EXTENSION, nullptr, &error);
        EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        return rc == SQLITE_OK;
    }

    // The first column of each row, or the error's text.
    QStringList column(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle_, sql, -1, &statement, nullptr) != SQLITE_OK)
            return {QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(handle_))};
        QStringList values;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
            values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        if (rc != SQLITE_DONE)
            values << QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(handle_));
        sqlite3_finalize(statement);
        return values;
    }

  private:
    sqlite3* handle_ = nullptr;
};

class CollationExtensionTest : public DatabaseFixture
{
  protected:
    void SetUp() override
    {
        db.createTable(
            {QStringLiteral("Kunden"),
             {{QStringLiteral("Nummer"), FieldType::Long, 0}, {QStringLiteral("Name"), FieldType::Text, 30}},
             {{QStringLiteral("Name_Index"), QStringLiteral("Name"), false}}});
        const char* const names[] = {
            "Müller", "MÜLLER", "Muller", "Mueller", "Straße", "Strasse", "STRASSE",  "Ärzte", "Arzt",
            "azur",   "Zoë",    "zoe",    "Æble",    "aeble",  "Œuvre",   "Ødegaard", "Łódź",  "Ångström",
            "ß",      "s",      "×",      "日本",    "Ω",      "Éclair",  "eclair",   "10",    "9",
            "a-b",    "a b",    "ab",     "",        "Z",      "z",       "ÿ",        "ſ"};
        int number = 0;
        for (const char* name : names)
            db.execute(QStringLiteral("INSERT INTO Kunden VALUES (?, ?)"),
                       {++number, QString::fromUtf8(name)});
    }

    QStringList programOrder()
    {
        QStringList names;
        for (const Row& row : db.query(QStringLiteral("SELECT Name FROM Kunden ORDER BY Name, Nummer")))
            names << row.value(0).toString();
        return names;
    }
};

TEST_F(CollationExtensionTest, TheSqliteToolChecksAndRepairsAFirmFileWithTheExtension)
{
    const QStringList sorted = programOrder();
    db.close();
    PlainConnection tool(folder.file(QStringLiteral("firma.mdb")));
    EXPECT_TRUE(tool.column("PRAGMA integrity_check").join(QString()).contains(QLatin1String("ZVDE")));

    ASSERT_TRUE(tool.loadCollation());
    EXPECT_EQ(tool.column("PRAGMA integrity_check"), QStringList{QStringLiteral("ok")});
    EXPECT_EQ(tool.column("REINDEX"), QStringList());
    EXPECT_EQ(tool.column("PRAGMA integrity_check"), QStringList{QStringLiteral("ok")});
    EXPECT_EQ(tool.column("SELECT ifnull(Name, '') FROM Kunden ORDER BY Name, Nummer"), sorted);
    // the tool finds names as the program does
    EXPECT_EQ(tool.column("SELECT count(*) FROM Kunden WHERE Name = 'muller'"),
              QStringList{QStringLiteral("3")});
}

TEST_F(CollationExtensionTest, TheExtensionComparesEveryPairLikeTheProgram)
{
    db.close();
    PlainConnection tool(folder.file(QStringLiteral("firma.mdb")));
    ASSERT_TRUE(tool.loadCollation());
    const QStringList pairs =
        tool.column("SELECT a.Name || char(1) || b.Name || char(1) || "
                    "((a.Name COLLATE ZVDE > b.Name) - (a.Name COLLATE ZVDE < b.Name)) "
                    "FROM Kunden a, Kunden b WHERE a.Name IS NOT NULL AND b.Name IS NOT NULL");
    ASSERT_GT(pairs.size(), 1000);
    for (const QString& pair : pairs) {
        const QStringList parts = pair.split(QChar(1));
        ASSERT_EQ(parts.size(), 3) << pair.toStdString();
        const int program = germanCompare(parts[0], parts[1]);
        EXPECT_EQ((program > 0) - (program < 0), parts[2].toInt()) << pair.toStdString();
    }
}

} // namespace
} // namespace zv::db
