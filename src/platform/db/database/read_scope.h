#pragma once

struct sqlite3;

namespace zv::db
{

class Database;
namespace detail
{
class StatementPool;
}

// A run of reads of one connection that share one read of the file: the file's lock is taken once,
// at the first read, and let go when the scope ends, instead of once for every statement (each
// taking costs a few calls into the system, more than a small read itself); the reads see the file
// as it was then. For reads only, and short: while it lasts another program waits to write. Where
// a transaction of the connection is open already, the reads are part of it and the scope does
// nothing.
class ReadScope
{
  public:
    explicit ReadScope(Database& db);
    // For the record sets, with the statements kept by `statements` (none: compiled each time).
    ReadScope(sqlite3* handle, detail::StatementPool* statements);
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

  private:
    void begin(sqlite3* handle);
    void run(bool begin);

    sqlite3* handle_ = nullptr; // none: a transaction was open already
    detail::StatementPool* statements_ = nullptr;
    Database* db_ = nullptr;
};

} // namespace zv::db
