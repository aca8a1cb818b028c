#pragma once

#include "platform/foreign/foreign_table.h"

struct sqlite3;
struct sqlite3_value;

namespace zv::foreign
{

// A firm database of this program (or any SQLite file), opened read-only and immutable: nothing
// is written, locked or recovered, also no journal of an earlier crash.
class SqliteSource : public ForeignSource
{
  public:
    explicit SqliteSource(const QString& path); // 3343 when SQLite can not read it
    ~SqliteSource() override;
    SqliteSource(const SqliteSource&) = delete;
    SqliteSource& operator=(const SqliteSource&) = delete;

    std::vector<ForeignTableInfo> tables() const override;
    std::unique_ptr<ForeignTable> openTable(const QString& name) const override;

    const QString& path() const { return path_; }

  private:
    QString path_;
    sqlite3* db_ = nullptr;
};

bool looksLikeSqlite(const QByteArray& firstBytes);

// A cell of a SQLite table as the table reader gives it for a field of that type (see ForeignTable):
// a whole number of a Double field as double, a date text of a Date field as its date, any other
// text as QString.
QVariant sqliteCellValue(sqlite3_value* cell, ForeignType type);

} // namespace zv::foreign
