#include "platform/ui/messages/busy_guard.h"

#include "platform/db/database/lock_wait.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QTimer>
#include <exception>
#include <map>
#include <memory>

namespace zv::ui
{
namespace
{

bool isUserInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

// Swallows the input of busy windows; installed on the application while any window is busy.
class InputBlocker : public QObject
{
  public:
    InputBlocker() { QCoreApplication::instance()->installEventFilter(this); }

    QHash<const QWidget*, int> busyWindows;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool closeByUser = event->type() == QEvent::Close && event->spontaneous();
        if (!closeByUser && !isUserInput(event)) {
            return false;
        }
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (!widget || !busyWindows.contains(widget->window())) {
            return false;
        }
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept(); // the key stays with the busy window, where it is swallowed
        } else {
            event->ignore();
        }
        return true;
    }
};

std::unique_ptr<InputBlocker>& blocker()
{
    static std::unique_ptr<InputBlocker> instance;
    return instance;
}

void markBusy(const QWidget* window)
{
    if (!blocker()) {
        blocker() = std::make_unique<InputBlocker>();
    }
    ++blocker()->busyWindows[window];
}

void unmarkBusy(const QWidget* window)
{
    auto& windows = blocker()->busyWindows;
    if (--windows[window] == 0) {
        windows.remove(window);
    }
    if (windows.isEmpty()) {
        blocker().reset();
    }
}

// The busy state of a wait for another program's lock; at most one at a time.
std::unique_ptr<BusyGuard>& lockWaitGuard()
{
    static std::unique_ptr<BusyGuard> guard;
    return guard;
}

} // namespace

// The busy states set by Mauszeiger_Sanduhr, one per window, until Mauszeiger_Normal.
struct PairedBusyStates {
    struct Entry {
        std::unique_ptr<BusyGuard> guard;
        QMetaObject::Connection windowGone;
    };
    static std::map<const QWidget*, Entry>& entries()
    {
        static std::map<const QWidget*, Entry> instance;
        return instance;
    }

    static void begin(QWidget* window)
    {
        if (entries().contains(window)) {
            return;
        }
        Entry entry;
        entry.guard = std::make_unique<BusyGuard>(window);
        if (window) {
            entry.windowGone = QObject::connect(window, &QObject::destroyed, [window] {
                const auto found = entries().find(window);
                if (found != entries().end()) {
                    found->second.guard->pumpAtEnd_ = false; // no event pass inside a destructor
                    entries().erase(found);
                }
            });
        }
        entries().emplace(window, std::move(entry));
    }

    static void end(QWidget* window)
    {
        const auto found = entries().find(window);
        if (found == entries().end()) {
            return;
        }
        QObject::disconnect(found->second.windowGone);
        // Take the guard out first: its event pass may call back into the pair.
        const auto guard = std::move(found->second.guard);
        entries().erase(found);
    }

    static void endAll()
    {
        while (!entries().empty()) {
            end(const_cast<QWidget*>(entries().begin()->first));
        }
    }
};

BusyGuard::BusyGuard(QWidget* window)
    : window_(window), key_(window ? window->window() : nullptr), uncaughtAtStart_(std::uncaught_exceptions())
{
    if (key_) {
        markBusy(key_);
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyGuard::~BusyGuard()
{
    if (pumpAtEnd_ && window_ && std::uncaught_exceptions() == uncaughtAtStart_) {
        QCoreApplication::processEvents();
    }
    QGuiApplication::restoreOverrideCursor();
    if (key_) {
        unmarkBusy(key_);
    }
}

bool BusyGuard::isBusy(const QWidget* widget)
{
    return widget && blocker() && blocker()->busyWindows.contains(widget->window());
}

void endPairedBusyStates()
{
    PairedBusyStates::endAll();
    endLockWaitHourglass();
}

void showHourglassWhileWaitingForLocks()
{
    db::setLockWaitStarts([] {
        if (lockWaitGuard())
            return;
        QWidget* window = QApplication::activeModalWidget();
        if (!window)
            window = QApplication::activeWindow();
        lockWaitGuard() = std::make_unique<BusyGuard>(window);
        // The wait and the step that waited end before the program next waits for events.
        QTimer::singleShot(0, [] { endLockWaitHourglass(); });
    });
}

void endLockWaitHourglass()
{
    // Taken out first: its event pass may start another wait.
    const auto guard = std::move(lockWaitGuard());
}

} // namespace zv::ui

namespace zv
{

void Mauszeiger_Sanduhr(QWidget* window)
{
    ui::PairedBusyStates::begin(window);
}

void Mauszeiger_Normal(QWidget* window)
{
    ui::PairedBusyStates::end(window);
}

} // namespace zv
