#include "platform/db/statement/sqlite_statement.h"

#include "platform/db/core/column_rules.h"
#include "platform/db/core/date_text.h"
#include "platform/db/core/db_error.h"
#include "platform/db/core/file_errors.h"
#include "platform/db/statement/held_file.h"

#include <QDate>
#include <QDateTime>
#include <QStringEncoder>
#include <algorithm>
#include <cstring>
#include <sqlite3.h>
#include <string>
#include <utility>

namespace zv::db::detail
{

void throwSqliteError(sqlite3* handle, int rc, const QString& subject)
{
    const int extended = handle ? sqlite3_extended_errcode(handle) : rc;
    switch (extended) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        throw jetError(err::DuplicateKey);
    case SQLITE_CONSTRAINT_CHECK:
        throw jetError(constraintError(handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString())
                           .value_or(err::FieldTooSmall));
    default:
        break;
    }
    if ((extended & 0xFF) == SQLITE_NOTADB)
        throw jetError(err::UnrecognizedFormat, subject);
    // A lock is named by the file another program holds, which may be one the connection attached.
    const char* main = handle ? sqlite3_db_filename(handle, "main") : nullptr;
    const QString file = handle && (extended & 0xFF) == SQLITE_BUSY ? heldFile(handle)
                         : main && *main                            ? QString::fromUtf8(main)
                                                                    : QString();
    if (std::optional<DbError> error = fileError(extended, file.isEmpty() ? subject : file))
        throw *error;
    const QString message =
        handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString::fromUtf8(sqlite3_errstr(rc));
    throw jetError(err::General, message);
}

void checkSqlite(sqlite3* handle, int rc)
{
    if (rc != SQLITE_OK)
        throwSqliteError(handle, rc);
}

namespace
{

// A text buffer larger than this goes at the next reset instead of being kept for the next row.
constexpr std::size_t kKeptTextBytes = 64 * 1024;

// Binds the UTF-8 text of `size` bytes at `text`, with its terminator after it. An empty text is
// Null. A text without a zero byte is bound with its terminator known to SQLite: told only the
// length, SQLite copies a text into memory of its own whenever a function or rule reads it (the
// length rule of every text field does).
int bindUtf8(sqlite3_stmt* stmt, int index, const char* text, std::size_t size)
{
    if (size == 0)
        return sqlite3_bind_null(stmt, index);
    const bool terminated = std::memchr(text, 0, size) == nullptr;
    return sqlite3_bind_text(stmt, index, text, terminated ? -1 : int(size), SQLITE_STATIC);
}

// `text` as UTF-8 into `buffer`, with a terminator after it, reusing its memory; the bytes written.
std::size_t encode(QStringView text, std::string& buffer)
{
    QStringEncoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const auto needed = std::size_t(utf8.requiredSpace(text.size())) + 1;
    if (buffer.size() < needed)
        buffer.resize(needed);
    char* end = utf8.appendToBuffer(buffer.data(), text);
    if (utf8.hasError()) {
        // A lone surrogate: written as QString::toUtf8 writes it, as every text has always been.
        const QByteArray bytes = text.toUtf8();
        end = std::copy(bytes.begin(), bytes.end(), buffer.data());
    }
    *end = '\0';
    return std::size_t(end - buffer.data());
}

// The type a value is bound by: UnknownType when it is null. The common types are read from the
// value in place (QVariant::isNull and typeId are calls into Qt, twice for every value bound): a
// value of them that is not marked null is no null value, as isNull says.
int bindType(const QVariant& value)
{
    const QVariant::Private& data = value.data_ptr();
    if (!data.is_null) {
        switch (const int type = data.typeId()) {
        case QMetaType::QString:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double:
        case QMetaType::QDate:
        case QMetaType::QDateTime:
            return type;
        default:
            break;
        }
    }
    return value.isNull() ? QMetaType::UnknownType : value.typeId();
}

// Binds a value of the common types (a text, int, qlonglong, double) straight from the value,
// without a look at its type through Qt: sets `large` as bindValue tells it. False for every other
// value (a null one too), which bindValue binds.
inline bool bindCommon(sqlite3_stmt* stmt, int index, const QVariant& value, std::string& text, bool& large)
{
    const QVariant::Private& data = value.data_ptr();
    if (data.is_null)
        return false;
    const void* stored = data.storage();
    int rc = SQLITE_OK;
    switch (data.typeId()) {
    case QMetaType::QString: {
        const std::size_t size = encode(*static_cast<const QString*>(stored), text);
        rc = bindUtf8(stmt, index, text.data(), size);
        large = large || text.size() > kKeptTextBytes;
        break;
    }
    case QMetaType::Double:
        rc = sqlite3_bind_double(stmt, index, *static_cast<const double*>(stored));
        break;
    case QMetaType::LongLong:
        rc = sqlite3_bind_int64(stmt, index, *static_cast<const qlonglong*>(stored));
        break;
    case QMetaType::Int:
        rc = sqlite3_bind_int64(stmt, index, *static_cast<const int*>(stored));
        break;
    default:
        return false;
    }
    if (rc != SQLITE_OK)
        throwSqliteError(sqlite3_db_handle(stmt), rc);
    return true;
}

} // namespace

