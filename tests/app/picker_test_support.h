#pragma once

#include "app/state/fixed_lists.h"
#include "app/state/global_state.h"
#include "platform/ui/messages/scripted_responder.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace zv::test
{

// A fresh global state with the fixed lists, every box recorded; dialogs are shown and activated so
// keys and focus work as for the user.
class PickerTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        resetGlobalState();
        fuelleFesteListen(G());
    }
    void TearDown() override { resetGlobalState(); }

    static void zeige(QWidget& fenster)
    {
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    }

    ui::ScriptedResponder boxes;
};

} // namespace zv::test
