#pragma once

#include "platform/db/recordset/keyset_recordset.h"

namespace zv::db::detail
{

// A table-type record set: all rows of one table in the order of its current index (none:
// the order the rows were added), with Seek on the index's leading fields. Rows added or edited
// through it move to where the index puts them.
class TableRecordset : public KeysetRecordset
{
  public:
    TableRecordset(sqlite3* handle, RecordSource source, QString table);

    void setIndex(const QString& originalIndexName) override;
    void Seek(const QString& op, const QVariantList& keys) override;

  protected:
    std::size_t positionForKey(std::int64_t rowid) const override;
    bool keepsOrderAfterEdit() const override { return !indexColumns_.empty(); }

  private:
    struct IndexColumn {
        int field;
        bool descending;
    };
    // Compares the index values of the row at `position` with `key` (its first key.size() fields),
    // in index order: <0 when the row comes first.
    int compareAt(std::size_t position, const std::vector<CellView>& key) const;
    // The first position whose row does not come before `key` (strict: comes after it).
    std::size_t boundary(const std::vector<CellView>& key, bool strict) const;
    void loadIndexValues(std::int64_t rowid) const;

    QString table_;
    std::vector<IndexColumn> indexColumns_;
    Statement indexFetch_;
    mutable RowBuffer indexRow_;
};

} // namespace zv::db::detail