bool bindValue(sqlite3_stmt* stmt, int index, const QVariant& value, std::string& text)
{
    bool large = false;
    if (bindCommon(stmt, index, value, text, large))
        return large;
    int rc = SQLITE_OK;
    switch (bindType(value)) {
    case QMetaType::UnknownType:
        rc = sqlite3_bind_null(stmt, index);
        break;
    case QMetaType::Bool:
        rc = sqlite3_bind_int(stmt, index, value.toBool() ? 1 : 0);
        break;
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        rc = sqlite3_bind_int64(stmt, index, value.toLongLong());
        break;
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        rc = sqlite3_bind_int64(stmt, index, static_cast<sqlite3_int64>(value.toULongLong()));
        break;
    case QMetaType::Float:
        rc = sqlite3_bind_double(stmt, index, value.toDouble());
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime: {
        if (text.size() <= std::size_t(kDateTextSize))
            text.resize(std::size_t(kDateTextSize) + 1);
        text[std::size_t(kDateTextSize)] = '\0';
        const bool valid = writeDateText(value, text.data());
        rc = bindUtf8(stmt, index, text.data(), valid ? std::size_t(kDateTextSize) : 0);
        break;
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        rc = sqlite3_bind_blob(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        large = std::size_t(bytes.size()) > kKeptTextBytes;
        break;
    }
    default: {
        const std::size_t size = encode(value.toString(), text);
        rc = bindUtf8(stmt, index, text.data(), size);
        large = text.size() > kKeptTextBytes;
        break;
    }
    }
    if (rc != SQLITE_OK)
        throwSqliteError(sqlite3_db_handle(stmt), rc);
    return large;
}

CellView columnCell(sqlite3_stmt* stmt, int column)
{
    // The column is looked up once and read as a value: each sqlite3_column_* call looks it up
    // again. The connections are opened without a mutex (SQLITE_OPEN_NOMUTEX), where the value
    // may be read directly.
    sqlite3_value* value = sqlite3_column_value(stmt, column);
    CellView cell;
    cell.storage = sqlite3_value_type(value);
    switch (cell.storage) {
    case SQLITE_INTEGER:
        cell.integer = sqlite3_value_int64(value);
        break;
    case SQLITE_FLOAT:
        cell.real = sqlite3_value_double(value);
        break;
    case SQLITE_TEXT:
        cell.bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
        cell.size = sqlite3_value_bytes(value);
        break;
    case SQLITE_BLOB:
        cell.bytes = static_cast<const char*>(sqlite3_value_blob(value));
        cell.size = sqlite3_value_bytes(value);
        break;
    default:
        break;
    }
    return cell;
}

QVariant cellValue(const CellView& cell, std::optional<FieldType> type)
{
    switch (cell.storage) {
    case SQLITE_INTEGER:
        if (type == FieldType::Double)
            return double(cell.integer);
        if (cell.integer >= INT32_MIN && cell.integer <= INT32_MAX)
            return int(cell.integer);
        return qlonglong(cell.integer);
    case SQLITE_FLOAT:
        return cell.real;
    case SQLITE_TEXT:
        if (cell.size == 0)
            return {};
        if (type == FieldType::Date) {
            const QDateTime parsed = parseDateText(cell.bytes, cell.size);
            if (parsed.isValid())
                return parsed;
        }
        return QString::fromUtf8(cell.bytes, cell.size);
    case SQLITE_BLOB:
        return QByteArray(cell.bytes, cell.size);
    default:
        return {};
    }
}

QVariant columnValue(sqlite3_stmt* stmt, int column, std::optional<FieldType> type)
{
    return cellValue(columnCell(stmt, column), type);
}

Statement::Statement(sqlite3* handle, const QString& sql, bool persistent) : handle_(handle)
{
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v3(handle, utf8.constData(), int(utf8.size()),
                                      persistent ? SQLITE_PREPARE_PERSISTENT : 0, &stmt_, nullptr);
    if (rc != SQLITE_OK)
        throwSqliteError(handle, rc);
}

Statement::Statement(sqlite3* handle, const QByteArray& utf8, int offset, int* tailOffset) : handle_(handle)
{
    const char* tail = nullptr;
    const int rc =
        sqlite3_prepare_v2(handle, utf8.constData() + offset, int(utf8.size() - offset), &stmt_, &tail);
    if (rc != SQLITE_OK)
        throwSqliteError(handle, rc);
    *tailOffset = tail ? int(tail - utf8.constData()) : int(utf8.size());
}

Statement::~Statement()
{
    sqlite3_finalize(stmt_);
}

Statement::Statement(Statement&& other) noexcept
    : handle_(other.handle_), stmt_(std::exchange(other.stmt_, nullptr)),
      boundTexts_(std::move(other.boundTexts_)), largeValue_(other.largeValue_), allBound_(other.allBound_),
      keptBindings_(other.keptBindings_)
{
}

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(stmt_);
        handle_ = other.handle_;
        stmt_ = std::exchange(other.stmt_, nullptr);
        boundTexts_ = std::move(other.boundTexts_);
        largeValue_ = other.largeValue_;
        allBound_ = other.allBound_;
        keptBindings_ = other.keptBindings_;
    }
    return *this;
}

