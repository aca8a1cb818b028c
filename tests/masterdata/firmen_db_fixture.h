#pragma once

#include "platform/db/database/database.h"
#include "schema/firm_database.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace zv::test
{

// A fresh firm database in a temporary folder, without globals or windows: for the reads and
// writes that the master-data windows hand to widget-free code.
class FirmenDbTest : public ::testing::Test
{
  protected:
    TempFolder folder;
    db::Database firma = schema::createFirmDatabase(folder.file(QStringLiteral("Firma.mdb")));

    QVariant wert(const QString& sql, const QVariantList& parameter = {})
    {
        return firma.scalar(sql, parameter);
    }
};

} // namespace zv::test
