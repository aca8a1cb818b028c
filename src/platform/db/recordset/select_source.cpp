/*
 * Turns the text of a SELECT into rows that a record set can address by row id. Where the rows are
 * those of one stored table, keysetSelect rewrites the query to yield row ids, so the record set
 * works on the table itself; otherwise snapshotSelect copies the result into a temporary table
 * marked read-only. openDynaset tries them in that order, so a query refused by the first is
 * copied, not rejected. The temporary table passes to the holder of the returned source, who must
 * run its dropOnClose.
 */
#include "platform/db/recordset/select_source.h"

#include "platform/db/core/db_error.h"
#include "platform/db/core/schema_names.h"
#include "platform/db/statement/schema_reader.h"
#include "platform/db/core/sql_name.h"
#include "platform/db/statement/sqlite_statement.h"

#include <QRegularExpression>
#include <QStringList>
#include <atomic>
#include <sqlite3.h>

namespace zv::db::detail
{

namespace
{

// The words of an SQL text outside quotes and brackets, upper-cased; "(", ")" and "," kept as
// words, quoted names and texts as "'".
QStringList sqlWords(const QString& sql)
{
    QStringList words;
    QString word;
    auto flush = [&] {
        if (!word.isEmpty())
            words << word.toUpper();
        word.clear();
    };
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        // A quoted stretch counts as one word whatever it holds: SELECT [Group], Max(x) gives
        // SELECT ' , MAX ( X ), so a column called Group is not taken for the keyword.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[') ||
            c == QLatin1Char('`')) {
            flush();
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            i = sql.indexOf(close, i + 1);
            // Without a closing quote i is -1 and the rest of the text is dropped; going on would
            // restart the loop at 0 and never end.
            if (i < 0)
                break;
            words << QStringLiteral("'");
        } else if (c.isLetterOrNumber() || c == QLatin1Char('_')) {
            word += c;
        } else {
            flush();
            if (c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char(','))
                words << QString(c);
        }
    }
    flush();
    return words;
}

// One table after FROM (with an alias at most), nothing that joins or groups rows.
bool rowsAreTableRows(const QStringList& words)
{
    // One of these words refuses the query, even inside a subquery. The column origins SQLite
    // reports would not be enough: SELECT DISTINCT Ort FROM Kunden still names a stored column,
    // though one result row may stand for several table rows.
    static const QStringList refused = {QStringLiteral("JOIN"),   QStringLiteral("GROUP"),
                                        QStringLiteral("UNION"),  QStringLiteral("INTERSECT"),
                                        QStringLiteral("EXCEPT"), QStringLiteral("DISTINCT"),
                                        QStringLiteral("HAVING"), QStringLiteral("WINDOW"),
                                        QStringLiteral("OVER"),   QStringLiteral("VALUES")};
    static const QStringList clauseEnds = {QStringLiteral("WHERE"), QStringLiteral("ORDER"),
                                           QStringLiteral("LIMIT")};
    if (words.isEmpty() || words.first() != QLatin1String("SELECT"))
        return false;
    for (const QString& word : words) {
        if (refused.contains(word))
            return false;
    }
    int depth = 0;
    qsizetype from = -1;
    for (qsizetype i = 0; i < words.size() && from < 0; ++i) {
        // A FROM in parentheses belongs to a subquery: in SELECT (SELECT Max(x) FROM a) FROM b the
        // first is met at depth 1 and passed over, the second at depth 0 is taken.
        depth += words.at(i) == QLatin1String("(") ? 1 : words.at(i) == QLatin1String(")") ? -1 : 0;
        if (depth == 0 && words.at(i) == QLatin1String("FROM"))
            from = i;
    }
    if (from < 0)
        return false;
    qsizetype end = from + 1;
    while (end < words.size() && !clauseEnds.contains(words.at(end)))
        ++end;
    const QStringList source = words.mid(from + 1, end - from - 1);
    // Three words leave room for a table with its alias, as in Kunden AS k; a comma means several
    // tables, a parenthesis a subquery.
    if (source.isEmpty() || source.size() > 3 || source.contains(QStringLiteral("(")) ||
        source.contains(QStringLiteral(",")))
        return false;
    return true;
}

QString text(const char* utf8)
{
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

std::atomic<unsigned> snapshotCounter{0};

} // namespace

// Compares the whole first word, so a table called Selection is not taken for a query. A text
// starting with WITH passes here but not the word test in keysetSelect, and ends as a snapshot.
bool isSelect(const QString& sql)
{
    // The first word, read by hand: every record set opened asks this of its source.
    qsizetype begin = 0;
    while (begin < sql.size() && sql.at(begin).isSpace())
        ++begin;
    qsizetype end = begin;
    while (end < sql.size() && (sql.at(end).isLetterOrNumber() || sql.at(end) == QLatin1Char('_')))
        ++end;
    const QStringView word = QStringView(sql).mid(begin, end - begin);
    return word.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0 ||
           word.compare(QLatin1String("WITH"), Qt::CaseInsensitive) == 0;
}

