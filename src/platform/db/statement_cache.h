#pragma once

#include "platform/db/sqlite_statement.h"

#include <QHash>
#include <QString>
#include <memory>

namespace zv::db::detail
{

// Prepared statements of one connection by their SQL text, so repeated commands are compiled once.
class StatementCache
{
  public:
    explicit StatementCache(sqlite3* handle) : handle_(handle) {}
    // The cached statement for `sql`, or nothing when `sql` holds more than one statement.
    Statement* find(const QString& sql);
    void clear() { statements_.clear(); }

  private:
    static constexpr int kMaxStatements = 200;
    sqlite3* handle_;
    QHash<QString, std::shared_ptr<Statement>> statements_;
};

// Runs every statement of a script, binding `params` to the first one; returns the rows changed.
int runScript(sqlite3* handle, const QString& sql, const QVariantList& params);

} // namespace zv::db::detail
