#include "platform/db/statement/statement_pool.h"

#include "platform/db/core/db_error.h"
#include "platform/db/statement/statement_cache.h"

#include <sqlite3.h>

namespace zv::db::detail
{

std::shared_ptr<Statement> StatementPool::take(const QString& sql)
{
    dropWhenSchemaChanged();
    std::unique_ptr<Statement> statement;
    if (const auto found = kept_.find(sql); found != kept_.end()) {
        statement = std::make_unique<Statement>(std::move(found->second));
        kept_.erase(found);
    } else {
        statement = compileOne(handle_, sql);
        if (!statement)
            return nullptr;
    }
    std::weak_ptr<StatementPool> pool = weak_from_this();
    return std::shared_ptr<Statement>(statement.release(), [pool, sql, version = version_](Statement* used) {
        std::unique_ptr<Statement> owned(used);
        if (const std::shared_ptr<StatementPool> alive = pool.lock())
            alive->giveBack(sql, std::move(owned), version);
    });
}

void StatementPool::giveBack(const QString& sql, std::unique_ptr<Statement> statement, std::int64_t version)
{
    // A schema change seen since it was taken: compiled for the former schema.
    if (closed_ || version != version_ || kept_.size() >= kMaxKept)
        return; // finalized
    statement->reset();
    kept_.emplace(sql, std::move(*statement));
}

std::optional<long> StatementPool::keptCount(const QString& key)
{
    // Reading the schema's version begins a read of the file: the file's version is current then.
    dropWhenSchemaChanged();
    const auto found = counts_.constFind(key);
    if (found == counts_.constEnd() || !(found->state == FileState::of(handle_)))
        return std::nullopt;
    return found->count;
}

void StatementPool::keepCount(const QString& key, long count)
{
    if (counts_.size() >= kMaxCounts)
        counts_.clear();
    counts_.insert(key, {FileState::of(handle_), count}); // as of the read that counted
}

std::optional<std::vector<std::int64_t>> StatementPool::keptIds(const QString& key)
{
    dropWhenSchemaChanged(); // begins a read: the file's version is current then
    const auto found = idLists_.constFind(key);
    if (found == idLists_.constEnd() || !(found->state == FileState::of(handle_)))
        return std::nullopt;
    return found->ids;
}

void StatementPool::keepIds(const QString& key, const std::vector<std::int64_t>& ids)
{
    if (ids.size() > kMaxKeptIds)
        return;
    if (idLists_.size() >= kMaxIdLists)
        idLists_.clear();
    idLists_.insert(key, {FileState::of(handle_), ids}); // as of the read that gave them
}

std::shared_ptr<const OpeningPlan> StatementPool::keptPlan(const QString& key)
{
    dropWhenSchemaChanged();
    return plans_.value(key);
}

void StatementPool::keepPlan(const QString& key, std::shared_ptr<const OpeningPlan> plan, std::int64_t schema)
{
    dropWhenSchemaChanged();
    if (version_ != schema)
        return; // worked out over a schema that changed meanwhile
    if (plans_.size() >= kMaxPlans)
        plans_.clear();
    plans_.insert(key, std::move(plan));
}

std::optional<QString> StatementPool::keptTableName(const QString& name)
{
    dropWhenSchemaChanged();
    const auto found = tableNames_.constFind(name);
    if (found == tableNames_.constEnd())
        return std::nullopt;
    return *found;
}

void StatementPool::keepTableName(const QString& name, const QString& found, std::int64_t schema)
{
    dropWhenSchemaChanged();
    if (version_ != schema)
        return;
    if (tableNames_.size() >= kMaxTableNames)
        tableNames_.clear();
    tableNames_.insert(name, found);
}

QString StatementPool::tableCountKey(const QString& tableSql)
{
    return readKey(QStringLiteral("SELECT count(*) FROM ") + tableSql, {});
}

QString StatementPool::readKey(QString sql, const QVariantList& params)
{
    for (const QVariant& value : params)
        sql += QStringLiteral("\n%1:%2").arg(value.typeId()).arg(value.toString());
    return sql;
}

Statement& StatementPool::readScopeStatement(bool begin)
{
    if (closed_)
        throw jetError(err::General, QStringLiteral("database not open"));
    Statement& statement = begin ? beginReads_ : endReads_;
    if (!statement.isValid())
        statement =
            Statement(handle_, begin ? QStringLiteral("BEGIN DEFERRED") : QStringLiteral("COMMIT"), true);
    return statement;
}

void StatementPool::close()
{
    closed_ = true;
    clear();
    schemaVersion_ = Statement();
    beginReads_ = Statement();
    endReads_ = Statement();
}

void StatementPool::dropWhenSchemaChanged()
{
    if (!schemaVersion_.isValid())
        schemaVersion_ = Statement(handle_, QStringLiteral("PRAGMA schema_version"), true);
    ResetGuard guard(schemaVersion_);
    const std::int64_t version = schemaVersion_.step() ? schemaVersion_.int64(0) : -1;
    if (version != version_)
        clear();
    version_ = version;
}

std::shared_ptr<Statement> takeStatement(sqlite3* handle, const std::shared_ptr<StatementPool>& pool,
                                         const QString& sql)
{
    if (!pool)
        return std::make_shared<Statement>(handle, sql, true);
    std::shared_ptr<Statement> statement = pool->take(sql);
    if (!statement)
        throw jetError(err::General, QStringLiteral("one statement expected: ") + sql);
    return statement;
}

} // namespace zv::db::detail
