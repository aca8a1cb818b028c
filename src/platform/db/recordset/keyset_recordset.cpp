#include "platform/db/recordset/keyset_recordset.h"

#include "platform/db/condition/jet_condition.h"
#include "platform/db/core/db_error.h"
#include "platform/db/core/schema_names.h"
#include "platform/db/core/sql_name.h"
#include "platform/db/database/read_scope.h"

#include <QStringList>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <sqlite3.h>

namespace zv::db::detail
{

ColumnLookup RecordSource::storedColumns() const
{
    // The columns are looked at where they are, not copied for each search.
    return [columns = &columns](const QString& name) -> std::optional<ColumnRef> {
        for (const SourceColumn& column : *columns) {
            if (sameName(column.name, name))
                return ColumnRef{column.column, column.type};
        }
        return std::nullopt;
    };
}

namespace
{

// Puts row ids read in another order (a condition's hits along one of its indexes) into ascending
// order. Many ids that lie close together (the hits of a common value in a large table) are
// ordered by marking each in a bit per id of their range, in time proportional to their number.
void sortRowids(std::vector<std::int64_t>& rows)
{
    constexpr std::size_t kMany = 4096;
    constexpr std::uint64_t kBitsPerRow = 256; // a range up to this many ids per row is marked
    if (rows.size() < kMany) {
        std::sort(rows.begin(), rows.end());
        return;
    }
    const auto [lowest, highest] = std::minmax_element(rows.begin(), rows.end());
    const std::int64_t first = *lowest;
    const std::uint64_t range = std::uint64_t(*highest) - std::uint64_t(first);
    if (range / kBitsPerRow >= rows.size()) {
        std::sort(rows.begin(), rows.end());
        return;
    }
    std::vector<std::uint64_t> marks(std::size_t(range / 64 + 1), 0);
    for (const std::int64_t row : rows) {
        const std::uint64_t at = std::uint64_t(row) - std::uint64_t(first);
        std::uint64_t& word = marks[std::size_t(at / 64)];
        const std::uint64_t bit = std::uint64_t(1) << (at % 64);
        if (word & bit) { // an id twice: kept twice, as a sort keeps it
            std::sort(rows.begin(), rows.end());
            return;
        }
        word |= bit;
    }
    std::size_t out = 0;
    for (std::size_t w = 0; w < marks.size(); ++w) {
        for (std::uint64_t word = marks[w]; word != 0; word &= word - 1) {
            const std::uint64_t at = std::uint64_t(w) * 64 + std::uint64_t(std::countr_zero(word));
            rows[out++] = std::int64_t(std::uint64_t(first) + at);
        }
    }
}

// The source's names, worked out here where it came without them.
const ColumnNames& withNames(RecordSource& source)
{
    if (!source.names)
        source.names = ColumnNames::of(source.columns);
    return *source.names;
}

} // namespace

std::shared_ptr<const ColumnNames> ColumnNames::of(const std::vector<SourceColumn>& columns)
{
    auto names = std::make_shared<ColumnNames>();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        names->quoted << quotedName(columns[i].column);
        const QString folded = columns[i].name.toCaseFolded();
        if (!names->byFoldedName.contains(folded)) {
            names->byFoldedName.insert(folded, int(i));
            names->byName.insert(columns[i].name, int(i));
        }
    }
    return names;
}

KeysetRecordset::KeysetRecordset(sqlite3* handle, RecordSource source)
    : handle_(handle), source_(std::move(source)), rows_(handle_, source_.tableSql, withNames(source_).quoted,
                                                         std::move(source_.rowStatement), source_.statements)
{
    loadKeys();
}

KeysetRecordset::~KeysetRecordset()
{
    rows_.release();
    if (reader_)
        reader_->release();
    insert_ = Statement();
    remove_ = Statement();
    matches_.blockTest = Statement();
    updates_.clear();
    if (!source_.dropOnClose.isEmpty())
        sqlite3_exec(handle_, source_.dropOnClose.toUtf8().constData(), nullptr, nullptr, nullptr);
}

// Find.

namespace
{

constexpr std::size_t kFewMatches = 256; // looked among one by one for the first or last
constexpr int kTestBlock = 64;           // rows tested against a condition in one statement
// A search that walks this many rows without a match, or has tested this many rows in all,
// reads every row meeting its condition instead.
constexpr std::size_t kLongWalk = 1024;
constexpr std::size_t kManyTested = 65536;

} // namespace

