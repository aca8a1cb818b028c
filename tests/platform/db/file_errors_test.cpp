#include "db_test_support.h"
#include "platform/db/core/file_errors.h"
#include "platform/db/database/lock_wait.h"
#include "platform/db/recordset/recordset.h"

#include <QFile>
#include <sqlite3.h>
#include <unistd.h>

namespace zv::db
{
namespace
{

using test::DatabaseFixture;

// What the file system refuses reaches the user with its own number and a German sentence naming
// the file, and the data stays as it was.
class FileErrorsTest : public DatabaseFixture
{
  protected:
    void SetUp() override
    {
        db.createTable(
            {QStringLiteral("Kunden"),
             {{QStringLiteral("Nummer"), FieldType::Long, 0}, {QStringLiteral("Name"), FieldType::Memo, 0}},
             {}});
        db.execute(QStringLiteral("INSERT INTO Kunden VALUES (1, 'Müller'), (2, 'Meier')"));
    }

    QString path() const { return db.path(); }

    // Runs a write and expects it refused with `number` and a text that names the file.
    void expectRefused(int number, const QString& words, const std::function<void()>& write)
    {
        try {
            write();
            ADD_FAILURE() << "written although refused";
        } catch (const DbError& error) {
            EXPECT_EQ(error.number(), number) << error.text().toStdString();
            EXPECT_TRUE(error.text().contains(words)) << error.text().toStdString();
            EXPECT_TRUE(error.text().contains(path())) << error.text().toStdString();
            EXPECT_FALSE(error.text().contains(QLatin1String("database"))) << error.text().toStdString();
        }
    }

    void expectDataIntact(Database& reader)
    {
        EXPECT_EQ(reader.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        EXPECT_EQ(reader.scalar(QStringLiteral("SELECT group_concat(Name, ',') FROM Kunden")).toString(),
                  QStringLiteral("Müller,Meier"));
    }

    void addCustomer() { db.execute(QStringLiteral("INSERT INTO Kunden VALUES (3, 'Schulz')")); }
};

TEST_F(FileErrorsTest, ADatabaseAnotherProgramWritesIsLocked)
{
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path()).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; DELETE FROM Kunden WHERE Nummer = 2", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_busy_timeout(db.handle(), 20); // the program waits far longer; the test need not

