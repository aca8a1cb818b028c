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
    explicit LayerCases(const QString& path) : path_(path), db_(zv::db::Database::open(path)) {}
    // A new connection to the file, with nothing compiled or kept yet: for a cold opening.
    void reconnect()
    {
        dynaset_.reset();
        db_ = zv::db::Database::open(path_);
    }
    void insert(long count);
    void openSortMoveLast();
    Visited moveNextAll();
    long findFirstLast();
    void closeDynaset() { dynaset_.reset(); }

  private:
    QString path_;
    zv::db::Database db_;
    std::unique_ptr<zv::db::Recordset> dynaset_;
};

} // namespace zv::bench
