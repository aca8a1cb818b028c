#pragma once

#include "platform/db/database.h"
#include "schema/firm_database.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <memory>

namespace zv::test
{

// One new firm database shared by the tests of a suite that only read it.
class FirmDatabaseFixture : public ::testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        folder_ = std::make_unique<TempFolder>();
        database_ =
            std::make_unique<zv::db::Database>(zv::schema::createFirmDatabase(folder_->file("firm.mdb")));
    }
    static void TearDownTestSuite()
    {
        database_.reset();
        folder_.reset();
    }
    static zv::db::Database& db() { return *database_; }

  private:
    static inline std::unique_ptr<TempFolder> folder_;
    static inline std::unique_ptr<zv::db::Database> database_;
};

} // namespace zv::test