std::optional<KeysetSelect> keysetSelect(sqlite3* handle, const QString& sql, const QVariantList& params)
{
    if (!rowsAreTableRows(sqlWords(sql)))
        return std::nullopt;
    Statement statement(handle, sql);
    KeysetSelect result;
    for (int i = 0; i < statement.columnCount(); ++i) {
        const QString table = text(sqlite3_column_table_name(statement.get(), i));
        const QString origin = text(sqlite3_column_origin_name(statement.get(), i));
        // SQLite names no origin column for a computed field such as Count(*), which text() turns
        // into an empty string; one such field refuses the whole query.
        if (table.isEmpty() || origin.isEmpty() ||
            text(sqlite3_column_database_name(statement.get(), i)) != "main")
            return std::nullopt;
        if (result.table.isEmpty())
            result.table = table;
        else if (!sameName(result.table, table))
            return std::nullopt;
        result.columns.push_back({statement.columnName(i), origin, FieldType::Memo, 0});
    }
    if (result.table.isEmpty())
        return std::nullopt;
    const std::vector<FieldDef> fields = readFields(handle, result.table);
    for (SourceColumn& column : result.columns) {
        for (const FieldDef& field : fields) {
            if (sameName(field.name, column.column)) {
                column.type = field.type;
                column.size = field.size;
            }
        }
    }
    static const QRegularExpression select(QStringLiteral("^\\s*SELECT\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    result.rowidSelect = sql;
    // The pattern matches only at the start of the text, so subqueries stay as they are: SELECT
    // Name FROM Kunden becomes SELECT rowid AS "__zv_rowid", Name FROM Kunden. The row id must
    // come first, where keySql is read, and openDynaset refers to it by this alias.
    result.rowidSelect.replace(select, QStringLiteral("SELECT rowid AS \"__zv_rowid\","));
    try {
        Statement check(handle, result.rowidSelect);
    } catch (const DbError&) {
        return std::nullopt; // no single row id (e.g. several tables after FROM)
    }
    return result;
}

RecordSource snapshotSelect(sqlite3* handle, const QString& sql, const QVariantList& params)
{
    const QString name = QStringLiteral("zv_snapshot_%1").arg(snapshotCounter.fetch_add(1));
    RecordSource source;
    source.tableSql = QStringLiteral("temp.") + quotedName(name);
    source.readOnly = true;
    QStringList definitions;
    {
        Statement statement(handle, sql);
        for (int i = 0; i < statement.columnCount(); ++i) {
            // The stored columns are numbered because result names may repeat, as with the ID
            // fields of two joined tables; the record set still shows the query's names.
            const QString column = QStringLiteral("c%1").arg(i);
            const QString declared = text(sqlite3_column_decltype(statement.get(), i));
            SourceColumn sourceColumn{statement.columnName(i), column, FieldType::Memo, 0};
            QString definition = quotedName(column);
            if (!declared.isEmpty()) {
                const FieldDef field = fieldOfDeclared(column, declared);
                sourceColumn.type = field.type;
                sourceColumn.size = field.size;
                definition += QLatin1Char(' ') + declaredType(field);
            }
            definitions << definition + QStringLiteral(" COLLATE ZVDE");
            source.columns.push_back(sourceColumn);
        }
    }
    Statement(
        handle,
        QStringLiteral("CREATE TEMP TABLE %1 (%2)").arg(quotedName(name), definitions.join(QLatin1Char(','))))
        .step();
    source.dropOnClose = QStringLiteral("DROP TABLE IF EXISTS ") + source.tableSql;
    try {
        Statement fill(handle, QStringLiteral("INSERT INTO %1 ").arg(source.tableSql) + sql);
        fill.bindAll(params);
        fill.step();
        // Fields computed by the query take the type of their first value.
        Statement probe(handle,
                        QStringLiteral("SELECT * FROM %1 ORDER BY rowid LIMIT 1").arg(source.tableSql));
        if (probe.step()) {
            for (int i = 0; i < int(source.columns.size()); ++i) {
                SourceColumn& column = source.columns[i];
                if (column.type != FieldType::Memo)
                    continue;
                // A column without a declared type keeps values as the query gave them: a first
                // value of 12.5 makes the field Double, 3 makes it Long. Text, Null or an empty
                // result leaves Memo.
                const int storage = sqlite3_column_type(probe.get(), i);
                column.type = storage == SQLITE_INTEGER ? FieldType::Long
                              : storage == SQLITE_FLOAT ? FieldType::Double
                                                        : FieldType::Memo;
            }
        }
    } catch (...) {
        // Unwinding has already destroyed fill and probe, so neither still holds the table. The
        // result of the drop is ignored, so the caller gets the error that led here.
        sqlite3_exec(handle, source.dropOnClose.toUtf8().constData(), nullptr, nullptr, nullptr);
        throw;
    }
    return source;
}

} // namespace zv::db::detail
