/*
 * Reads the tables of a SQLite file through one read-only connection. The source opens and tests
 * the connection, lists the tables and hands the connection to each table it opens. A table looks
 * up its real name, derives its fields from the declared column types, counts its rows and then
 * steps through one SELECT whose columns stand in the order of the fields. Cells are converted by
 * what SQLite has stored in them, with the field's type deciding in a few cases. Tables borrow the
 * connection and so must be gone before their source.
 */
#include "platform/foreign/sqlite_source.h"

#include "platform/db/core/date_text.h"
#include "platform/db/core/german_collation.h"
#include "platform/db/core/schema_names.h"
#include "platform/db/core/sql_name.h"
#include "platform/foreign/foreign_error.h"

#include <QDateTime>
#include <QUrl>
#include <sqlite3.h>

namespace zv::foreign
{

namespace
{

// Converts by number, so both enumerations must give the same value to the same type; an entry
// inserted in one of them needs its match in the other.
ForeignType typeOf(const db::FieldDef& field)
{
    return static_cast<ForeignType>(static_cast<int>(field.type));
}

// A prepared statement, finalised with its owner.
class Statement
{
  public:
    Statement(sqlite3* db, const QString& sql, const QString& path)
    {
        const QByteArray text = sql.toUtf8();
        // When preparing fails SQLite leaves the pointer null, so nothing is left to finalise
        // although the destructor does not run.
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement_, nullptr) != SQLITE_OK)
            throw unrecognizedDatabase(path);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }
    sqlite3_stmt* get() const { return statement_; }

  private:
    sqlite3_stmt* statement_ = nullptr;
};

QString textColumn(sqlite3_stmt* statement, int column)
{
    // The text is fetched before its length: the fetch may convert the value to UTF-8, and the
    // length must be that of the converted text. NULL becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text ? text : "", sqlite3_column_bytes(statement, column));
}

class SqliteTable : public ForeignTable
{
  public:
    SqliteTable(sqlite3* db, const QString& name, const QString& path) : db_(db), path_(path)
    {
        // Finds the table whatever the case of its ASCII letters and takes over the spelling of
        // the schema, which the later statements use. Views are not found.
        Statement lookup(db,
                         QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 "
                                        "COLLATE NOCASE"),
                         path);
        const QByteArray wanted = name.toUtf8();
        sqlite3_bind_text(lookup.get(), 1, wanted.constData(), int(wanted.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(lookup.get()) != SQLITE_ROW)
            throw db::jetError(db::err::TableNotFound, name);
        name_ = textColumn(lookup.get(), 0);

        Statement columns(db, QStringLiteral("SELECT name, type FROM pragma_table_info(?1)"), path);
        const QByteArray table = name_.toUtf8();
        sqlite3_bind_text(columns.get(), 1, table.constData(), int(table.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(columns.get()) == SQLITE_ROW) {
            const db::FieldDef field =
                db::detail::fieldOfDeclared(textColumn(columns.get(), 0), textColumn(columns.get(), 1));
            fields_.push_back({field.name, typeOf(field),
                               field.type == db::FieldType::Text ? db::detail::textSize(field) : 0});
        }
        // A table name can not be a bound parameter here, hence the quoting.
        Statement count(db, QStringLiteral("SELECT count(*) FROM ") + db::quotedName(name_), path);
        if (sqlite3_step(count.get()) == SQLITE_ROW)
            rowCount_ = static_cast<long>(sqlite3_column_int64(count.get(), 0));
        // Prepares the first pass, so that rows_ is set before readNext steps it. It needs name_
        // and fields_ complete.
        restart();
    }

    QString name() const override { return name_; }
    const std::vector<ForeignField>& fields() const override { return fields_; }
    long rowCount() const override { return rowCount_; }

  protected:
    bool readNext() override
    {
        const int result = sqlite3_step(rows_->get());
        if (result == SQLITE_ROW)
            return true;
        if (result != SQLITE_DONE)
            throw notExpectedFormat();
        return false;
    }
    // Starts over with a new statement. The old one is finalised after the new one has been
    // prepared, so it stays in place if that fails.
    void restart() override
    {
        QStringList columns;
        for (const ForeignField& field : fields_)
            columns << db::quotedName(field.name);
        // Both parts go into a single arg call, which replaces them in one pass: a column named
        // "%2" stays as it is, where two chained calls would put the table's name into it.
        rows_ =
            std::make_unique<Statement>(db_,
                                        QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                            .arg(columns.join(QLatin1String(", ")), db::quotedName(name_)),
                                        path_);
    }
    QVariant readValue(int position) const override
    {
        return sqliteCellValue(sqlite3_column_value(rows_->get(), position), fields_[position].type);
    }

  private:
    // Belongs to the SqliteSource. sqlite3_close refuses to close a connection that still has
    // unfinalised statements, such as rows_.
    sqlite3* db_;
    QString path_;
    QString name_;
    std::vector<ForeignField> fields_;
    long rowCount_ = 0;
    std::unique_ptr<Statement> rows_;
};

} // namespace

