#include "platform/db/recordset/table_recordset.h"

#include "platform/db/core/db_error.h"
#include "platform/db/recordset/index_key.h"
#include "platform/db/core/schema_names.h"
#include "platform/db/statement/schema_reader.h"
#include "platform/db/core/sql_name.h"

#include <QStringList>
#include <sqlite3.h>

namespace zv::db::detail
{

TableRecordset::TableRecordset(sqlite3* handle, RecordSource source, QString table)
    : KeysetRecordset(handle, std::move(source)), table_(std::move(table))
{
}

void TableRecordset::setIndex(const QString& originalIndexName)
{
    std::vector<IndexColumn> columns;
    QStringList order;
    if (!originalIndexName.isEmpty()) {
        const IndexEntry index = requireIndex(handle_, table_, originalIndexName);
        for (QString part : index.def.fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const bool descending = part.startsWith(QLatin1Char('-'));
            if (descending)
                part = part.mid(1);
            const int field = fieldIndex(part);
            columns.push_back({field, descending});
            order << quotedName(source_.columns[field].column) +
                         (descending ? QStringLiteral(" DESC") : QString());
        }
    }
    // Rows of equal keys stand in the order they were added, as in the index itself.
    order << QStringLiteral("rowid");
    source_.keySql = QStringLiteral("SELECT rowid FROM %1 ORDER BY %2")
                         .arg(source_.tableSql, order.join(QStringLiteral(", ")));
    indexColumns_ = std::move(columns);
    indexFetch_ = Statement();
    if (!indexColumns_.empty()) {
        QStringList names;
        for (const IndexColumn& column : indexColumns_)
            names << quotedName(source_.columns[column.field].column);
        indexFetch_ = Statement(handle_,
                                QStringLiteral("SELECT %1, rowid FROM %2 WHERE rowid = ?")
                                    .arg(names.join(QStringLiteral(", ")), source_.tableSql),
                                true);
    }
    loadKeys();
}

void TableRecordset::loadIndexValues(std::int64_t rowid) const
{
    Statement& fetch = const_cast<Statement&>(indexFetch_);
    ResetGuard guard(fetch);
    fetch.bindInt64(1, rowid);
    if (!fetch.step())
        throw jetError(err::RecordDeleted);
    indexRow_.load(fetch.get(), int(indexColumns_.size()) + 1);
}

int TableRecordset::compareAt(std::size_t position, const std::vector<CellView>& key) const
{
    loadIndexValues(keys_[position]);
    for (std::size_t i = 0; i < key.size(); ++i) {
        const CellView stored = indexRow_.cell(int(i));
        const IndexColumn& column = i < indexColumns_.size() ? indexColumns_[i] : IndexColumn{-1, false};
        const FieldType type =
            column.field >= 0 ? source_.columns[column.field].type : FieldType::Long; // rowid
        const int result = compareCells(stored, key[i], type);
        if (result != 0)
            return column.descending ? -result : result;
    }
    return 0;
}

std::size_t TableRecordset::boundary(const std::vector<CellView>& key, bool strict) const
{
    std::size_t low = 0;
    std::size_t high = keys_.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const int result = compareAt(middle, key);
        if (result < 0 || (strict && result == 0))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void TableRecordset::Seek(const QString& op, const QVariantList& keys)
{
    if (indexColumns_.empty())
        throw jetError(err::NoCurrentIndex);
    if (keys.isEmpty() || keys.size() > qsizetype(indexColumns_.size()))
        throw jetError(err::General, QStringLiteral("Seek: %1 Schlüsselwerte für %2 Indexfelder")
                                         .arg(keys.size())
                                         .arg(indexColumns_.size()));
    std::vector<KeyCell> cells;
    for (int i = 0; i < keys.size(); ++i)
        cells.emplace_back(keys.at(i), source_.columns[indexColumns_[i].field].type);
    std::vector<CellView> key;
    for (const KeyCell& cell : cells)
        key.push_back(cell.view());

    const QString comparison = op.trimmed();
    const std::ptrdiff_t size = std::ptrdiff_t(keys_.size());
    std::ptrdiff_t found = -1;
    if (comparison == QLatin1String("=")) {
        const std::size_t first = boundary(key, false);
        if (first < keys_.size() && compareAt(first, key) == 0)
            found = std::ptrdiff_t(first);
    } else if (comparison == QLatin1String(">=")) {
        found = std::ptrdiff_t(boundary(key, false));
    } else if (comparison == QLatin1String(">")) {
        found = std::ptrdiff_t(boundary(key, true));
    } else if (comparison == QLatin1String("<=")) {
        found = std::ptrdiff_t(boundary(key, true)) - 1;
    } else if (comparison == QLatin1String("<")) {
        found = std::ptrdiff_t(boundary(key, false)) - 1;
    } else {
        throw jetError(err::General, QStringLiteral("Seek: ungültiger Vergleich '%1'").arg(op));
    }
    if (found < 0 || found >= size) {
        setNoMatch(true); // the current row stays
        return;
    }
    moveTo(found);
    setNoMatch(false);
}

std::size_t TableRecordset::positionForKey(std::int64_t rowid) const
{
    if (indexColumns_.empty())
        return KeysetRecordset::positionForKey(rowid);
    loadIndexValues(rowid);
    // Copy the new row's values: compareAt reuses the buffer.
    const RowBuffer values = indexRow_;
    std::vector<CellView> key;
    for (std::size_t i = 0; i <= indexColumns_.size(); ++i) // index fields, then the row id
        key.push_back(values.cell(int(i)));
    return boundary(key, true);
}

} // namespace zv::db::detail
