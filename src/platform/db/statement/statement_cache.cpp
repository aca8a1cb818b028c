#include "platform/db/statement/statement_cache.h"

#include <sqlite3.h>

namespace zv::db::detail
{

namespace
{

bool isBlank(const QByteArray& utf8, int from)
{
    for (int i = from; i < utf8.size(); ++i) {
        const char c = utf8.at(i);
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != ';')
            return false;
    }
    return true;
}

// The same text in memory: one string and a copy of it that neither has changed since.
bool sameText(const QString& a, const QString& b)
{
    return a.isSharedWith(b) && a.constData() == b.constData() && a.size() == b.size();
}

} // namespace

std::unique_ptr<Statement> compileOne(sqlite3* handle, const QString& sql)
{
    const QByteArray utf8 = sql.toUtf8();
    int tail = 0;
    auto statement = std::make_unique<Statement>(handle, utf8, 0, &tail);
    if (!isBlank(utf8, tail))
        return nullptr;
    return statement;
}

Statement* StatementCache::find(const QString& sql)
{
    // A command run for many rows usually comes as the same string each time: its text is not
    // compared then (a copy of a string shares its text until either is changed).
    if (last_ && (sameText(sql, lastSql_) || sql == lastSql_))
        return last_;
    const auto found = statements_.constFind(sql);
    if (found != statements_.constEnd()) {
        lastSql_ = sql;
        last_ = found.value().get();
        return last_;
    }
    std::shared_ptr<Statement> statement = pool_ ? pool_->take(sql) : compileOne(handle_, sql);
    if (!statement)
        return nullptr;
    if (statements_.size() >= kMaxStatements)
        statements_.clear();
    statements_.insert(sql, statement);
    lastSql_ = sql;
    last_ = statement.get();
    return last_;
}

int runScript(sqlite3* handle, const QString& sql, const QVariantList& params)
{
    const QByteArray utf8 = sql.toUtf8();
    int offset = 0;
    int changed = 0;
    bool first = true;
    while (!isBlank(utf8, offset)) {
        int tail = 0;
        Statement statement(handle, utf8, offset, &tail);
        offset = tail;
        if (!statement.isValid())
            continue;
        if (first)
            statement.bindAll(params);
        first = false;
        while (statement.step()) {
        }
        changed += sqlite3_changes(handle);
    }
    return changed;
}

} // namespace zv::db::detail
