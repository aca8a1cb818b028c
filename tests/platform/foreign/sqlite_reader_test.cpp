// Our own firm files read as a source: read-only, without locking, Null apart from empty texts.
#include "foreign_test_support.h"
#include "platform/foreign/open_source.h"
#include "support/temp_folder.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zv::foreign
{
namespace
{

void run(sqlite3* db, const char* sql)
{
    char* message = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
}

// A table in the firm file's declared types.
QString makeFirmFile(const zv::test::TempFolder& folder)
{
    const QString path = folder.file(QStringLiteral("firma.zvd"));
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    run(db, "CREATE TABLE \"Kunden_Tabelle\" (\"Kundennummer\" TEXT(15), \"Name_Firma\" TEXT(30), "
            "\"Datum\" DATETIME, \"Kunde_Sperren\" INT16, \"Statist1\" DOUBLE, \"Bemerkung\" MEMOTEXT)");
    run(db,
        "INSERT INTO \"Kunden_Tabelle\" VALUES ('10001', 'Müller', '2017-03-05 00:00:00', 1, 2.5, 'Notiz')");
    run(db, "INSERT INTO \"Kunden_Tabelle\" VALUES ('10002', '', NULL, 0, NULL, NULL)");
    run(db, "CREATE TABLE \"Tab\"\"elle\" (\"a\" TEXT(5))");
    sqlite3_close(db);
    return path;
}

QByteArray hashOf(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

TEST(SqliteReader, ReadsAFirmFileByItsContentWithTypesSizesAndNullApartFromEmpty)
{
    const zv::test::TempFolder folder;
    const QString path = makeFirmFile(folder);
    const auto source = openForeignSource(SourceKind::Database, path);
    EXPECT_EQ(source->userTableNames(), (QStringList{"Kunden_Tabelle", "Tab\"elle"}));
    const auto table = source->openTable(QStringLiteral("kunden_tabelle"));
    ASSERT_EQ(table->fields().size(), 6u);
    EXPECT_EQ(table->fields()[0].type, ForeignType::Text);
    EXPECT_EQ(table->fields()[0].size, 15);
    EXPECT_EQ(table->fields()[2].type, ForeignType::Date);
    EXPECT_EQ(table->fields()[3].type, ForeignType::Integer);
    EXPECT_EQ(table->fields()[4].type, ForeignType::Double);
    EXPECT_EQ(table->fields()[5].type, ForeignType::Memo);
    EXPECT_EQ(table->rowCount(), 2);
    const std::vector<QVariantList> expected{
        {QStringLiteral("10001"), QString::fromUtf8("Müller"),
         QDateTime(QDate(2017, 3, 5), QTime(0, 0), Qt::UTC), qint64(1), 2.5, QStringLiteral("Notiz")},
        {QStringLiteral("10002"), QString(""), QVariant(), qint64(0), QVariant(), QVariant()},
    };
    const auto rows = foreign::test::allRows(*table);
    EXPECT_EQ(rows, expected);
    EXPECT_FALSE(rows[1][1].isNull());
    EXPECT_TRUE(rows[1][2].isNull());
    // A name with a quote stays one identifier.
    EXPECT_EQ(source->openTable(QStringLiteral("Tab\"elle"))->rowCount(), 0);
}

TEST(SqliteReader, NeverWritesOrLocksTheSource)
{
    const zv::test::TempFolder folder;
    const QString path = makeFirmFile(folder);
    const QByteArray before = hashOf(path);
    const auto source = openForeignSource(SourceKind::Database, path);
    const auto table = source->openTable(QStringLiteral("Kunden_Tabelle"));
    while (table->next())
        table->value(1);
    EXPECT_EQ(hashOf(path), before);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
    table->rewind();
    ASSERT_TRUE(table->next());
    // Another program writes while a row is in hand.
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &writer), SQLITE_OK);
    sqlite3_busy_timeout(writer, 0);
    EXPECT_EQ(sqlite3_exec(writer, "CREATE TABLE probe (x)", nullptr, nullptr, nullptr), SQLITE_OK);
    run(writer, "DROP TABLE probe");
    run(writer, "VACUUM");
    sqlite3_close(writer);
}

} // namespace
} // namespace zv::foreign
