// Where a keyset record set stands: the slice of ordered ids in hand, grown and replaced as the
// record set moves, and the positions and counts around it.
#include "platform/db/core/db_error.h"
#include "platform/db/recordset/keyset_recordset.h"

#include <algorithm>

namespace zv::db::detail
{

void KeysetRecordset::loadKeys()
{
    leaveEdit();
    keys_.clear();
    appended_.clear();
    skip_.clear();
    start_.reset();
    bounded_ = false;
    pos_ = 0;
    gap_ = false;
    rows_.invalidate();
    if (!reader_ && source_.order) {
        auto reader = std::make_unique<KeyWindowReader>(handle_, *source_.order, source_.statements);
        if (reader->windowed())
            reader_ = std::move(reader);
    }
    if (windowed()) {
        count_ = reader_->count();
        sliceFromEnd(ReadDirection::Forward, 0);
        return;
    }
    // The ids read before are kept by the connection while the file is unchanged: a record set
    // opened again over the same rows takes them without reading them again.
    const QString key =
        source_.statements ? StatementPool::readKey(source_.keySql, source_.keyParams) : QString();
    if (std::optional<std::vector<std::int64_t>> kept =
            source_.statements ? source_.statements->keptIds(key) : std::nullopt) {
        keys_ = std::move(*kept);
    } else {
        const std::shared_ptr<Statement> keys = takeStatement(handle_, source_.statements, source_.keySql);
        Statement& statement = *keys;
        ResetGuard guard(statement);
        statement.bindAll(source_.keyParams);
        while (statement.step())
            keys_.push_back(statement.int64(0));
        keys_.shrink_to_fit();
        if (source_.statements)
            source_.statements->keepIds(key, keys_);
    }
    count_ = long(keys_.size());
    atBegin_ = true;
    atEnd_ = true;
}

std::ptrdiff_t KeysetRecordset::baseEnd() const
{
    return std::ptrdiff_t(keys_.size()) - (windowed() && atEnd_ ? std::ptrdiff_t(appended_.size()) : 0);
}

std::vector<std::int64_t> KeysetRecordset::unskipped(const std::vector<std::int64_t>& keys) const
{
    if (skip_.empty())
        return keys;
    std::vector<std::int64_t> kept;
    kept.reserve(keys.size());
    for (const std::int64_t key : keys) {
        if (!skip_.contains(key))
            kept.push_back(key);
    }
    return kept;
}

void KeysetRecordset::endSlice()
{
    atEnd_ = true;
    keys_.insert(keys_.end(), appended_.begin(), appended_.end());
}

void KeysetRecordset::sliceFromEnd(ReadDirection direction, long offset)
{
    // An edited row of the former slice stands where its values say now.
    skip_ = {appended_.begin(), appended_.end()};
    const KeyWindow window = reader_->readFromEnd(direction, kWindow, offset);
    const bool forward = direction == ReadDirection::Forward;
    keys_ = unskipped(window.keys);
    if (!forward)
        std::reverse(keys_.begin(), keys_.end());
    bounded_ = !window.keys.empty();
    first_ = forward ? window.nearest : window.farthest;
    last_ = forward ? window.farthest : window.nearest;
    atBegin_ = forward ? offset == 0 : window.reachedEnd;
    atEnd_ = false;
    const long base = count_ - long(appended_.size());
    start_ =
        forward ? std::optional<long>(offset) : std::optional<long>(base - offset - long(window.keys.size()));
    if (forward ? window.reachedEnd : offset == 0)
        endSlice();
    rows_.invalidate();
}

void KeysetRecordset::sliceAt(std::int64_t rowid, const SortPoint& point)
{
    skip_ = {appended_.begin(), appended_.end()};
    keys_ = {rowid};
    first_ = point;
    last_ = point;
    bounded_ = true;
    atBegin_ = false;
    atEnd_ = false;
    start_.reset();
    rows_.invalidate();
}

std::size_t KeysetRecordset::extendForward()
{
    if (atEnd_)
        return 0;
    const KeyWindow window = bounded_ ? reader_->readAfter(ReadDirection::Forward, last_, kWindow)
                                      : reader_->readFromEnd(ReadDirection::Forward, kWindow, 0);
    const std::vector<std::int64_t> keys = unskipped(window.keys);
    keys_.insert(keys_.end(), keys.begin(), keys.end());
    if (!window.keys.empty()) {
        if (!bounded_)
            first_ = window.nearest;
        last_ = window.farthest;
        bounded_ = true;
    }
    std::size_t added = keys.size();
    if (window.reachedEnd) {
        endSlice();
        added += appended_.size();
    }
    return added;
}

std::size_t KeysetRecordset::extendBackward()
{
    if (atBegin_)
        return 0;
    KeyWindow window = bounded_ ? reader_->readAfter(ReadDirection::Backward, first_, kWindow)
                                : reader_->readFromEnd(ReadDirection::Backward, kWindow, 0);
    std::vector<std::int64_t> keys = unskipped(window.keys);
    std::reverse(keys.begin(), keys.end());
    keys_.insert(keys_.begin(), keys.begin(), keys.end());
    if (!window.keys.empty()) {
        if (!bounded_)
            last_ = window.nearest;
        first_ = window.farthest;
        bounded_ = true;
    }
    pos_ += std::ptrdiff_t(keys.size());
    if (start_)
        *start_ -= long(keys.size());
    if (window.reachedEnd) {
        atBegin_ = true;
        start_ = 0;
    }
    return keys.size();
}

std::ptrdiff_t KeysetRecordset::reach(std::ptrdiff_t position)
{
    while (position >= std::ptrdiff_t(keys_.size()) && extendForward() > 0) {
    }
    while (position < 0) {
        const std::size_t added = extendBackward();
        if (added == 0)
            break;
        position += std::ptrdiff_t(added);
    }
    return std::clamp<std::ptrdiff_t>(position, -1, std::ptrdiff_t(keys_.size()));
}

void KeysetRecordset::moveTo(std::ptrdiff_t position)
{
    leaveEdit();
    gap_ = false;
    pos_ = reach(position);
    rows_.moved();
}

std::ptrdiff_t KeysetRecordset::findKey(std::int64_t key) const
{
    // Jumps go mostly to rows near the current one (a grid scrolling): look there first.
    constexpr std::ptrdiff_t kNearKeys = 4096;
    const std::ptrdiff_t size = std::ptrdiff_t(keys_.size());
    const std::ptrdiff_t from = std::clamp<std::ptrdiff_t>(pos_ - kNearKeys, 0, size);
    const std::ptrdiff_t to = std::clamp<std::ptrdiff_t>(pos_ + kNearKeys, 0, size);
    auto found = std::find(keys_.begin() + from, keys_.begin() + to, key);
    if (found == keys_.begin() + to) {
        found = std::find(keys_.begin(), keys_.end(), key);
        if (found == keys_.end())
            return -1;
    }
    return found - keys_.begin();
}

// Position.

bool KeysetRecordset::AtBOF() const
{
    return count_ == 0 || (!gap_ && pos_ < 0);
}

bool KeysetRecordset::AtEOF() const
{
    return count_ == 0 || (!gap_ && pos_ >= std::ptrdiff_t(keys_.size()));
}

void KeysetRecordset::MoveFirst()
{
    if (count_ == 0)
        throw jetError(err::NoCurrentRecord);
    if (!atBegin_)
        sliceFromEnd(ReadDirection::Forward, 0);
    moveTo(0);
}

void KeysetRecordset::MoveLast()
{
    if (count_ == 0)
        throw jetError(err::NoCurrentRecord);
    if (!atEnd_)
        sliceFromEnd(ReadDirection::Backward, 0);
    moveTo(std::ptrdiff_t(keys_.size()) - 1);
}

void KeysetRecordset::MoveNext()
{
    if (gap_)
        return moveTo(pos_); // the row after the deleted one now stands there
    if (AtEOF())
        throw jetError(err::NoCurrentRecord);
    moveTo(pos_ + 1);
}

void KeysetRecordset::MovePrevious()
{
    if (gap_)
        return moveTo(pos_ - 1);
    if (AtBOF())
        throw jetError(err::NoCurrentRecord);
    moveTo(pos_ - 1);
}

std::int64_t KeysetRecordset::currentKey() const
{
    if (gap_)
        throw jetError(err::RecordDeleted);
    if (pos_ < 0 || pos_ >= std::ptrdiff_t(keys_.size()))
        throw jetError(err::NoCurrentRecord);
    return keys_[pos_];
}

Bookmark KeysetRecordset::bookmark() const
{
    return currentKey();
}

void KeysetRecordset::setBookmark(Bookmark bookmark)
{
    std::ptrdiff_t found = findKey(bookmark);
    if (found < 0 && windowed()) {
        if (std::find(appended_.begin(), appended_.end(), bookmark) != appended_.end()) {
            MoveLast();
            found = findKey(bookmark);
        } else if (const std::optional<SortPoint> point = reader_->pointOf(bookmark)) {
            sliceAt(bookmark, *point);
            found = 0;
        }
    }
    if (found < 0)
        throw jetError(err::RecordDeleted);
    moveTo(found);
}

void KeysetRecordset::moveToPoint(const SortPoint& point)
{
    std::ptrdiff_t found = findKey(point.rowid);
    if (found < 0) {
        sliceAt(point.rowid, point);
        found = 0;
    }
    moveTo(found);
}

std::optional<long> KeysetRecordset::knownStart() const
{
    if (atBegin_)
        return 0;
    if (atEnd_)
        return count_ - long(keys_.size());
    return start_;
}

long KeysetRecordset::AbsolutePosition() const
{
    if (gap_ || pos_ < 0 || pos_ >= std::ptrdiff_t(keys_.size()))
        return -1;
    std::optional<long> start = knownStart();
    if (!start) {
        // The rows before the slice are counted once.
        start_ = bounded_ ? reader_->countBefore(first_) : 0;
        start = start_;
    }
    return *start + long(pos_);
}

void KeysetRecordset::setAbsolutePosition(long position)
{
    if (position < 0 || position >= count_)
        throw jetError(err::NoCurrentRecord);
    if (const std::optional<long> start = knownStart()) {
        const long index = position - *start;
        if (index >= -kNear && index < long(keys_.size()) + kNear) {
            moveTo(index);
            if (!gap_ && pos_ >= 0 && pos_ < std::ptrdiff_t(keys_.size()))
                return;
        }
    }
    if (!windowed())
        return moveTo(position);
    const long base = count_ - long(appended_.size());
    if (position >= base - kWindow)
        sliceFromEnd(ReadDirection::Backward, 0);
    else if (position < base / 2)
        sliceFromEnd(ReadDirection::Forward, position);
    else
        sliceFromEnd(ReadDirection::Backward, base - 1 - position);
    moveTo(position - *knownStart());
}

} // namespace zv::db::detail
