/*
 * Checks that a window takes no input while work runs in it, and that the wait cursor comes and
 * goes with that state. A BusyGuard covers its scope, while Mauszeiger_Sanduhr and
 * Mauszeiger_Normal switch the same state on and off by calls. The tests tell apart clicks
 * delivered at once through QTest and clicks posted to the event queue, since the latter can wait
 * there until the work begins or ends.
 */
#include "platform/ui/messages/busy_guard.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace zv::ui
{
namespace
{

// A window with a command button that counts how often its command runs.
class BusyWindow : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        button = new QPushButton("Start", &window);
        QObject::connect(button, &QPushButton::clicked, [this] {
            ++runs;
            if (command) {
                command();
            }
        });
        window.show();
    }

    // Posts press and release instead of delivering them, so they wait until events are processed.
    // The queue takes ownership of the events. The release names no held button, as Qt reports the
    // state after the event.
    void postClick(QWidget* target)
    {
        const QPointF local = target->rect().center();
        const QPointF global = target->mapToGlobal(local);
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QCoreApplication::postEvent(
                target, new QMouseEvent(type, local, global, Qt::LeftButton,
                                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                        Qt::NoModifier));
        }
    }

    QWidget window;
    QPushButton* button = nullptr;
    int runs = 0;
    std::function<void()> command;
};

TEST_F(BusyWindow, AClickWhileTheCommandRunsDoesNotStartItAgain)
{
    command = [this] {
        BusyGuard busy(&window);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Just the first run clicks again. Should such a click get through, runs would become 2
        // and the test would fail instead of recursing without end.
        if (runs == 1) {
            QTest::mouseClick(button, Qt::LeftButton);
            QTest::keyClick(button, Qt::Key_Space);
        }
    };
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    QTest::mouseClick(button, Qt::LeftButton); // not busy any more: the command runs again
    EXPECT_EQ(runs, 2);
}

TEST_F(BusyWindow, AWaitingClickIsDroppedNotRunWhenTheHourglassComes)
{
    // The click is waiting before the guard exists. It must neither run when the guard begins nor
    // turn up once the guard is gone.
    postClick(button);
    {
        BusyGuard busy(&window);
        EXPECT_EQ(runs, 0);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);

    postClick(button); // the same click without a busy window does run
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

TEST_F(BusyWindow, PendingEventsRunOnceWhenTheWorkEndsNotBeforeIt)
{
    int passes = 0;
    QObject zaehler;
    const auto postPass = [&] {
        QMetaObject::invokeMethod(
            &zaehler, [&] { ++passes; }, Qt::QueuedConnection);
    };
    postPass();
    {
        BusyGuard busy(&window);
        EXPECT_EQ(passes, 0); // the work starts at once
        // One call was queued before the work and one during it. Both run when the guard ends,
        // without the test processing events itself.
        postPass();
    }
    EXPECT_EQ(passes, 2); // one pass at the end runs both
}

TEST_F(BusyWindow, ClicksMadeDuringTheWorkDoNotRunAfterIt)
{
    {
        BusyGuard busy(&window);
        postClick(button);
    }
    // Input made during the work is discarded for good, so processing events afterwards finds no
    // click to run.
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);
}

TEST_F(BusyWindow, OtherWindowsTakeInputWhileOneIsBusy)
{
    // A window of its own without a parent, so the guard on the other window does not cover it.
    // The button inside the busy window does count as busy.
    QWidget progress;
    auto* cancel = new QPushButton("Abbrechen", &progress);
    progress.show();
    int cancelled = 0;
    QObject::connect(cancel, &QPushButton::clicked, [&] { ++cancelled; });

    BusyGuard busy(&window);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(BusyGuard::isBusy(button));
    EXPECT_FALSE(BusyGuard::isBusy(cancel));
}

TEST_F(BusyWindow, GuardsNest)
{
    {
        BusyGuard outer(&window);
        {
            // The inner guard is given a child of the same window. Its end must not lift the busy
            // state or the cursor that the outer guard still holds.
            BusyGuard inner(button);
        }
        EXPECT_TRUE(BusyGuard::isBusy(&window));
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_FALSE(BusyGuard::isBusy(&window));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(BusyWindow, HourglassPairSetsOnceAndEndsOnce)
{
    zv::Mauszeiger_Normal(&window); // without an hourglass: nothing happens
    zv::Mauszeiger_Sanduhr(&window);
    // Unlike nested guards, a repeated call does not add up: a single Mauszeiger_Normal ends both.
    zv::Mauszeiger_Sanduhr(&window);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(runs, 0);
    zv::Mauszeiger_Normal(&window);
    EXPECT_FALSE(BusyGuard::isBusy(&window));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(BusyGuardPair, EndsWhenItsWindowIsDestroyed)
{
    auto window = std::make_unique<QWidget>();
    zv::Mauszeiger_Sanduhr(window.get());
    // The override cursor belongs to the application, not to the window, so it would outlast the
    // window if the destruction did not end the busy state.
    window.reset();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace zv::ui
