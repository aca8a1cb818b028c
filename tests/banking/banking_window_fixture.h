#pragma once

#include "app/state/global_state.h"
#include "support/firm_fixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <memory>

namespace zv::test
{

// The firm fixture for the bank-transfer windows: the dialog colour set, windows shown and made
// active, and a field left as the user leaves it.
class BankingWindowTest : public FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        G().Farbe_Dialog_R = G().Farbe_Dialog_G = G().Farbe_Dialog_B = 224;
    }
    template <typename W, typename... A> std::unique_ptr<W> shown(A&&... args)
    {
        auto window = std::make_unique<W>(std::forward<A>(args)...);
        window->show();
        QApplication::setActiveWindow(window.get());
        return window;
    }
    static void leave(QWidget* box)
    {
        QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &weg);
    }
    // Makes every insert into the table fail, as a full disk would.
    void failInserts(const QString& table)
    {
        execute(QStringLiteral(
                    "CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                    .arg(table));
    }
};

} // namespace zv::test