KeysetRecordset::Matches& KeysetRecordset::matchesOf(const QString& jetCondition)
{
    const FileState now = FileState::of(handle_);
    if (jetCondition == matches_.condition && now == matches_.state)
        return matches_;

    matches_.condition.clear(); // valid again once read
    const SqlFragment condition = translateJetCondition(jetCondition, source_.storedColumns());
    matches_.where =
        condition.sql.isEmpty() ? QStringLiteral("1") : QLatin1Char('(') + condition.sql + QLatin1Char(')');
    matches_.rowTestSql =
        QStringLiteral("SELECT 1 FROM %1 WHERE %2 AND rowid = ?").arg(source_.tableSql, matches_.where);
    matches_.params = condition.params;
    matches_.blockTest = Statement();
    matches_.tested.clear();
    if (windowed()) {
        // A few rows meeting the condition are all read at once; of many, a search tests the rows
        // it walks over.
        // Conditions of one shape (a search for another number) share their statement.
        readMatchingRowids(matches_, QStringLiteral("SELECT rowid FROM %1 WHERE %2 LIMIT %3")
                                         .arg(source_.tableSql, matches_.where)
                                         .arg(kFewMatches + 1));
        matches_.complete = matches_.rows.size() <= kFewMatches;
        if (matches_.complete)
            sortRowids(matches_.rows);
        else
            matches_.rows.clear();
    } else {
        readAllMatches(matches_);
    }
    matches_.condition = jetCondition;
    matches_.state = now;
    return matches_;
}

void KeysetRecordset::readMatchingRowids(Matches& matches, const QString& sql)
{
    const std::shared_ptr<Statement> taken = takeStatement(handle_, source_.statements, sql);
    Statement& statement = *taken;
    ResetGuard guard(statement);
    statement.bindAll(matches.params);
    matches.rows.clear();
    while (statement.step())
        matches.rows.push_back(statement.int64(0));
}

void KeysetRecordset::readAllMatches(Matches& matches)
{
    readMatchingRowids(matches,
                       QStringLiteral("SELECT rowid FROM %1 WHERE %2").arg(source_.tableSql, matches.where));
    sortRowids(matches.rows);
    matches.complete = true;
    matches.tested.clear();
}

void KeysetRecordset::testKeys(Matches& matches, const std::vector<std::int64_t>& keys)
{
    if (!matches.blockTest.isValid()) {
        QStringList marks;
        for (int i = 0; i < kTestBlock; ++i)
            marks << QStringLiteral("?");
        // Each row looked up by its id: an index of the condition's fields would lead SQLite to walk
        // every row meeting it.
        matches.blockTest =
            Statement(handle_, QStringLiteral("SELECT rowid FROM %1 NOT INDEXED WHERE %2 AND rowid IN (%3)")
                                   .arg(source_.tableSql, matches.where, marks.join(QLatin1Char(','))));
    }
    Statement& test = matches.blockTest;
    for (std::size_t from = 0; from < keys.size(); from += kTestBlock) {
        ResetGuard guard(test);
        test.bindAll(matches.params);
        int index = int(matches.params.size());
        for (std::size_t i = from; i < from + kTestBlock; ++i) {
            if (i < keys.size())
                test.bindInt64(++index, keys[i]);
            else
                sqlite3_bind_null(test.get(), ++index);
        }
        while (test.step())
            matches.tested[test.int64(0)] = true;
    }
    for (const std::int64_t key : keys)
        matches.tested.emplace(key, false);
}

bool KeysetRecordset::meetsKey(Matches& matches, std::int64_t key)
{
    if (matches.complete)
        return std::binary_search(matches.rows.begin(), matches.rows.end(), key);
    if (const auto known = matches.tested.find(key); known != matches.tested.end())
        return known->second;
    testKeys(matches, {key});
    return matches.tested.at(key);
}

