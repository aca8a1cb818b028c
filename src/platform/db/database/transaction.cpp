#include "platform/db/database/database.h"

#include <sqlite3.h>
#include <string>

namespace zv::db
{

namespace
{

// The cache size SQLite gives for "PRAGMA cache_size" (negative: KiB), 0 when it cannot tell.
int cacheSize(sqlite3* handle)
{
    sqlite3_stmt* stmt = nullptr;
    int size = 0;
    if (sqlite3_prepare_v2(handle, "PRAGMA cache_size", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        size = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    return size;
}

void setCacheSizeKiB(sqlite3* handle, int kib)
{
    // Only a speed: a failure leaves the size as it was.
    sqlite3_exec(handle, ("PRAGMA cache_size = -" + std::to_string(kib)).c_str(), nullptr, nullptr, nullptr);
}

} // namespace

// The outermost guard starts as a writer (BEGIN IMMEDIATE): it waits for another program's write to
// end (the busy wait) before it reads, instead of reading first and being refused at its first write
// while the other program writes. It has no savepoint name. Guards inside it nest strictly (scopes),
// so one savepoint name serves all: SQLite releases and rolls back the innermost savepoint of a name.
// An outermost guard of the connection's own tables alone starts as a reader (BEGIN).
//
// While it lasts, a connection at its own cache size gets the larger cache of a writer: the pages
// the transaction changes stay in memory until it ends. In the small cache a transaction that
// changes more pages than it holds (an import, whose rows go to many places of every index) writes
// pages out and reads them back every few hundred rows. A size chosen by the caller stays.
Transaction::Transaction(Database& db, Writes writes) : db_(db)
{
    if (sqlite3_get_autocommit(db.handle()) != 0) {
        if (writes == Writes::ConnectionTables) {
            // No writer's lock on the file, no larger cache: only pages of the connection's own
            // tables change.
            db_.execute(QStringLiteral("BEGIN"));
            return;
        }
        db_.execute(QStringLiteral("BEGIN IMMEDIATE"));
        if (cacheSize(db_.handle()) == -Database::kCacheSizeKiB) {
            setCacheSizeKiB(db_.handle(), Database::kWritingCacheSizeKiB);
            cacheRaised_ = true;
        }
        return;
    }
    savepoint_ = QStringLiteral("zv_transaction");
    db_.execute(QStringLiteral("SAVEPOINT ") + savepoint_);
}

Transaction::~Transaction()
{
    if (done_ || !db_.isOpen())
        return;
    try {
        if (savepoint_.isEmpty()) {
            if (sqlite3_get_autocommit(db_.handle()) == 0)
                end("ROLLBACK");
            else
                restoreCache();
            return;
        }
        db_.execute(QStringLiteral("ROLLBACK TO ") + savepoint_);
        db_.execute(QStringLiteral("RELEASE ") + savepoint_);
    } catch (const DbError&) {
        // Nothing sensible is left to do in a destructor; SQLite has rolled back already.
    }
}

void Transaction::commit()
{
    if (done_)
        return;
    if (savepoint_.isEmpty())
        end("COMMIT");
    else
        db_.execute(QStringLiteral("RELEASE ") + savepoint_);
    done_ = true;
}

// Ends the outermost transaction; the cache is the connection's own again once the transaction is
// over (its changed pages written), also when SQLite ended it on an error.
void Transaction::end(const char* sql)
{
    try {
        db_.execute(QString::fromLatin1(sql));
    } catch (...) {
        if (sqlite3_get_autocommit(db_.handle()) != 0)
            restoreCache();
        throw;
    }
    restoreCache();
}

void Transaction::restoreCache()
{
    if (cacheRaised_)
        setCacheSizeKiB(db_.handle(), Database::kCacheSizeKiB);
    cacheRaised_ = false;
}

} // namespace zv::db