    expectRefused(err::DatabaseLocked, QStringLiteral("Datenbank ist gesperrt"), [&] { addCustomer(); });
    auto rs = db.openDynaset(QStringLiteral("Kunden"));
    rs->Edit();
    rs->setField(QStringLiteral("Name"), QStringLiteral("Neu"));
    expectRefused(err::DatabaseLocked, QStringLiteral("Datenbank ist gesperrt"), [&] { rs->Update(); });
    EXPECT_TRUE(rs->editing()); // the edit is kept for another try

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    rs.reset();
    expectDataIntact(db);
}

// A write that finds the file held waits a few seconds, once, and is then refused naming the file:
// no window waits longer. A file kept exclusively is refused at once (its holder lets go only when
// it closes it).
TEST_F(FileErrorsTest, AWriteWaitsAFewSecondsForAnotherProgramAndAFileKeptExclusivelyNotAtAll)
{
    const QString jahr = folder.file(QStringLiteral("Firma_2017eur.mdb"));
    Database::create(jahr).execute(QStringLiteral("CREATE TABLE Kunden (Nummer INTEGER, Name TEXT)"));
    struct Fall {
        const char* name;
        bool exclusive;
        std::vector<int> waits;
    };
    const Fall faelle[] = {
        {"shared", false, {3000}},
        {"exclusive", true, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::vector<int> waits;
        setLockWaitSleep([&waits](int tries, int ms) {
            if (tries == 0)
                waits.push_back(0);
            waits.back() += ms;
        });
        const QString file = fall.exclusive ? jahr : path();
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        {
            Database connection = Database::open(file, fall.exclusive);
            try {
                connection.execute(QStringLiteral("INSERT INTO Kunden VALUES (3, 'Schulz')"));
                ADD_FAILURE() << "written although held";
            } catch (const DbError& error) {
                EXPECT_EQ(error.number(), err::DatabaseLocked);
                EXPECT_TRUE(error.text().contains(QStringLiteral("'%1'").arg(file)))
                    << error.text().toStdString();
            }
        }
        EXPECT_EQ(waits, fall.waits);
        setLockWaitSleep({});
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
}

// A connection that writes into a file it attached names the file another program holds, not
// its own main file; the files it holds itself (a file kept in exclusive mode) are not suspected.
TEST_F(FileErrorsTest, ALockNamesTheFileAnotherProgramHoldsAmongThoseAttached)
{
    const QString jahr = folder.file(QStringLiteral("Firma_2017eur.mdb"));
    Database::create(jahr).execute(QStringLiteral("CREATE TABLE Buchungen (Betrag INTEGER)"));
    struct Fall {
        const char* name;
        bool exclusive;     // the year file kept in exclusive mode, as the cash book keeps it
        bool firmaGehalten; // another program writes the firm file, else the year file
    };
    const Fall faelle[] = {
        {"firm file held, year file exclusive", true, true},
        {"firm file held", false, true},
        {"year file held", false, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Database buch = Database::open(jahr, fall.exclusive);
        buch.execute(QStringLiteral("ATTACH DATABASE ? AS firma"), {path()});
        buch.execute(QStringLiteral("PRAGMA firma.locking_mode = NORMAL"));
        buch.scalar(QStringLiteral("SELECT count(*) FROM firma.sqlite_master"));
        sqlite3_busy_timeout(buch.handle(), 20);
        const QString gehalten = fall.firmaGehalten ? path() : jahr;
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(gehalten).constData(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        try {
            buch.execute(QStringLiteral("BEGIN IMMEDIATE"));
            ADD_FAILURE() << "not refused";
        } catch (const DbError& error) {
            EXPECT_EQ(error.number(), err::DatabaseLocked);
            EXPECT_TRUE(error.text().contains(QStringLiteral("'%1'").arg(gehalten)))
                << error.text().toStdString();
        }
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
}

TEST_F(FileErrorsTest, AReadOnlyDatabaseRefusesWrites)
{
    db.execute(QStringLiteral("PRAGMA query_only = ON")); // read-only as the file system would make it
    expectRefused(err::ReadOnly, QStringLiteral("schreibgeschützt"), [&] { addCustomer(); });
    db.execute(QStringLiteral("PRAGMA query_only = OFF"));
    expectDataIntact(db);
}

TEST_F(FileErrorsTest, AReadOnlyFileOrFolderRefusesWrites)
{
    const QString file = path();
    for (const QString& target : {file, folder.path()}) {
        SCOPED_TRACE(target.toStdString());
        db.close();
        const QFile::Permissions permissions = QFile::permissions(target);
        QFile::setPermissions(target, permissions & ~(QFile::WriteOwner | QFile::WriteUser |
                                                      QFile::WriteGroup | QFile::WriteOther));
        if (access(QFile::encodeName(target).constData(), W_OK) == 0) { // the super-user writes anyway
            QFile::setPermissions(target, permissions);
            GTEST_SKIP() << "write protection has no effect for this user";
        }
        db = Database::open(file);
        expectRefused(err::ReadOnly, QStringLiteral("schreibgeschützt"), [&] { addCustomer(); });
        expectDataIntact(db);
        QFile::setPermissions(target, permissions);
    }
}

TEST_F(FileErrorsTest, AFullDiskRefusesWritesAndKeepsTheData)
{
    const qlonglong pages = db.scalar(QStringLiteral("PRAGMA page_count")).toLongLong();
    db.execute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)); // no page more: the disk is full
    expectRefused(err::DiskFull, QStringLiteral("Nicht genügend Speicherplatz"), [&] {
        db.execute(QStringLiteral("INSERT INTO Kunden VALUES (3, ?)"), {QString(100000, QLatin1Char('x'))});
    });
    expectDataIntact(db);
}

TEST(FileErrorCodes, EachCauseHasItsNumberAndOthersStayGeneral)
{
    const std::pair<int, int> cases[] = {
        {SQLITE_BUSY, err::DatabaseLocked},       {SQLITE_BUSY_SNAPSHOT, err::DatabaseLocked},
        {SQLITE_READONLY, err::ReadOnly},         {SQLITE_READONLY_DIRECTORY, err::ReadOnly},
        {SQLITE_READONLY_DBMOVED, err::ReadOnly}, {SQLITE_FULL, err::DiskFull},
    };
    const QString file = QStringLiteral("/daten/firma.mdb");
    for (const auto& [code, number] : cases) {
        const std::optional<DbError> error = detail::fileError(code, file);
        ASSERT_TRUE(error.has_value()) << code;
        EXPECT_EQ(error->number(), number) << code;
        EXPECT_TRUE(error->text().contains(file)) << code;
        EXPECT_TRUE(error->text().endsWith(QLatin1Char('.'))) << code;
    }
    EXPECT_TRUE(detail::fileError(SQLITE_READONLY_DIRECTORY, file)->text().contains(QLatin1String("Ordner")));
    for (int other : {SQLITE_ERROR, SQLITE_CONSTRAINT, SQLITE_NOTADB, SQLITE_IOERR_READ})
        EXPECT_FALSE(detail::fileError(other, file).has_value()) << other;
}

} // namespace
} // namespace zv::db
