#include "platform/db/row_fetcher.h"

#include "platform/db/db_error.h"

#include <QStringList>
#include <algorithm>
#include <sqlite3.h>

namespace zv::db::detail
{

RowFetcher::RowFetcher(sqlite3* handle, const QString& tableSql, const QString& columnList, int columnCount)
    : handle_(handle), columnCount_(columnCount),
      single_(handle, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(columnList, tableSql), true)
{
    QStringList marks;
    for (int i = 0; i < kBlockSize; ++i)
        marks << QStringLiteral("?");
    block_ = Statement(handle,
                       QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid IN (%3)")
                           .arg(columnList, tableSql, marks.join(QLatin1Char(','))),
                       true);
    blockRows_.resize(kBlockSize);
}

void RowFetcher::invalidate()
{
    singleLoaded_ = false;
    blockKeys_.clear();
}

void RowFetcher::release()
{
    invalidate();
    single_ = Statement();
    block_ = Statement();
}

bool RowFetcher::cacheValid()
{
    const std::int64_t changes = sqlite3_total_changes64(handle_);
    std::uint32_t dataVersion = 0;
    sqlite3_file_control(handle_, "main", SQLITE_FCNTL_DATA_VERSION, &dataVersion);
    if (changes == changes_ && dataVersion == dataVersion_)
        return true;
    changes_ = changes;
    dataVersion_ = dataVersion;
    invalidate();
    return false;
}

const RowBuffer& RowFetcher::row(const std::vector<std::int64_t>& keys, std::ptrdiff_t position)
{
    const std::int64_t key = keys[position];
    const bool valid = cacheValid();
    const std::ptrdiff_t previous = lastPosition_;
    lastPosition_ = position;
    if (valid) {
        if (singleLoaded_ && singleKey_ == key)
            return singleRow_;
        const auto cached = std::find(blockKeys_.begin(), blockKeys_.end(), key);
        if (cached != blockKeys_.end()) {
            const std::size_t slot = std::size_t(cached - blockKeys_.begin());
            if (!blockFound_[slot])
                throw jetError(err::RecordDeleted);
            return blockRows_[slot];
        }
    }
    if (position != previous + 1 && position != previous - 1)
        return readSingle(key);
    const bool forward = position == previous + 1;
    readBlock(keys, position, forward);
    const auto slot = std::size_t(std::find(blockKeys_.begin(), blockKeys_.end(), key) - blockKeys_.begin());
    if (!blockFound_[slot])
        throw jetError(err::RecordDeleted);
    return blockRows_[slot];
}

const RowBuffer& RowFetcher::readSingle(std::int64_t key)
{
    singleLoaded_ = false;
    ResetGuard guard(single_);
    single_.bindInt64(1, key);
    if (!single_.step())
        throw jetError(err::RecordDeleted);
    singleRow_.load(single_.get(), columnCount_);
    singleKey_ = key;
    singleLoaded_ = true;
    return singleRow_;
}

void RowFetcher::readBlock(const std::vector<std::int64_t>& keys, std::ptrdiff_t position, bool forward)
{
    const std::ptrdiff_t size = std::ptrdiff_t(keys.size());
    const std::ptrdiff_t first = forward ? position : std::max<std::ptrdiff_t>(0, position - kBlockSize + 1);
    const std::ptrdiff_t last = forward ? std::min(size, position + kBlockSize) : position + 1;
    blockKeys_.assign(keys.begin() + first, keys.begin() + last);
    blockFound_.assign(blockKeys_.size(), 0);
    ResetGuard guard(block_);
    for (int i = 0; i < kBlockSize; ++i) {
        if (i < int(blockKeys_.size()))
            block_.bindInt64(i + 1, blockKeys_[std::size_t(i)]);
        else
            sqlite3_bind_null(block_.get(), i + 1);
    }
    while (block_.step()) {
        const std::int64_t rowid = block_.int64(0);
        const auto slot =
            std::size_t(std::find(blockKeys_.begin(), blockKeys_.end(), rowid) - blockKeys_.begin());
        if (slot < blockKeys_.size()) {
            blockRows_[slot].load(block_.get(), columnCount_, 1);
            blockFound_[slot] = 1;
        }
    }
}

} // namespace zv::db::detail
