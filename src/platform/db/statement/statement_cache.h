#pragma once

#include "platform/db/statement/sqlite_statement.h"
#include "platform/db/statement/statement_pool.h"

#include <QHash>
#include <QString>
#include <memory>

namespace zv::db::detail
{

// The statement of `sql`, or nothing when `sql` holds more than one statement.
std::unique_ptr<Statement> compileOne(sqlite3* handle, const QString& sql);

// Prepared statements of one connection by their SQL text, so repeated commands are compiled once.
class StatementCache
{
  public:
    // With `pool` the statements come from there (and go back there when dropped).
    explicit StatementCache(sqlite3* handle, std::shared_ptr<StatementPool> pool = {})
        : handle_(handle), pool_(std::move(pool))
    {
    }
    // The cached statement for `sql`, or nothing when `sql` holds more than one statement.
    Statement* find(const QString& sql);
    void clear()
    {
        statements_.clear();
        last_ = nullptr;
    }
    const std::shared_ptr<StatementPool>& pool() const { return pool_; }

  private:
    static constexpr int kMaxStatements = 200;
    sqlite3* handle_;
    std::shared_ptr<StatementPool> pool_;
    QHash<QString, std::shared_ptr<Statement>> statements_;
    // The statement found last, looked for first: a command run for many rows is found without
    // hashing its text each time.
    QString lastSql_;
    Statement* last_ = nullptr;
};

// Runs every statement of a script, binding `params` to the first one; returns the rows changed.
int runScript(sqlite3* handle, const QString& sql, const QVariantList& params);

} // namespace zv::db::detail
