#include "platform/db/statement/row_fetcher.h"

#include "platform/db/core/db_error.h"

#include <algorithm>
#include <sqlite3.h>

namespace zv::db::detail
{

RowFetcher::RowFetcher(sqlite3* handle, QString tableSql, QStringList quotedColumns,
                       std::shared_ptr<Statement> single, std::shared_ptr<StatementPool> statements)
    : handle_(handle), tableSql_(std::move(tableSql)), columns_(std::move(quotedColumns)),
      statements_(std::move(statements)), single_(std::move(single)),
      columnSlot_(std::size_t(columns_.size()), -1), blockRows_(kBlockSize)
{
    if (!single_)
        single_ = takeStatement(handle_, statements_,
                                QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                    .arg(columns_.join(QStringLiteral(", ")), tableSql_));
}

void RowFetcher::invalidate()
{
    singleLoaded_ = false;
    blockKeys_.clear();
    lastRow_ = nullptr;
}

void RowFetcher::release()
{
    invalidate();
    single_.reset();
    block_.reset();
}

bool RowFetcher::cacheValid()
{
    // The count of rows this connection changed is a cheap read; asking for the file's version
    // costs more than the rest of a field read.
    if (fileChecked_ && sqlite3_total_changes64(handle_) == state_.changes)
        return true;
    const FileState now = FileState::of(handle_);
    fileChecked_ = true;
    if (now == state_)
        return true;
    state_ = now;
    invalidate();
    return false;
}

void RowFetcher::beforeWrite()
{
    // Rows read before stay valid after the write only when they are valid now.
    fileChecked_ = false;
    cacheValid();
}

void RowFetcher::rowWritten(std::int64_t rowid)
{
    if (singleLoaded_ && singleKey_ == rowid)
        singleLoaded_ = false;
    lastRow_ = nullptr;
    const std::ptrdiff_t slot = blockSlot(rowid);
    if (slot >= 0)
        blockKeys_[std::size_t(slot)] = INT64_MIN; // read again when wanted
    state_ = FileState::of(handle_);
}

std::ptrdiff_t RowFetcher::blockSlot(std::int64_t key) const
{
    // Reads in sequence ask for the slot after the last one found.
    for (const std::ptrdiff_t guess : {lastSlot_, lastSlot_ + 1, lastSlot_ - 1}) {
        if (guess >= 0 && guess < std::ptrdiff_t(blockKeys_.size()) && blockKeys_[std::size_t(guess)] == key)
            return lastSlot_ = guess;
    }
    const auto found = std::find(blockKeys_.begin(), blockKeys_.end(), key);
    if (found == blockKeys_.end())
        return -1;
    return lastSlot_ = found - blockKeys_.begin();
}

CellView RowFetcher::cell(const std::vector<std::int64_t>& keys, std::ptrdiff_t position, int column)
{
    const std::int64_t key = keys[position];
    const bool valid = cacheValid();
    if (valid && lastRow_ && lastKey_ == key && lastPosition_ == position) {
        // A window shows a row by reading its fields one after the other.
        const int at = lastRowFull_ ? column : columnSlot_[std::size_t(column)];
        if (at >= 0)
            return lastRow_->cell(at);
    }
    const std::ptrdiff_t previous = lastPosition_;
    lastPosition_ = position;
    if (valid && singleLoaded_ && singleKey_ == key)
        return keepLast(singleRow_, key, true).cell(column);
    std::ptrdiff_t slot = valid ? blockSlot(key) : -1;
    const bool inSequence = position == previous + 1 || position == previous - 1;
    if (slot < 0 && !inSequence)
        return keepLast(readSingle(key), key, true).cell(column); // a jump: this row only
    if (columnSlot_[std::size_t(column)] < 0) {
        // A reader of a few fields gets blocks of those fields; one that reads more reads most of
        // the row, so the block is read again once, with every field.
        if (blockColumns_.size() < kFewColumns)
            addBlockColumn(column);
        else
            addMissingBlockColumns();
        slot = -1; // read the block again with this field
    }
    if (slot < 0) {
        if (inSequence)
            lastForward_ = position > previous;
        readBlock(keys, position, lastForward_);
        slot = blockSlot(key);
    }
    if (!blockFound_[std::size_t(slot)])
        throw jetError(err::RecordDeleted);
    return keepLast(blockRows_[std::size_t(slot)], key, false).cell(columnSlot_[std::size_t(column)]);
}

const RowBuffer& RowFetcher::keepLast(const RowBuffer& row, std::int64_t key, bool full)
{
    lastRow_ = &row;
    lastKey_ = key;
    lastRowFull_ = full;
    return row;
}

void RowFetcher::addBlockColumn(int column)
{
    columnSlot_[std::size_t(column)] = int(blockColumns_.size());
    blockColumns_.push_back(column);
    blockColumnsChanged_ = true;
}

void RowFetcher::addMissingBlockColumns()
{
    for (int column = 0; column < int(columns_.size()); ++column) {
        if (columnSlot_[std::size_t(column)] < 0)
            addBlockColumn(column);
    }
}

void RowFetcher::readWholeRows()
{
    if (blockColumns_.size() == std::size_t(columns_.size()))
        return;
    addMissingBlockColumns();
    blockKeys_.clear(); // a block read before lacks the fields added now
    lastRow_ = nullptr;
}

const RowBuffer& RowFetcher::fullRow(const std::vector<std::int64_t>& keys, std::ptrdiff_t position)
{
    const std::int64_t key = keys[position];
    fileChecked_ = false; // a row about to be edited is read as the file holds it now
    if (cacheValid() && singleLoaded_ && singleKey_ == key)
        return singleRow_;
    return readSingle(key);
}

const RowBuffer& RowFetcher::readSingle(std::int64_t key)
{
    singleLoaded_ = false;
    lastRow_ = nullptr;
    ResetGuard guard(*single_);
    single_->bindInt64(1, key);
    if (!single_->step())
        throw jetError(err::RecordDeleted);
    singleRow_.load(single_->get(), int(columns_.size()));
    singleKey_ = key;
    singleLoaded_ = true;
    return singleRow_;
}

void RowFetcher::prepareBlock()
{
    QStringList names;
    for (const int column : blockColumns_)
        names << columns_.at(column);
    QStringList marks;
    for (int i = 0; i < kBlockSize; ++i)
        marks << QStringLiteral("?");
    block_.reset(); // back to the pool before a statement of other fields is taken
    block_ =
        takeStatement(handle_, statements_,
                      QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid IN (%3)")
                          .arg(names.join(QStringLiteral(", ")), tableSql_, marks.join(QLatin1Char(','))));
    blockColumnsChanged_ = false;
}

void RowFetcher::readBlock(const std::vector<std::int64_t>& keys, std::ptrdiff_t position, bool forward)
{
    lastRow_ = nullptr;
    if (blockColumnsChanged_)
        prepareBlock();
    const std::ptrdiff_t size = std::ptrdiff_t(keys.size());
    const std::ptrdiff_t first = forward ? position : std::max<std::ptrdiff_t>(0, position - kBlockSize + 1);
    const std::ptrdiff_t last = forward ? std::min(size, position + kBlockSize) : position + 1;
    blockKeys_.assign(keys.begin() + first, keys.begin() + last);
    blockFound_.assign(blockKeys_.size(), 0);
    Statement& block = *block_;
    ResetGuard guard(block);
    for (int i = 0; i < kBlockSize; ++i) {
        if (i < int(blockKeys_.size()))
            block.bindInt64(i + 1, blockKeys_[std::size_t(i)]);
        else
            sqlite3_bind_null(block.get(), i + 1);
    }
    while (block.step()) {
        const std::ptrdiff_t slot = blockSlot(block.int64(0));
        if (slot >= 0) {
            blockRows_[std::size_t(slot)].load(block.get(), int(blockColumns_.size()), 1);
            blockFound_[std::size_t(slot)] = 1;
        }
    }
}

} // namespace zv::db::detail
