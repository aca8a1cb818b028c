#pragma once

#include "platform/db/statement/sqlite_statement.h"

#include <QByteArray>
#include <QVariant>

namespace zv::db::detail
{

// A Seek key value converted the way the column stores it (an owned CellView).
class KeyCell
{
  public:
    KeyCell(const QVariant& value, FieldType type);
    CellView view() const;

  private:
    CellView cell_;
    QByteArray bytes_;
};

// SQLite's order of stored values: Null, then numbers, then texts (German collation for text
// fields, bytes for dates), then blobs.
int compareCells(const CellView& a, const CellView& b, FieldType type);

} // namespace zv::db::detail
