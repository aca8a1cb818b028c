#pragma once

#include "customer_rows.h"
#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"

#include <memory>

namespace zv::bench
{

// The benchmark's work through the database layer, as the program does it.
class LayerCases
{
  public:
    explicit LayerCases(const QString& path) : db_(zv::db::Database::open(path)) {}
    void insert(long count);
    void openSortMoveLast();
    Visited moveNextAll();
    long findFirstLast();
    void closeDynaset() { dynaset_.reset(); }

  private:
    zv::db::Database db_;
    std::unique_ptr<zv::db::Recordset> dynaset_;
};

} // namespace zv::bench
