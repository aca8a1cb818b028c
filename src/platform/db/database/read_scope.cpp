#include "platform/db/database/read_scope.h"

#include "platform/db/database/database.h"

#include <sqlite3.h>

namespace zv::db
{

ReadScope::ReadScope(Database& db)
{
    if (!db.isOpen() || sqlite3_get_autocommit(db.handle()) == 0)
        return;
    db.execute(QStringLiteral("BEGIN DEFERRED")); // the lock is taken by the first read
    db_ = &db;
}

ReadScope::~ReadScope()
{
    if (!db_ || !db_->isOpen() || sqlite3_get_autocommit(db_->handle()) != 0)
        return;
    // Ended by COMMIT, never rolled back: nothing is lost should a write have slipped in. A COMMIT
    // of reads alone cannot fail for another program.
    try {
        db_->execute(QStringLiteral("COMMIT"));
    } catch (const DbError&) {
    }
}

} // namespace zv::db
