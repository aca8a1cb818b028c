#include "platform/db/statement/row_buffer.h"

#include <sqlite3.h>

namespace zv::db::detail
{

void RowBuffer::load(sqlite3_stmt* stmt, int columnCount, int firstColumn)
{
    cells_.resize(columnCount);
    bytes_.clear();
    for (int i = 0; i < columnCount; ++i) {
        const CellView view = columnCell(stmt, firstColumn + i);
        Cell& cell = cells_[i];
        cell.storage = view.storage;
        cell.integer = view.integer;
        cell.real = view.real;
        cell.offset = bytes_.size();
        cell.size = view.size;
        if (view.size > 0)
            bytes_.append(view.bytes, view.size);
    }
}

CellView RowBuffer::cell(int column) const
{
    const Cell& cell = cells_.at(column);
    CellView view;
    view.storage = cell.storage;
    view.integer = cell.integer;
    view.real = cell.real;
    view.bytes = bytes_.data() + cell.offset;
    view.size = cell.size;
    return view;
}

} // namespace zv::db::detail
