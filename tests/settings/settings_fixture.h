#pragma once

#include "app/state/global_state.h"
#include "support/firm_fixture.h"

#include <QApplication>
#include <QWidget>

namespace zv::test
{

// The firm fixture with the dialog colour set, for the settings windows.
class SettingsTest : public FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        G().Farbe_Dialog_R = G().Farbe_Dialog_G = G().Farbe_Dialog_B = 224;
    }

    // Shows a window and makes it the active one, so that focus moves can be read.
    template <typename W> static W* shown(W* window)
    {
        window->show();
        QApplication::setActiveWindow(window);
        return window;
    }
};

} // namespace zv::test
