#pragma once

#include "platform/db/row_buffer.h"
#include "platform/db/sqlite_statement.h"

#include <cstdint>
#include <vector>

namespace zv::db::detail
{

// Reads the rows of a keyset by row id. A row read on its own costs a read transaction of its
// own (file locks and checks); so when the reads go through the keyset in sequence, the next
// block of rows in that direction is read in one statement. Rows read stay valid while nothing
// was written on this connection and the file is unchanged.
class RowFetcher
{
  public:
    RowFetcher(sqlite3* handle, const QString& tableSql, const QString& columnList, int columnCount);
    // The row with id keys[position]; 3167 when it no longer exists.
    const RowBuffer& row(const std::vector<std::int64_t>& keys, std::ptrdiff_t position);
    void invalidate();
    void release(); // finalizes the statements (before the table they read goes)

  private:
    static constexpr int kBlockSize = 64;
    bool cacheValid();
    const RowBuffer& readSingle(std::int64_t key);
    void readBlock(const std::vector<std::int64_t>& keys, std::ptrdiff_t position, bool forward);

    sqlite3* handle_;
    int columnCount_;
    Statement single_;
    Statement block_;
    RowBuffer singleRow_;
    std::int64_t singleKey_ = 0;
    bool singleLoaded_ = false;
    std::vector<std::int64_t> blockKeys_;
    std::vector<RowBuffer> blockRows_;
    std::vector<char> blockFound_;
    std::ptrdiff_t lastPosition_ = -2;
    std::int64_t changes_ = -1;
    std::uint32_t dataVersion_ = 0;
};

} // namespace zv::db::detail