QVariant sqliteCellValue(sqlite3_value* cell, ForeignType type)
{
    // SQLite may store a value of any kind in a column whatever its declaration, so the cell
    // itself is asked first. A 5 in a Double field becomes 5.0, in other fields a qint64.
    switch (sqlite3_value_type(cell)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        if (type == ForeignType::Double)
            return double(sqlite3_value_int64(cell));
        return qint64(sqlite3_value_int64(cell));
    case SQLITE_FLOAT:
        return sqlite3_value_double(cell);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_value_blob(cell)), sqlite3_value_bytes(cell));
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(cell));
        const int size = sqlite3_value_bytes(cell);
        // A text that does not parse as a date falls through and is returned as it stands, so a
        // Date field can also give a QString.
        if (type == ForeignType::Date) {
            // As the firm database reads its dates: the stored wall-clock time, not converted
            // through the local zone (a look at the time-zone files per value).
            const QDateTime date = db::detail::parseDateText(text ? text : "", size);
            if (date.isValid())
                return date;
        }
        return QString::fromUtf8(text ? text : "", size);
    }
    }
}

bool looksLikeSqlite(const QByteArray& firstBytes)
{
    // The literal has 16 bytes: the closing zero is written out and takes part in the comparison.
    return firstBytes.startsWith(QByteArrayLiteral("SQLite format 3\0"));
}

SqliteSource::SqliteSource(const QString& path) : path_(path)
{
    // Encoding the path as a URL keeps its special characters apart from the query: a#b.db becomes
    // a%23b.db, and the parameters are added after that.
    QUrl uri = QUrl::fromLocalFile(path);
    uri.setQuery(QStringLiteral("mode=ro&immutable=1"));
    const QByteArray name = uri.toEncoded();
    // One connection, read by one thread: no SQLite mutexes.
    if (sqlite3_open_v2(name.constData(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails, and it has to be closed; closing
        // null does nothing.
        sqlite3_close(db_);
        db_ = nullptr;
        throw unrecognizedDatabase(path);
    }
    // A firm file declares its texts in the German collation; SQLite needs it to plan a read that
    // goes along such an index (a count of rows does).
    db::registerGermanCollation(db_);
    // SQLite reads the file when it first needs it, not at opening, so this query is what shows
    // whether it is a database.
    try {
        Statement check(db_, QStringLiteral("SELECT count(*) FROM sqlite_master"), path_);
        if (sqlite3_step(check.get()) != SQLITE_ROW)
            throw unrecognizedDatabase(path_);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the connection is closed
        // here. The statement is already finalised, having left its scope.
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

SqliteSource::~SqliteSource()
{
    sqlite3_close(db_);
}

std::vector<ForeignTableInfo> SqliteSource::tables() const
{
    std::vector<ForeignTableInfo> tables;
    Statement list(db_, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"),
                   path_);
    while (sqlite3_step(list.get()) == SQLITE_ROW) {
        const QString name = textColumn(list.get(), 0);
        // Names beginning with sqlite_ are reserved for SQLite's own tables, so sqlite_sequence is
        // listed with true and an ordinary table with false.
        tables.push_back({name, name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive), false});
    }
    return tables;
}

std::unique_ptr<ForeignTable> SqliteSource::openTable(const QString& name) const
{
    return std::make_unique<SqliteTable>(db_, name, path_);
}

} // namespace zv::foreign
