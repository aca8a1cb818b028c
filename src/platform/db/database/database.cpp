#include "platform/db/database/database.h"

#include "platform/db/condition/jet_condition.h"
#include "platform/db/core/gathered_journal.h"
#include "platform/db/core/german_collation.h"
#include "platform/db/core/schema_names.h"
#include "platform/db/core/sql_name.h"
#include "platform/db/database/lock_wait.h"
#include "platform/db/statement/sqlite_statement.h"
#include "platform/db/statement/statement_cache.h"

#include <QFile>
#include <QFileInfo>
#include <optional>
#include <sqlite3.h>
#include <vector>

namespace zv::db
{

using detail::ResetGuard;
using detail::Statement;

namespace
{

// SQLite's own page cache per connection, at SQLite's default size, and no memory map: the pages
// come from the system's file cache. A larger cache or a map costs a page fault for each page at
// its first reading, which at the first opening of a large file (a count walks a whole index)
// costs more than the copies they save afterwards.
constexpr std::int64_t kMemoryMapBytes = 0;
constexpr std::int32_t kApplicationId = 0x5A56444Bu; // "ZVDB", marks files this layer created

bool hasSqliteHeader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    static const QByteArray header("SQLite format 3\0", 16);
    return file.read(header.size()) == header;
}

// Reads the schema, so a file that is no database fails now and not at the first query.
void probeFormat(sqlite3* handle, const QString& path)
{
    sqlite3_stmt* probe = nullptr;
    int rc = sqlite3_prepare_v2(handle, "SELECT count(*) FROM sqlite_master", -1, &probe, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(probe);
    sqlite3_finalize(probe);
    if (rc == SQLITE_ROW)
        return;
    const int primary = rc & 0xFF;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
        throw jetError(err::UnrecognizedFormat, path);
    detail::throwSqliteError(handle, rc, path);
}

void configure(sqlite3* handle, const QString& path, bool exclusive)
{
    sqlite3_extended_result_codes(handle, 1);
    // A file opened exclusively is one program's alone: another program holding it is reported at
    // once instead of waited for (it lets go only when it closes the file).
    if (!exclusive)
        waitForLocks(handle);
    registerGermanCollation(handle);
    registerJetFunctions(handle);
    probeFormat(handle, path);
    QString pragmas = QStringLiteral("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; "
                                     "PRAGMA cache_size = -%1; PRAGMA temp_store = MEMORY; "
                                     "PRAGMA mmap_size = %2;")
                          .arg(Database::kCacheSizeKiB)
                          .arg(kMemoryMapBytes);
    if (exclusive)
        pragmas += QStringLiteral("PRAGMA locking_mode = EXCLUSIVE;");
    detail::runScript(handle, pragmas, {});
}

// The field type of each result column by its declared type (none for an expression); the same for
// every row of a statement.
std::vector<std::optional<FieldType>> declaredTypes(const Statement& statement)
{
    std::vector<std::optional<FieldType>> types;
    for (int i = 0; i < statement.columnCount(); ++i) {
        const char* declared = sqlite3_column_decltype(statement.get(), i);
        types.push_back(declared
                            ? std::optional(detail::fieldOfDeclared({}, QString::fromUtf8(declared)).type)
                            : std::nullopt);
    }
    return types;
}

QVariantList rowValues(const Statement& statement, const std::vector<std::optional<FieldType>>& types)
{
    QVariantList values;
    values.reserve(qsizetype(types.size()));
    for (std::size_t i = 0; i < types.size(); ++i)
        values << detail::columnValue(statement.get(), int(i), types[i]);
    return values;
}

} // namespace

QVariant Row::value(const QString& name) const
{
    for (int i = 0; i < names.size(); ++i) {
        if (detail::sameName(names.at(i), name))
            return values.value(i);
    }
    throw jetError(err::ItemNotFound, name);
}

Database::Database(sqlite3* handle, QString path)
    : handle_(handle), path_(std::move(path)), statements_(std::make_unique<detail::StatementCache>(
                                                   handle, std::make_shared<detail::StatementPool>(handle)))
{
}

Database::~Database()
{
    close();
}

Database::Database(Database&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), path_(std::move(other.path_)),
      statements_(std::move(other.statements_))
{
}

Database& Database::operator=(Database&& other) noexcept
{
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, nullptr);
        path_ = std::move(other.path_);
        statements_ = std::move(other.statements_);
    }
    return *this;
}

