#pragma once

#include <QPointer>
#include <QWidget>

namespace zv::ui
{

// Marks a window busy for the life of the guard, around long list, grid, report and database work:
//  - shows the hourglass (wait cursor) until the guard ends;
//  - swallows mouse, wheel and key input and the user's close request sent to the window while it
//    is busy, so a second click cannot start a command again while it is still running;
//  - when it ends (not by an exception), lets pending events run once (one pass of the event pump)
//    while input is still swallowed, so the window repaints with the work's result and clicks made
//    before or during the work are dropped, not run afterwards. The work starts at once: a pass
//    before it would paint the window a second time for one step.
// Other windows (a progress dialog, a message box) take input as usual. Guards nest.
class BusyGuard
{
  public:
    explicit BusyGuard(QWidget* window);
    ~BusyGuard();
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

    // Whether the window of the widget is busy.
    static bool isBusy(const QWidget* widget);

  private:
    friend struct PairedBusyStates;

    QPointer<QWidget> window_;
    const QWidget* key_; // the window whose input is swallowed; only compared, never used
    int uncaughtAtStart_;
    bool pumpAtEnd_ = true;
};

// Ends every busy state set by Mauszeiger_Sanduhr (the error box calls it: its procedure is left),
// and the hourglass of a wait for another program's lock.
void endPairedBusyStates();

// From now on a statement that waits for another program's lock on its file marks the active window
// busy (hourglass, input swallowed) until the program next waits for events or a message shows.
// Called once at start-up.
void showHourglassWhileWaitingForLocks();

// Ends the hourglass of a wait for a lock (a message box that shows calls it).
void endLockWaitHourglass();

} // namespace zv::ui

namespace zv
{

// The hourglass pair for callers that set and reset the pointer in separate places: the first sets a
// BusyGuard for the window (a second call while it is set does nothing), the second ends it (without
// one set it does nothing).
void Mauszeiger_Sanduhr(QWidget* window);
void Mauszeiger_Normal(QWidget* window);

} // namespace zv