bool KeysetRecordset::meets(Matches& matches, std::ptrdiff_t at, Direction direction)
{
    const std::int64_t key = keys_[std::size_t(at)];
    if (matches.complete || matches.tested.contains(key))
        return meetsKey(matches, key);
    // The rows the search walks over next are tested with this one.
    const std::ptrdiff_t step = direction == Direction::Forward ? 1 : -1;
    std::vector<std::int64_t> block;
    for (std::ptrdiff_t i = at; i >= 0 && i < std::ptrdiff_t(keys_.size()) && int(block.size()) < kTestBlock;
         i += step) {
        if (!matches.tested.contains(keys_[std::size_t(i)]))
            block.push_back(keys_[std::size_t(i)]);
    }
    testKeys(matches, block);
    return matches.tested.at(key);
}

KeysetRecordset::WriteState KeysetRecordset::beforeWrite()
{
    rows_.beforeWrite();
    return {!matches_.condition.isEmpty() && matches_.state == FileState::of(handle_)};
}

void KeysetRecordset::afterWrite(const WriteState& before, std::int64_t rowid, bool rowExists)
{
    rows_.rowWritten(rowid);
    if (!before.matchesCurrent)
        return;
    bool matches = false;
    if (rowExists) {
        Statement test(handle_, matches_.rowTestSql);
        test.bindAll(matches_.params);
        test.bindInt64(int(matches_.params.size()) + 1, rowid);
        matches = test.step();
    }
    if (matches_.complete) {
        std::vector<std::int64_t>& rows = matches_.rows;
        const auto at = std::lower_bound(rows.begin(), rows.end(), rowid);
        const bool listed = at != rows.end() && *at == rowid;
        if (matches && !listed)
            rows.insert(at, rowid);
        else if (!matches && listed)
            rows.erase(at);
    } else {
        matches_.tested[rowid] = matches;
    }
    matches_.state = FileState::of(handle_);
}

void KeysetRecordset::find(const QString& jetCondition, std::ptrdiff_t start, Direction direction)
{
    Matches& matches = matchesOf(jetCondition);
    const std::ptrdiff_t step = direction == Direction::Forward ? 1 : -1;
    if (!matches.complete || !matches.rows.empty()) {
        std::size_t walked = 0;
        for (std::ptrdiff_t i = start;; i += step) {
            i = reach(i); // keys read before the slice shift the positions
            if (i < 0 || i >= std::ptrdiff_t(keys_.size()))
                break;
            if (!matches.complete && (++walked > kLongWalk || matches.tested.size() > kManyTested))
                readAllMatches(matches);
            if (meets(matches, i, direction)) {
                moveTo(i);
                noMatch_ = false;
                return;
            }
        }
    }
    noMatch_ = true; // the current row stays
}

void KeysetRecordset::findFromEnd(const QString& jetCondition, Direction direction)
{
    const ReadScope reads(
        handle_, source_.statements.get()); // the rows meeting the condition and the slice around the first
    const bool forward = direction == Direction::Forward;
    if (!windowed())
        return find(jetCondition, forward ? 0 : std::ptrdiff_t(keys_.size()) - 1, direction);
    // The first row meeting the condition in the order is read through the index (among the few
    // rows meeting it, or in the order until one does); rows added through the record set come
    // after all others.
    Matches& matches = matchesOf(jetCondition);
    const auto meetsAdded = [&](std::int64_t key) { return meetsKey(matches, key); };
    const auto added = [&](std::int64_t key) {
        return std::find(appended_.begin(), appended_.end(), key) != appended_.end();
    };
    std::optional<std::int64_t> found; // among the added rows
    if (!forward) {
        const auto last = std::find_if(appended_.rbegin(), appended_.rend(), meetsAdded);
        if (last != appended_.rend())
            found = *last;
    }
    // In the order: read with its point, which places it without reading it again.
    std::optional<SortPoint> inOrder;
    if (!found && matches.complete && matches.rows.size() <= kFewMatches) {
        inOrder = reader_->firstAmong(matches.rows, direction, added);
    } else if (!found) {
        const SqlFragment condition = translateJetCondition(jetCondition, source_.storedColumns());
        inOrder = reader_->firstMeeting(condition, direction, added);
    }
    if (!found && !inOrder && forward) {
        const auto first = std::find_if(appended_.begin(), appended_.end(), meetsAdded);
        if (first != appended_.end())
            found = *first;
    }
    noMatch_ = !found && !inOrder;
    if (inOrder)
        moveToPoint(*inOrder);
    else if (found)
        setBookmark(*found);
}

void KeysetRecordset::FindFirst(const QString& jetCondition)
{
    findFromEnd(jetCondition, Direction::Forward);
}