void Statement::clearKeptBindings() const
{
    sqlite3_clear_bindings(stmt_);
    keptBindings_ = false;
}

void Statement::bind(int index, const QVariant& value)
{
    if (keptBindings_)
        clearKeptBindings();
    // One buffer per parameter, made once: SQLite keeps pointers into them (a short text lies
    // inside its std::string), so they never move.
    if (boundTexts_.empty())
        boundTexts_.resize(std::size_t(sqlite3_bind_parameter_count(stmt_)));
    if (index < 1 || std::size_t(index) > boundTexts_.size()) {
        std::string unused; // SQLite refuses the index before it reads the text
        bindValue(stmt_, index, value, unused);
        return;
    }
    if (bindValue(stmt_, index, value, boundTexts_[std::size_t(index) - 1]))
        largeValue_ = true;
}

void Statement::bindAll(const QVariantList& params)
{
    if (boundTexts_.empty())
        boundTexts_.resize(std::size_t(sqlite3_bind_parameter_count(stmt_)));
    const std::size_t count = std::min(std::size_t(params.size()), boundTexts_.size());
    // Values kept from the last use are bound again here, each of them, or else cleared first.
    if (keptBindings_ && count < boundTexts_.size())
        clearKeptBindings();
    bool large = false;
    for (std::size_t i = 0; i < count; ++i) {
        const QVariant& value = params[qsizetype(i)];
        if (!bindCommon(stmt_, int(i) + 1, value, boundTexts_[i], large))
            large |= bindValue(stmt_, int(i) + 1, value, boundTexts_[i]);
    }
    keptBindings_ = false;
    largeValue_ = largeValue_ || large;
    allBound_ = !boundTexts_.empty() && std::size_t(params.size()) == boundTexts_.size();
    for (std::size_t i = count; i < std::size_t(params.size()); ++i)
        bind(int(i) + 1, params[qsizetype(i)]); // refused by SQLite: no such parameter
}

void Statement::bindInt64(int index, std::int64_t value)
{
    if (keptBindings_)
        clearKeptBindings();
    checkSqlite(handle_, sqlite3_bind_int64(stmt_, index, value));
}

bool Statement::step()
{
    if (keptBindings_)
        clearKeptBindings();
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    sqlite3_reset(stmt_);
    throwSqliteError(handle_, rc);
}

void Statement::reset()
{
    if (!stmt_)
        return;
    sqlite3_reset(stmt_);
    if (largeValue_) {
        // The buffers of long texts go, and with them what SQLite was told to read there.
        sqlite3_clear_bindings(stmt_);
        for (std::string& text : boundTexts_) {
            if (text.size() > kKeptTextBytes)
                std::string().swap(text);
        }
        largeValue_ = false;
        allBound_ = false;
        keptBindings_ = false;
        return;
    }
    // After a bindAll of every parameter the values stay bound: the next bindAll of as many values
    // binds each again, and any other use clears them first, so nothing reads them. Clearing 43
    // parameters cost more than binding a number.
    if (allBound_) {
        keptBindings_ = true;
        allBound_ = false;
        return;
    }
    if (!keptBindings_) // else still kept from before: cleared at the next use
        sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

QString Statement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}

std::int64_t Statement::int64(int column) const
{
    return sqlite3_column_int64(stmt_, column);
}

} // namespace zv::db::detail
