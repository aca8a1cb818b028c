// A connection gathers the writes to its rollback journal in memory: every transaction still ends as
// it was ended, and the files as a crash leaves them (the journal and the database as far as they
// were written) still come back to the last commit.
#include "db_test_support.h"

#include <QCryptographicHash>
#include <QFile>

namespace zv::db
{
namespace
{
namespace gathered
{

constexpr int Rows = 3000;

void pragmas(Database& db, const char* sql)
{
    ASSERT_EQ(sqlite3_exec(db.handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

// 3,000 rows of some 500 bytes, about 400 pages; the cache of 5 pages makes a transaction that
// changes them all write pages into the database before its end.
Database filledDatabase(const QString& path)
{
    Database db = Database::create(path);
    db.execute(QStringLiteral("CREATE TABLE Zeilen (nr INTEGER PRIMARY KEY, text TEXT)"));
    db.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                              "INSERT INTO Zeilen SELECT i, i || hex(zeroblob(250)) FROM n")
                   .arg(Rows));
    pragmas(db, "PRAGMA cache_size = 5");
    return db;
}

void changeEveryRow(Database& db)
{
    db.execute(QStringLiteral("UPDATE Zeilen SET text = 'neu' || text"));
}

// How many rows hold the changed text; -1 when the file is damaged.
int changedRows(const Database& db)
{
    if (db.scalar(QStringLiteral("PRAGMA integrity_check")).toString() != QStringLiteral("ok"))
        return -1;
    return db.scalar(QStringLiteral("SELECT count(*) FROM Zeilen WHERE text LIKE 'neu%'")).toInt();
}

QByteArray digest(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

struct Ending {
    const char* name;
    const char* sql; // after the change, inside the transaction
    int changed;     // rows changed afterwards
};

void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << ending.name;
}

class TransactionEnding : public ::testing::TestWithParam<Ending>
{
};

TEST_P(TransactionEnding, ATransactionLargerThanTheCacheEndsAsItWasEnded)
{
    zv::test::TempFolder folder;
    const QString path = folder.file(QStringLiteral("firma.mdb"));
    {
        Database db = filledDatabase(path);
        db.execute(QStringLiteral("BEGIN IMMEDIATE"));
        db.execute(QStringLiteral("SAVEPOINT vorher"));
        changeEveryRow(db);
        db.execute(QString::fromLatin1(GetParam().sql));
        if (sqlite3_get_autocommit(db.handle()) == 0)
            db.execute(QStringLiteral("COMMIT"));
        EXPECT_EQ(changedRows(db), GetParam().changed) << "on the connection that wrote";
    }
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
    EXPECT_EQ(changedRows(Database::open(path)), GetParam().changed) << "opened again";
}

INSTANTIATE_TEST_SUITE_P(Endings, TransactionEnding,
                         ::testing::Values(Ending{"Commit", "RELEASE vorher", Rows},
                                           Ending{"Rollback", "ROLLBACK", 0},
                                           Ending{"RollbackToSavepoint", "ROLLBACK TO vorher", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Crash {
    const char* name;
    const char* pragmas; // of the connection before its transaction
    bool committed;      // the files are taken after the commit, else in the midst of the transaction
};

void PrintTo(const Crash& crash, std::ostream* out)
{
    *out << crash.name;
}

class CrashCopy : public ::testing::TestWithParam<Crash>
{
};

// The files are copied as they stand (what the system holds of them is what a crash of the program
// leaves); opening the copy rolls back what its journal tells.
TEST_P(CrashCopy, TheFilesAsTheyStandComeBackToTheLastCommit)
{
    zv::test::TempFolder folder;
    const QString path = folder.file(QStringLiteral("firma.mdb"));
    const QString copy = folder.file(QStringLiteral("kopie.mdb"));
    Database db = filledDatabase(path);
    pragmas(db, GetParam().pragmas);
    const QByteArray before = digest(path);
    db.execute(QStringLiteral("BEGIN IMMEDIATE"));
    changeEveryRow(db);
    if (GetParam().committed)
        db.execute(QStringLiteral("COMMIT"));
    ASSERT_NE(digest(path), before) << "the database was written before the copy";
    ASSERT_TRUE(QFile::copy(path, copy));
    if (QFile::exists(path + QStringLiteral("-journal"))) {
        ASSERT_TRUE(QFile::copy(path + QStringLiteral("-journal"), copy + QStringLiteral("-journal")));
    }
    EXPECT_EQ(changedRows(Database::open(copy)), GetParam().committed ? Rows : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Crashes, CrashCopy,
    ::testing::Values(Crash{"InTheTransaction", "PRAGMA synchronous = FULL", false},
                      Crash{"InTheTransactionWithoutSyncs", "PRAGMA synchronous = OFF", false},
                      Crash{"AfterTheCommitOfAKeptJournal",
                            "PRAGMA journal_mode = PERSIST; PRAGMA synchronous = OFF", true},
                      Crash{"AfterTheCommitOfAFileHeldAlone",
                            "PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = OFF", true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace gathered
} // namespace
} // namespace zv::db
