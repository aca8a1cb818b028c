/*
 * Opens plain SQLite connections with fixed settings and brackets their write transactions.
 * beginRawWriting and commitRawWriting belong together on one connection: the first switches to
 * the writing cache size, the second back to the reading one. A failing statement throws with
 * SQLite's message.
 */
#include "raw_connection.h"

#include "platform/db/database/database.h"

#include <QFile>
#include <sqlite3.h>
#include <stdexcept>
#include <string>

namespace zv::bench
{
namespace
{

void run(sqlite3* db, const std::string& sql)
{
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
}

std::string cacheSize(int kib)
{
    // SQLite reads a negative cache_size as KiB and a positive one as pages, so 2048 gives 2 MiB
    // whatever the page size.
    return "PRAGMA cache_size = -" + std::to_string(kib) + ";";
}

} // namespace

sqlite3* openRawConnection(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open can still hand back a handle, so the message is copied out before the
        // close frees it.
        const std::string error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error(error);
    }
    run(db, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; " +
                cacheSize(zv::db::Database::kCacheSizeKiB) + " PRAGMA temp_store = MEMORY;");
    return db;
}

void beginRawWriting(sqlite3* db)
{
    run(db, "BEGIN; " + cacheSize(zv::db::Database::kWritingCacheSizeKiB));
}

void commitRawWriting(sqlite3* db)
{
    run(db, "COMMIT; " + cacheSize(zv::db::Database::kCacheSizeKiB));
}

} // namespace zv::bench
