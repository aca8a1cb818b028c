#pragma once

namespace zv::db
{
class Database;
class Recordset;
} // namespace zv::db

namespace zv::record
{

// The rules a window adds to its record session. Every hook that writes runs inside the one
// transaction of the save or the delete: when a hook throws, nothing of the row is kept.
class RecordHooks
{
  public:
    virtual ~RecordHooks() = default;

    // Before the save: false refuses the row (the window has said why) and the mode stays.
    virtual bool checkRow() { return true; }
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