void Database::close()
{
    if (statements_)
        statements_->pool()->close(); // statements of record sets still open are finalized as they go
    statements_.reset();
    if (handle_) {
        // Record sets still open keep the connection until they go (they must not be used then).
        sqlite3_close_v2(handle_);
        handle_ = nullptr;
    }
}

Database Database::connect(const QString& path, int openFlags, bool exclusive)
{
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, openFlags,
                                   detail::gatheredJournalVfs());
    Database db(handle, path);
    if (rc != SQLITE_OK)
        detail::throwSqliteError(handle, rc, path);
    configure(handle, path, exclusive);
    return db;
}

Database Database::create(const QString& path)
{
    // NewOnly refuses an existing file atomically, so nothing is ever overwritten.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (QFileInfo::exists(path))
            throw jetError(err::DatabaseExists, path);
        throw jetError(err::General, file.errorString() + QStringLiteral(": ") + path);
    }
    file.close();
    try {
        Database db = connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, false);
        // Writes the file header, so the new file is a database even before its first table.
        db.execute(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId));
        return db;
    } catch (...) {
        QFile::remove(path);
        throw;
    }
}

Database Database::open(const QString& path, bool exclusive)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        throw jetError(err::FileNotFound, path);
    if (!hasSqliteHeader(path))
        throw jetError(err::UnrecognizedFormat, path);
    return connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, exclusive);
}

void Database::requireOpen() const
{
    if (!handle_)
        throw jetError(err::General, QStringLiteral("database not open"));
}

int Database::execute(const QString& sql, const QVariantList& params)
{
    requireOpen();
    Statement* statement = statements_->find(sql);
    if (!statement)
        return detail::runScript(handle_, sql, params);
    ResetGuard guard(*statement);
    statement->bindAll(params);
    while (statement->step()) {
    }
    return sqlite3_changes(handle_);
}

detail::Statement& Database::preparedQuery(const QString& sql, const QVariantList& params) const
{
    requireOpen();
    Statement* statement = statements_->find(sql);
    if (!statement)
        throw jetError(err::General, QStringLiteral("one statement expected: ") + sql);
    statement->bindAll(params);
    return *statement;
}

std::vector<Row> Database::query(const QString& sql, const QVariantList& params) const
{
    Statement& statement = preparedQuery(sql, params);
    ResetGuard guard(statement);
    std::vector<Row> rows;
    QStringList names;
    for (int i = 0; i < statement.columnCount(); ++i)
        names << statement.columnName(i);
    const std::vector<std::optional<FieldType>> types = declaredTypes(statement);
    while (statement.step())
        rows.push_back(Row{names, rowValues(statement, types)});
    return rows;
}

QVariant Database::scalar(const QString& sql, const QVariantList& params) const
{
    Statement& statement = preparedQuery(sql, params);
    ResetGuard guard(statement);
    if (!statement.step() || statement.columnCount() == 0)
        return {};
    return rowValues(statement, declaredTypes(statement)).value(0);
}

long Database::rowCount(const QString& table) const
{
    const QString tableSql = quotedName(table);
    const std::shared_ptr<detail::StatementPool>& pool = statements_ ? statements_->pool() : nullptr;
    const QString key = detail::StatementPool::tableCountKey(tableSql);
    if (pool) {
        if (const std::optional<long> kept = pool->keptCount(key))
            return *kept;
    }
    const long counted = long(scalar(QStringLiteral("SELECT count(*) FROM ") + tableSql).toLongLong());
    if (pool)
        pool->keepCount(key, counted);
    return counted;
}

void Database::forEachRow(const QString& sql, const QVariantList& params,
                          const std::function<void(sqlite3_stmt*)>& visit) const
{
    Statement& statement = preparedQuery(sql, params);
    ResetGuard guard(statement);
    while (statement.step())
        visit(statement.get());
}

void Database::compact()
{
    requireOpen();
    statements_->clear();
    statements_->pool()->clear();
    detail::runScript(handle_, QStringLiteral("VACUUM"), {});
}

} // namespace zv::db