void KeysetRecordset::FindLast(const QString& jetCondition)
{
    findFromEnd(jetCondition, Direction::Backward);
}

void KeysetRecordset::FindNext(const QString& jetCondition)
{
    find(jetCondition, gap_ ? pos_ : std::max<std::ptrdiff_t>(pos_ + 1, 0), Direction::Forward);
}

void KeysetRecordset::FindPrevious(const QString& jetCondition)
{
    const std::ptrdiff_t last = std::ptrdiff_t(keys_.size()) - 1;
    find(jetCondition, gap_ ? pos_ - 1 : std::min(pos_ - 1, last), Direction::Backward);
}

// Table record sets only.

void KeysetRecordset::setIndex(const QString& originalIndexName)
{
    throw jetError(err::NotSupported, originalIndexName);
}

void KeysetRecordset::Seek(const QString& op, const QVariantList& keys)
{
    throw jetError(err::NotSupported, op);
}

// Fields.

const SourceColumn& KeysetRecordset::column(int pos) const
{
    if (pos < 0 || pos >= int(source_.columns.size()))
        throw jetError(err::ItemNotFound, QString::number(pos));
    return source_.columns[pos];
}

int KeysetRecordset::fieldIndex(const QString& name) const
{
    const ColumnNames& names = *source_.names;
    if (const auto exact = names.byName.constFind(name); exact != names.byName.cend())
        return *exact;
    if (const auto folded = names.byFoldedName.constFind(name.toCaseFolded());
        folded != names.byFoldedName.cend())
        return *folded;
    throw jetError(err::ItemNotFound, name);
}

const RowBuffer& KeysetRecordset::currentRow() const
{
    currentKey(); // 3021 / 3167 without a current row
    return rows_.fullRow(keys_, pos_);
}

QVariant KeysetRecordset::field(int pos) const
{
    const SourceColumn& source = column(pos);
    if (editMode_ != EditMode::None)
        return editValues_[pos];
    currentKey(); // 3021 / 3167 without a current row
    return cellValue(rows_.cell(keys_, pos_, pos), source.type);
}

void KeysetRecordset::fields(std::span<const int> positions, std::span<QVariant> values) const
{
    if (editMode_ != EditMode::None || positions.empty()) {
        Recordset::fields(positions, values);
        return;
    }
    for (const int pos : positions)
        column(pos); // every position checked before a field is read
    currentKey();    // 3021 / 3167 without a current row
    rows_.cells(keys_, pos_, positions, [&](std::size_t i, const CellView& cell) {
        values[i] = cellValue(cell, source_.columns[std::size_t(positions[i])].type);
    });
}

void KeysetRecordset::setField(int pos, const QVariant& value)
{
    requireEditing();
    const SourceColumn& source = column(pos);
    const bool emptyText = value.typeId() == QMetaType::QString && value.toString().isEmpty();
    editValues_[pos] =
        emptyText && (source.type == FieldType::Text || source.type == FieldType::Memo) ? QVariant() : value;
    changed_[pos] = true;
}

// Editing.

void KeysetRecordset::requireWritable() const
{
    if (source_.readOnly)
        throw jetError(err::ReadOnly);
}

void KeysetRecordset::requireEditing() const
{
    if (editMode_ == EditMode::None)
        throw jetError(err::UpdateWithoutEdit);
}

void KeysetRecordset::leaveEdit()
{
    editMode_ = EditMode::None;
    editValues_.clear();
    changed_.clear();
}

void KeysetRecordset::AddNew()
{
    requireWritable();
    leaveEdit();
    editMode_ = EditMode::Adding;
    editValues_.assign(source_.columns.size(), QVariant());
    changed_.assign(source_.columns.size(), false);
}

void KeysetRecordset::Edit()
{
    requireWritable();
    leaveEdit();
    const RowBuffer& row = currentRow();
    editKey_ = currentKey();
    editValues_.clear();
    for (int i = 0; i < fieldCount(); ++i)
        editValues_.push_back(cellValue(row.cell(i), source_.columns[i].type));
    changed_.assign(source_.columns.size(), false);
    editMode_ = EditMode::Editing;
}

