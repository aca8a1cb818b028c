#pragma once

#include "platform/db/database/database.h"
#include "schema/firm_database.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <memory>

namespace zv::test
{

// One new firm database shared by every test of the program that only reads it: it is built at
// the first use and stays open until the program ends.
class FirmDatabaseFixture : public ::testing::Test
{
  protected:
    static zv::db::Database& db()
    {
        static TempFolder folder;
        static zv::db::Database database = zv::schema::createFirmDatabase(folder.file("firm.mdb"));
        return database;
    }
};

} // namespace zv::test
