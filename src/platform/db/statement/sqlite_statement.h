#pragma once

#include "platform/db/core/table_def.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zv::db::detail
{

// Throws the DbError for a failed SQLite call: unique violations are 3022, failed column rules
// 3163, 3421 or 3349, a file that is no database 3343 (`subject`: the file), a locked, read-only or
// full file 3006, 3027 or 3026, everything else 3000 with SQLite's text.
[[noreturn]] void throwSqliteError(sqlite3* handle, int rc, const QString& subject = {});
void checkSqlite(sqlite3* handle, int rc);

// Binds a value the way the original engine stores it: an empty text is Null, dates are text
// "YYYY-MM-DD HH:MM:SS", booleans 1/0. A text or date is written as UTF-8 into `text`, which SQLite
// reads where it lies: it must stay unchanged until the parameter is bound again or cleared.
// True when the value holds more memory than a statement keeps bound after its use (a long text's
// buffer, a large blob's copy).
bool bindValue(sqlite3_stmt* stmt, int index, const QVariant& value, std::string& text);
// One stored value as SQLite hands it out (text and blob point into memory owned elsewhere).
struct CellView {
    int storage = 5; // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB, SQLITE_NULL
    std::int64_t integer = 0;
    double real = 0;
    const char* bytes = nullptr;
    int size = 0;
};
CellView columnCell(sqlite3_stmt* stmt, int column);
// A stored value as the field type says (nothing: by the value's storage class). An empty text
// reads as Null; a date text as QDateTime.
QVariant cellValue(const CellView& cell, std::optional<FieldType> type);
// Reads a column as the field type says (nothing: by the value's storage class). An empty text
// reads as Null; a date text as QDateTime.
QVariant columnValue(sqlite3_stmt* stmt, int column, std::optional<FieldType> type);

// One prepared statement, finalized in the destructor. Move-only.
class Statement
{
  public:
    Statement() = default;
    Statement(sqlite3* handle, const QString& sql, bool persistent = false);
    // Prepares the first statement of `sql` and tells where the rest begins (UTF-8 offset).
    Statement(sqlite3* handle, const QByteArray& utf8, int offset, int* tailOffset);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool isValid() const { return stmt_ != nullptr; }
    // The statement for SQLite's own calls: its parameters are Null where nothing was bound since
    // the last reset.
    sqlite3_stmt* get() const
    {
        if (keptBindings_)
            clearKeptBindings();
        return stmt_;
    }
    sqlite3* handle() const { return handle_; }

    void bind(int index, const QVariant& value);
    void bindAll(const QVariantList& params);
    void bindInt64(int index, std::int64_t value);
    // Steps once: true with a row, false when done. Throws the mapped DbError on failure
    // (the statement is reset then).
    bool step();
    void reset();
    int columnCount() const;
    QString columnName(int column) const;
    std::int64_t int64(int column) const;

  private:
    void clearKeptBindings() const;

    sqlite3* handle_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    // The UTF-8 of the texts bound, by parameter: SQLite reads them there; their memory is kept for
    // the next binding (up to a size).
    std::vector<std::string> boundTexts_;
    // A value bound since the last reset holds more memory than is kept (a long text's buffer).
    bool largeValue_ = false;
    // bindAll bound every parameter since the last reset: the next bindAll of as many values binds
    // every one again, so a reset leaves the values bound (keptBindings_) instead of clearing each,
    // and they are cleared before any other use.
    bool allBound_ = false;
    mutable bool keptBindings_ = false;
};

// Resets a statement when the scope ends, so no read lock outlives its use.
class ResetGuard
{
  public:
    explicit ResetGuard(Statement& statement) : statement_(statement) {}
    ~ResetGuard() { statement_.reset(); }
    ResetGuard(const ResetGuard&) = delete;
    ResetGuard& operator=(const ResetGuard&) = delete;

  private:
    Statement& statement_;
};

} // namespace zv::db::detail
