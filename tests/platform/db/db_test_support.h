#pragma once

#include "platform/db/database.h"
#include "support/temp_folder.h"

#include <functional>
#include <gtest/gtest.h>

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
