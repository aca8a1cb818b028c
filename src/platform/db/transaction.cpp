#include "platform/db/database.h"

namespace zv::db
{

// Guards nest strictly (scopes), so one savepoint name serves all: SQLite releases and rolls back
// the innermost savepoint of a name.
Transaction::Transaction(Database& db) : db_(db), savepoint_(QStringLiteral("zv_transaction"))
{
    db_.execute(QStringLiteral("SAVEPOINT ") + savepoint_);
}

Transaction::~Transaction()
{
    if (done_ || !db_.isOpen())
        return;
    try {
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
    db_.execute(QStringLiteral("RELEASE ") + savepoint_);
    done_ = true;
}

} // namespace zv::db
