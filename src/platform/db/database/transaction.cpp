#include "platform/db/database/database.h"

#include <sqlite3.h>

namespace zv::db
{

// The outermost guard starts as a writer (BEGIN IMMEDIATE): it waits for another program's write to
// end (the busy wait) before it reads, instead of reading first and being refused at its first write
// while the other program writes. It has no savepoint name. Guards inside it nest strictly (scopes),
// so one savepoint name serves all: SQLite releases and rolls back the innermost savepoint of a name.
Transaction::Transaction(Database& db) : db_(db)
{
    if (sqlite3_get_autocommit(db.handle()) != 0) {
        db_.execute(QStringLiteral("BEGIN IMMEDIATE"));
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
                db_.execute(QStringLiteral("ROLLBACK"));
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
    db_.execute(savepoint_.isEmpty() ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + savepoint_);
    done_ = true;
}

} // namespace zv::db
