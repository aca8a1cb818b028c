#pragma once

#include "app/state/global_state.h"
#include "masterdata/customers/KundenMaske.h"
#include "support/firm_fixture.h"

#include <QCheckBox>
#include <QDialog>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace zv::test
{

// The firm fixture with the fixed lists filled and the customer record half on it.
class KundenTest : public FirmTest
{
  protected:
    void SetUp() override;
    void TearDown() override;

    // Inserts a customer (number, name, first name, town); further fields by name.
    void kunde(const QString& nummer, const QString& name, const QString& vorname = {},
               const QString& ort = {});
    // Opens the record half as the main window does at load.
    void oeffne();
    QString box(int i) const { return maske->boxText(i); }
    // The check box "Kunde sperren".
    QCheckBox* Check1() const { return maske->findChild<QCheckBox*>(QStringLiteral("Check1")); }
    // Runs a command of the record half as the main window does, by its name.
    void befehl(const char* name) { maske->befehle().run(QString::fromLatin1(name)); }
    // Types into a box (focus first) and leaves it with Tab.
    void tippe(int box, const QString& text, bool verlassen = true);
    // Runs `aktion` on the next modal dialog the program shows; what it leaves open is cancelled.
    void beimNaechstenDialog(std::function<void(QDialog*)> aktion)
    {
        dialogs.next([aktion = std::move(aktion)](QDialog& dialog) { aktion(&dialog); });
    }

    std::unique_ptr<KundenMaske> maske;
    QString dsatzText; // the record count the half last gave the main window
};

// As the main window's InitDaten does: the firm settings of the open firm loaded, then the record
// half shown with them.
void ladeFirmendaten(CustomerRecordHalf& halb);

} // namespace zv::test
