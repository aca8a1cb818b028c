#include "platform/db/condition/sqlite_acceptance.h"

#include "platform/db/condition/jet_condition.h"
#include "platform/db/core/german_collation.h"
#include "platform/db/core/schema_names.h"
#include "platform/db/core/sql_name.h"

#include <QHash>
#include <QSet>
#include <memory>
#include <sqlite3.h>

namespace zv::db::detail
{

namespace
{

// SQLite refuses statements nested too deeply for its parser or its expression trees. Whether it
// takes a condition is found out once, by preparing it on a scratch table of this thread that has
// the columns it reads, in the two shapes the record sets use: over a table and over a SELECT.
class ScratchTable
{
  public:
    ScratchTable() : handle_(nullptr, sqlite3_close)
    {
        sqlite3* handle = nullptr;
        sqlite3_open_v2(":memory:", &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        handle_.reset(handle);
        registerGermanCollation(handle);
        registerJetFunctions(handle);
        sqlite3_exec(handle, "CREATE TABLE scratch (zv_key)", nullptr, nullptr, nullptr);
    }

    bool accepts(const QString& condition, const QStringList& columns)
    {
        for (const QString& column : columns) {
            if (!columns_.contains(column.toLower())) {
                run(QStringLiteral("ALTER TABLE scratch ADD COLUMN ") + quotedName(column));
                columns_.insert(column.toLower());
            }
        }
        const QString where = QStringLiteral(" WHERE (") + condition + QLatin1Char(')');
        return prepares(QStringLiteral("SELECT 1 FROM scratch") + where + QStringLiteral(" AND rowid = ?")) &&
               prepares(QStringLiteral("SELECT zv_key FROM (SELECT rowid AS zv_key, * FROM scratch)") +
                        where + QStringLiteral(" ORDER BY zv_key"));
    }

  private:
    void run(const QString& sql)
    {
        sqlite3_exec(handle_.get(), sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    }
    bool prepares(const QString& sql)
    {
        const QByteArray utf8 = sql.toUtf8();
        sqlite3_stmt* statement = nullptr;
        const int rc =
            sqlite3_prepare_v2(handle_.get(), utf8.constData(), int(utf8.size()), &statement, nullptr);
        sqlite3_finalize(statement);
        return rc == SQLITE_OK;
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    QSet<QString> columns_; // lower case
};

} // namespace

bool sqliteAcceptsCondition(const QString& condition, const QStringList& columns)
{
    // A condition this short is far from the parser's stack of a hundred entries (it takes a token
    // of at least one character per entry, the statements around it a dozen) and from the depth of
    // the expression trees: it is taken without asking (a search for one number or name).
    constexpr qsizetype kSurelyTaken = 40;
    if (condition.size() < kSurelyTaken)
        return true;
    // Conditions of one shape differ in their bound values only: their SQL is the same text, and
    // what SQLite said of it once holds for it every time.
    static thread_local QHash<QString, bool> answers;
    constexpr qsizetype kMaxAnswers = 256;
    const QString key = columns.join(QLatin1Char('\n')) + QLatin1Char('\n') + condition;
    if (const auto found = answers.constFind(key); found != answers.constEnd())
        return *found;
    static thread_local ScratchTable scratch;
    const bool accepted = scratch.accepts(condition, columns);
    if (answers.size() >= kMaxAnswers)
        answers.clear();
    answers.insert(key, accepted);
    return accepted;
}

} // namespace zv::db::detail
