#pragma once

#include "platform/db/statement/sqlite_statement.h"

#include <string>
#include <vector>

namespace zv::db::detail
{

// A copy of one fetched row in one reused byte buffer: no allocation per row or column once the
// buffer has grown; values become QVariants only when a field is read.
class RowBuffer
{
  public:
    // Copies `columnCount` columns of the statement's current row, from `firstColumn` on.
    void load(sqlite3_stmt* stmt, int columnCount, int firstColumn = 0);
    void clear() { cells_.clear(); }
    CellView cell(int column) const;

  private:
    struct Cell {
        int storage;
        std::int64_t integer;
        double real;
        std::size_t offset;
        int size;
    };
    std::vector<Cell> cells_;
    std::string bytes_;
};

} // namespace zv::db::detail
