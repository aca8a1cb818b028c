#pragma once

#include "app/global_state.h"
#include "masterdata/KundenMaske.h"
#include "platform/ui/scripted_responder.h"
#include "support/temp_folder.h"

#include <QDialog>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace zv::test
{

// A fresh firm database as FirmenDB, the program folder in a temporary folder, every message box
// recorded, and the customer record half on it.
class KundenTest : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;

    db::Database& firmenDB() { return G().FirmenDB.value(); }
    // Inserts a customer (number, name, first name, town); further fields by name.
    void kunde(const QString& nummer, const QString& name, const QString& vorname = {},
               const QString& ort = {});
    // Opens the record half as the main window does at load.
    void oeffne();
    QString box(int i) const { return maske->boxText(i); }
    // Types into a box (focus first) and leaves it with Tab.
    void tippe(int box, const QString& text, bool verlassen = true);
    QStringList meldungen() const { return boxes.shownTexts(); }

    TempFolder folder;
    ui::ScriptedResponder boxes;
    std::unique_ptr<KundenMaske> maske;
};

// Runs `aktion` on the next modal dialog once it is shown (then the test's call into exec goes on).
void beimNaechstenDialog(std::function<void(QDialog*)> aktion);

// As the main window's InitDaten does: the firm settings of the open firm loaded, then the record
// half shown with them.
void ladeFirmendaten(CustomerRecordHalf& halb);

} // namespace zv::test
