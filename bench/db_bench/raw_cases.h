#pragma once

#include "customer_rows.h"

#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zv::bench
{

// The benchmark's work written directly against the SQLite C API, as a careful programmer
// would do it without the layer, with the same lazy reads as a browsable cursor: the rows
// counted, the ordered row ids read in windows along the sort's index, the rows fetched by id in
// blocks of the fields used; one prepared statement per kind of work, compiled at its first use
// (as the layer compiles its statements when a record set first needs them), UTF-8 straight from
// SQLite.
class RawCases
{
  public:
    explicit RawCases(const QString& path); // an existing file with the customer table
    ~RawCases();
    RawCases(const RawCases&) = delete;
    RawCases& operator=(const RawCases&) = delete;

    // A new connection to the file, with nothing compiled or cached yet: for a cold opening.
    void reconnect();
    void insert(long count);
    void openSortMoveLast();
    Visited moveNextAll();
    // For comparison only: the five fields straight from one sorted SELECT (no cursor).
    long long streamAll();
    long findFirstLast(); // returns the position found

  private:
    static constexpr int kBlock = 64;
    void connect();
    void disconnect();
    sqlite3_stmt* prepared(sqlite3_stmt*& stmt, const char* sql); // compiled at its first use
    sqlite3_stmt* blockStatement();
    void fetch(std::int64_t rowid);
    // The next window of ids: after the last one read, or from the first row.
    std::vector<std::int64_t> window(bool after);
    QString path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* fetch_ = nullptr;
    sqlite3_stmt* next_ = nullptr;  // the ids after the sort values of a row
    sqlite3_stmt* first_ = nullptr; // the first ids
    sqlite3_stmt* block_ = nullptr; // the used fields of 64 rows by id
    std::array<std::string, 4> lastValues_;
    std::int64_t lastKey_ = 0;
    long count_ = 0;
    std::int64_t last_ = 0;
};

} // namespace zv::bench
