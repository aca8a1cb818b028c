#pragma once

#include "platform/db/core/db_error.h"
#include "platform/db/core/table_def.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <span>

namespace zv::db
{

class Database;

// A bookmark names one row of one record set for as long as the record set is open.
using Bookmark = std::int64_t;

// The original engine's record set on SQLite: a keyset cursor (ordered row ids, read in windows
// along an index where one gives the order; rows fetched by id when they become current). Table record sets
// and dynasets share it. Errors are DbError: 3021 with no current record, 3167 on a deleted row, 3265 unknown
// field.
class Recordset
{
  public:
    virtual ~Recordset() = default;

    // Position.
    virtual bool AtBOF() const = 0; // before the first row (or no rows)
    virtual bool AtEOF() const = 0; // after the last row (or no rows)
    virtual void MoveFirst() = 0;
    virtual void MoveLast() = 0;
    virtual void MoveNext() = 0;     // 3021 when already at EOF
    virtual void MovePrevious() = 0; // 3021 when already at BOF
    virtual long RecordCount() const = 0;
    // The current row's place in the order, counted from 0 (-1 without a current row); setting it
    // makes that row current (3021 outside 0 .. RecordCount() - 1).
    virtual long AbsolutePosition() const = 0;
    virtual void setAbsolutePosition(long position) = 0;
    virtual Bookmark bookmark() const = 0;           // 3021 without a current row
    virtual void setBookmark(Bookmark bookmark) = 0; // 3167 when that row was deleted

    // Find by a Jet condition, from the first row, after/before the current row, or from the last.
    // NoMatch() tells whether it failed; on failure the current row is unchanged.
    virtual void FindFirst(const QString& jetCondition) = 0;
    virtual void FindNext(const QString& jetCondition) = 0;
    virtual void FindPrevious(const QString& jetCondition) = 0;
    virtual void FindLast(const QString& jetCondition) = 0;
    virtual bool NoMatch() const = 0;

    // Table record sets: choose the current index by its original name, then Seek with one of
    // "=", ">=", ">", "<=", "<" and the key values of the index's leading fields.
    virtual void setIndex(const QString& originalIndexName) = 0;
    virtual void Seek(const QString& op, const QVariantList& keys) = 0;

    // Fields (Null is an invalid QVariant; text fields never hold an empty text).
    virtual int fieldCount() const = 0;
    virtual QString fieldName(int pos) const = 0;
    virtual FieldType fieldType(int pos) const = 0;
    virtual int fieldSize(int pos) const = 0;
    virtual int fieldIndex(const QString& name) const = 0; // 3265 when missing
    virtual QVariant field(int pos) const = 0;
    // The fields at `positions` of the current row into `values` (as many), as field() reads each.
    virtual void fields(std::span<const int> positions, std::span<QVariant> values) const
    {
        for (std::size_t i = 0; i < positions.size(); ++i)
            values[i] = field(positions[i]);
    }
    // The reader reads every field of each row it reaches (a grid): the rows are read whole from
    // the start. Without it a reader of one field reads that field of the rows around, and the
    // whole rows once it reads a second field.
    virtual void readWholeRows() {}
    QVariant field(const QString& name) const { return field(fieldIndex(name)); }
    virtual void setField(int pos, const QVariant& value) = 0; // only between AddNew/Edit and Update
    void setField(const QString& name, const QVariant& value) { setField(fieldIndex(name), value); }

    // Editing. Update writes the row (3022 on a unique index, 3163 on a too-long text: nothing written);
    // after AddNew+Update the current row stays where it was, after Edit+Update on the edited row.
    virtual void AddNew() = 0;
    virtual void Edit() = 0;
    virtual void Update() = 0;
    virtual void CancelUpdate() = 0;
    virtual bool editing() const = 0; // between AddNew/Edit and Update/CancelUpdate
    // The bookmark of the row last added or edited through this record set (3021 before any).
    virtual Bookmark LastModified() const = 0;
    virtual void Delete() = 0; // the row goes; no row is current until the next move
    // Reads the rows again (a dynaset's new rows become visible).
    virtual void Requery() = 0;
};

} // namespace zv::db
