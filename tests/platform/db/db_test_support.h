#pragma once

#include "platform/db/database/database.h"
#include "support/temp_folder.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zv::db::test
{

// Runs `action` and expects it to fail with the database error `number`.
inline void expectDbError(int number, const std::function<void()>& action)
{
    try {
        action();
        ADD_FAILURE() << "expected database error " << number;
    } catch (const DbError& error) {
        EXPECT_EQ(error.number(), number) << error.text().toStdString();
    }
}

// The statements SQLite starts while `step` runs; `withValues`: with their bound values in place.
inline QStringList statementsRun(sqlite3* handle, const std::function<void()>& step, bool withValues = false)
{
    QStringList run;
    const auto record = [](unsigned, void* list, void* statement, void*) {
        static_cast<QStringList*>(list)->append(
            QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement))));
        return 0;
    };
    const auto recordWithValues = [](unsigned, void* list, void* statement, void*) {
        char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
        static_cast<QStringList*>(list)->append(QString::fromUtf8(sql));
        sqlite3_free(sql);
        return 0;
    };
    if (withValues)
        sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, recordWithValues, &run);
    else
        sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, record, &run);
    step();
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    return run;
}

// A new database file in a fresh folder.
class DatabaseFixture : public ::testing::Test
{
  protected:
    zv::test::TempFolder folder;
    Database db = Database::create(folder.file(QStringLiteral("firma.mdb")));

    long count(const QString& table)
    {
        return db.scalar(QStringLiteral("SELECT count(*) FROM ") + table).toLongLong();
    }
};

} // namespace zv::db::test
