#pragma once

#include "masterdata/kinds/masterdata_kind.h"

#include <QString>

// Which records of one kind of master data a print or a serial mail takes: the current record (by
// its key), every record that a filter selects (no filter: all of them), or the records marked for
// printing (Statist1 set in the marking grid), each in an order. The windows build one; the runs
// read it instead of the global hand-over.
namespace zv
{

class RowSelection
{
  public:
    enum class Scope { Current, Filtered, Marked };

    // The record shown in a window; an empty key: none is current.
    static RowSelection current(const MasterDataKind& kind, const QString& key);
    // `filter` is a stored or built condition in the database engine's filter syntax; `sort` a sort
    // text of bracketed field names.
    static RowSelection filtered(const MasterDataKind& kind, const QString& filter, const QString& sort);
    static RowSelection marked(const MasterDataKind& kind, const QString& sort);

    Scope scope() const { return scope_; }
    const MasterDataKind& kind() const { return *kind_; }
    QString key() const { return key_; }
    QString filter() const { return filter_; }
    QString sort() const { return sort_; }

    // The condition of the filtered or marked records (empty: every record); it runs only through
    // the database layer's condition parser. The current record is chosen by its key, not by a
    // condition.
    QString condition() const;

    // Writes the hand-over that the label, list, letter and marking windows read: the current
    // record's key to Druck_Datensatz; the filter (none for marked records) and the order to
    // Druck_Filter and Druck_Sortierung.
    void handOver() const;

  private:
    RowSelection(const MasterDataKind& kind, Scope scope) : kind_(&kind), scope_(scope) {}

    const MasterDataKind* kind_;
    Scope scope_;
    QString key_;
    QString filter_;
    QString sort_;
};

} // namespace zv
