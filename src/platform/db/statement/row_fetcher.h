#pragma once

#include "platform/db/core/file_state.h"
#include "platform/db/statement/row_buffer.h"
#include "platform/db/statement/sqlite_statement.h"
#include "platform/db/statement/statement_pool.h"

#include <QStringList>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace zv::db::detail
{

// Reads the rows of a keyset by row id. A row read on its own costs a read transaction of its
// own (file locks and checks) and reads every field; so when the reads go through the keyset in
// sequence, the next block of rows in that direction is read in one statement: with the fields
// read so far while they are few, or with every field once more are read (or from the start, for a
// reader of whole rows). Rows read stay valid while nothing was
// written on this connection and the file is unchanged: this connection's writes are looked for at
// every read, the file's version once per move of the owner (it changes with the writes of other
// connections, seen when this connection reads the file again), so a row shows the file as it was
// when the row became current.
class RowFetcher
{
  public:
    // `single` reads every field of one row by its id ("... WHERE rowid = ?"), compiled already by
    // the caller; without it the fetcher compiles its own. Statements come from `statements` where
    // given.
    RowFetcher(sqlite3* handle, QString tableSql, QStringList quotedColumns,
               std::shared_ptr<Statement> single = {}, std::shared_ptr<StatementPool> statements = {});
    // Field `column` of the row with id keys[position]; 3167 when the row no longer exists.
    CellView cell(const std::vector<std::int64_t>& keys, std::ptrdiff_t position, int column);
    // The fields `columns` of that row, each handed to `take` with its place in `columns` (a view
    // valid during the call only), as cell() reads them one after the other.
    template <class Take>
    void cells(const std::vector<std::int64_t>& keys, std::ptrdiff_t position, std::span<const int> columns,
               Take&& take)
    {
        const std::int64_t key = keys[position];
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const int column = columns[i];
            // After the first field the row is at hand (read, or found valid, by cell()); nothing
            // is written in between, so the others are taken from it as cell() would take them.
            if (i > 0 && lastRow_ && lastKey_ == key && lastPosition_ == position) {
                const int at = lastRowFull_ ? column : columnSlot_[std::size_t(column)];
                if (at >= 0) {
                    take(i, lastRow_->cell(at));
                    continue;
                }
            }
            take(i, cell(keys, position, column));
        }
    }
    // Every field of that row.
    const RowBuffer& fullRow(const std::vector<std::int64_t>& keys, std::ptrdiff_t position);
    // The reader reads every field of each row it visits (a grid): blocks read every field from
    // the first, instead of one field first and the block again with every field.
    void readWholeRows();
    void invalidate();
    // The owner moved to another row: the file's version is checked at the next read.
    void moved() { fileChecked_ = false; }
    // Around a write of one row by the owner: rows read before stay valid, but for that row.
    void beforeWrite();
    void rowWritten(std::int64_t rowid);
    void release(); // finalizes the statements (before the table they read goes)

  private:
    static constexpr int kBlockSize = 64;
    static constexpr std::size_t kFewColumns = 8; // blocks of more fields read every field
    bool cacheValid();
    const RowBuffer& readSingle(std::int64_t key);
    const RowBuffer& keepLast(const RowBuffer& row, std::int64_t key, bool full);
    void readBlock(const std::vector<std::int64_t>& keys, std::ptrdiff_t position, bool forward);
    void prepareBlock();
    std::ptrdiff_t blockSlot(std::int64_t key) const;
    void addBlockColumn(int column);
    void addMissingBlockColumns();

    sqlite3* handle_;
    QString tableSql_;
    QStringList columns_;
    std::shared_ptr<StatementPool> statements_;
    std::shared_ptr<Statement> single_;
    RowBuffer singleRow_;
    std::int64_t singleKey_ = 0;
    bool singleLoaded_ = false;

    std::shared_ptr<Statement> block_;
    std::vector<int> blockColumns_; // the fields the block statement reads, in its order
    std::vector<int> columnSlot_;   // field -> position in a block row, -1: not read
    bool blockColumnsChanged_ = true;
    std::vector<std::int64_t> blockKeys_; // ids of the block, in keyset order
    std::vector<RowBuffer> blockRows_;
    std::vector<char> blockFound_;
    mutable std::ptrdiff_t lastSlot_ = 0; // where the last row was found in the block
    bool lastForward_ = true;
    std::ptrdiff_t lastPosition_ = -2;
    // The row read last (in singleRow_ or a block), for the reads of its other fields that follow.
    const RowBuffer* lastRow_ = nullptr;
    std::int64_t lastKey_ = 0;
    bool lastRowFull_ = false; // every field by its number (else where columnSlot_ says)
    FileState state_;
    bool fileChecked_ = false; // state_.dataVersion was checked since the last move
};

} // namespace zv::db::detail
