#pragma once

#include "customer_rows.h"

#include <QString>
#include <cstdint>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zv::bench
{

// The benchmark's work written directly against the SQLite C API, as a careful programmer
// would do it without the layer: one prepared statement per kind of work, UTF-8 straight from
// SQLite, the ordered row ids in a vector and rows fetched by id, as a browsable cursor must.
class RawCases
{
  public:
    explicit RawCases(const QString& path); // an existing file with the customer table
    ~RawCases();
    RawCases(const RawCases&) = delete;
    RawCases& operator=(const RawCases&) = delete;

    void insert(long count);
    void openSortMoveLast();
    long long moveNextAll(); // returns a checksum of the fields read
    // For comparison only: the five fields straight from one sorted SELECT (no cursor).
    long long streamAll();
    long findFirstLast(); // returns the position found

  private:
    void fetch(std::int64_t rowid);
    sqlite3* db_ = nullptr;
    sqlite3_stmt* fetch_ = nullptr;
    std::vector<std::int64_t> keys_;
};

} // namespace zv::bench
