#pragma once

#include "platform/db/core/db_error.h"
#include "platform/db/core/table_def.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zv::db
{

class Recordset;
namespace detail
{
class Statement;
class StatementCache;
} // namespace detail

// One row of a plain query, columns by position and by name.
struct Row {
    QStringList names;
    QVariantList values;
    QVariant value(int pos) const { return values.value(pos); }
    QVariant value(const QString& name) const;
};

// What the file says about one of its tables (read back from the file, not from the definitions).
struct TableInfo {
    QString name;
    std::vector<FieldDef> fields;
    std::vector<IndexDef> indexes; // the schema's own indexes with their original names
};

// An open SQLite database with the original engine's behaviour (see README of this folder).
// Move-only; closing happens in the destructor.
class Database
{
  public:
    Database() = default;
    ~Database();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Creates a new, empty database file; fails when the file exists already.
    static Database create(const QString& path);
    // Opens an existing file: 3024 when it is missing, 3343 when it is no database of ours.
    static Database open(const QString& path, bool exclusive = false);

    bool isOpen() const { return handle_ != nullptr; }
    void close();
    const QString& path() const { return path_; }
    sqlite3* handle() const { return handle_; }

    // Schema.
    void createTable(const TableDef& table);
    // Adds an index of the schema (named after table and original name) or, with `extra`,
    // an index of our own that the original schema lacks (never mistaken for the schema's).
    void createIndex(const QString& table, const IndexDef& index, bool extra = false);
    // Makes an index of our own match `index`: created when missing, built again when its fields or
    // its uniqueness differ (a file made by an earlier version). True when something changed.
    bool ensureExtraIndex(const QString& table, const IndexDef& index);
    // Whether ensureExtraIndex would change nothing for any of `indexes` (table, index): each is
    // there in its shape or its table is missing. Reads the schema once for all of them.
    bool extraIndexesInPlace(const std::vector<std::pair<QString, IndexDef>>& indexes) const;
    bool tableExists(const QString& table) const;
    QStringList tableNames() const;                  // in creation order
    TableInfo tableInfo(const QString& table) const; // 3265 when the table is missing
    // The fields of tableInfo alone, without reading the indexes; 3265 when the table is missing.
    std::vector<FieldDef> tableFields(const QString& table) const;
    // The SQLite name of an index, chosen by table and original name (3265 when missing).
    QString sqliteIndexName(const QString& table, const QString& originalName) const;

    // SQLite SQL with bound parameters; an empty text parameter is bound as Null.
    // Returns the number of rows changed.
    int execute(const QString& sql, const QVariantList& params = {});
    std::vector<Row> query(const QString& sql, const QVariantList& params = {}) const;
    // First column of the first row, or an invalid QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {}) const;
    // The number of rows of `table`, kept by the connection while the file is unchanged: a record
    // set over all of the table's rows opened afterwards takes it without counting again (counting
    // walks a whole index).
    long rowCount(const QString& table) const;
    // Steps the query's statement (prepared once per connection) and hands it to `visit` at each
    // row, which reads the cells it needs straight from SQLite (detail::columnCell): nothing is
    // copied or converted for it. `visit` must not run the same query again (its statement is in
    // use until the last row).
    void forEachRow(const QString& sql, const QVariantList& params,
                    const std::function<void(sqlite3_stmt*)>& visit) const;

    // Record sets.
    // A table record set: all rows, ordered by the current index (none: insertion order); Seek works on it.
    std::unique_ptr<Recordset> openTable(const QString& table);
    // A dynaset over a table or a SELECT (SQLite SQL written by the program, with params),
    // optionally narrowed by a Jet condition and ordered by a Jet sort text (both from stored
    // or user text: parsed and checked, never pasted into SQL).
    std::unique_ptr<Recordset> openDynaset(const QString& tableOrSelect, const QString& jetFilter = {},
                                           const QString& jetSort = {}, const QVariantList& params = {});

    // Rebuilds the file in place (SQLite VACUUM, atomic); the database stays open.
    void compact();

    // SQLite's own page cache of a connection (KiB); a transaction that writes has a larger one.
    static constexpr int kCacheSizeKiB = 2048;
    static constexpr int kWritingCacheSizeKiB = 16384;

  private:
    explicit Database(sqlite3* handle, QString path);
    static Database connect(const QString& path, int openFlags, bool exclusive);
    void requireOpen() const;
    detail::Statement& preparedQuery(const QString& sql, const QVariantList& params) const;
    sqlite3* handle_ = nullptr;
    QString path_;
    std::unique_ptr<detail::StatementCache> statements_; // prepared once, reused by execute/query
};

// Transaction guard: commit explicitly; the destructor rolls back what was not committed.
// Guards nest (savepoints).
class Transaction
{
  public:
    // What the outermost guard is to write: the file, or only the connection's own temporary tables
    // (a work table filled from the file), which no other program can write. The latter begins as a
    // reader: the file's lock is taken at its first read of the file and let go at its end, and the
    // connection keeps its cache size. It must not write the file.
    enum class Writes { File, ConnectionTables };

    explicit Transaction(Database& db, Writes writes = Writes::File);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

  private:
    void end(const char* sql);
    void restoreCache();
    Database& db_;
    QString savepoint_;
    bool done_ = false;
    bool cacheRaised_ = false;
};

} // namespace zv::db
