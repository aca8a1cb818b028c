#include "platform/db/recordset/key_window_reader.h"

#include "platform/db/core/db_error.h"

#include <QStringList>
#include <sqlite3.h>

namespace zv::db::detail
{

namespace
{

std::shared_ptr<sqlite3_value> copyValue(sqlite3_value* value)
{
    std::shared_ptr<sqlite3_value> copy(sqlite3_value_dup(value), sqlite3_value_free);
    if (!copy)
        throw jetError(err::General, QStringLiteral("Nicht genügend Arbeitsspeicher"));
    return copy;
}

// The point of the statement's current row: the row id in column 0, the sort values after it.
SortPoint pointOfRow(sqlite3_stmt* stmt, int terms)
{
    SortPoint point;
    point.rowid = sqlite3_column_int64(stmt, 0);
    for (int i = 0; i < terms; ++i)
        point.values.push_back(copyValue(sqlite3_column_value(stmt, i + 1)));
    return point;
}

bool isNull(const std::shared_ptr<sqlite3_value>& value)
{
    return sqlite3_value_type(value.get()) == SQLITE_NULL;
}

} // namespace

KeyWindowReader::KeyWindowReader(sqlite3* handle, KeyOrder order, std::shared_ptr<StatementPool> statements)
    : handle_(handle), order_(std::move(order)), statements_(handle, std::move(statements))
{
    // Sorting all rows for every window would cost more than reading every key once.
    windowed_ = !planSays(rowsSql(QString(), ReadDirection::Forward, QString()), {"TEMP B-TREE"});
    const auto partsSQLiteTakes = std::size_t(sqlite3_limit(handle_, SQLITE_LIMIT_COMPOUND_SELECT, -1));
    if (!windowed_ && order_.alternatives.size() > 1 && order_.alternatives.size() <= partsSQLiteTakes) {
        // Merged only where each alternative searches its own rows: an alternative that walks
        // the whole order looking for its rows would read as much for every window. More
        // alternatives than a compound query takes are read the plain way.
        merged_ = true;
        windowed_ =
            !planSays(rowsSql(QString(), ReadDirection::Forward, QString()), {"TEMP B-TREE", "SCAN "});
        merged_ = windowed_;
    }
}

bool KeyWindowReader::planSays(const QString& select, std::initializer_list<const char*> words)
{
    Statement& plan = statement(QStringLiteral("EXPLAIN QUERY PLAN ") + select);
    ResetGuard guard(plan);
    while (plan.step()) {
        const QByteArray detail(reinterpret_cast<const char*>(sqlite3_column_text(plan.get(), 3)));
        for (const char* word : words) {
            if (detail.contains(word))
                return true;
        }
    }
    return false;
}

QString KeyWindowReader::columnsSql() const
{
    QStringList columns{QStringLiteral("rowid")};
    for (const SortTerm& term : order_.terms)
        columns << term.sql;
    return columns.join(QStringLiteral(", "));
}

QString KeyWindowReader::orderSql(ReadDirection direction) const
{
    const bool forward = direction == ReadDirection::Forward;
    QStringList keys;
    for (const SortTerm& term : order_.terms)
        keys << term.sql + (term.descending == forward ? QStringLiteral(" DESC") : QString());
    keys << (forward ? QStringLiteral("rowid") : QStringLiteral("rowid DESC"));
    return keys.join(QStringLiteral(", "));
}

QString KeyWindowReader::where(const QString& condition) const
{
    QStringList parts;
    if (!order_.filter.sql.isEmpty())
        parts << QLatin1Char('(') + order_.filter.sql + QLatin1Char(')');
    if (!condition.isEmpty())
        parts << QLatin1Char('(') + condition + QLatin1Char(')');
    return parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

Statement& KeyWindowReader::statement(const QString& sql)
{
    Statement* found = statements_.find(sql);
    if (!found)
        throw jetError(err::General, sql);
    return *found;
}

QString KeyWindowReader::rowsSql(const QString& condition, ReadDirection direction, const QString& tail) const
{
    if (!merged_) {
        return QStringLiteral("SELECT ") + columnsSql() + QStringLiteral(" FROM ") + order_.tableSql +
               where(condition) + QStringLiteral(" ORDER BY ") + orderSql(direction) + tail;
    }
    // SQLite merges the ordered reads of a compound's parts; the rows meeting several
    // alternatives are the same result row in each part and are taken once.
    QStringList parts;
    for (const SqlFragment& alternative : order_.alternatives) {
        QString part = QStringLiteral("SELECT ") + columnsSql() + QStringLiteral(" FROM ") + order_.tableSql +
                       QStringLiteral(" WHERE (") + alternative.sql + QLatin1Char(')');
        if (!condition.isEmpty())
            part += QStringLiteral(" AND (") + condition + QLatin1Char(')');
        parts << part;
    }
    // A compound is ordered by its result columns: the sort values, then the row id.
    const bool forward = direction == ReadDirection::Forward;
    QStringList keys;
    for (std::size_t i = 0; i < order_.terms.size(); ++i)
        keys << QString::number(i + 2) +
                    (order_.terms[i].descending == forward ? QStringLiteral(" DESC") : QString());
    keys << (forward ? QStringLiteral("1") : QStringLiteral("1 DESC"));
    return parts.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY ") +
           keys.join(QStringLiteral(", ")) + tail;
}

void KeyWindowReader::bindRows(Statement& statement, int& index, const ConditionBinder& bindCondition) const
{
    const auto bindPart = [&](const QVariantList& params) {
        for (const QVariant& value : params)
            statement.bind(++index, value);
        if (bindCondition)
            bindCondition(statement, index);
    };
    if (!merged_)
        return bindPart(order_.filter.params);
    for (const SqlFragment& alternative : order_.alternatives)
        bindPart(alternative.params);
}

long KeyWindowReader::countWhere(const QString& condition, const ConditionBinder& bindCondition)
{
    if (!merged_) {
        Statement& counter =
            statement(QStringLiteral("SELECT count(*) FROM ") + order_.tableSql + where(condition));
        ResetGuard guard(counter);
        int index = 0;
        bindRows(counter, index, bindCondition);
        counter.step();
        return long(counter.int64(0));
    }
    // Each alternative counts the rows that no alternative before it met, along its own index.
    long total = 0;
    QStringList earlier;
    QVariantList earlierParams;
    for (const SqlFragment& alternative : order_.alternatives) {
        QString sql = QStringLiteral("SELECT count(*) FROM ") + order_.tableSql + QStringLiteral(" WHERE (") +
                      alternative.sql + QLatin1Char(')');
        if (!earlier.isEmpty())
            sql += QStringLiteral(" AND (") + earlier.join(QStringLiteral(" OR ")) +
                   QStringLiteral(") IS NOT TRUE");
        if (!condition.isEmpty())
            sql += QStringLiteral(" AND (") + condition + QLatin1Char(')');
        Statement& counter = statement(sql);
        ResetGuard guard(counter);
        int index = 0;
        for (const QVariant& value : alternative.params + earlierParams)
            counter.bind(++index, value);
        if (bindCondition)
            bindCondition(counter, index);
        counter.step();
        total += long(counter.int64(0));
        earlier << QLatin1Char('(') + alternative.sql + QLatin1Char(')');
        earlierParams += alternative.params;
    }
    return total;
}

long KeyWindowReader::count()
{
    // Kept by the connection while the file is unchanged: counting walks a whole index.
    const std::shared_ptr<StatementPool>& pool = statements_.pool();
    QVariantList params = order_.filter.params;
    if (merged_) {
        for (const SqlFragment& alternative : order_.alternatives)
            params += alternative.params;
    }
    // All rows of the table, in whatever order, are counted under the key of Database::rowCount.
    const QString key =
        !merged_ && order_.filter.sql.isEmpty()
            ? StatementPool::tableCountKey(order_.tableSql)
            : StatementPool::readKey(rowsSql(QString(), ReadDirection::Forward, QString()), params);
    if (pool) {
        if (const std::optional<long> kept = pool->keptCount(key))
            return *kept;
    }
    const long counted = countWhere(QString(), {});
    if (pool)
        pool->keepCount(key, counted);
    return counted;
}

// In the order read, a sort key whose ORDER BY says ASC has Null first, DESC has Null last.
std::vector<KeyWindowReader::Seek> KeyWindowReader::afterConditions(ReadDirection direction,
                                                                    const SortPoint& from) const
{
    const bool forward = direction == ReadDirection::Forward;
    const int terms = int(order_.terms.size());
    const auto ascending = [&](int i) { return order_.terms[std::size_t(i)].descending != forward; };
    const auto sql = [&](int i) { return order_.terms[std::size_t(i)].sql; };
    // Bound values follow the '?' of the text in order: build the text and its values together.
    const auto build = [&](int first, const QString& prefix) {
        Seek seek;
        std::vector<sqlite3_value*> values; // of the keys equal so far
        QStringList alternatives;
        QString equal;
        for (int i = first; i < terms; ++i) {
            const std::shared_ptr<sqlite3_value>& value = from.values[std::size_t(i)];
            QString after;
            if (isNull(value)) {
                if (ascending(i))
                    after = sql(i) + QStringLiteral(" IS NOT NULL");
            } else {
                after = ascending(i) ? sql(i) + QStringLiteral(" > ?")
                                     : QStringLiteral("(%1 < ? OR %1 IS NULL)").arg(sql(i));
            }
            if (!after.isEmpty()) {
                alternatives << equal + after;
                seek.values.insert(seek.values.end(), values.begin(), values.end());
                if (!isNull(value))
                    seek.values.push_back(value.get());
            }
            if (isNull(value)) {
                equal += sql(i) + QStringLiteral(" IS NULL AND ");
            } else {
                equal += sql(i) + QStringLiteral(" = ? AND ");
                values.push_back(value.get());
            }
        }
        alternatives << equal + (forward ? QStringLiteral("rowid > ?") : QStringLiteral("rowid < ?"));
        seek.values.insert(seek.values.end(), values.begin(), values.end());
        seek.rowid = from.rowid;
        seek.sql = prefix + QLatin1Char('(') + alternatives.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        return seek;
    };
    std::vector<Seek> seeks;
    if (terms == 0) {
        seeks.push_back(build(0, QString()));
        return seeks;
    }
    // The first key bounds the range read from its index; its Nulls are a range of their own.
    const std::shared_ptr<sqlite3_value>& first = from.values.front();
    if (isNull(first)) {
        seeks.push_back(build(1, sql(0) + QStringLiteral(" IS NULL AND ")));
        if (ascending(0))
            seeks.push_back({sql(0) + QStringLiteral(" IS NOT NULL"), {}, std::nullopt});
        return seeks;
    }
    Seek range = build(1, QString());
    Seek bounded;
    bounded.sql = QStringLiteral("%1 %2 ? AND (%1 %3 ? OR (%1 = ? AND %4))")
                      .arg(sql(0), ascending(0) ? QStringLiteral(">=") : QStringLiteral("<="),
                           ascending(0) ? QStringLiteral(">") : QStringLiteral("<"), range.sql);
    bounded.values = {first.get(), first.get(), first.get()};
    bounded.values.insert(bounded.values.end(), range.values.begin(), range.values.end());
    bounded.rowid = range.rowid;
    seeks.push_back(std::move(bounded));
    if (!ascending(0))
        seeks.push_back({sql(0) + QStringLiteral(" IS NULL"), {}, std::nullopt});
    return seeks;
}

void KeyWindowReader::bindSeek(Statement& statement, int& index, const Seek& seek)
{
    for (sqlite3_value* value : seek.values)
        sqlite3_bind_value(statement.get(), ++index, value);
    if (seek.rowid)
        sqlite3_bind_int64(statement.get(), ++index, *seek.rowid);
}

void KeyWindowReader::readInto(KeyWindow& window, const Seek& seek, ReadDirection direction, int limit,
                               long offset)
{
    const int wanted = limit - int(window.keys.size());
    int got = 0;
    {
        Statement& read = statement(rowsSql(seek.sql, direction, QStringLiteral(" LIMIT ? OFFSET ?")));
        ResetGuard guard(read);
        int index = 0;
        bindRows(read, index, [&seek](Statement& statement, int& at) { bindSeek(statement, at, seek); });
        sqlite3_bind_int(read.get(), ++index, wanted);
        sqlite3_bind_int64(read.get(), ++index, offset);
        // Only the ends of a window are kept as points: copying the sort values of every row read
        // would cost more than reading the row.
        const int terms = int(order_.terms.size());
        while (read.step()) {
            if (window.keys.empty())
                window.nearest = pointOfRow(read.get(), terms);
            window.keys.push_back(read.int64(0));
            if (++got == wanted)
                window.farthest = pointOfRow(read.get(), terms);
        }
    }
    window.reachedEnd = got < wanted;
    if (got > 0 && window.reachedEnd) {
        // The rows ran out before the window was full: the last one read is the farthest.
        if (std::optional<SortPoint> last = pointOf(window.keys.back()))
            window.farthest = std::move(*last);
    }
}

KeyWindow KeyWindowReader::readFromEnd(ReadDirection direction, int limit, long offset)
{
    KeyWindow window;
    readInto(window, {}, direction, limit, offset);
    return window;
}

KeyWindow KeyWindowReader::readAfter(ReadDirection direction, const SortPoint& from, int limit)
{
    KeyWindow window;
    for (const Seek& seek : afterConditions(direction, from)) {
        readInto(window, seek, direction, limit, 0);
        if (!window.reachedEnd)
            break;
    }
    return window;
}

std::optional<SortPoint> KeyWindowReader::pointOf(std::int64_t rowid)
{
    if (pointSql_.isEmpty())
        pointSql_ = QStringLiteral("SELECT %1 FROM %2%3")
                        .arg(columnsSql(), order_.tableSql, where(QStringLiteral("rowid = ?")));
    Statement& read = statement(pointSql_);
    ResetGuard guard(read);
    read.bindAll(order_.filter.params);
    read.bindInt64(int(order_.filter.params.size()) + 1, rowid);
    if (!read.step())
        return std::nullopt;
    return pointOfRow(read.get(), int(order_.terms.size()));
}

long KeyWindowReader::countBefore(const SortPoint& point)
{
    long before = 0;
    for (const Seek& seek : afterConditions(ReadDirection::Backward, point)) {
        before += countWhere(seek.sql,
                             [&seek](Statement& statement, int& index) { bindSeek(statement, index, seek); });
    }
    return before;
}

std::optional<SortPoint> KeyWindowReader::firstMeeting(const SqlFragment& condition, ReadDirection direction,
                                                       const std::function<bool(std::int64_t)>& skip)
{
    // Many rows meet the condition (the caller looks among a few rows itself): walking the order's
    // index finds the first soon. Marked likely, the condition does not lead SQLite to read every
    // row meeting it through another index and sort them all first.
    const QString likely =
        condition.sql.isEmpty() ? QString() : QStringLiteral("likely(%1)").arg(condition.sql);
    Statement& read = statement(rowsSql(likely, direction, QString()));
    ResetGuard guard(read);
    int index = 0;
    bindRows(read, index, [&condition](Statement& statement, int& at) {
        for (const QVariant& value : condition.params)
            statement.bind(++at, value);
    });
    while (read.step()) {
        if (!skip(read.int64(0)))
            return pointOfRow(read.get(), int(order_.terms.size()));
    }
    return std::nullopt;
}

std::optional<SortPoint> KeyWindowReader::firstAmong(const std::vector<std::int64_t>& rows,
                                                     ReadDirection direction,
                                                     const std::function<bool(std::int64_t)>& skip)
{
    if (rows.empty())
        return std::nullopt;
    if (rows.size() == 1) // one row is in no order to find: its point is read without sorting
        return skip(rows.front()) ? std::nullopt : pointOf(rows.front());
    const auto sqlFor = [&] {
        QStringList marks;
        for (std::size_t i = 0; i < rows.size(); ++i)
            marks << QStringLiteral("?");
        // The sort values come with the id: the row found is placed in the order without reading
        // it again.
        return QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4")
            .arg(columnsSql(), order_.tableSql,
                 where(QStringLiteral("rowid IN (%1)").arg(marks.join(QLatin1Char(',')))),
                 orderSql(direction));
    };
    // The statement of a few rows (a search for one number) is kept for the next search, and so is
    // its text.
    std::optional<Statement> own;
    Statement* kept = nullptr;
    if (rows.size() <= kFewRowsKept) {
        QString& sql = fewRowsSql_[2 * (rows.size() - 1) + (direction == ReadDirection::Forward ? 0 : 1)];
        if (sql.isEmpty())
            sql = sqlFor();
        kept = &statement(sql);
    }
    Statement& read = kept ? *kept : own.emplace(handle_, sqlFor());
    ResetGuard guard(read);
    read.bindAll(order_.filter.params);
    int index = int(order_.filter.params.size());
    for (const std::int64_t row : rows)
        read.bindInt64(++index, row);
    while (read.step()) {
        if (!skip(read.int64(0)))
            return pointOfRow(read.get(), int(order_.terms.size()));
    }
    return std::nullopt;
}

} // namespace zv::db::detail
