#pragma once

#include "app/state/global_state.h"
#include "app/state/postal_code_database.h"
#include "platform/db/database/database.h"
#include "platform/ui/messages/scripted_responder.h"
#include "support/temp_folder.h"

#include <QVariant>
#include <gtest/gtest.h>

namespace zv::test
{

// A fresh global state whose program folder is a temporary folder, every box recorded; the
// postal-code database is opened (created) by the tests that need it.
class PostalCodeTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        resetGlobalState();
        G().AppPfad = programmOrdner.path();
    }
    void TearDown() override { resetGlobalState(); }

    void oeffne() { ASSERT_TRUE(oeffnePlzDatenbank()); }

    // One row of Plz_Tabelle; `plzLong` Null when the code has no numeric value.
    void ort(const QString& land, const QString& plz, const QVariant& ort, const QVariant& plzLong)
    {
        G().PlzDB->execute(
            QStringLiteral("INSERT INTO Plz_Tabelle (Land, Postleitzahl, Ort, Postleitzahl_Long) "
                           "VALUES (?, ?, ?, ?)"),
            {land, plz, ort, plzLong});
    }

    TempFolder programmOrdner;
    ui::ScriptedResponder boxes;
};

} // namespace zv::test
