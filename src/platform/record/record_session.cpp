/*
 * Takes one record set through browsing, searching and editing, and answers commands with an
 * Outcome. open() fills recordset_; add() and edit() put a row in hand, and save() or cancel()
 * ends that again, calling the window's hooks on the way. After a failed save the mode stays set,
 * and settleFailedSave() decides whether it ends. The mode flags, the search flag and the bookmark
 * go through flag() and bookmark(), which use the caller's variables where given, so sessions that
 * share them see each other's state.
 */
#include "platform/record/record_session.h"

#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/database/table_columns.h"

namespace zv::record
{

// Opens nothing yet. The database and the hooks are held by reference and the flags by pointer, so
// all of them must outlive the session; the destructor may still write through the flags.
RecordSession::RecordSession(db::Database& database, RecordSource source, RecordHooks& hooks,
                             SessionRules rules, EditFlags flags)
    : database_(database), source_(std::move(source)), hooks_(hooks), rules_(rules), flags_(flags)
{
}

RecordSession::~RecordSession()
{
    // A session that goes with a row in hand leaves no flag set.
    if (mode_ != Mode::Browse) {
        flag(flags_.adding, ownAdding_) = false;
        flag(flags_.editing, ownEditing_) = false;
    }
}

// ---- the record set ----

void RecordSession::open()
{
    // The new set is built in a local: when opening it or setting the index throws, recordset_ and
    // the mode are as before.
    std::unique_ptr<db::Recordset> opened;
    // A sort or a filter wins over the index: with both a sort and an index given, the index is
    // not used.
    if (!source_.sort.isEmpty() || !source_.filter.isEmpty()) {
        opened = database_.openDynaset(source_.table, source_.filter, source_.sort);
    } else if (source_.index.isEmpty()) {
        opened = database_.openTable(source_.table);
    } else {
        opened = database_.openTable(source_.table);
        opened->setIndex(source_.index);
    }
    // Before the swap, because the pending row to cancel belongs to the old record set.
    abandon();
    recordset_ = std::move(opened);
    if (recordset_->RecordCount() > 0)
        recordset_->MoveFirst();
}

void RecordSession::close()
{
    abandon();
    if (searching())
        setSearching(false);
    recordset_.reset();
}

void RecordSession::resort(const QString& sortText)
{
    // The new order is opened before the old record set goes: a refused order changes nothing.
    std::unique_ptr<db::Recordset> opened = database_.openDynaset(source_.table, source_.filter, sortText);
    recordset_ = std::move(opened);
    // Changed only once the new set is open. firstWithPrefix() compares its kept statement with
    // this text and so builds a new one after a resort.
    source_.sort = sortText;
    if (recordset_->RecordCount() > 0)
        recordset_->MoveFirst();
}

db::Recordset& RecordSession::recordset()
{
    if (!recordset_)
        throw db::jetError(db::err::NoCurrentRecord);
    return *recordset_;
}

bool RecordSession::hasCurrentRow() const
{
    return recordset_ && recordset_->RecordCount() > 0 && !recordset_->AtBOF() && !recordset_->AtEOF();
}

long RecordSession::count() const
{
    return recordset_ ? recordset_->RecordCount() : 0;
}

// ---- browsing and search ----

Outcome RecordSession::first()
{
    if (count() <= 0)
        return Outcome::NoRecords;
    // In search mode, without a match the row shown stays current.
    searching() ? recordset_->FindFirst(criterion_) : recordset_->MoveFirst();
    return Outcome::Done;
}

Outcome RecordSession::last()
{
    if (count() <= 0)
        return Outcome::NoRecords;
    searching() ? recordset_->FindLast(criterion_) : recordset_->MoveLast();
    return Outcome::Done;
}

// Without a further match search mode ends but criterion_ stays. With three matches, the third
// next() after find() returns NoMoreMatches, and the one after that is a plain step by row.
Outcome RecordSession::nextMatch(bool forward)
{
    forward ? recordset_->FindNext(criterion_) : recordset_->FindPrevious(criterion_);
    if (!recordset_->NoMatch())
        return Outcome::Done;
    setSearching(false);
    return Outcome::NoMoreMatches;
}

Outcome RecordSession::next()
{
    db::Recordset& rs = recordset();
    if (searching())
        return nextMatch(true);
    if (rs.AtEOF())
        return Outcome::AtEnd;
    rs.MoveNext();
    return Outcome::Done;
}

Outcome RecordSession::previous()
{
    db::Recordset& rs = recordset();
    if (searching())
        return nextMatch(false);
    // No test in advance as in next(): the start of the rows shows as a NoCurrentRecord error.
    // Other errors go on to the caller.
    try {
        rs.MovePrevious();
    } catch (const db::DbError& error) {
        if (error.number() != db::err::NoCurrentRecord)
            throw;
        return Outcome::AtEnd;
    }
    return Outcome::Done;
}

Outcome RecordSession::find(const QString& criterion)
{
    db::Recordset& rs = recordset();
    rs.FindFirst(criterion);
    if (rs.NoMatch()) {
        if (!hasCurrentRow() && rs.RecordCount() > 0)
            rs.MoveFirst();
        return Outcome::NotFound;
    }
    // Set only on a hit: a search that fails while search mode is on leaves the earlier criterion
    // in force.
    criterion_ = criterion;
    setSearching(true);
    return Outcome::Done;
}

const db::ColumnLookup& RecordSession::columns()
{
    if (!columns_)
        columns_ = db::tableColumns(database_, source_.table);
    return columns_;
}

std::optional<db::Bookmark> RecordSession::firstWithPrefix(const QString& field, const QString& prefix)
{
    if (!prefixQuery_ || prefixQuery_->field != field || prefixQuery_->sort != source_.sort) {
        const std::optional<db::ColumnRef> column = columns()(field);
        if (!column)
            throw db::jetError(db::err::ItemNotFound, field);
        // A beginning is a range of the field's order: [prefix, prefix + the last character).
        const db::SqlFragment order = db::translateJetSort(source_.sort, columns());
        const QString name = QLatin1Char('"') + column->name + QLatin1Char('"');
        // The sort comes before rowid, so rowid only settles ties: of rows 7 and 12 with equal
        // sort values, row 7 is returned.
        prefixQuery_ = PrefixQuery{
            .field = field,
            .sort = source_.sort,
            .sql =
                QStringLiteral("SELECT rowid FROM \"%1\" WHERE %2 >= ? AND %2 < ? ORDER BY %3rowid LIMIT 1")
                    .arg(source_.table, name,
                         order.sql.isEmpty() ? QString() : order.sql + QLatin1String(", ")),
            .orderParams = order.params};
    }
    // For the prefix Mei the range starts at Mei and takes in Meier but not Mej. The sort's
    // parameters come last because ORDER BY follows WHERE in the statement.
    QVariantList params{prefix, prefix + QString::fromUcs4(U"\U0010FFFF")};
    params += prefixQuery_->orderParams;
    const QVariant id = database_.scalar(prefixQuery_->sql, params);
    if (!id.isValid() || id.isNull())
        return std::nullopt;
    return id.toLongLong();
}

Outcome RecordSession::goTo(const QString& criterion)
{
    db::Recordset& rs = recordset();
    rs.FindFirst(criterion);
    if (!rs.NoMatch())
        return Outcome::Done;
    if (rs.RecordCount() > 0)
        rs.MoveFirst();
    return Outcome::NotFound;
}

void RecordSession::endSearch()
{
    setSearching(false);
}

// The flag is set before the call, so an observer that asks searching() gets the new state.
void RecordSession::setSearching(bool on)
{
    flag(flags_.searchMode, ownSearchMode_) = on;
    if (searchObserver_)
        searchObserver_(on);
}

// ---- modes ----

bool RecordSession::editFlagsSet() const
{
    return flag(flags_.adding, ownAdding_) || flag(flags_.editing, ownEditing_);
}

void RecordSession::setMode(Mode mode)
{
    mode_ = mode;
    flag(flags_.adding, ownAdding_) = mode == Mode::Adding;
    flag(flags_.editing, ownEditing_) = mode == Mode::Editing;
}

void RecordSession::rememberPosition()
{
    bookmark() = hasCurrentRow() ? QString::number(recordset_->bookmark()) : QString();
}

void RecordSession::moveToRemembered()
{
    if (!bookmark().isEmpty())
        recordset().setBookmark(bookmark().toLongLong());
}

void RecordSession::moveAfterSave()
{
    // The hook has the first say, then the rule. With RememberedRow but no bookmark, as when add()
    // began on an empty table, the first row is taken.
    if (hooks_.positionAfterSave(recordset()))
        return;
    if (rules_.afterSave == SessionRules::AfterSave::RememberedRow && !bookmark().isEmpty())
        moveToRemembered();
    else if (recordset().RecordCount() > 0)
        recordset().MoveFirst();
}

void RecordSession::dropPendingRow()
{
    if (recordset_ && recordset_->editing())
        recordset_->CancelUpdate();
}

void RecordSession::abandon()
{
    // Returns before setMode(), because shared flags may be set by another window with a row in
    // hand.
    if (mode_ == Mode::Browse)
        return;
    try {
        dropPendingRow();
    } catch (const db::DbError&) {
        // The row is gone with the window either way.
    }
    setMode(Mode::Browse);
}

Outcome RecordSession::add()
{
    if (!recordset_)
        return Outcome::NotOpen;
    // With a limit of 100, a table of 99 rows takes one more. A refusal comes before anything
    // changes, so search mode stays on.
    if (rules_.rowLimit > 0 && recordset_->RecordCount() >= rules_.rowLimit)
        return Outcome::RowLimit;
    if (searching())
        setSearching(false);
    rememberPosition();
    recordset_->AddNew();
    setMode(Mode::Adding);
    return Outcome::Done;
}

Outcome RecordSession::edit()
{
    if (!hasCurrentRow())
        return Outcome::NoCurrentRecord;
    recordset_->Edit(); // first: a refused edit leaves the session browsing
    rememberPosition();
    setMode(Mode::Editing);
    return Outcome::Done;
}

Outcome RecordSession::save()
{
    if (mode_ == Mode::Browse || !recordset_ || !recordset_->editing())
        return Outcome::NotEditing;
    lastRefusal_ = hooks_.checkRow();
    if (lastRefusal_)
        return Outcome::Refused;
    const bool wasAdding = adding();
    bool written = false;
    lastError_.reset();
    try {
        hooks_.copyToRow(*recordset_, wasAdding);
        // Lives inside the try block, so after an error without commit() the work is undone before
        // the handler runs.
        db::Transaction transaction(database_);
        hooks_.beforeWrite(database_, wasAdding);
        recordset_->Update();
        written = true;
        hooks_.afterWrite(database_);
        transaction.commit();
    } catch (const db::DbError& error) {
        lastError_ = error;
        failedAfterWrite_ = written;
        // A duplicate key has its own outcome only up to Update(); the same number from
        // afterWrite() or the commit is WriteFailed.
        return !written && error.number() == db::err::DuplicateKey ? Outcome::DuplicateKey
                                                                   : Outcome::WriteFailed;
    }
    setMode(Mode::Browse);
    lastSaveAdded_ = wasAdding;
    if (!(wasAdding && rules_.addAgainAfterSave))
        moveAfterSave();
    return Outcome::Done;
}

void RecordSession::settleFailedSave()
{
    // This case ends in browsing even under KeepMode; the flag is cleared so that it counts for
    // one failure.
    if (failedAfterWrite_) {
        failedAfterWrite_ = false;
        recordset().Requery(); // the write was rolled back with the work that failed after it
    } else if (rules_.failedSave == SessionRules::FailedSave::KeepMode ||
               (lastError_ && lastError_->number() == db::err::DatabaseLocked)) {
        // A file that another program holds took nothing: the row stays in hand, as typed, to be
        // saved again once the other program is done.
        return;
    }
    dropPendingRow();
    setMode(Mode::Browse);
    moveAfterSave();
}

Outcome RecordSession::cancel()
{
    // Comes first, so that the flags are cleared even when no set is open or the cancelling
    // throws.
    setMode(Mode::Browse);
    if (!recordset_)
        return Outcome::NotOpen;
    dropPendingRow();
    if (!hooks_.positionAfterCancel(*recordset_))
        moveToRemembered();
    return Outcome::Done;
}

Outcome RecordSession::remove()
{
    if (!hasCurrentRow())
        return Outcome::NoCurrentRecord;
    {
        // The hook's work and the row go together or not at all.
        db::Transaction transaction(database_);
        // Runs while the row can still be read. Errors are not caught here: they reach the caller,
        // and commit() is not called.
        hooks_.beforeDelete(database_, *recordset_);
        recordset_->Delete();
        transaction.commit();
    }
    if (searching()) {
        recordset_->FindNext(criterion_);
        if (!recordset_->NoMatch())
            return Outcome::Done;
        setSearching(false);
    }
    if (!recordset_->AtEOF())
        recordset_->MoveNext();
    return Outcome::Done;
}

} // namespace zv::record
