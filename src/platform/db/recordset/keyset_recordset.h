#pragma once

#include "platform/db/core/file_state.h"
#include "platform/db/recordset/record_source.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/statement/row_fetcher.h"
#include "platform/db/statement/sqlite_statement.h"

#include <QHash>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zv::db::detail
{

// The record set of the original engine as a keyset cursor: a row is fetched by its id when a
// field of it is first read. Where an index gives the order, the ordered ids are read in windows
// as the record set moves (a slice of the order around the current row, grown at its ends and
// replaced on a jump), and the rows are counted apart; otherwise they are read at once.
// Dynasets use it as it is.
class KeysetRecordset : public Recordset
{
  public:
    KeysetRecordset(sqlite3* handle, RecordSource source);
    ~KeysetRecordset() override;

    bool AtBOF() const override;
    bool AtEOF() const override;
    void MoveFirst() override;
    void MoveLast() override;
    void MoveNext() override;
    void MovePrevious() override;
    long RecordCount() const override { return count_; }
    long AbsolutePosition() const override;
    void setAbsolutePosition(long position) override;
    Bookmark bookmark() const override;
    void setBookmark(Bookmark bookmark) override;

    void FindFirst(const QString& jetCondition) override;
    void FindNext(const QString& jetCondition) override;
    void FindPrevious(const QString& jetCondition) override;
    void FindLast(const QString& jetCondition) override;
    bool NoMatch() const override { return noMatch_; }

    void setIndex(const QString& originalIndexName) override;
    void Seek(const QString& op, const QVariantList& keys) override;

    int fieldCount() const override { return int(source_.columns.size()); }
    QString fieldName(int pos) const override { return column(pos).name; }
    FieldType fieldType(int pos) const override { return column(pos).type; }
    int fieldSize(int pos) const override { return column(pos).size; }
    int fieldIndex(const QString& name) const override;
    QVariant field(int pos) const override;
    void fields(std::span<const int> positions, std::span<QVariant> values) const override;
    void readWholeRows() override { rows_.readWholeRows(); }
    void setField(int pos, const QVariant& value) override;

    void AddNew() override;
    void Edit() override;
    void Update() override;
    void CancelUpdate() override;
    bool editing() const override { return editMode_ != EditMode::None; }
    Bookmark LastModified() const override;
    void Delete() override;
    void Requery() override;

  protected:
    // Where the id of a row just added goes: a dynaset appends it (its order was fixed when it
    // opened); a table record set puts it where its index says.
    virtual std::size_t positionForKey(std::int64_t rowid) const;
    // Whether an edited row moves to where its new values belong (table record sets).
    virtual bool keepsOrderAfterEdit() const { return false; }

    void loadKeys(); // reads the ordered ids again; the first row becomes current
    // Makes `position` (of keys_) current, reading further keys when it lies beyond the slice.
    void moveTo(std::ptrdiff_t position);
    const SourceColumn& column(int pos) const;
    const RowBuffer& currentRow() const; // 3021 / 3167
    std::int64_t currentKey() const;
    void setNoMatch(bool noMatch) { noMatch_ = noMatch; }

    sqlite3* handle_;
    RecordSource source_;
    // The slice of the order in hand: all ids unless windowed; rows added through the record set
    // follow at its end when the slice reaches the end.
    std::vector<std::int64_t> keys_;
    // -1: BOF; keys_.size(): EOF; with gap_ the row that stood at pos_ was deleted and none is current.
    std::ptrdiff_t pos_ = 0;
    bool gap_ = false;

  private:
    enum class EditMode { None, Adding, Editing };
    using Direction = ReadDirection;
    void find(const QString& jetCondition, std::ptrdiff_t start, Direction direction);
    struct Matches;
    Matches& matchesOf(const QString& jetCondition);
    // Reads the row ids the statement of this text gives for the matches' parameters.
    void readMatchingRowids(Matches& matches, const QString& sql);
    void readAllMatches(Matches& matches);
    // Whether the row keys_[at] meets the condition of `matches`; rows not tested yet are tested
    // with the next ones in that direction.
    bool meets(Matches& matches, std::ptrdiff_t at, Direction direction);
    bool meetsKey(Matches& matches, std::int64_t key);
    void testKeys(Matches& matches, const std::vector<std::int64_t>& keys);
    void leaveEdit();
    void requireWritable() const;
    void requireEditing() const;
    std::int64_t insertRow();
    void updateRow(std::int64_t rowid);
    void placeKey(std::int64_t rowid, bool wasCurrent);

    // Reading the ordered ids in windows.
    static constexpr int kWindow = 128;
    // Jumps within this many rows of the slice grow it instead of replacing it.
    static constexpr long kNear = 4096;
    bool windowed() const { return reader_ != nullptr; }
    std::ptrdiff_t reach(std::ptrdiff_t position);
    std::size_t extendForward();
    std::size_t extendBackward();
    std::vector<std::int64_t> unskipped(const std::vector<std::int64_t>& keys) const;
    // Replaces the slice by keys read from one end of the order (backward: from the last row).
    void sliceFromEnd(ReadDirection direction, long offset);
    void sliceAt(std::int64_t rowid, const SortPoint& point);
    // Makes the row at `point` current (a row of the order, not one added through the record set).
    void moveToPoint(const SortPoint& point);
    void endSlice(); // the slice reaches the end: the added rows follow
    std::ptrdiff_t baseEnd() const;
    std::optional<long> knownStart() const;
    std::ptrdiff_t findKey(std::int64_t key) const;
    void placeNewKey(std::int64_t rowid);
    // The first row meeting a condition from one end of the whole order.
    void findFromEnd(const QString& jetCondition, Direction direction);

    std::unique_ptr<KeyWindowReader> reader_;
    long count_ = 0;
    bool atBegin_ = true;  // the slice starts with the first row
    bool atEnd_ = true;    // the slice reaches the last row
    bool bounded_ = false; // first_ and last_ hold the points of the slice's first and last read rows
    SortPoint first_;
    SortPoint last_;
    mutable std::optional<long> start_;     // the position of keys_[0] in the order, when counted
    std::vector<std::int64_t> appended_;    // rows added through the record set, in order
    std::unordered_set<std::int64_t> skip_; // added rows and rows edited in the slice: not read again

    // Field positions are looked up by name in source_.names: a window showing a row reads every
    // field by name, so a search along the columns would cost more than reading the row.
    mutable RowFetcher rows_;
    bool noMatch_ = false;

    EditMode editMode_ = EditMode::None;
    std::int64_t editKey_ = 0;
    std::optional<std::int64_t> lastModified_;
    std::vector<QVariant> editValues_;
    std::vector<bool> changed_;
    Statement insert_;
    Statement remove_;
    QHash<QString, std::shared_ptr<Statement>> updates_; // by the set of changed columns

    // Rows meeting the last Find condition; valid while the file is unchanged but for the rows
    // written through this record set, which are checked again one by one. Where the ids are read
    // in windows and many rows meet it, they are not all read: a search tests the rows it walks
    // over, a block at a time, and keeps the answers.
    struct Matches {
        QString condition;
        QString where;      // "(condition)"
        QString rowTestSql; // "SELECT 1 ... WHERE rowid = ? AND (condition)"
        QVariantList params;
        bool complete = false;                         // rows holds every row meeting it
        std::vector<std::int64_t> rows;                // sorted, when complete
        std::unordered_map<std::int64_t, bool> tested; // when not complete
        Statement blockTest; // "SELECT rowid ... WHERE (condition) AND rowid IN (?, ...)"
        FileState state;
    };
    Matches matches_;
    // Around writing one row: keeps what was read before valid.
    struct WriteState {
        bool matchesCurrent;
    };
    WriteState beforeWrite();
    void afterWrite(const WriteState& before, std::int64_t rowid, bool rowExists);
};

} // namespace zv::db::detail
