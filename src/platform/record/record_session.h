#pragma once

#include "platform/db/core/db_error.h"
#include "platform/db/condition/jet_condition.h"
#include "platform/db/recordset/recordset.h"
#include "platform/record/record_hooks.h"
#include "platform/record/record_outcome.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace zv::db
{
class Database;
class Recordset;
} // namespace zv::db

// The record machinery under every record window, without widgets: one record set with one row
// current, browsed, searched, added, edited, saved, cancelled and deleted. Every command returns an
// Outcome and shows nothing; the window shows the current row and turns the outcome into its text.
namespace zv::record
{

enum class Mode { Browse, Adding, Editing };

// Where the rows come from: a table in the order of one of its indexes (empty: the stored order),
// or, with a sort text or a filter, the table as a dynaset of the rows meeting the filter (a Jet
// condition) in that order. The quick search (firstWithPrefix) reads the whole table: it is for
// sources without a filter.
struct RecordSource {
    QString table{};
    QString index{};
    QString sort{};
    QString filter{};
};

// The program's edit flags that the session keeps up to date. A null pointer: the session keeps
// the value to itself.
struct EditFlags {
    bool* adding = nullptr;
    bool* editing = nullptr;
    QString* bookmark = nullptr; // the row shown when add or edit began, as text
    bool* searchMode = nullptr;
};

struct SessionRules {
    int rowLimit = 0; // add refuses while the table holds this many rows (0: no limit)
    // After a save: the first row, or the row shown when add or edit began.
    enum class AfterSave { FirstRow, RememberedRow } afterSave = AfterSave::FirstRow;
    // A saved new row keeps the position: the window starts the next new row at once.
    bool addAgainAfterSave = false;
    // A save whose write failed: keep the mode with the row in hand, or drop the row and browse. A
    // save refused because another program holds the file always keeps the row in hand.
    enum class FailedSave { KeepMode, BackToBrowse } failedSave = FailedSave::KeepMode;
};

class RecordSession
{
  public:
    RecordSession(db::Database& database, RecordSource source, RecordHooks& hooks, SessionRules rules = {},
                  EditFlags flags = {});
    ~RecordSession();
    RecordSession(const RecordSession&) = delete;
    RecordSession& operator=(const RecordSession&) = delete;

    // Opens the record set on its first row (database errors are thrown; nothing is open then).
    void open();
    // Drops the record set (a row in hand is dropped, the flags cleared).
    void close();
    bool isOpen() const { return recordset_ != nullptr; }
    // The rows again in the order of a sort text, on the first row. A refused order throws and
    // leaves the rows and the current row as they were.
    void resort(const QString& sortText);
    const QString& sortText() const { return source_.sort; }

    db::Recordset& recordset(); // 3021 when none is open
    db::Recordset* recordsetOrNull() const { return recordset_.get(); }
    db::Database& database() const { return database_; }
    bool hasCurrentRow() const;
    long count() const;

    Mode mode() const { return mode_; }
    bool browsing() const { return mode_ == Mode::Browse; }
    bool adding() const { return mode_ == Mode::Adding; }
    bool editing() const { return mode_ == Mode::Editing; }
    // The edit flags say a row is in hand, in this session or in another window sharing them.
    bool editFlagsSet() const;

    // Browsing; in search mode first, last, next and previous go to the matches of the criterion.
    Outcome first();
    Outcome last();
    Outcome next();
    Outcome previous();

    // Search: the first row that meets a Jet condition; with a hit search mode begins.
    Outcome find(const QString& criterion);
    // The first row that meets a Jet condition, or the first row when none does (no search mode).
    Outcome goTo(const QString& criterion);
    // The first row, in the order of the sort text (without one: the stored order), whose field
    // begins with `prefix`, read through the indexes; nothing when there is none. 3265 for a field
    // the table does not have.
    std::optional<db::Bookmark> firstWithPrefix(const QString& field, const QString& prefix);
    void endSearch();
    bool searching() const { return flag(flags_.searchMode, ownSearchMode_); }
    const QString& criterion() const { return criterion_; }
    // Called whenever search mode begins or ends.
    void setSearchModeObserver(std::function<void(bool)> observer) { searchObserver_ = std::move(observer); }

    // Editing. save() checks, copies and writes in one transaction through the hooks.
    Outcome add();
    Outcome edit();
    Outcome save();
    Outcome cancel();
    // After WriteFailed (or DuplicateKey the window shows as an error): the row and the mode as the rules say
    // (the window shows lastError() first).
    void settleFailedSave();
    // The error of the last save that failed.
    const std::optional<db::DbError>& lastError() const { return lastError_; }
    // Why the last save was refused (nothing after a save that was not).
    const std::optional<Refusal>& lastRefusal() const { return lastRefusal_; }
    bool lastSaveAdded() const { return lastSaveAdded_; }
    // Deletes the current row (with the hook's work, in one transaction) and moves on.
    Outcome remove();
    // A window that goes with a row in hand: the row is dropped, the flags cleared.
    void abandon();

  private:
    void setMode(Mode mode);
    void rememberPosition();
    void moveToRemembered();
    void moveAfterSave();
    void dropPendingRow();
    void setSearching(bool on);
    Outcome nextMatch(bool forward); // ends search mode when there is none
    static bool& flag(bool* external, bool& own) { return external ? *external : own; }
    static bool flag(const bool* external, const bool& own) { return external ? *external : own; }
    QString& bookmark() { return flags_.bookmark ? *flags_.bookmark : ownBookmark_; }

    const db::ColumnLookup& columns();

    // The statement of firstWithPrefix for one field and sort text, built once for the keystrokes
    // of a quick search.
    struct PrefixQuery {
        QString field;
        QString sort;
        QString sql;
        QVariantList orderParams;
    };

    db::Database& database_;
    RecordSource source_;
    db::ColumnLookup columns_; // the table's fields, read once
    RecordHooks& hooks_;
    SessionRules rules_;
    EditFlags flags_;
    bool ownAdding_ = false;
    bool ownEditing_ = false;
    bool ownSearchMode_ = false;
    QString ownBookmark_;
    std::unique_ptr<db::Recordset> recordset_;
    Mode mode_ = Mode::Browse;
    QString criterion_;
    std::function<void(bool)> searchObserver_;
    std::optional<db::DbError> lastError_;
    std::optional<Refusal> lastRefusal_;
    std::optional<PrefixQuery> prefixQuery_;
    bool failedAfterWrite_ = false;
    bool lastSaveAdded_ = false;
};

} // namespace zv::record
