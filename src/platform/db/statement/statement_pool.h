#pragma once

#include "platform/db/core/file_state.h"
#include "platform/db/statement/sqlite_statement.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zv::db::detail
{

struct OpeningPlan; // what the record sets work out from the schema at an opening

// Compiled statements of one connection, kept by their SQL text for the next user: a record set
// takes the statements it needs when it opens and gives them back when it goes, so that opening
// it again compiles nothing. A statement taken is its taker's alone until it comes back; it comes
// back reset and without bindings. Statements kept are dropped when the file's schema changes (a
// statement compiled before tells the former columns until it runs), and so are statements taken
// before the change that come back after it; all are dropped when the connection closes, and
// statements given back after that are finalized.
class StatementPool : public std::enable_shared_from_this<StatementPool>
{
  public:
    explicit StatementPool(sqlite3* handle) : handle_(handle) {}
    StatementPool(const StatementPool&) = delete;
    StatementPool& operator=(const StatementPool&) = delete;

    // A statement of `sql` for the caller alone, back to the pool when the last copy of the
    // pointer goes; nothing when `sql` holds more than one statement.
    std::shared_ptr<Statement> take(const QString& sql);
    void clear()
    {
        kept_.clear();
        counts_.clear();
        idLists_.clear();
        plans_.clear();
        tableNames_.clear();
    }
    // The number of rows a count by `key` (its SQL and values) gave before, while the file is
    // unchanged since (neither this connection nor another wrote): a record set opened again over
    // the same rows need not count them again.
    std::optional<long> keptCount(const QString& key);
    void keepCount(const QString& key, long count);
    // Likewise the ordered row ids a read by `key` gave (lists of up to kMaxKeptIds ids): a record
    // set opened again over the same rows takes them without reading them again.
    std::optional<std::vector<std::int64_t>> keptIds(const QString& key);
    void keepIds(const QString& key, const std::vector<std::int64_t>& ids);
    // What a record set's opening by `key` worked out from the schema before (the table's name,
    // its fields, the translated filter and sort), while the schema is unchanged: a record set
    // opened again the same way looks nothing up and translates nothing again.
    std::shared_ptr<const OpeningPlan> keptPlan(const QString& key);
    // Kept only while the schema is still of `schema`, the version seen when the work began.
    void keepPlan(const QString& key, std::shared_ptr<const OpeningPlan> plan, std::int64_t schema);
    // The name as the file spells it of the table found before by `name`, while the schema is
    // unchanged.
    std::optional<QString> keptTableName(const QString& name);
    void keepTableName(const QString& name, const QString& found, std::int64_t schema);
    // The schema's version as last read (by take and the lookups of what is kept).
    std::int64_t schemaVersion() const { return version_; }
    // "BEGIN DEFERRED" (`begin`) or "COMMIT", compiled once, for the read scopes of the record sets.
    Statement& readScopeStatement(bool begin);
    // The key of a read or count by `sql` with `params` bound.
    static QString readKey(QString sql, const QVariantList& params);
    // The key of a count of all rows of a table (`tableSql` quoted, ready for SQL).
    static QString tableCountKey(const QString& tableSql);
    void close(); // before the connection closes

  private:
    static constexpr int kMaxKept = 64;
    static constexpr int kMaxCounts = 32;
    static constexpr int kMaxIdLists = 8;
    static constexpr std::size_t kMaxKeptIds = 65536;
    static constexpr int kMaxPlans = 64;
    static constexpr int kMaxTableNames = 256;
    void dropWhenSchemaChanged();
    void giveBack(const QString& sql, std::unique_ptr<Statement> statement, std::int64_t version);

    sqlite3* handle_;
    bool closed_ = false;
    std::unordered_multimap<QString, Statement> kept_;
    struct KeptCount {
        FileState state;
        long count;
    };
    QHash<QString, KeptCount> counts_;
    struct KeptIds {
        FileState state;
        std::vector<std::int64_t> ids;
    };
    QHash<QString, KeptIds> idLists_;
    QHash<QString, std::shared_ptr<const OpeningPlan>> plans_;
    QHash<QString, QString> tableNames_;
    Statement schemaVersion_;
    Statement beginReads_;
    Statement endReads_;
    std::int64_t version_ = -1;
};

// A statement of `sql` (one statement) for the caller alone: from `pool` where one is given.
std::shared_ptr<Statement> takeStatement(sqlite3* handle, const std::shared_ptr<StatementPool>& pool,
                                         const QString& sql);

} // namespace zv::db::detail
