#pragma once

#include "app/state/global_state.h"
#include "platform/db/database/database.h"
#include "platform/ui/messages/scripted_responder.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace zv::test
{

// A fresh global state with a small firm database of the tables a test defines, open as FirmenDB,
// and every message box recorded instead of shown.
class FirmDatabaseTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        resetGlobalState();
        G().FirmenDB = db::Database::create(folder.file("Firma.mdb"));
        G().DB_Offen = true;
    }
    void TearDown() override { resetGlobalState(); }

    db::Database& firmenDB() { return G().FirmenDB.value(); }

    void insert(const QString& sql, const QVariantList& values) { firmenDB().execute(sql, values); }

    TempFolder folder;
    ui::ScriptedResponder boxes;
};

} // namespace zv::test
