#pragma once

#include "platform/db/database/database.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/messages/scripted_responder.h"
#include "support/temp_folder.h"

#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>

namespace zv::test
{

// The one firm fixture: a fresh global state, the program folder in a temporary folder, a new
// firm database (every table and default row) open as FirmenDB, every message box recorded and
// every modal dialog answered by the test instead of shown. The firm database is created once per
// test program and copied for each test.
class FirmTest : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;

    db::Database& firmenDB();
    void execute(const QString& sql, const QVariantList& values = {});
    QVariant scalar(const QString& sql, const QVariantList& values = {});
    // The rows of a query, each as its values joined by "|" (Null as "<null>").
    QStringList rows(const QString& sql);
    // The loops of a query's plan, outer first: "SCAN d", "SEARCH p USING INDEX …".
    QStringList planLoops(const QString& sql);
    // The texts of the message boxes shown so far.
    QStringList meldungen() const { return boxes.shownTexts(); }

    TempFolder folder;
    ui::ScriptedResponder boxes;
    ui::ModalResponder dialogs;
};

} // namespace zv::test
