#include "platform/db/database/read_scope.h"

#include "platform/db/database/database.h"
#include "platform/db/statement/statement_pool.h"

#include <sqlite3.h>

namespace zv::db
{

ReadScope::ReadScope(Database& db) : db_(&db)
{
    begin(db.handle());
}

ReadScope::ReadScope(sqlite3* handle, detail::StatementPool* statements) : statements_(statements)
{
    begin(handle);
}

void ReadScope::begin(sqlite3* handle)
{
    if (!handle || sqlite3_get_autocommit(handle) == 0)
        return;
    handle_ = handle;
    run(true); // the lock is taken by the first read
    if (sqlite3_get_autocommit(handle) != 0)
        handle_ = nullptr; // refused (never, short of memory): the reads take their locks one by one
}

ReadScope::~ReadScope()
{
    // Ended by COMMIT, never rolled back: nothing is lost should a write have slipped in. A COMMIT
    // of reads alone cannot fail for another program.
    if (handle_ && sqlite3_get_autocommit(handle_) == 0)
        run(false);
}

void ReadScope::run(bool begin)
{
    // From statements compiled once where there are some.
    try {
        if (db_) {
            db_->execute(begin ? QStringLiteral("BEGIN DEFERRED") : QStringLiteral("COMMIT"));
        } else if (statements_) {
            detail::Statement& statement = statements_->readScopeStatement(begin);
            detail::ResetGuard guard(statement);
            statement.step();
        } else {
            sqlite3_exec(handle_, begin ? "BEGIN DEFERRED" : "COMMIT", nullptr, nullptr, nullptr);
        }
    } catch (const DbError&) {
    }
}

} // namespace zv::db
