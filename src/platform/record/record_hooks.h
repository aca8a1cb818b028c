#pragma once

#include <QString>
#include <optional>

namespace zv::db
{
class Database;
class Recordset;
} // namespace zv::db

namespace zv::record
{

// Why a check refused a row: the message and the field (the window's box number) to put right;
// -1 when the focus stays where it is.
struct Refusal {
    QString text;
    int field = -1;
};

// The rules a window adds to its record session. Every hook that writes runs inside the one
// transaction of the save or the delete: when a hook throws, nothing of the row is kept.
class RecordHooks
{
  public:
    virtual ~RecordHooks() = default;

    // Before the save: a refusal keeps the mode and nothing is written; the window says why.
    virtual std::optional<Refusal> checkRow() { return std::nullopt; }
    // Copies the window's values into the row that is being added or edited.
    virtual void copyToRow(db::Recordset& row, bool adding) = 0;
    // In the save's transaction, before and after the row is written.
    virtual void beforeWrite(db::Database&, bool /*adding*/) {}
    virtual void afterWrite(db::Database&) {}
    // In the delete's transaction, before the current row goes.
    virtual void beforeDelete(db::Database&, const db::Recordset& /*row*/) {}
    // After a save or a cancel: true when the hook has chosen the row to show itself.
    virtual bool positionAfterSave(db::Recordset&) { return false; }
    virtual bool positionAfterCancel(db::Recordset&) { return false; }
};

} // namespace zv::record
