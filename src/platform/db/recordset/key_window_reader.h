#pragma once

#include "platform/db/condition/jet_condition.h"
#include "platform/db/statement/statement_cache.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3_value;

namespace zv::db::detail
{

// The rows of a record set and their order, when its keys can be read in windows: the rows of
// one table meeting a filter, ordered by sort keys and then by row id.
struct KeyOrder {
    QString tableSql;
    SqlFragment filter;
    std::vector<SortTerm> terms;
    // The filter's alternatives when it is an Or of two or more (else empty): where no one index
    // gives the order of the rows meeting any of them, each alternative may still be read in order
    // along an index of its own, and the windows are merged from those reads.
    std::vector<SqlFragment> alternatives = {};
};

// Where one row stands in the order: its sort values (copies of the stored values) and its id.
struct SortPoint {
    std::vector<std::shared_ptr<sqlite3_value>> values;
    std::int64_t rowid = 0;
};

enum class ReadDirection { Forward, Backward };

// Keys read in one direction: `keys` in that direction, the points of the first and the last one
// read, and whether the rows ran out in that direction.
struct KeyWindow {
    std::vector<std::int64_t> keys;
    SortPoint nearest;
    SortPoint farthest;
    bool reachedEnd = false;
};

// Reads the ordered keys of a KeyOrder in windows along an index: the first or the last rows,
// the rows after or before a row's point, a row's point, and counts. Each window costs a few
// index reads when an index gives the order; `windowed()` says whether one does.
class KeyWindowReader
{
  public:
    // Statements come from `statements` where given.
    KeyWindowReader(sqlite3* handle, KeyOrder order, std::shared_ptr<StatementPool> statements = {});

    // Whether SQLite reads the order from an index (no sorting of all rows per window), for the
    // filter as a whole or merged from its alternatives.
    bool windowed() const { return windowed_; }
    long count();
    // Up to `limit` keys from the start in that direction (skipping `offset` rows first), or the
    // keys after `from` in that direction.
    KeyWindow readFromEnd(ReadDirection direction, int limit, long offset = 0);
    KeyWindow readAfter(ReadDirection direction, const SortPoint& from, int limit);
    // The point of a row, none when the row is gone or does not meet the filter.
    std::optional<SortPoint> pointOf(std::int64_t rowid);
    // How many rows come before `point`.
    long countBefore(const SortPoint& point);
    // The point of the first row in that direction meeting `condition` (SQL over the table's
    // columns) whose id `skip` does not refuse.
    std::optional<SortPoint> firstMeeting(const SqlFragment& condition, ReadDirection direction,
                                          const std::function<bool(std::int64_t)>& skip);
    // The point of the first of `rows` (a few) in that direction that meets the filter and `skip`
    // does not refuse.
    std::optional<SortPoint> firstAmong(const std::vector<std::int64_t>& rows, ReadDirection direction,
                                        const std::function<bool(std::int64_t)>& skip);
    void release() { statements_.clear(); }

  private:
    QString columnsSql() const;
    QString orderSql(ReadDirection direction) const;
    QString where(const QString& condition) const;
    // Whether a line of SQLite's plan for `select` holds one of `words` ("TEMP B-TREE": it sorts
    // all rows meeting the filter; "SCAN ": it reads a whole table or index).
    bool planSays(const QString& select, std::initializer_list<const char*> words);
    // The row ids and sort values of the rows meeting the filter and `condition` ("": none) in
    // that direction, followed by `tail` (LIMIT ...): one SELECT, or when merged a UNION of one
    // SELECT per alternative. bindRows binds the values of the filter and, through
    // `bindCondition`, those of the condition, where the text wants them.
    QString rowsSql(const QString& condition, ReadDirection direction, const QString& tail) const;
    using ConditionBinder = std::function<void(Statement& statement, int& index)>;
    void bindRows(Statement& statement, int& index, const ConditionBinder& bindCondition) const;
    // How many rows meet the filter and `condition`; when merged, each row is counted with the
    // first alternative it meets.
    long countWhere(const QString& condition, const ConditionBinder& bindCondition);
    // The rows after `from`, as one or two conditions each read in turn (the second holds the
    // rows with Null in the first sort key where they come after the others), with parameters.
    struct Seek {
        QString sql;
        std::vector<sqlite3_value*> values; // bound after the filter's parameters
        std::optional<std::int64_t> rowid;  // bound last
    };
    static void bindSeek(Statement& statement, int& index, const Seek& seek);
    std::vector<Seek> afterConditions(ReadDirection direction, const SortPoint& from) const;
    void readInto(KeyWindow& window, const Seek& seek, ReadDirection direction, int limit, long offset);
    Statement& statement(const QString& sql);

    sqlite3* handle_;
    KeyOrder order_;
    // The texts of firstAmong's statements for up to kFewRowsKept rows, forward and backward.
    static constexpr std::size_t kFewRowsKept = 8;
    std::array<QString, 2 * kFewRowsKept> fewRowsSql_;
    QString pointSql_; // of pointOf
    bool windowed_ = false;
    bool merged_ = false; // read through the filter's alternatives
    StatementCache statements_;
};

} // namespace zv::db::detail