std::int64_t KeysetRecordset::insertRow()
{
    if (!insert_.isValid()) {
        QStringList marks;
        for (std::size_t i = 0; i < source_.columns.size(); ++i)
            marks << QStringLiteral("?");
        insert_ = Statement(handle_,
                            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(source_.tableSql, source_.names->quoted.join(QStringLiteral(", ")),
                                     marks.join(QLatin1Char(','))),
                            true);
    }
    ResetGuard guard(insert_);
    for (std::size_t i = 0; i < editValues_.size(); ++i)
        insert_.bind(int(i) + 1, editValues_[i]);
    insert_.step();
    return sqlite3_last_insert_rowid(handle_);
}

void KeysetRecordset::updateRow(std::int64_t rowid)
{
    QString signature;
    QStringList assignments;
    for (std::size_t i = 0; i < changed_.size(); ++i) {
        if (changed_[i]) {
            signature += QString::number(i) + QLatin1Char(',');
            assignments << quotedName(source_.columns[i].column) + QStringLiteral(" = ?");
        }
    }
    if (assignments.isEmpty())
        return;
    std::shared_ptr<Statement>& update = updates_[signature];
    if (!update)
        update =
            std::make_shared<Statement>(handle_,
                                        QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                            .arg(source_.tableSql, assignments.join(QStringLiteral(", "))),
                                        true);
    ResetGuard guard(*update);
    int index = 0;
    for (std::size_t i = 0; i < changed_.size(); ++i) {
        if (changed_[i])
            update->bind(++index, editValues_[i]);
    }
    update->bindInt64(++index, rowid);
    update->step();
    if (sqlite3_changes(handle_) == 0)
        throw jetError(err::RecordDeleted);
}

std::size_t KeysetRecordset::positionForKey(std::int64_t) const
{
    return keys_.size();
}

void KeysetRecordset::placeNewKey(std::int64_t rowid)
{
    ++count_;
    if (!windowed())
        return placeKey(rowid, false);
    appended_.push_back(rowid);
    skip_.insert(rowid);
    if (atEnd_)
        keys_.push_back(rowid);
}

void KeysetRecordset::placeKey(std::int64_t rowid, bool wasCurrent)
{
    const std::size_t index = positionForKey(rowid);
    keys_.insert(keys_.begin() + std::ptrdiff_t(index), rowid);
    if (wasCurrent)
        pos_ = std::ptrdiff_t(index);
    else if (pos_ >= std::ptrdiff_t(index))
        ++pos_; // the current row keeps being current
}

void KeysetRecordset::Update()
{
    requireEditing();
    const WriteState before = beforeWrite();
    if (editMode_ == EditMode::Adding) {
        const std::int64_t rowid = insertRow();
        afterWrite(before, rowid, true);
        leaveEdit();
        placeNewKey(rowid);
        lastModified_ = rowid;
        return;
    }
    updateRow(editKey_);
    afterWrite(before, editKey_, true);
    if (windowed())
        skip_.insert(editKey_); // stays where it stood, also when its sort values changed
    lastModified_ = editKey_;
    leaveEdit();
    if (keepsOrderAfterEdit() && !gap_ && pos_ >= 0 && pos_ < std::ptrdiff_t(keys_.size()) &&
        keys_[pos_] == editKey_) {
        keys_.erase(keys_.begin() + pos_);
        placeKey(editKey_, true);
    }
}

Bookmark KeysetRecordset::LastModified() const
{
    if (!lastModified_)
        throw jetError(err::NoCurrentRecord);
    return *lastModified_;
}

void KeysetRecordset::CancelUpdate()
{
    requireEditing();
    leaveEdit();
}

void KeysetRecordset::Delete()
{
    requireWritable();
    const std::int64_t key = currentKey();
    leaveEdit();
    if (!remove_.isValid())
        remove_ =
            Statement(handle_, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(source_.tableSql), true);
    const WriteState before = beforeWrite();
    {
        ResetGuard guard(remove_);
        remove_.bindInt64(1, key);
        remove_.step();
    }
    if (sqlite3_changes(handle_) == 0)
        throw jetError(err::RecordDeleted);
    afterWrite(before, key, false);
    keys_.erase(keys_.begin() + pos_);
    appended_.erase(std::remove(appended_.begin(), appended_.end(), key), appended_.end());
    --count_;
    gap_ = true;
}

void KeysetRecordset::Requery()
{
    loadKeys();
}

} // namespace zv::db::detail
