#pragma once

#include "platform/foreign/foreign_table.h"

struct sqlite3;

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

  private:
    QString path_;
    sqlite3* db_ = nullptr;
};

bool looksLikeSqlite(const QByteArray& firstBytes);

} // namespace zv::foreign
